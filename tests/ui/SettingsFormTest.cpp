/*
 * Tests the settings dialog over the settings of a new project, in German with "." as separator,
 * while TScriptedMessageService answers every message and input box from a script and records what
 * was shown. Ctrl+J opens an input box; the scripted code switches on the admin mode, which makes
 * the dialog larger and shows the extra fields. Most behaviours are table cases of TSettingsCase,
 * each a name, steps and expectations run by the parameterised TSettingsFormCaseTest; separate
 * tests cover writing all fields, range limits on leaving a field, destroying the dialog during an
 * edit and the tab order. Values reach the store only through OK.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "RegionalSeparatorScope.h"
#include "engine/Vek.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "settings/VekSettings.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/SettingsForm.h"

namespace vek {
namespace {

// The text the scripted input box answers with to switch on the admin mode.
const QString kCode = QStringLiteral("trems\u00F6de");

// The dialog shown over the settings of a new project, in German, its message and input
// boxes answered by a script.
class TSettingsFormTest : public ::testing::Test {
 protected:
  // The dialog is shown and made the active window because keyboard events, Ctrl+J included, go to
  // the focused widget.
  TSettingsFormTest() {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    ApplyProjectToSettings(FSettings, TVek());
    FForm = std::make_unique<TSettingsForm>(FSettings);
    FForm->show();
    QApplication::setActiveWindow(FForm.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
  }

  // Ctrl+J (with more modifiers if given) answered with code; nothing: the box cancelled.
  void PressCtrlJ(std::optional<QString> code, Qt::KeyboardModifiers more = {}) {
    // The answer is queued before the key press so the input box the shortcut opens finds it;
    // std::nullopt answers as a cancelled box.
    FMessages.PushText(std::move(code));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier | more);
  }
  void EnterAdminMode() {
    PressCtrlJ(kCode);
    // A failed ASSERT here returns only from this helper, so the calling test goes on.
    ASSERT_TRUE(FForm->IsAdminMode());
  }
  // Types into a field and leaves it with Tab, as a user does.
  void Type(QLineEdit* edit, const QString& text) {
    // Selecting all makes the typed text replace the old value; Backspace is used for empty text
    // because typing an empty string changes nothing.
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(edit, text);
    }
    // Tab leaves the field, which runs the dialog's leave handling such as range limits.
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  // Label texts come from the dialog, so expected messages follow the dictionary.
  QString Label(const char* name) const {
    return FForm->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  QRgb Color(const char* name) const {
    return LabelColor(FForm->findChild<QLabel*>(QString::fromLatin1(name)));
  }
  std::vector<QString> Errors() const {
    return FMessages.Texts(TScriptedMessageService::TKind::ERROR);
  }
  int Asked() const {
    // Number of input boxes shown so far, that is how often the code was asked for.
    return static_cast<int>(FMessages.Texts(TScriptedMessageService::TKind::INPUT).size());
  }
  QSize ClientSize() const { return FForm->size(); }

  // Member order matters: the scope installs FMessages, so FMessages is declared before it, and
  // FForm is destroyed before the store and the message scope it uses.
  TRegionalSeparatorScope FSeparator{"."};
  TScriptedMessageService FMessages;
  TScopedMessageService FMessageScope{FMessages};
  TVEKSettingsStore FSettings;
  std::unique_ptr<TSettingsForm> FForm;
};

// Declared early because the case functions take the fixture by reference.
class TSettingsFormCaseTest;

// One behaviour of the dialog: its steps and what must hold after them.
struct TSettingsCase {
  const char* Name;
  // Runs the actions on the fixture; Expect checks afterwards on the same fixture.
  std::function<void(TSettingsFormCaseTest&)> Steps;
  std::function<void(TSettingsFormCaseTest&)> Expect;
};

// Test names and failures show a case by its name.
void PrintTo(const TSettingsCase& settingsCase, std::ostream* out) {
  *out << settingsCase.Name;
}

// The using-declarations make the protected helpers public so the free lambdas of the cases can
// call them.
class TSettingsFormCaseTest : public TSettingsFormTest,
                              public ::testing::WithParamInterface<TSettingsCase> {
 public:
  using TSettingsFormTest::Asked;
  using TSettingsFormTest::ClientSize;
  using TSettingsFormTest::Color;
  using TSettingsFormTest::EnterAdminMode;
  using TSettingsFormTest::Errors;
  using TSettingsFormTest::FForm;
  using TSettingsFormTest::FMessages;
  using TSettingsFormTest::FSettings;
  using TSettingsFormTest::Label;
  using TSettingsFormTest::PressCtrlJ;
  using TSettingsFormTest::Type;
};

TEST_P(TSettingsFormCaseTest, Holds) {
  // Steps and expectations run on the same fixture, in this order.
  GetParam().Steps(*this);
  GetParam().Expect(*this);
}

using T = TSettingsFormCaseTest;
// Size of the dialog outside the admin mode; kAdmin is its size inside it.
const QSize kNormal(TSettingsForm::kNormalWidth, TSettingsForm::kNormalHeight);
const QSize kAdmin(TSettingsForm::kAdminWidth, TSettingsForm::kAdminHeight);

const TSettingsCase kCases[] = {
    {"CtrlJWithTheCodeOpensTheAdminModeAndAgainAsksNothing",
     [](T& t) {
       // The second Ctrl+J comes in admin mode and must open no input box, so Asked stays 1.
       t.PressCtrlJ(kCode);
       t.PressCtrlJ(kCode);
     },
     [](T& t) {
       EXPECT_TRUE(t.FForm->IsAdminMode());
       EXPECT_EQ(t.Asked(), 1);
       EXPECT_EQ(t.ClientSize(), kAdmin);
       EXPECT_TRUE(t.FForm->Edit("F_ysk")->isVisible());
       EXPECT_TRUE(t.FForm->Edit("Lws", 8)->isVisible());
     }},
    {"CtrlShiftJAsksForTheCode", [](T& t) { t.PressCtrlJ(kCode, Qt::ShiftModifier); },
     [](T& t) {
       // An extra Shift still counts as the shortcut.
       EXPECT_EQ(t.Asked(), 1);
       EXPECT_TRUE(t.FForm->IsAdminMode());
     }},
    {"TheCodeInAnotherLetterCaseChangesNothingAndSaysNothing",
     [](T& t) { t.PressCtrlJ(QStringLiteral("TREMS\u00D6DE")); },
     [](T& t) {
       // The box is asked once, the code in capitals is refused without any error message, and the
       // dialog keeps its normal size and hidden fields.
       EXPECT_EQ(t.Asked(), 1);
       EXPECT_FALSE(t.FForm->IsAdminMode());
       EXPECT_EQ(t.FMessages.Messages().size(), 1u) << "only the input box";
       EXPECT_EQ(t.ClientSize(), kNormal);
       EXPECT_FALSE(t.FForm->Edit("F_ysk")->isVisible());
     }},
    {"ACancelledCodeBoxChangesNothing", [](T& t) { t.PressCtrlJ(std::nullopt); },
     [](T& t) {
       // A cancelled box leaves mode and size unchanged.
       EXPECT_FALSE(t.FForm->IsAdminMode());
       EXPECT_EQ(t.ClientSize(), kNormal);
     }},
    {"CancelAfterTheCodeLeavesTheAdminModeOff",
     [](T& t) {
       t.EnterAdminMode();
       // Cancel closes the dialog and ends the admin mode as well.
       t.FForm->BtCancel->click();
     },
     [](T& t) {
       EXPECT_FALSE(t.FForm->IsAdminMode());
       EXPECT_FALSE(t.FForm->isVisible());
     }},
    {"AWeldedJointStrongerThanTheBarIsListedUnderTheYieldStrengths",
     [](T& t) {
       t.EnterAdminMode();
       // F_ywk 300 is refused on OK: its label turns crimson, the error lists it under the yield
       // strength heading with the "\n\r" separators, the dialog stays open and the store keeps
       // 220.
       t.Type(t.FForm->Edit("F_ywk"), "300");
       t.FForm->BtOK->click();
     },
     [](T& t) {
       EXPECT_EQ(t.Color("LblYSSteelWeldedJoints"), kLabelColorCrimson);
       EXPECT_EQ(t.Color("LblYSF_ytk"), kLabelColorBlack);
       ASSERT_EQ(t.Errors().size(), 1u);
       EXPECT_EQ(t.Errors()[0], QStringLiteral("Es fehlen noch Werte zur Berechnung:\n\r\n\r") +
                                    t.Label("LblCharacteristicYieldStrength") + ":\n\r- " +
                                    t.Label("LblYSSteelWeldedJoints"));
       EXPECT_TRUE(t.FForm->isVisible());
       EXPECT_EQ(t.FSettings.GetSetttings().YSSteelWeldedJoints, 220);
     }},
    {"AnEmptyWeldSeamLengthIsListedUnderItsHeadingAndKeepsTheDialogOpen",
     [](T& t) {
       t.EnterAdminMode();
       // An emptied Lws 3 is listed as "VEK - 3 lw" under the weld seam heading; only its symbol
       // label turns crimson, and the store keeps 35.
       t.Type(t.FForm->Edit("Lws", 3), "");
       t.FForm->BtOK->click();
     },
     [](T& t) {
       ASSERT_EQ(t.Errors().size(), 1u);
       EXPECT_TRUE(t.Errors()[0].endsWith("\n\r\n\r" + t.Label("LblWeldingSeamLength") +
                                          ":\n\r- VEK - 3 lw"))
           << t.Errors()[0].toStdString();
       EXPECT_EQ(t.Color("LblWasSym3"), kLabelColorCrimson);
       EXPECT_EQ(t.Color("LblWasSym4"), kLabelColorBlack);
       EXPECT_TRUE(t.FForm->isVisible());
       EXPECT_EQ(t.FSettings.GetSetttings().Lws[3], 35);
     }},
    {"DefaultsThenCancelKeepTheSettingsAndTheAdminMode",
     [](T& t) {
       t.EnterAdminMode();
       // 500 is stored by the first OK; Defaults then only refills the field with 530, and Cancel
       // leaves 500 and the admin mode.
       t.Type(t.FForm->Edit("F_ysk"), "500");
       t.FForm->BtOK->click();
       t.FForm->show();
       t.FForm->BtStandardValue->click();
       EXPECT_EQ(t.FForm->Edit("F_ysk")->text(), "530");
       t.FForm->BtCancel->click();
     },
     [](T& t) {
       EXPECT_EQ(t.FSettings.GetSetttings().YSSteel, 500);
       EXPECT_TRUE(t.FForm->IsAdminMode());
     }},
    {"DefaultsThenOKTakeTheDefaultsAndEndTheAdminMode",
     [](T& t) {
       t.EnterAdminMode();
       // OK after Defaults stores exactly the default settings and ends the admin mode, so the
       // reopened dialog hides the admin fields at normal height.
       t.Type(t.FForm->Edit("F_ysk"), "500");
       t.FForm->BtOK->click();
       t.FForm->show();
       t.FForm->BtStandardValue->click();
       t.FForm->BtOK->click();
     },
     [](T& t) {
       EXPECT_EQ(t.FSettings.GetSetttings(), t.FSettings.GetDefaultSetttings());
       EXPECT_FALSE(t.FForm->IsAdminMode());
       t.FForm->show();
       EXPECT_FALSE(t.FForm->Edit("F_ysk")->isVisible());
       EXPECT_EQ(t.ClientSize().height(), TSettingsForm::kNormalHeight);
     }},
    {"FortyFiveMillimetresToTheFrontEdgeBecomeFifty",
     [](T& t) {
       t.EnterAdminMode();
       // The field turns 45 into 50 as soon as it is left; OK then stores 50.
       t.Type(t.FForm->Edit("L_l_thrustBearingToFontEdge"), "45");
     },
     [](T& t) {
       EXPECT_EQ(t.FForm->Edit("L_l_thrustBearingToFontEdge")->text(), "50");
       t.FForm->BtOK->click();
       EXPECT_EQ(t.FSettings.GetSetttings().FTBThrustBearingToFontEdge, 50);
     }},
    {"TheScrewLengthGivesTheToleranceCompensation",
     [](T& t) {
       t.EnterAdminMode();
       // Changing LVek 8 to 90 changes the read-only tolerance compensation field 8 to 47.5, while
       // field 1 shows 27.5; OK stores 90.
       t.Type(t.FForm->Edit("LVek", 8), "90");
     },
     [](T& t) {
       EXPECT_EQ(t.FForm->ToleranceCompensationEdit(1)->text(), "27.5");
       EXPECT_EQ(t.FForm->ToleranceCompensationEdit(8)->text(), "47.5");
       EXPECT_FALSE(t.FForm->ToleranceCompensationEdit(8)->isEnabled());
       t.FForm->BtOK->click();
       EXPECT_EQ(t.FSettings.GetSetttings().LVek[8], 90);
     }},
};

// Each case is named by its Name, which must therefore be a valid test name.
INSTANTIATE_TEST_SUITE_P(SettingsForm, TSettingsFormCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Expected settings are the defaults plus each change: the admin mode sets IsPassword, clicking
// the check box turns IsExpander false, the custom radio button turns ZLStandard false, and F_yk,
// L_l and G_t land in YSConcreteSteel, RTBL_l and ZLBacklash.
TEST_F(TSettingsFormTest, OKWritesEveryFieldAndTheChoicesIntoTheSettings) {
  EnterAdminMode();
  Type(FForm->Edit("F_yk"), "480.5");
  Type(FForm->Edit("L_l"), "30");
  Type(FForm->Edit("G_t"), "0.8");
  Type(FForm->Edit("Lws", 1), "31");
  FForm->RadioBtZLCustomBuild->click();
  FForm->ChBoxExpander->click();
  FForm->BtOK->click();

  TVEKSettings expected = FSettings.GetDefaultSetttings();
  expected.IsPassword = true;
  expected.IsExpander = false;
  expected.YSConcreteSteel = 480.5;
  expected.RTBL_l = 30;
  expected.ZLBacklash = 0.8;
  expected.Lws[1] = 31;
  expected.ZLStandard = false;
  EXPECT_EQ(FSettings.GetSetttings(), expected);
  EXPECT_FALSE(FForm->isVisible());
  EXPECT_TRUE(FMessages.Texts(TScriptedMessageService::TKind::ERROR).empty());
}

// Values are brought into range when the field is left and shown in the field's format: 0 becomes
// "1.00", 99999 becomes "2000.00" and -5 becomes "1".
TEST_F(TSettingsFormTest, ValuesBeyondTheirRangeAreBroughtIntoItWhenTheFieldIsLeft) {
  EnterAdminMode();
  Type(FForm->Edit("F_uck"), "0");
  Type(FForm->Edit("F_usk"), "99999");
  Type(FForm->Edit("LVek", 2), "-5");
  EXPECT_EQ(FForm->Edit("F_uck")->text(), "1.00");
  EXPECT_EQ(FForm->Edit("F_usk")->text(), "2000.00");
  EXPECT_EQ(FForm->Edit("LVek", 2)->text(), "1");
}

TEST_F(TSettingsFormTest, DestroyingTheDialogWhileAFieldIsBeingEditedRunsNoHandlerOfIt) {
  EnterAdminMode();
  QLineEdit* edit = FForm->Edit("F_usk");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "99999");
  ASSERT_EQ(QApplication::focusWidget(), edit);
  // Leaving the field would bring the value into its range; while the dialog is destroyed
  // no handler of it may run any more, so the text stays as typed.
  int changes = 0;
  // The watcher is the connection's context, so the connection outlives the edit, which is
  // destroyed with the dialog.
  QObject watcher;
  QObject::connect(edit, &QLineEdit::textChanged, &watcher, [&changes] { ++changes; });
  FForm.reset();
  EXPECT_EQ(changes, 0);
}

TEST_F(TSettingsFormTest, TabAndEnterFollowTheDialogsOrderAndSkipHiddenFields) {
  // Fixed tab numbers from 1 to 34, checked at the ends and across the sections.
  EXPECT_EQ(FForm->MaxTabOrder(), 34);
  EXPECT_EQ(TabNumber(FForm->ChBoxExpander), 1);
  EXPECT_EQ(TabNumber(FForm->Edit("F_yk")), 2);
  EXPECT_EQ(TabNumber(FForm->Edit("L_l")), 11);
  EXPECT_EQ(TabNumber(FForm->RadioBtZLStandard), 13);
  EXPECT_EQ(TabNumber(FForm->Edit("F_t_")), 15);
  EXPECT_EQ(TabNumber(FForm->Edit("LVek", 1)), 16);
  EXPECT_EQ(TabNumber(FForm->Edit("Lws", 8)), 31);
  EXPECT_EQ(TabNumber(FForm->BtStandardValue), 34);

  // Outside the admin mode only the buttons follow the check box.
  FForm->ChBoxExpander->setFocus();
  // Outside the admin mode the fields are hidden, so Tab from the check box goes straight to OK.
  QTest::keyClick(FForm->ChBoxExpander, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), FForm->BtOK);

  EnterAdminMode();
  FForm->Edit("F_t_")->setFocus();
  // Return moves on like Tab: from F_t_ to LVek 1.
  QTest::keyClick(FForm->Edit("F_t_"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), FForm->Edit("LVek", 1));
  FForm->Edit("Lws", 8)->setFocus();
  QTest::keyClick(FForm->Edit("Lws", 8), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), FForm->BtOK);
}

}  // namespace
}  // namespace vek
