/*
 * Tests the project settings dialog: showing it fills the edits and date picker from a
 * TVekProject, OK writes them back, and Cancel or Escape leave the project as it was. Stored dates
 * are day counts whose fraction is the time of day, converted by DateOfDays and DaysOfDate; a date
 * the user did not change goes back exactly as stored, keeping its time and even values the picker
 * cannot show. The tab order by tab numbers, Enter moving focus or pressing a button, and texts
 * from the current dictionary are checked too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "project/VekProject.h"
#include "ui/controls/FocusOrder.h"
#include "ui/dialogs/ProjectSettingsForm.h"

namespace vek {
namespace {

// 15 March 2023, a quarter past six in the evening.
constexpr double kStoredDate = 45000.7604166667;

class TProjectSettingsFormTest : public ::testing::Test {
 protected:
  TProjectSettingsFormTest() {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    FProject.SetProject("Rathaus");
    FProject.SetCompany("Bau GmbH");
    FProject.SetCompanyAddress("Hauptstraße 1");
    FProject.SetCompanyReviser("M. Muster");
    FProject.SetDate(kStoredDate);
    // FProject is declared before FForm, so it outlives the form that keeps it.
    FForm.SetVekProject(&FProject);
  }
  // German is set again so a test that switched to English does not leave it for the next one.
  ~TProjectSettingsFormTest() override {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }

  void ShowActive() {
    FForm.show();
    QApplication::setActiveWindow(&FForm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
  }
  QString Focused() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
  }

  TVekProject FProject;
  TVekProjectSettingsForm FForm;
};

TEST_F(TProjectSettingsFormTest, ShowFillsTheFieldsAndOkWritesThemBack) {
  ShowActive();
  EXPECT_EQ(FForm.EditJPSFProject->text(), "Rathaus");
  EXPECT_EQ(FForm.EditJPSFCompany->text(), "Bau GmbH");
  EXPECT_EQ(FForm.EditJPSFCompanyAdress->text(), QString::fromUtf8("Hauptstraße 1"));
  EXPECT_EQ(FForm.EditJPSFCompanyReviser->text(), "M. Muster");
  // The picker shows only the date; the fraction of kStoredDate is not part of it.
  EXPECT_EQ(FForm.TimeEditJPSFDate->date(), QDate(2023, 3, 15));

  FForm.EditJPSFProject->setText("Turm");
  FForm.EditJPSFCompany->setText("Neu AG");
  FForm.EditJPSFCompanyAdress->setText("Weg 2");
  FForm.EditJPSFCompanyReviser->setText("A. B.");
  FForm.TimeEditJPSFDate->setDate(QDate(2024, 1, 2));
  FForm.BtOK->click();
  EXPECT_EQ(FForm.result(), QDialog::Accepted);
  EXPECT_FALSE(FForm.isVisible());
  EXPECT_EQ(FProject.GetProject(), "Turm");
  EXPECT_EQ(FProject.GetCompany(), "Neu AG");
  EXPECT_EQ(FProject.GetCompanyAddress(), "Weg 2");
  EXPECT_EQ(FProject.GetCompanyReviser(), "A. B.");
  // A changed date is stored as a whole day count, without the old fraction.
  EXPECT_EQ(FProject.GetDate(), 45293.0);  // 2 January 2024, no time of day
}

TEST_F(TProjectSettingsFormTest, CancelAndEscapeLeaveTheProjectAsItWas) {
  // The dialog is shown again each round; the second round rejects it by Escape in a field.
  for (const bool escape : {false, true}) {
    ShowActive();
    FForm.EditJPSFProject->setText("Turm");
    FForm.TimeEditJPSFDate->setDate(QDate(2024, 1, 2));
    if (escape) {
      QTest::keyClick(FForm.EditJPSFProject, Qt::Key_Escape);
    } else {
      FForm.BtCancel->click();
    }
    EXPECT_EQ(FForm.result(), QDialog::Rejected);
    EXPECT_EQ(FProject.GetProject(), "Rathaus");
    // Compared exactly: the stored double is kept, not rebuilt from the picker.
    EXPECT_EQ(FProject.GetDate(), kStoredDate);
  }
}

TEST_F(TProjectSettingsFormTest, AnUntouchedDateKeepsItsTimeOfDay) {
  ShowActive();
  FForm.BtOK->click();
  // OK with the date untouched keeps its fraction, so the time of day is not lost.
  EXPECT_EQ(FProject.GetDate(), kStoredDate);
}

TEST_F(TProjectSettingsFormTest, DatesThePickerCannotShowAreBroughtIntoItsRange) {
  const QDate first = QDateEdit().minimumDate();
  const QDate last = QDateEdit().maximumDate();
  // NaN maps to day 0, 30 December 1899; huge values clamp to the minimum and maximum of a default
  // QDateEdit; 0.99 is still day 0, as the fraction is time of day; and 1 January 1900, two days
  // after day 0, is 2.0.
  EXPECT_EQ(TVekProjectSettingsForm::DateOfDays(NAN), QDate(1899, 12, 30));
  EXPECT_EQ(TVekProjectSettingsForm::DateOfDays(-1e300), first);
  EXPECT_EQ(TVekProjectSettingsForm::DateOfDays(1e300), last);
  EXPECT_EQ(TVekProjectSettingsForm::DateOfDays(0.99), QDate(1899, 12, 30));
  EXPECT_EQ(TVekProjectSettingsForm::DaysOfDate(QDate(1900, 1, 1)), 2.0);
  FProject.SetDate(1e300);
  ShowActive();
  EXPECT_EQ(FForm.TimeEditJPSFDate->date(), last);
  FForm.BtOK->click();
  // 1e300 was shown as the picker's last date but is kept, since the user did not touch it.
  EXPECT_EQ(FProject.GetDate(), 1e300) << "a date the user did not touch stays";
}

TEST_F(TProjectSettingsFormTest, TabAndEnterFollowTheTabNumbersAndEnterPressesAButton) {
  ShowActive();
  const char* order[] = {"EditJPSFProject",
                         "EditJPSFCompany",
                         "EditJPSFCompanyAdress",
                         "EditJPSFCompanyReviser",
                         "TimeEditJPSFDate",
                         "BtOK",
                         "BtCancel",
                         "EditJPSFProject"};
  EXPECT_EQ(Focused(), order[0]);
  // Tab numbers run from 2 for the first field to 8 for Cancel, MaxTabOrder reports the highest,
  // and Tab after Cancel wraps to the first field.
  EXPECT_EQ(TabNumber(FForm.EditJPSFProject), 2);
  EXPECT_EQ(TabNumber(FForm.BtCancel), 8);
  EXPECT_EQ(FForm.MaxTabOrder(), 8);
  for (int i = 1; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), order[i]) << i;
  }
  // Enter moves on like Tab from a field...
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Return in the project field moves on like Tab and leaves the dialog open.
  EXPECT_EQ(Focused(), "EditJPSFCompany");
  EXPECT_TRUE(FForm.isVisible());
  // ...and presses a button.
  FForm.BtCancel->setFocus();
  FForm.EditJPSFProject->setText("Turm");
  // Return on the focused Cancel button presses it, so the edited name is not written back.
  QTest::keyClick(FForm.BtCancel, Qt::Key_Return);
  EXPECT_FALSE(FForm.isVisible());
  EXPECT_EQ(FForm.result(), QDialog::Rejected);
  EXPECT_EQ(FProject.GetProject(), "Rathaus");
}

TEST_F(TProjectSettingsFormTest, TextsComeFromTheCurrentLanguage) {
  EXPECT_EQ(FForm.windowTitle(), "Projektdaten");
  EXPECT_EQ(FForm.LblJPSFProject->text(), "Bauvorhaben");
  EXPECT_EQ(FForm.BtCancel->text(), "Abbrechen");
  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  // The English texts appear once TranslationToFormObjects runs after the dictionary changes.
  FForm.TranslationToFormObjects();
  EXPECT_EQ(FForm.windowTitle(), "Project data");
  EXPECT_EQ(FForm.LblJPSFCompanyReviser->text(), "Prepared by");
  EXPECT_EQ(FForm.LblJPSFDate->text(), "Date");
  EXPECT_EQ(FForm.BtOK->text(), "OK");
  // The height after retranslating is still kClientHeight.
  EXPECT_EQ(FForm.height(), TVekProjectSettingsForm::kClientHeight);
}

}  // namespace
}  // namespace vek
