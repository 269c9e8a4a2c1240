// The settings dialog at work: showing a settings record, the field rules, the check
// before OK, the buttons, the admin-mode entry and the keyboard order.
#include <algorithm>
#include <optional>
#include <variant>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>

#include "engine/Vek.h"
#include "engine/VekInputTable.h"
#include "language/Language.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/SettingsForm.h"

namespace vek {
namespace {

// The access code of the admin mode; compared exactly, letter case included.
const QString kAccessCode = QStringLiteral("trems\u00F6de");

// Line breaks of the message texts: line feed, then carriage return.
constexpr const char* kLineBreak = "\n\r";

// Looks up the key's text in the current language and converts it to a QString.
QString Text(const char* key) {
  return QString::fromStdString(Language().PrintL(key));
}

// The value an edit shows of a settings input, read from a design case.
double ValueOf(const TVekInput& input, int sizeIndex, const TVek& vek) {
  // A size-length input keeps one value per size and sizeIndex picks the entry; any other input is
  // read as one real value. std::get throws std::bad_variant_access when the access is neither
  // kind.
  if (const auto* sizes = std::get_if<TSizeLengthsAccess>(&input.Access)) {
    return sizes->Get(vek)[sizeIndex];
  }
  return std::get<TRealAccess>(input.Access).Get(vek);
}

// Size lengths are read, changed at sizeIndex and written back whole, so the entries of the other
// sizes keep their values.
void SetValueOf(const TVekInput& input, int sizeIndex, double value, TVek& vek) {
  if (const auto* sizes = std::get_if<TSizeLengthsAccess>(&input.Access)) {
    TVEKL lengths = sizes->Get(vek);
    lengths[sizeIndex] = value;
    sizes->Set(vek, lengths);
  } else {
    std::get<TRealAccess>(input.Access).Set(vek, value);
  }
}

// Both ShowSettings and ApplyFormToSettings go through this bool access, so the two radio buttons
// map onto one flag of the design case.
const TBoolAccess& WasherChoice() {
  return std::get<TBoolAccess>(FindVekInput("ZLineStandard")->Access);
}

// A symbol label's rich text as the report lists it.
QString PlainText(const QLabel* label) {
  // Strips every tag in angle brackets, so "l<sub>1</sub>" becomes "l1".
  QString text = label->text();
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return text;
}

}  // namespace

// The form is filled and checked before the base class shows it, and the expander box takes the
// focus afterwards, on every opening.
void TSettingsForm::showEvent(QShowEvent* event) {
  OnShowForm();
  QDialog::showEvent(event);
  ChBoxExpander->setFocus(Qt::OtherFocusReason);
}

void TSettingsForm::OnShowForm() {
  const TVEKSettings settings = FSettings.GetSetttings();
  // Remembered so that Cancel can restore the admin flag as it was at opening.
  FWasPasswordSet = settings.IsPassword;
  // A fresh opening starts without a pending "standard values" press, so OK applies the values as
  // they are.
  FIsPressedStandardValue = false;
  if (!settings.IsPassword) {
    SetClientSize(width(), kNormalHeight);
    ShowAdminSettings(false);
  }
  ShowSettings(settings);
  ValidateForm(false);
}

void TSettingsForm::ShowSettings(const TVEKSettings& record) {
  TVEKSettings shown = record;
  // A record that was never initialised is replaced by the defaults and stored at once, so the
  // dialog and the store agree from the start.
  if (!shown.IsInit) {
    shown = FSettings.GetDefaultSetttings();
    // The admin mode is the run's, not the record's.
    shown.IsPassword = FSettings.GetSetttings().IsPassword;
    FSettings.SetSettings(shown);
  }
  // The record goes through a design case so that each field reads its value through its own
  // input's access.
  TVek values;
  WriteSettingsToVek(shown, values);
  for (const TField& field : FFields) {
    WriteNumber(field.Edit, ValueOf(*field.Input, field.SizeIndex, values), -1);
    // Clearing the flag lets OnChangeField tell typed text from text the dialog wrote.
    field.Edit->setModified(false);
  }
  ChBoxExpander->setChecked(shown.IsExpander);
  if (WasherChoice().Get(values)) {
    RadioBtZLStandard->setChecked(true);
  } else {
    RadioBtZLCustomBuild->setChecked(true);
  }
  // The compensation depends on the lengths just written, so it is refreshed last.
  UpdateToleranceCompensation();
}

void TSettingsForm::ApplyFormToSettings() {
  // Starts from the stored record, so values without a field, such as the admin flag, pass through
  // unchanged. IsInit makes a later ShowSettings keep the record instead of swapping in the
  // defaults.
  TVEKSettings settings = FSettings.GetSetttings();
  settings.IsInit = true;
  settings.IsExpander = ChBoxExpander->isChecked();
  TVek values;
  WriteSettingsToVek(settings, values);
  for (const TField& field : FFields) {
    // A field without a number keeps the value it had.
    if (const std::optional<double> value = ReadRegionalNumber(field.Edit->text())) {
      SetValueOf(*field.Input, field.SizeIndex, *value, values);
    }
  }
  WasherChoice().Set(values, RadioBtZLStandard->isChecked());
  // Reading back from the design case turns the edited values into the settings record before it
  // is stored.
  ReadSettingsFromVek(values, settings);
  FSettings.SetSettings(settings);
}

// For each size 1..kSizeCount whose length box holds a number, shows the length minus half the
// profile height: a length of 120 and a height of 40 give 100. A size with no readable length
// keeps its old compensation text.
void TSettingsForm::UpdateToleranceCompensation() {
  for (int size = 1; size <= kSizeCount; ++size) {
    const std::optional<double> length = ReadRegionalNumber(Edit("LVek", size)->text());
    if (!length) {
      continue;
    }
    // The profile height of each size comes from the constant part of its model table.
    FDefaultVek->SetModel(size);
    // The model is chosen and precalculated before GetH is read, so the height belongs to the size
    // in hand.
    FDefaultVek->PreCalculateModelDB(true);
    WriteNumber(ToleranceCompensationEdit(size), *length - FDefaultVek->GetH() / 2, -1);
  }
}

void TSettingsForm::OnChangeField(const TField& field) {
  // Leaving a field the user did not type into keeps its text as shown.
  if (!field.Edit->isModified()) {
    return;
  }
  const TVekInput& input = *field.Input;
  // The edit is checked against the input's minimum, then against its maximum; the last argument
  // tells each call which bound it gets.
  TNumValidation::OnChangeNumValidation(field.Edit, input.Decimals, input.Min, true);
  TNumValidation::OnChangeNumValidation(field.Edit, input.Decimals, input.Max, false);
  // Reset so that leaving the field again without typing does nothing.
  field.Edit->setModified(false);
  // Only size lengths feed the compensation, so only they refresh it.
  if (std::holds_alternative<TSizeLengthsAccess>(input.Access)) {
    UpdateToleranceCompensation();
  }
}

bool TSettingsForm::ValidateForm(bool report) {
  const auto number = [this](const char* input) {
    // An unreadable field counts as 0 here, so an empty F_ytk or F_ysk makes every positive F_ywk
    // fail.
    return ReadRegionalNumber(Edit(input)->text()).value_or(0);
  };
  // The welded bar may not be stronger than either bar it joins.
  const double weldedLimit = std::min(number("F_ytk"), number("F_ysk"));

  const QString lineBreak = QLatin1String(kLineBreak);
  QString message = Text("FormValuesNotSet");
  bool valid = true;
  // Sections are runs of equal Heading in FFields, so fields under one heading must sit next to
  // each other. A heading that comes back after another starts a second section in the message.
  for (std::size_t first = 0; first < FFields.size();) {
    const QString heading = FFields[first].Heading;
    QString list;
    std::size_t next = first;
    for (; next < FFields.size() && FFields[next].Heading == heading; ++next) {
      const TField& field = FFields[next];
      const std::optional<double> value = ReadRegionalNumber(field.Edit->text());
      // A field is fine only with a number inside its input's Min..Max; an empty field fails.
      bool ok = value && *value >= field.Input->Min && *value <= field.Input->Max;
      if (ok && field.Input->Name == "F_ywk") {
        ok = *value <= weldedLimit;
      }
      const QRgb color = ok ? kLabelColorBlack : kLabelColorCrimson;
      // Picks the widget that changes colour: the symbol label for a per-size field, the edit's
      // own text for F_t_, otherwise the field's label.
      if (field.SizeIndex > 0) {
        SetLabelColor(field.Symbol, color);
      } else if (field.Input->Name == "F_t_") {
        QPalette palette = field.Edit->palette();
        palette.setColor(QPalette::Text, QColor::fromRgba(color));
        field.Edit->setPalette(palette);
      } else {
        SetLabelColor(field.Label, color);
      }
      if (!ok) {
        // Per-size fields are named by label plus plain symbol, so the sizes can be told apart, as
        // in "Length l1".
        const QString name = field.SizeIndex > 0
                                 ? field.Label->text() + QLatin1Char(' ') + PlainText(field.Symbol)
                                 : field.Label->text();
        list += lineBreak + QStringLiteral("- ") + name;
      }
    }
    // A section is added only when one of its fields failed: two line breaks, the heading text and
    // a colon, then one "- name" line per failed field.
    if (!list.isEmpty()) {
      valid = false;
      message +=
          lineBreak + lineBreak + Text(heading.toLatin1().constData()) + QLatin1Char(':') + list;
    }
    first = next;
  }
  // Colours change on every call, but the error box appears only when asked for, as OK does.
  if (!valid && report) {
    MessageService().ShowError(message);
  }
  return valid;
}

void TSettingsForm::OnClickOK() {
  if (!ValidateForm(true)) {
    return;
  }
  const TVEKSettings before = FSettings.GetSetttings();
  // After "standard values" the admin flag is reset to the default's value before the form is
  // applied. ApplyFormToSettings starts from the stored record, so that flag is kept.
  if (FIsPressedStandardValue) {
    // Confirming the default values leaves the admin mode.
    TVEKSettings settings = before;
    settings.IsPassword = FSettings.GetDefaultSetttings().IsPassword;
    FSettings.SetSettings(settings);
  }
  ApplyFormToSettings();
  // The dialog is accepted before the change is signalled, so the new settings are already stored
  // for the signal's handlers.
  QDialog::accept();
  // The signal goes out only when the stored values differ from those before OK.
  if (!HasSameValues(before, FSettings.GetSetttings())) {
    emit SettingsValuesChanged();
  }
}

void TSettingsForm::OnClickCancel() {
  // Only the admin flag is rolled back to its state at opening, which undoes an admin mode entered
  // during this showing.
  TVEKSettings settings = FSettings.GetSetttings();
  settings.IsPassword = FWasPasswordSet;
  FSettings.SetSettings(settings);
  QDialog::reject();
}

// Escape and the window's close button go through reject, so they roll back as Cancel does.
void TSettingsForm::reject() {
  OnClickCancel();
}

void TSettingsForm::ShowCurrentSettings() {
  // Drops the typed values and a pending "standard values" press by reloading the stored record.
  FIsPressedStandardValue = false;
  ShowSettings(FSettings.GetSetttings());
  ValidateForm(false);
}

void TSettingsForm::OnClickStandardValue() {
  // The flag makes a later OK also reset the admin flag to the default's value.
  FIsPressedStandardValue = true;
  ShowSettings(FSettings.GetDefaultSetttings());
  ValidateForm(false);
}

bool TSettingsForm::OnKeyDownForm(const QKeyEvent* event) {
  // Ctrl+J asks for the access code. The key counts as handled even when the code is wrong or the
  // box is cancelled, and it does nothing in admin mode.
  if (event->key() != Qt::Key_J || (event->modifiers() & Qt::ControlModifier) == 0) {
    return false;
  }
  if (IsAdminMode()) {
    return true;
  }
  const std::optional<QString> code =
      MessageService().AskSecret(Text("InputBoxPassword"), Text("LblPassword"));
  if (code && *code == kAccessCode) {
    SetClientSize(kAdminWidth, kAdminHeight);
    KeepOnScreen();
    ShowAdminSettings(true);
    TVEKSettings settings = FSettings.GetSetttings();
    // Storing the flag keeps the admin mode past this dialog, unless Cancel restores the value
    // from opening.
    settings.IsPassword = true;
    FSettings.SetSettings(settings);
  }
  return true;
}

bool TSettingsForm::KeyDown(QWidget* focused, const QKeyEvent* event) {
  const int key = event->key();
  // A keypad flag is allowed, so keypad Enter counts as plain Enter.
  const bool noModifier = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!noModifier || (key != Qt::Key_Tab && !isEnter)) {
    return false;
  }
  // Enter on a button clicks it; Enter anywhere else, and Tab, move the focus onward.
  if (isEnter) {
    if (auto* button = qobject_cast<QPushButton*>(focused)) {
      button->click();
      return true;
    }
  }
  int number = 0;
  // Walks up from the focused control until one has a tab number, so a control inside a compound
  // widget uses its container's number; 0 when none has one.
  for (QWidget* control = focused; control != nullptr && number == 0;
       control = control->parentWidget()) {
    number = TabNumber(control);
  }
  FocusNextControl(this, number, FMaxTabOrder);
  return true;
}

bool TSettingsForm::eventFilter(QObject* watched, QEvent* event) {
  // Each key once, at the focused control.
  if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (OnKeyDownForm(key) || KeyDown(static_cast<QWidget*>(watched), key)) {
      return true;
    }
  }
  // Keys that both handlers decline go on to the base filter and so reach the control.
  return QDialog::eventFilter(watched, event);
}

void TSettingsForm::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the dialog itself get the same two handlers, with the dialog's focus widget as
  // the target.
  if (!OnKeyDownForm(event) && !KeyDown(focusWidget(), event)) {
    QDialog::keyPressEvent(event);
  }
}

}  // namespace vek
