/*
 * Covers the smaller dialogs and controls: the splash screen's fade and its one signal, the hint
 * callout on a plain widget and on a menu-bar entry, the information form's tabs, links and
 * retranslation, and the built-in drawings, pictures and documents. TEnglishScope switches the
 * global dictionary to English for one block and back to German when the block ends. The hint
 * fixture shortens the callout's times, so waits of 120 and 300 ms fall after the callout is shown
 * and after it hides. Waits go through QTest and QSignalSpy, which run the event loop so the
 * widgets' timers fire.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "ui/controls/HintCallout.h"
#include "ui/controls/ViewPictures.h"
#include "ui/dialogs/InformationForm.h"
#include "ui/dialogs/SplashScreen.h"
#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {
namespace {

// English for one test; German again after it, as at every start.
struct TEnglishScope {
  // The dictionary is global, so the destructor must run even when an assertion ends the test
  // early; a scope object ensures it does.
  TEnglishScope() { Language().SetDictionary(std::make_shared<TDictionaryEnglish>()); }
  ~TEnglishScope() { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
};

TEST(SplashScreen, FadesInAndOutThenClosesAndLetsTheMainWindowShow) {
  // The test relies on these times only through its waits: faded in by 200 ms, the signal no
  // sooner than 450 ms and well within the 2 s wait.
  TSplashScreenForm splash(nullptr, {100, 300, 100, 500});
  // The spy counts emissions, and wait() runs the event loop until the signal arrives or 2000 ms
  // pass.
  QSignalSpy mayShow(&splash, &TSplashScreenForm::MainWindowMayShow);
  EXPECT_EQ(splash.size(), QSize(796, 596));
  EXPECT_EQ(splash.PictureOpacity(), 0.0);
  splash.show();
  QElapsedTimer clock;
  clock.start();
  // qWait processes events, so the fade timer actually advances during the wait.
  QTest::qWait(200);  // faded in, waiting for the fade-out
  EXPECT_DOUBLE_EQ(splash.PictureOpacity(), 1.0);
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(mayShow.count(), 0);
  ASSERT_TRUE(mayShow.wait(2000));
  EXPECT_GE(clock.elapsed(), 450);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.IsTimerActive());
  EXPECT_LT(splash.PictureOpacity(), 0.05);
  // A further wait checks that the signal is emitted once and not again after the close.
  QTest::qWait(100);
  EXPECT_EQ(mayShow.count(), 1);
}

// Hints on a small form; times shortened.
struct THintFixture : ::testing::Test {
  void SetUp() override {
    Form.resize(400, 300);
    Control = new QLabel("label", &Form);
    Control->setGeometry(20, 30, 80, 20);
    // With these times, 120 ms after entering is past the 50 ms delay, and a further 300 ms is
    // past the 200 ms display.
    Callout.SetTimes(50, 200);
    Callout.Register(Control, "TTipHeadNew");
    Form.show();
  }
  void Enter() {
    // The window and screen points equal the control's origin (20, 30) plus the local point (5,
    // 5), which keeps the three positions consistent.
    QEnterEvent enter(QPointF(5, 5), QPointF(25, 35), QPointF(25, 35));
    QCoreApplication::sendEvent(Control, &enter);
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Control, &leave);
  }

  QWidget Form;
  QLabel* Control = nullptr;
  THintCallout Callout;
};

TEST_F(THintFixture, ShowsBelowTheControlAfterTheDelayAndHidesAfterTheDisplayTime) {
  Enter();
  EXPECT_FALSE(Callout.IsShown());
  QTest::qWait(120);
  ASSERT_TRUE(Callout.IsShown());
  EXPECT_EQ(Callout.Text(), "Neues Projekt");
  EXPECT_EQ(Callout.Callout()->parentWidget(), &Form);
  // Left-aligned with the control and placed under its bottom edge: y = 30 top + 20 height + kGap.
  EXPECT_EQ(Callout.Callout()->pos(), QPoint(20, 30 + 20 + THintCallout::kGap));
  EXPECT_EQ(Callout.Callout()->size(), QSize(THintCallout::kWidth, THintCallout::kHeight));
  QTest::qWait(300);
  EXPECT_FALSE(Callout.IsShown());
  // After hiding, the callout widget no longer exists, not merely hidden.
  EXPECT_EQ(Callout.Callout(), nullptr);
}

TEST_F(THintFixture, HidesWhenTheMouseLeavesAndNeverShowsWhenItLeavesEarly) {
  Enter();
  QTest::qWait(120);
  ASSERT_TRUE(Callout.IsShown());
  Leave();
  EXPECT_FALSE(Callout.IsShown());
  // Leaving before the delay runs out cancels the pending show.
  Enter();
  Leave();
  QTest::qWait(120);
  EXPECT_FALSE(Callout.IsShown());
}

TEST_F(THintFixture, TakesTheTextOfTheCurrentLanguage) {
  // The hint was registered in German during SetUp; the English text proves the text is looked up
  // when the callout shows.
  TEnglishScope english;
  Enter();
  QTest::qWait(120);
  EXPECT_EQ(Callout.Text(), "New project");
}

TEST(HintCallout, ShowsTheHintOfAMenuBarEntryBelowIt) {
  QMainWindow window;
  window.resize(500, 300);
  QAction* item = window.menuBar()->addAction("Neu");
  window.menuBar()->addAction("Öffnen");
  THintCallout callout;
  callout.SetTimes(30, 1000);
  // An action has no geometry of its own, so the menu bar is passed along with it to place the
  // callout under the entry.
  callout.Register(item, window.menuBar(), "TTipHeadNew");
  window.show();
  // actionGeometry is only meaningful once the bar has been laid out and exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect entry = window.menuBar()->actionGeometry(item);
  QTest::mouseMove(window.menuBar(), entry.center());
  QTest::qWait(100);
  ASSERT_TRUE(callout.IsShown());
  EXPECT_EQ(callout.Text(), "Neues Projekt");
  const QPoint below = window.menuBar()->mapTo(&window, entry.bottomLeft());
  // QRect::bottom() is top + height - 1, so the extra 1 puts the callout kGap pixels under the
  // entry's lower edge, as for the widget case.
  EXPECT_EQ(callout.Callout()->pos(), below + QPoint(0, 1 + THintCallout::kGap));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window.menuBar(), &leave);
  EXPECT_FALSE(callout.IsShown());
}

TEST(InformationForm, ShowsTheReleaseTheTabsAndOpensTheLinks) {
  TInformationForm form;
  std::vector<QUrl> opened;
  // The opener only records URLs, so clicking a link launches nothing.
  form.SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
  EXPECT_EQ(form.findChild<QLabel*>("LblReleaseVersion")->text(), "2.0.0");
  EXPECT_EQ(form.findChild<QLabel*>("LblReleaseDate")->text(), "2026-05-27");
  EXPECT_EQ(form.size(), QSize(592, 500));
  auto* tabs = form.findChild<QTabWidget*>();
  ASSERT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->tabText(0), "Programminformation");
  EXPECT_EQ(tabs->tabText(1), "Impressum");
  for (const char* memo : {"MemoDataProtection", "MemoTermsOfUse", "MemoLicenses"}) {
    EXPECT_TRUE(form.findChild<QPlainTextEdit*>(memo)->toPlainText().contains("Musterfirma"))
        << memo;
  }
  // The description holds a paragraph break.
  EXPECT_TRUE(form.findChild<QLabel*>("LblInfoTrevaskDescription")->text().contains("\n\n"));
  form.show();
  tabs->setCurrentIndex(1);
  const std::pair<const char*, QString> links[] = {
      {"LblReleaseVersion", OperatorLinks().CoderURL},
      {"LblInfoReleaseDate", OperatorLinks().CoderURL},
      {"LblInfoCoderWebsite", OperatorLinks().CoderURL},
      {"LblInfoTrevaskWebsite", "https://www.example.com"},
      {"LblWebImpressum", OperatorLinks().ImpressumURL},
      {"LblWebLegalNote", OperatorLinks().LegalNoteURL},
  };
  // The list is cleared before each click, so every label must open exactly one URL; three labels
  // share the coder URL.
  for (const auto& [label, url] : links) {
    opened.clear();
    QTest::mouseClick(form.findChild<QLabel*>(label), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u) << label;
    EXPECT_EQ(opened[0], QUrl(url)) << label;
  }
  EXPECT_FALSE(OperatorLinks().ImpressumURL.isEmpty());

  {
    TEnglishScope english;
    // Texts are applied to the open form explicitly after the dictionary switch. The English scope
    // closes before OK, but the form keeps the English texts it was given.
    form.TranslationToFormObjects();
    EXPECT_EQ(tabs->tabText(0), "Program information");
    EXPECT_EQ(form.findChild<QPushButton*>("BtOK")->text(), "OK");
    EXPECT_TRUE(form.findChild<QPlainTextEdit*>("MemoTermsOfUse")
                    ->toPlainText()
                    .startsWith("Terms of use"));
  }
  form.findChild<QPushButton*>("BtOK")->click();
  EXPECT_FALSE(form.isVisible());
}

TEST(ViewPictures, EveryTabHasADrawingThatLoads) {
  for (const TViewPictureEntry& entry : kViewPictures) {
    TViewPicture picture(ViewPicturePath(entry.TabName));
    EXPECT_TRUE(picture.IsValid()) << entry.TabName;
  }
  // A tab name without a drawing yields an empty path.
  EXPECT_TRUE(ViewPicturePath("TabSomethingElse").isEmpty());
}

TEST(OperatorMaterial, PicturesAndDocumentsAreBuiltIn) {
  for (const char* path : {kMakerLogo, kCoderLogo, kSplashPicture}) {
    EXPECT_FALSE(OperatorPicture(path, {200, 100}).isNull()) << path;
  }
  for (const char* name :
       {kTermsOfUseDocument, kDataProtectionDocument, kLicensesDocument, kImpressumDocument}) {
    // Each document must exist for both values of the flag.
    EXPECT_FALSE(OperatorDocument(name, true).isEmpty()) << name;
    EXPECT_FALSE(OperatorDocument(name, false).isEmpty()) << name;
  }
}

}  // namespace
}  // namespace vek
