/*
 * Keeps numeric text fields to numbers in the regional format. Key filters on plain line edits or
 * spin boxes check each typed key and turn ',' or '.' into the decimal separator in use. They beep
 * at and count each refused key. An integer field that refuses a separator also refuses the keys
 * that continue it, until a click, focus loss or a non-continuing key ends the refusal. Change
 * handlers rewrite a field after editing, either rounding it and holding it to a limit or clearing
 * it once it stops being a number. ReadRegionalNumber is the parser under those handlers and
 * ReadNumber.
 */
#include "ui/controls/NumValidation.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "core/RegionalSettings.h"
#include "core/StandardFnc.h"
#include "ui/controls/FocusOrder.h"

namespace vek {
namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kMinus = '-';

QString DecimalSeparator() {
  return QString::fromStdString(RegionalSettings().DecimalSeparator);
}

bool IsAsciiDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits from pos on; returns how many.
int SkipDigits(const QString& s, int& pos) {
  const int start = pos;
  while (pos < s.size() && IsAsciiDigit(s[pos])) {
    ++pos;
  }
  return pos - start;
}

// There is one counter for the whole program, and every refusal through RefuseKey adds to it.
int& RefusedKeys() {
  static int count = 0;
  return count;
}

}  // namespace

void RefuseKey() {
  ++RefusedKeys();
  QApplication::beep();
}

int RefusedKeyCount() {
  return RefusedKeys();
}

bool IsDecimalSeparatorKey(QChar keyChar) {
  return keyChar == QLatin1Char(',') || keyChar == QLatin1Char('.');
}

bool IsNumKeyAccepted(const QString& text, int caret, QChar keyChar, bool noFloatNumbers) {
  if (keyChar.unicode() == kBackspace) {
    return true;
  }
  if (keyChar.unicode() == kMinus) {
    // A minus is allowed only as the first character and only once; the caller has already removed
    // any selection, so a minus typed over the whole selected text is accepted.
    return caret == 0 && !text.contains(QLatin1Char('-'));
  }
  if (IsAsciiDigit(keyChar)) {
    return true;
  }
  if (noFloatNumbers || keyChar.unicode() > 255) {
    return false;
  }
  const QString separator = DecimalSeparator();
  // A separator longer than one character can never be typed as one key, and a second separator in
  // the text is refused.
  return separator.size() == 1 && keyChar == separator[0] && !text.contains(separator);
}

std::optional<double> ReadRegionalNumber(const QString& text) {
  const QString s = text.trimmed();
  const QString separator = DecimalSeparator();
  // Rebuilt in the C form that std::from_chars reads, whatever the locale.
  std::string plain;
  int pos = 0;
  if (pos < s.size() && (s[pos] == QLatin1Char('-') || s[pos] == QLatin1Char('+'))) {
    if (s[pos] == QLatin1Char('-')) {
      plain += '-';
    }
    ++pos;
  }
  int start = pos;
  int digits = SkipDigits(s, pos);
  plain += s.mid(start, pos - start).toStdString();
  if (!separator.isEmpty() && s.mid(pos, separator.size()) == separator) {
    pos += separator.size();
    start = pos;
    const int fraction = SkipDigits(s, pos);
    digits += fraction;
    plain += '.';
    plain += s.mid(start, fraction).toStdString();
  }
  // Digits may stand on either side of the separator but must appear on at least one side, so '-'
  // or ',' alone reads as no number.
  if (digits == 0) {
    return std::nullopt;
  }
  if (pos < s.size() && (s[pos] == QLatin1Char('e') || s[pos] == QLatin1Char('E'))) {
    plain += 'e';
    ++pos;
    if (pos < s.size() && (s[pos] == QLatin1Char('-') || s[pos] == QLatin1Char('+'))) {
      plain += s[pos] == QLatin1Char('-') ? "-" : "";
      ++pos;
    }
    start = pos;
    // An exponent mark without digits, as in '1e' or '1e-', makes the whole text unreadable.
    if (SkipDigits(s, pos) == 0) {
      return std::nullopt;
    }
    plain += s.mid(start, pos - start).toStdString();
  }
  // Anything left over, such as a second separator or a unit, rejects the text.
  if (pos != s.size()) {
    return std::nullopt;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // This also catches a value beyond the range of double, for which from_chars reports an error.
  if (error != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return value;
}

QString NormalisedNumText(const QString& text, int digitalPlaces, double comparativeValue,
                          bool isCheckMinValue) {
  const std::optional<double> value = ReadRegionalNumber(text);
  if (!value) {
    // An unreadable text stays as typed, except a lone minus, which is cleared.
    return text == QLatin1String("-") ? QString() : text;
  }
  // When comparativeValue is the null real there is no limit; otherwise it is a minimum, or a
  // maximum when isCheckMinValue is false.
  const bool limited = !TStandardFnc::IsNullReal(comparativeValue);
  auto breaksLimit = [&](double v) {
    return limited && (isCheckMinValue ? v < comparativeValue : v > comparativeValue);
  };
  const double shown = breaksLimit(*value) ? comparativeValue : *value;
  QString result = QString::fromStdString(TStandardFnc::FloatToString(shown, digitalPlaces));
  // Rounding to the places may cross the limit (minimum 0.001 with two places
  // would show 0.00); the limit's nearest value on the allowed side is shown then.
  const std::optional<double> written = ReadRegionalNumber(result);
  // With negative places, as the overloads without places pass, no correction is made.
  if (written && breaksLimit(*written) && digitalPlaces >= 0) {
    const double scale = std::pow(10.0, digitalPlaces);
    const double scaled = comparativeValue * scale;
    // Example: with minimum 0.001 and two places, 0.001 * 100 = 0.1 and ceil gives 1, so 0.01 is
    // shown. The 1e-9 keeps a scaled limit that is already whole, such as 5, from moving to 6
    // through rounding error.
    const double inside = (isCheckMinValue ? std::ceil(scaled - 1e-9) : std::floor(scaled + 1e-9));
    result = QString::fromStdString(TStandardFnc::FloatToString(inside / scale, digitalPlaces));
  }
  return result;
}

QString TrackedNumText(const QString& text) {
  // A lone minus survives as the start of a number; any other unreadable text, such as '1,2,3', is
  // cleared entirely rather than cut back.
  if (text == QLatin1String("-") || ReadRegionalNumber(text)) {
    return text;
  }
  return QString();
}

QLineEdit* TNumValidation::PlainLineEdit(QObject* sender) {
  auto* edit = qobject_cast<QLineEdit*>(sender);
  if (edit == nullptr) {
    return nullptr;
  }
  // The editor inside a spin box or a combo box belongs to that control.
  QObject* parent = edit->parent();
  // Every handler here therefore leaves those editors alone; spin boxes are handled by
  // TNumBoxKeyFilter.
  if (qobject_cast<QAbstractSpinBox*>(parent) != nullptr ||
      qobject_cast<QComboBox*>(parent) != nullptr) {
    return nullptr;
  }
  return edit;
}

void TNumValidation::OnKeyDownNumValidation(QObject* sender, QChar& keyChar, bool noFloatNumbers) {
  const QLineEdit* edit = PlainLineEdit(sender);
  if (edit == nullptr) {
    return;
  }
  QString text = edit->text();
  int caret = edit->cursorPosition();
  // The key replaces the selection, so the checks run on the text without it, with the caret at
  // the selection's start.
  if (edit->hasSelectedText()) {
    caret = edit->selectionStart();
    text.remove(caret, edit->selectedText().size());
  }
  const QString separator = DecimalSeparator();
  // Both ',' and '.' are taken as the regional separator: with ',' as separator, '.' typed into
  // '12' becomes ','.
  if (!noFloatNumbers && IsDecimalSeparatorKey(keyChar) && separator.size() == 1) {
    keyChar = separator[0];
  }
  if (!IsNumKeyAccepted(text, caret, keyChar, noFloatNumbers)) {
    // A null character tells the caller the key is refused.
    keyChar = QChar();
  }
}

void TNumValidation::OnChangeNumValidation(QObject* sender) {
  // -1 places skips the rounding correction in NormalisedNumText, and the null real sets no limit.
  OnChangeNumValidation(sender, -1, kNullReal, true);
}

void TNumValidation::OnChangeNumValidation(QObject* sender, int digitalPlaces) {
  OnChangeNumValidation(sender, digitalPlaces, kNullReal, true);
}

void TNumValidation::OnChangeNumValidation(QObject* sender, int digitalPlaces,
                                           double comparativeValue, bool isCheckMinValue) {
  QLineEdit* edit = PlainLineEdit(sender);
  if (edit == nullptr) {
    return;
  }
  const QString text =
      NormalisedNumText(edit->text(), digitalPlaces, comparativeValue, isCheckMinValue);
  if (text != edit->text()) {
    edit->setText(text);
  }
}

void TNumValidation::OnChangeTrackingNumValidation(QObject* sender) {
  QLineEdit* edit = PlainLineEdit(sender);
  if (edit == nullptr) {
    return;
  }
  const QString text = TrackedNumText(edit->text());
  if (text != edit->text()) {
    edit->setText(text);
  }
}

// The fallback answers both a null edit and unreadable text.
double ReadNumber(const QLineEdit* edit, double fallback) {
  if (edit == nullptr) {
    return fallback;
  }
  return ReadRegionalNumber(edit->text()).value_or(fallback);
}

void WriteNumber(QLineEdit* edit, double value, int digitalPlaces) {
  if (edit != nullptr) {
    edit->setText(QString::fromStdString(TStandardFnc::FloatToString(value, digitalPlaces)));
  }
}

namespace {

// A click or leaving the field ends a refused fraction; true for a key press.
bool IsKeyPressElseEndFraction(const QEvent* event, TRefusedFraction& fraction) {
  // Focus loss and mouse presses end the refused fraction but still reach the field.
  switch (event->type()) {
    case QEvent::KeyPress:
      return true;
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
      fraction.End();
      return false;
    default:
      return false;
  }
}

}  // namespace

TNumKeyFilter::TNumKeyFilter(bool noFloatNumbers, QObject* parent)
    : QObject(parent), FNoFloatNumbers(noFloatNumbers) {}

TNumKeyFilter* TNumKeyFilter::Install(QObject* edit, bool noFloatNumbers) {
  QLineEdit* plain = TNumValidation::PlainLineEdit(edit);
  if (plain == nullptr) {
    return nullptr;
  }
  auto* filter = new TNumKeyFilter(noFloatNumbers, plain);
  plain->installEventFilter(filter);
  return filter;
}

bool TNumKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsKeyPressElseEndFraction(event, FFraction)) {
    return false;
  }
  const QString typed = static_cast<QKeyEvent*>(event)->text();
  const QLineEdit* edit = TNumValidation::PlainLineEdit(watched);
  // Only integer fields begin a refused fraction, so only they refuse the keys that FFraction
  // judges to continue it.
  if (FNoFloatNumbers && FFraction.Continues(edit, typed)) {
    RefuseKey();
    return true;
  }
  FFraction.End();
  // Editing keys and shortcuts carry no text or a control character.
  if (typed.isEmpty() || typed[0].unicode() < 32 || typed[0].unicode() == 127) {
    return false;
  }
  QString accepted;
  // Text of several characters is checked one character at a time, and a single refused character
  // refuses the whole key.
  for (QChar c : typed) {
    QChar keyChar = c;
    TNumValidation::OnKeyDownNumValidation(watched, keyChar, FNoFloatNumbers);
    if (keyChar.isNull()) {
      if (FNoFloatNumbers && IsDecimalSeparatorKey(c)) {
        // A separator refused in an integer field starts a refused fraction, so the keys that
        // continue it are refused as well.
        FFraction.Begin(edit);
      }
      RefuseKey();
      return true;
    }
    accepted += keyChar;
  }
  if (accepted == typed) {
    return false;
  }
  // The same key with the regional separator in place of the typed one.
  auto* key = static_cast<QKeyEvent*>(event);
  QKeyEvent replacement(QEvent::KeyPress, key->key(), key->modifiers(), accepted,
                        key->isAutoRepeat(), key->count());
  // The replacement passes through this filter again, but it already holds the accepted text, so
  // it goes on to the field.
  QCoreApplication::sendEvent(watched, &replacement);
  // The original key is swallowed, so the field receives the character only once.
  return true;
}

TNumBoxKeyFilter::TNumBoxKeyFilter(QObject* parent) : QObject(parent) {}

TNumBoxKeyFilter* TNumBoxKeyFilter::Install(QObject* box) {
  auto* spinBox = qobject_cast<QAbstractSpinBox*>(box);
  if (spinBox == nullptr) {
    return nullptr;
  }
  auto* filter = new TNumBoxKeyFilter(spinBox);
  spinBox->installEventFilter(filter);
  return filter;
}

bool TNumBoxKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsKeyPressElseEndFraction(event, FFraction)) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const QString typed = key->text();
  auto* box = qobject_cast<QAbstractSpinBox*>(watched);
  const auto* realBox = qobject_cast<QDoubleSpinBox*>(watched);
  const QLineEdit* edit = box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
  if (FFraction.Continues(edit, typed)) {
    RefuseKey();
    return true;
  }
  FFraction.End();
  // Only a single separator key is handled here; every other key goes on to the box.
  if (typed.size() != 1 || !IsDecimalSeparatorKey(typed[0])) {
    return false;
  }
  // An integer spin box, or one with no decimals, refuses the separator and begins a refused
  // fraction.
  if (realBox == nullptr || realBox->decimals() == 0 || edit == nullptr) {
    FFraction.Begin(edit);
    RefuseKey();
    return true;
  }
  // The box's own locale decides its decimal point here, not the regional setting that the line
  // edits use.
  const QString point = realBox->locale().decimalPoint();
  QString remaining = edit->text();
  if (edit->hasSelectedText()) {
    remaining.remove(edit->selectionStart(), edit->selectedText().size());
  }
  // A point that already stands outside the selection refuses a second one.
  if (remaining.contains(point)) {
    RefuseKey();
    return true;
  }
  if (typed == point) {
    return false;
  }
  QKeyEvent replacement(QEvent::KeyPress, key->key(), key->modifiers(), point, key->isAutoRepeat(),
                        key->count());
  QCoreApplication::sendEvent(watched, &replacement);
  return true;
}

TSelectAllOnClick::TSelectAllOnClick(QObject* parent) : QObject(parent) {}

void TSelectAllOnClick::Attach(QObject* edit) {
  if (QLineEdit* plain = TNumValidation::PlainLineEdit(edit)) {
    plain->installEventFilter(this);
  }
}

void TSelectAllOnClick::OnClickEditSelectAll(QObject* sender) {
  QLineEdit* edit = TNumValidation::PlainLineEdit(sender);
  if (edit == nullptr) {
    return;
  }
  const int tabNumber = TabNumber(edit);
  // Fields are told apart by tab number, which is 0 when a field has none. A first click selects
  // all, and a further click in the same field only places the caret.
  if (tabNumber != FLastEditFocusAllSelect) {
    edit->selectAll();
  }
  FLastEditFocusAllSelect = tabNumber;
}

bool TSelectAllOnClick::eventFilter(QObject* watched, QEvent* event) {
  // Selects once the field has handled the whole click: its own press and
  // release handling would otherwise move the caret over the selection.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The guarded pointer lets the queued call skip a field that was deleted in the meantime.
    QPointer<QObject> edit(watched);
    QMetaObject::invokeMethod(
        this,
        [this, edit] {
          if (edit) {
            OnClickEditSelectAll(edit);
          }
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace vek
