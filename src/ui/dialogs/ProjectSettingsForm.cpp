/*
 * Builds and runs the modal dialog that edits a project's name, company, address, reviser and
 * date. The constructor lays out the fields, numbers them for a keyboard order of the dialog's
 * own, and routes their key presses through eventFilter to OnKeyDown. Each time the dialog is
 * shown, OnShowForm fills the fields from the bound project, or clears them, and remembers the
 * date it displayed. BtOKClick writes the texts back but writes the date only when the picker now
 * holds a different one. DateOfDays and DaysOfDate convert between the project's day count from
 * kDayZero and a calendar date.
 */
#include "ui/dialogs/ProjectSettingsForm.h"

#include <cmath>

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/RegionalSettings.h"
#include "language/Language.h"
#include "project/VekProject.h"
#include "ui/controls/FocusOrder.h"

namespace vek {
namespace {

// Looks the key up in the current language.
QString Text(const char* key) {
  return QString::fromStdString(Language().PrintL(key));
}

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

// Day 0 of a project date.
const QDate kDayZero(1899, 12, 30);

// The regional short date (tokens yyyy, yy, mm, m, dd, d) as a display format of the
// picker; other letters are quoted so that the picker shows them as they are.
QString PickerDateFormat() {
  // Longer tokens are tried first, so "yyyy" is not read as two "yy" and "mm" is not read as two
  // "m". Month tokens become upper case because the picker reads "m" as minutes. For example,
  // "dd.mm.yyyy" becomes "dd.MM.yyyy". Separators such as '.' or '/' pass through unchanged.
  const QString format = QString::fromStdString(RegionalSettings().ShortDateFormat);
  QString result;
  for (int i = 0; i < format.size();) {
    const QStringView rest = QStringView(format).mid(i);
    if (rest.startsWith(u"yyyy")) {
      result += "yyyy";
      i += 4;
    } else if (rest.startsWith(u"yy")) {
      result += "yy";
      i += 2;
    } else if (rest.startsWith(u"mm")) {
      result += "MM";
      i += 2;
    } else if (rest.startsWith(u"m")) {
      result += "M";
      i += 1;
    } else if (rest.startsWith(u"dd")) {
      result += "dd";
      i += 2;
    } else if (rest.startsWith(u"d")) {
      result += "d";
      i += 1;
    } else if (format[i].isLetter() || format[i] == '\'') {
      // A literal quote is doubled, which the picker reads as one quote character. Any other
      // letter is wrapped in quotes so that it is not read as a field.
      result += format[i] == '\'' ? QStringLiteral("''") : QStringLiteral("'%1'").arg(format[i]);
      i += 1;
    } else {
      result += format[i];
      i += 1;
    }
  }
  return result;
}

}  // namespace

// Every widget is created with the dialog as its parent, so Qt deletes it together with the
// dialog.
TVekProjectSettingsForm::TVekProjectSettingsForm(QWidget* parent)
    : QDialog(parent),
      EditJPSFProject(new QLineEdit(this)),
      EditJPSFCompany(new QLineEdit(this)),
      EditJPSFCompanyAdress(new QLineEdit(this)),
      EditJPSFCompanyReviser(new QLineEdit(this)),
      TimeEditJPSFDate(new QDateEdit(this)),
      BtOK(new QPushButton(this)),
      BtCancel(new QPushButton(this)),
      LblJPSFProject(new QLabel(this)),
      LblJPSFCompany(new QLabel(this)),
      LblJPSFCompanyAdress(new QLabel(this)),
      LblJPSFCompanyReviser(new QLabel(this)),
      LblJPSFDate(new QLabel(this)) {
  setObjectName("VekProjectSettingsForm");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  EditJPSFProject->setObjectName("EditJPSFProject");
  EditJPSFCompany->setObjectName("EditJPSFCompany");
  EditJPSFCompanyAdress->setObjectName("EditJPSFCompanyAdress");
  EditJPSFCompanyReviser->setObjectName("EditJPSFCompanyReviser");
  TimeEditJPSFDate->setObjectName("TimeEditJPSFDate");
  TimeEditJPSFDate->setCalendarPopup(true);
  BtOK->setObjectName("BtOK");
  BtCancel->setObjectName("BtCancel");
  LblJPSFProject->setObjectName("LblJPSFProject");
  LblJPSFCompany->setObjectName("LblJPSFCompany");
  LblJPSFCompanyAdress->setObjectName("LblJPSFCompanyAdress");
  LblJPSFCompanyReviser->setObjectName("LblJPSFCompanyReviser");
  LblJPSFDate->setObjectName("LblJPSFDate");

  auto* fields = new QFormLayout;
  fields->addRow(LblJPSFProject, EditJPSFProject);
  fields->addRow(LblJPSFCompany, EditJPSFCompany);
  fields->addRow(LblJPSFCompanyAdress, EditJPSFCompanyAdress);
  fields->addRow(LblJPSFCompanyReviser, EditJPSFCompanyReviser);
  fields->addRow(LblJPSFDate, TimeEditJPSFDate);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOK);
  buttons->addWidget(BtCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addStretch(1);
  layout->addLayout(buttons);

  // The window's own keyboard order; Enter presses only the button that has the focus.
  int tabNumber = 2;
  // The seven controls get the numbers 2 to 8 in this order. Each one also gets the dialog's event
  // filter, so Tab and Enter reach OnKeyDown before the control handles them.
  for (QWidget* control :
       std::initializer_list<QWidget*>{EditJPSFProject, EditJPSFCompany, EditJPSFCompanyAdress,
                                       EditJPSFCompanyReviser, TimeEditJPSFDate, BtOK, BtCancel}) {
    SetTabNumber(control, tabNumber++);
    control->installEventFilter(this);
  }
  // This is the highest number handed out above (BtCancel's 8), and it is passed on to
  // FocusNextControl.
  FMaxTabOrder = 8;
  // Without auto-default, Enter inside an edit does not press OK through QDialog. OnKeyDown
  // decides what Enter does instead.
  BtOK->setAutoDefault(false);
  BtCancel->setAutoDefault(false);
  connect(BtOK, &QPushButton::clicked, this, &TVekProjectSettingsForm::BtOKClick);
  connect(BtCancel, &QPushButton::clicked, this, &TVekProjectSettingsForm::BtCancelClick);

  TranslationToFormObjects();
  resize(kClientWidth, kClientHeight);
}

void TVekProjectSettingsForm::TranslationToFormObjects() {
  setWindowTitle(Text("VekProjectSettingsForm"));
  LblJPSFProject->setText(Text("LblJPSFProject"));
  LblJPSFCompany->setText(Text("LblJPSFCompany"));
  LblJPSFCompanyAdress->setText(Text("LblJPSFCompanyAdress"));
  LblJPSFCompanyReviser->setText(Text("LblJPSFCompanyReviser"));
  LblJPSFDate->setText(Text("LblJPSFDate"));
  BtOK->setText(Text("BtOK"));
  BtCancel->setText(Text("BtCancel"));
}

void TVekProjectSettingsForm::OnShowForm() {
  // The format is read again on every show, so a changed regional short date applies the next time
  // the dialog opens.
  TimeEditJPSFDate->setDisplayFormat(PickerDateFormat());
  if (FVekProject == nullptr) {
    for (QLineEdit* edit :
         {EditJPSFProject, EditJPSFCompany, EditJPSFCompanyAdress, EditJPSFCompanyReviser}) {
      edit->clear();
    }
    // With no project, OK writes nothing, so the remembered date only has to be reset.
    FShownDate = QDate();
    return;
  }
  EditJPSFProject->setText(FromStd(FVekProject->GetProject()));
  EditJPSFCompany->setText(FromStd(FVekProject->GetCompany()));
  EditJPSFCompanyAdress->setText(FromStd(FVekProject->GetCompanyAddress()));
  EditJPSFCompanyReviser->setText(FromStd(FVekProject->GetCompanyReviser()));
  TimeEditJPSFDate->setDate(DateOfDays(FVekProject->GetDate()));
  // The date is read back from the picker after DateOfDays has clamped it. An untouched picker
  // therefore compares equal in BtOKClick.
  FShownDate = TimeEditJPSFDate->date();
}

void TVekProjectSettingsForm::BtOKClick() {
  if (FVekProject != nullptr) {
    FVekProject->SetProject(EditJPSFProject->text().toStdString());
    FVekProject->SetCompany(EditJPSFCompany->text().toStdString());
    FVekProject->SetCompanyAddress(EditJPSFCompanyAdress->text().toStdString());
    FVekProject->SetCompanyReviser(EditJPSFCompanyReviser->text().toStdString());
    // DaysOfDate yields whole days, so writing back an unchanged date would drop the fractional
    // part of the stored value.
    if (TimeEditJPSFDate->date() != FShownDate) {
      FVekProject->SetDate(DaysOfDate(TimeEditJPSFDate->date()));
    }
  }
  accept();
}

void TVekProjectSettingsForm::BtCancelClick() {
  reject();
}

QDate TVekProjectSettingsForm::DateOfDays(double days) {
  // A temporary default QDateTimeEdit supplies the range. The bounds are its default minimum and
  // maximum dates, expressed as day counts from kDayZero.
  const double first = static_cast<double>(kDayZero.daysTo(QDateTimeEdit().minimumDate()));
  const double last = static_cast<double>(kDayZero.daysTo(QDateTimeEdit().maximumDate()));
  // NaN becomes day 0. The value is floored, not truncated: 2.5 gives 2, and -1.5 gives -2, two
  // days before kDayZero. Values outside the range are then clamped to its first or last day.
  double day = std::isnan(days) ? 0.0 : std::floor(days);
  day = std::min(std::max(day, first), last);
  return kDayZero.addDays(static_cast<qint64>(day));
}

// The result is always a whole number of days.
double TVekProjectSettingsForm::DaysOfDate(const QDate& date) {
  return static_cast<double>(kDayZero.daysTo(date));
}

// The fields are filled before the base class shows the dialog, and focus returns to the project
// name on every show.
void TVekProjectSettingsForm::showEvent(QShowEvent* event) {
  OnShowForm();
  QDialog::showEvent(event);
  EditJPSFProject->setFocus(Qt::OtherFocusReason);
}

// Only key presses that OnKeyDown handles are swallowed; everything else goes on to the watched
// control.
bool TVekProjectSettingsForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && OnKeyDown(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Only Tab, Return and Enter are handled. Shift+Tab arrives as Qt::Key_Backtab and is left to Qt.
bool TVekProjectSettingsForm::OnKeyDown(QKeyEvent* event) {
  const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (event->key() != Qt::Key_Tab && !isEnter) {
    return false;
  }
  QWidget* focused = focusWidget();
  // Auto-default is off, so Enter on a button is turned into its click here.
  if (isEnter && qobject_cast<QPushButton*>(focused) != nullptr) {
    static_cast<QPushButton*>(focused)->click();
    return true;
  }
  int number = 0;
  // Focus may sit in an inner child of a numbered control, for example the date edit's text field.
  // The loop walks up the parents to the first widget that has a number. If none is found, the
  // number stays 0.
  for (QWidget* control = focused; control != nullptr && number == 0;
       control = control->parentWidget()) {
    number = TabNumber(control);
  }
  FocusNextControl(this, number, FMaxTabOrder);
  return true;
}

}  // namespace vek
