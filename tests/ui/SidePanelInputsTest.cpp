// The side panel as a user meets it: the wheel over its boxes, Tab through its
// fields, a hint during the language switch.
#include <qpa/qwindowsysteminterface.h>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "MainFormTestFixture.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/HintCallout.h"
#include "ui/controls/VekRadioButton.h"

namespace vek {
namespace {

class TSidePanelTest : public TMainFormTest {
 protected:
  TSidePanelTest() {
    // Short enough that the panel scrolls.
    FForm->resize(TMainForm::kMinWidth, TMainForm::kMinHeight);
    QCoreApplication::processEvents();
    FArea = Find<QScrollArea>("VertScrollBoxPSM");
    FBar = FArea->verticalScrollBar();
  }
  // Hidden while whole: an edit field that loses the focus while the window is
  // taken apart would run its handler on the half-destroyed window.
  ~TSidePanelTest() override { FForm->hide(); }

  // One notch of a real mouse wheel (downwards) with the pointer on the middle of over,
  // delivered as the platform delivers it.
  static void WheelDown(QWidget* over) {
    QWidget* window = over->window();
    const QPoint local = over->mapTo(window, over->rect().center());
    QWidget* hit = window->childAt(local);
    ASSERT_TRUE(hit == over || over->isAncestorOf(hit))
        << "the pointer is on " << (hit ? hit->objectName().toStdString() : "nothing");
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local,
                                             window->mapToGlobal(local), QPoint(), QPoint(0, -120));
    QCoreApplication::processEvents();
  }

  // The box scrolled into view, the scroll bar off its ends so either direction shows.
  void Reveal(QWidget* box) {
    FArea->ensureWidgetVisible(box, 0, 100);
    QCoreApplication::processEvents();
    ASSERT_LT(FBar->value(), FBar->maximum());
  }

  static QString Value(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
      return combo->currentText();
    }
    return qobject_cast<QAbstractSpinBox*>(box)->text();
  }

  // Whether the panel shows the widget from top to bottom (it scrolls vertically only).
  bool ShowsWhole(QWidget* widget) const {
    const int top = widget->mapTo(FArea->viewport(), QPoint(0, 0)).y();
    return top >= 0 && top + widget->height() <= FArea->viewport()->height();
  }

  QScrollArea* FArea = nullptr;
  QScrollBar* FBar = nullptr;
};

const char* const kBoxes[] = {"CBoxWallParapetConcreteQuality", "WHeightNumBx", "Qh1NumBx"};

TEST_F(TSidePanelTest, TheWheelOverABoxWithoutFocusScrollsThePanelAndKeepsTheValue) {
  ASSERT_GT(FBar->maximum(), 0);
  for (const char* name : kBoxes) {
    auto* box = Find<QWidget>(name);
    Reveal(box);
    Find<QWidget>("EditSelectedProjectComponent")->setFocus();
    const QString value = Value(box);
    const int scrolled = FBar->value();
    WheelDown(box);
    EXPECT_EQ(Value(box), value) << name;
    EXPECT_GT(FBar->value(), scrolled) << name;
    EXPECT_FALSE(box->hasFocus()) << name;
  }
}

TEST_F(TSidePanelTest, AFocusedBoxUnderThePointerTakesTheWheel) {
  for (const char* name : kBoxes) {
    auto* box = Find<QWidget>(name);
    Reveal(box);
    if (auto* real = qobject_cast<QDoubleSpinBox*>(box)) {
      real->setValue(5.0);  // room below for the wheel
    }
    box->setFocus();
    const QString value = Value(box);
    const int scrolled = FBar->value();
    WheelDown(box);
    EXPECT_NE(Value(box), value) << name;
    EXPECT_EQ(FBar->value(), scrolled) << name;
  }
}

TEST_F(TSidePanelTest, TabKeepsTheFocusedFieldInView) {
  FBar->setValue(0);
  Find<QWidget>("EditSelectedProjectComponent")->setFocus();
  int inPanel = 0;
  for (int step = 0; step < 60; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (FArea->widget()->isAncestorOf(focus)) {
      ++inPanel;
      EXPECT_TRUE(ShowsWhole(focus))
          << focus->objectName().toStdString() << " scrolled to " << FBar->value();
    }
  }
  EXPECT_GT(inPanel, 10);
}

TEST(HintCallout, TheLanguageSwitchTakesDownAShownHint) {
  THintCallout hints;
  hints.SetTimes(10, THintCallout::kDisplayTimeMs);
  QWidget form;
  form.resize(400, 200);
  auto* flag = new QWidget(&form);
  flag->setGeometry(10, 10, 30, 20);
  form.show();
  hints.OnMouseEnter(flag, flag->rect(), "Sprache");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints.IsShown(); }, 2000));
  hints.OnLanguageChange();
  EXPECT_FALSE(hints.IsShown());
  EXPECT_TRUE(hints.Text().isEmpty());
  // Nor does it come back when its timer would have run out.
  QTest::qWait(30);
  EXPECT_FALSE(hints.IsShown());
}

// Shows a project of one component with the case.
void ShowCase(TMainForm& form, std::unique_ptr<TVek> vek) {
  auto project = std::make_unique<TVekProject>();
  auto component = std::make_unique<TVekComponent>(std::move(vek), "P1", "Wand", 1);
  project->AddVekComponent(component);
  form.ApplyProject(std::move(project));
}

TEST_F(TMainFormTest, TheFastenerGroupShowsTheCasesChoicesAndWritesBackTheChangedOnes) {
  auto vek = std::make_unique<TVek>();
  vek->SetFixturesSpecialScrews(false);
  vek->SetFixturesStainlessSteel(false);
  ShowCase(*FForm, std::move(vek));
  EXPECT_TRUE(Find<TVekRadioButton>("RadioBtFixturesDowel")->isChecked());
  EXPECT_TRUE(Find<TVekRadioButton>("RadioBtFixturesGalvanizedSteel")->isChecked());

  // Only the changed choice goes back; the other keeps what the case holds.
  Find<TVekRadioButton>("RadioBtFixturesSpecialScrew")->setChecked(true);
  FForm->WriteInputsToVek();
  EXPECT_TRUE(FForm->SelectedVek().GetFixturesSpecialScrews());
  EXPECT_FALSE(FForm->SelectedVek().GetFixturesStainlessSteel());
}

TEST_F(TMainFormTest, TheSlabGroupShowsTheCasesValuesAndWritesBackTheChangedOnes) {
  auto vek = std::make_unique<TVek>();
  vek->SetF_ck_CeilingTile(40);
  vek->SetAnchoringBaseCrackedConcrete(false);
  vek->SetH1(180);
  ShowCase(*FForm, std::move(vek));
  auto* grade = Find<QComboBox>("CBoxCeilingWallCeilingTileConcreteQuality");
  auto* thickness = Find<QLineEdit>("EditCeilingWallConcreteThickness");
  EXPECT_EQ(grade->currentText(), "C40/50");
  EXPECT_EQ(Find<QComboBox>("CBoxCeilingWallAnchoringBase")->currentIndex(), 1);
  EXPECT_EQ(thickness->text(), "180");

  // Only the changed values go back; the anchoring base keeps what the case holds.
  grade->setCurrentIndex(0);
  thickness->setText("0");
  FForm->WriteInputsToVek();
  const TVek& written = FForm->SelectedVek();
  EXPECT_EQ(written.GetF_ck_CeilingTile(), 20);
  EXPECT_EQ(written.GetH1(), 1) << "a thickness below 1 mm is 1 mm";
  EXPECT_FALSE(written.GetAnchoringBaseCrackedConcrete());
}

}  // namespace
}  // namespace vek
