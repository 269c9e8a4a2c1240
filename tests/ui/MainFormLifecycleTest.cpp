// Start-up, language switch, keyboard order, resize and the views of the main window.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "MainFormTestFixture.h"
#include "project/VekProject.h"
#include "ui/controls/Expander.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/HintCallout.h"
#include "ui/dialogs/SplashScreen.h"

namespace vek {
namespace {

// Builds a project with the given name and one component per listed name, each with a fresh TVek
// and quantity 1; positions are labelled from "P1" upwards, so {"A", "B"} gives P1/A and P2/B.
std::unique_ptr<TVekProject> ProjectWithComponents(const std::string& name,
                                                   std::initializer_list<const char*> components) {
  auto project = std::make_unique<TVekProject>();
  project->SetProject(name);
  // Pre-incremented below, so the first component gets "P1" and not "P0".
  int position = 0;
  for (const char* component : components) {
    auto entry = std::make_unique<TVekComponent>(std::make_unique<TVek>(),
                                                 "P" + std::to_string(++position), component, 1);
    project->AddVekComponent(entry);
  }
  return project;
}

// The fixture's fresh window holds one default component in German, selected at index 0, and
// mirrors its names in the list, the project label, the component edit and the title.
TEST_F(TMainFormTest, StartShowsOneComponentAndTheDefaultProjectName) {
  ASSERT_NE(FForm->VekProject(), nullptr);
  EXPECT_EQ(FForm->VekProject()->GetProject(), "Unbenanntes Bauvorhaben");
  ASSERT_EQ(FForm->VekProject()->GetVekComponentList().size(), 1u);
  EXPECT_EQ(FForm->SelectedVekComponentIndex(), 0);
  const auto* list = Find<QListWidget>("LBoxVekProjectComponent");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Position 1"));
  EXPECT_EQ(Find<QLabel>("LblProjectName")->text(), QStringLiteral("Unbenanntes Bauvorhaben"));
  EXPECT_EQ(Find<QLineEdit>("EditSelectedProjectComponent")->text(),
            QStringLiteral("Unbenanntes Bauteil"));
  EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Keltrum ORBELL Brüstungsanker VEK"));
  // The slab and fastener groups are in view: their inputs enter the proofs.
  EXPECT_TRUE(FForm->ExpanderPSMFixtures->isVisibleTo(FForm.get()));
  EXPECT_TRUE(FForm->ExpanderPSMCeilingWall->isVisibleTo(FForm.get()));
  // Both print items stay disabled outside admin mode; AdminModeAddsAndRemovesTheNonStandardSize
  // shows IsPassword enabling MItemHeadPrint.
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
  EXPECT_FALSE(FForm->MItemHeadPrintDocs->isEnabled());
}

// Builds its own window without the fixture to check that a show request made while the splash is
// up is counted but does not reveal the window, and that the splash's MainWindowMayShow signal
// shows it later.
TEST(MainFormStart, StaysHiddenBehindTheSplashScreenUntilItsTimerFires) {
  // Set before the form is constructed, since no fixture prepares the dictionary here.
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  TVEKSettingsStore settings;
  TMainForm form(settings);
  // Short timings let the splash hand over well within the 2000 ms wait below.
  TSplashScreenForm splash(nullptr, TSplashTimings{10, 20, 10, 60});
  form.SetSplashScreen(&splash);
  // This connection is the only route by which the form is shown a second time, which is what
  // moves OnShowCount from 1 to 2.
  QObject::connect(&splash, &TSplashScreenForm::MainWindowMayShow, &form, &TMainForm::show);

  form.show();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(form.OnShowCount(), 1);

  // qWaitFor keeps processing events, so the splash's timer can fire, until the window is visible
  // or 2000 ms pass.
  EXPECT_TRUE(QTest::qWaitFor([&form] { return form.isVisible(); }, 2000));
  EXPECT_EQ(form.OnShowCount(), 2);
  EXPECT_FALSE(splash.isVisible());
  ASSERT_NE(form.VekProject(), nullptr);
  EXPECT_EQ(form.VekProject()->GetVekComponentList().size(), 1u);
}

// Four names probe the rename rule: the exact German default, a user name, a default differing
// only in case, and a name that is already the English default.
TEST_F(TMainFormTest, LanguageSwitchRenamesOnlyTheDefaultNames) {
  FForm->ApplyProject(ProjectWithComponents(
      "Unbenanntes Bauvorhaben", {"Unbenanntes Bauteil", "Stützwand Nord", "unbenanntes Bauteil",
                                  "Unnamed construction member"}));

  Find<QAction>("MItemHeadLanguageEnglish")->trigger();
  // Re-reads the names on each call, so every comparison sees the project as it is after the last
  // switch.
  const auto names = [this] {
    std::vector<std::string> result;
    for (const auto& component : FForm->VekProject()->GetVekComponentList()) {
      result.push_back(component->GetComponent());
    }
    return result;
  };
  const std::vector<std::string> english = {"Unnamed construction member", "Stützwand Nord",
                                            "unbenanntes Bauteil", "Unnamed construction member"};
  // Only the exact default texts are replaced: "unbenanntes Bauteil" differs in case and is kept,
  // while entry 3 already equals the English default.
  EXPECT_EQ(FForm->VekProject()->GetProject(), "Unnamed construction project");
  EXPECT_EQ(names(), english);
  EXPECT_EQ(Find<QLineEdit>("EditDrawAreaComponent")->text(),
            QStringLiteral("Unnamed construction member"));
  // Labels are retranslated along with the data.
  EXPECT_EQ(Find<QLabel>("LblWallHeight")->text(), QStringLiteral("Height"));

  // Choosing English again changes nothing.
  Find<QAction>("MItemHeadLanguageEnglish")->trigger();
  EXPECT_EQ(names(), english);

  // Back in German, every English default is renamed, including entry 3, which started out
  // English.
  Find<QAction>("MItemHeadLanguageGerman")->trigger();
  EXPECT_EQ(FForm->VekProject()->GetProject(), "Unbenanntes Bauvorhaben");
  EXPECT_EQ(names()[0], "Unbenanntes Bauteil");
  EXPECT_EQ(names()[3], "Unbenanntes Bauteil");
  EXPECT_EQ(names()[2], "unbenanntes Bauteil");
}

TEST_F(TMainFormTest, LanguageSwitchTakesDownTheHintOfTheOldLanguage) {
  THintCallout& hints = HintCallout();
  hints.SetTimes(0, THintCallout::kDisplayTimeMs);
  // The pointer rests on the flag of the menu bar until its hint shows.
  QMenuBar* bar = FForm->MBarHead;
  // A move event with no buttons at the centre of the language item, giving both the bar-local and
  // the global position.
  QMouseEvent rest(QEvent::MouseMove, bar->actionGeometry(FForm->MItemHeadLanguage).center(),
                   bar->mapToGlobal(bar->actionGeometry(FForm->MItemHeadLanguage).center()),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &rest);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints.IsShown(); }, 1000));
  EXPECT_EQ(hints.Text(), "Sprache");
  FForm->MItemHeadLanguageEnglish->trigger();
  // Lets the events queued by the switch run before the hint is checked.
  QTest::qWait(20);
  EXPECT_FALSE(hints.IsShown());
  hints.SetTimes(THintCallout::kShowDelayMs, THintCallout::kDisplayTimeMs);
}

// Each field gets a typed but unconfirmed "7", then the window is destroyed; the test only
// requires that destruction completes.
TEST_F(TMainFormTest, ClosingWithATypedButUncommittedFieldEndsCleanly) {
  for (const char* name :
       {"EditSelectedProjectComponent", "EditSelectedProjectComponentQuantity"}) {
    QLineEdit* field = Find<QLineEdit>(name);
    field->setFocus();
    QTest::keyClicks(field, "7");
    FForm.reset();
    // A new, shown and active window takes the old one's place, so the next field and the
    // fixture's teardown have a live form.
    FForm = std::make_unique<TMainForm>(FSettings);
    FForm->show();
    QApplication::setActiveWindow(FForm.get());
  }
}

// Project names are matched exactly: the all-lower-case name is not the default and stays, while
// the component's exact default is translated.
TEST_F(TMainFormTest, LanguageSwitchKeepsAProjectNameOfTheUser) {
  FForm->ApplyProject(ProjectWithComponents("unbenanntes bauvorhaben", {"Unbenanntes Bauteil"}));
  Find<QAction>("MItemHeadLanguageEnglish")->trigger();
  EXPECT_EQ(FForm->VekProject()->GetProject(), "unbenanntes bauvorhaben");
  EXPECT_EQ(FForm->VekProject()->GetVekComponentList()[0]->GetComponent(),
            "Unnamed construction member");
}

// Tab numbers run from 1 to MaxTabOrder; starting at ExpanderPSMResult (113), Tab skips 114 and 1,
// neither of which takes focus, and lands on number 2, the project group's header.
TEST_F(TMainFormTest, TabFollowsTheNumberedOrderAndWrapsToNumberTwo) {
  EXPECT_EQ(FForm->MaxTabOrder(), 114);
  EXPECT_EQ(TabNumber(Find<QObject>("ExpanderPSMResult")), 113);
  // Each case names the widget to start from and a function that fetches the expected next widget,
  // because some targets are reached through members rather than by object name.
  struct TCase {
    const char* From;
    QWidget* (*Expected)(const TMainForm&);
  };
  const TCase cases[] = {
      // 114 is a menu item, which never takes the focus; 1 is the menu bar.
      {"ExpanderPSMResult",
       [](const TMainForm& f) -> QWidget* { return f.ExpanderPSMProject->Header(); }},
      {"WHeightNumBx",
       [](const TMainForm& f) -> QWidget* { return f.findChild<QWidget*>("WLengthNumBx"); }},
      // The slab group is in view and in the order after the façade panel.
      {"CBoxWallParapetConcreteQuality",
       [](const TMainForm& f) -> QWidget* { return f.ExpanderPSMCeilingWall->Header(); }},
      // The special-size edits are hidden: the size box continues with the length box.
      {"CBoxAnchorSize",
       [](const TMainForm& f) -> QWidget* { return f.findChild<QWidget*>("CBoxAnchorLength"); }},
      // Only the current view takes part; its tab bar takes the focus.
      {"BtVekResult",
       [](const TMainForm& f) -> QWidget* { return f.TabControlDrawArea->tabBar(); }},
  };
  for (const TCase& testCase : cases) {
    auto* from = Find<QWidget>(testCase.From);
    from->setFocus();
    // The key goes to whatever widget holds focus after setFocus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Streaming the start name identifies the failing case.
    EXPECT_EQ(QApplication::focusWidget(), testCase.Expected(*FForm)) << testCase.From;
  }
}

// Per the test's name, Type ends with Enter: the value is written to the selected case's H_br and
// focus moves to the next box in the order.
TEST_F(TMainFormTest, EnterInANumberBoxCommitsAndMovesOn) {
  Type(Find<QSpinBox>("WHeightNumBx"), QStringLiteral("1500"));
  EXPECT_EQ(QApplication::focusWidget(), Find<QSpinBox>("WLengthNumBx"));
  EXPECT_EQ(FForm->SelectedVek().GetH_br(), 1500);
}

TEST_F(TMainFormTest, ArrowKeysLeaveTheSelectedComponent) {
  FForm->ApplyProject(ProjectWithComponents("Bau", {"A", "B", "C"}));
  auto* list = Find<QListWidget>("LBoxVekProjectComponent");
  // Applying a project selects its last component, row 2 of three.
  ASSERT_EQ(list->currentRow(), 2);
  list->setFocus();
  // None of the four arrow keys may move the selection, and the form's selected index must stay 2
  // as well.
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right}) {
    QTest::keyClick(list, key);
    EXPECT_EQ(list->currentRow(), 2) << key;
  }
  EXPECT_EQ(FForm->SelectedVekComponentIndex(), 2);
}

TEST_F(TMainFormTest, ResizeSnapsBackToTheSmallestSize) {
  // The window opens at 1000×732; requests below the smallest size snap back to 1000×730: 900×600
  // becomes 1000×730, and 1200×700 keeps its width but rises to 730.
  EXPECT_EQ(FForm->size(), QSize(1000, 732));
  FForm->resize(900, 600);
  EXPECT_EQ(FForm->size(), QSize(1000, 730));
  FForm->resize(1200, 700);
  EXPECT_EQ(FForm->size(), QSize(1200, 730));
}

// Admin mode is read only when OnActivateForm runs, so each SetSettings here is followed by that
// call; it adds a tenth "nicht-standard" size and enables printing.
TEST_F(TMainFormTest, AdminModeAddsAndRemovesTheNonStandardSize) {
  auto* size = Find<QComboBox>("CBoxAnchorSize");
  auto* specialSize = Find<QWidget>("PanelAnchorSpecialSize");
  EXPECT_EQ(size->count(), 9);
  TVEKSettings settings = FSettings.GetSetttings();
  settings.IsPassword = true;
  FSettings.SetSettings(settings);
  FForm->OnActivateForm();
  ASSERT_EQ(size->count(), 10);
  EXPECT_EQ(size->itemText(9), QStringLiteral("nicht-standard"));
  EXPECT_TRUE(FForm->MItemHeadPrint->isEnabled());

  // Choosing the non-standard size shows the panel of special-size edits.
  size->setCurrentIndex(9);
  EXPECT_TRUE(specialSize->isVisibleTo(FForm.get()));
  settings.IsPassword = false;
  FSettings.SetSettings(settings);
  FForm->OnActivateForm();
  // Leaving admin mode drops the tenth item again, and the box falls back to index 0.
  EXPECT_EQ(size->count(), 9);
  EXPECT_EQ(size->currentIndex(), 0);
  // Shown as automatic, the case keeps the special anchor the user chose.
  EXPECT_FALSE(FForm->SelectedVek().GetModelAutomatic());
  EXPECT_EQ(FForm->SelectedVek().GetModel(), 9);
  EXPECT_FALSE(specialSize->isVisibleTo(FForm.get()));
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
}

// The drawing area's tabs are hidden or shown according to the anchor version; the visible set and
// the current tab follow each change of the version box.
TEST_F(TMainFormTest, ViewsFollowTheAnchorStyle) {
  QTabWidget* tabs = FForm->TabControlDrawArea;
  // Collects the object names of the visible tabs in tab order.
  const auto visibleTabs = [tabs] {
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->isTabVisible(i)) {
        names << tabs->widget(i)->objectName();
      }
    }
    return names;
  };
  const QStringList normal = {"TabSideViewNormalGeo", "TabPlanViewGeo"};
  const QStringList attic = {"TabSideViewAtticaGeo", "TabPlanViewGeo"};
  EXPECT_EQ(visibleTabs(), normal);
  EXPECT_EQ(tabs->currentWidget(), FForm->TabSideViewNormalGeo);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Seitenansicht"));

  auto* version = Find<QComboBox>("CBoxAnchorVersion");
  version->setCurrentIndex(1);
  EXPECT_EQ(visibleTabs(), attic);
  EXPECT_EQ(tabs->currentWidget(), FForm->TabSideViewAtticaGeo);
  EXPECT_EQ(FForm->SelectedVek().GetAnchorVersion(), TVEKAnchorVersion::ATTIKA);

  // Entering the concrete grade brings the side view back; the length box changes no tab.
  tabs->setCurrentWidget(FForm->TabPlanViewGeo);
  Find<QSpinBox>("WLengthNumBx")->setFocus();
  EXPECT_EQ(tabs->currentWidget(), FForm->TabPlanViewGeo);
  Find<QComboBox>("CBoxWallParapetConcreteQuality")->setFocus();
  EXPECT_EQ(tabs->currentWidget(), FForm->TabSideViewAtticaGeo);

  version->setCurrentIndex(0);
  EXPECT_EQ(visibleTabs(), normal);
  EXPECT_EQ(tabs->currentWidget(), FForm->TabSideViewNormalGeo);
}

// IsInit is asserted so the test changes settings that are really loaded; with IsExpander false,
// activation collapses these five groups.
TEST_F(TMainFormTest, CollapsedGroupsFollowTheViewOptionOnActivation) {
  TVEKSettings settings = FSettings.GetSetttings();
  ASSERT_TRUE(settings.IsInit);
  settings.IsExpander = false;
  FSettings.SetSettings(settings);
  FForm->OnActivateForm();
  for (const TExpander* expander :
       {FForm->ExpanderPSMProject, FForm->ExpanderPSMAnchor, FForm->ExpanderPSMWall,
        FForm->ExpanderPSMWorkload, FForm->ExpanderPSMResult}) {
    EXPECT_FALSE(expander->IsExpanded()) << expander->objectName().toStdString();
  }
}

}  // namespace
}  // namespace vek
