/*
 * Tests the update check at start-up and in the updater dialog against a local HTTP server or the
 * project's own running service. TServiceScope sets the service address through an environment
 * variable for one test and clears it afterwards. Recording desktop and scripted message services
 * stand in for the real ones, so the addresses opened and the error boxes shown can be checked.
 * Shown gathers the dialog's four visible results into one TPublished, which the tests compare as
 * a whole.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "calcdoc/RunningService.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "online/LoopbackHttpServer.h"
#include "online/UpdateChecker.h"
#include "settings/VekSettings.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/InformationForm.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/UpdaterForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {
namespace {

using test::TLoopbackHttpServer;
using test::VersionReply;

// Looks the key up in whichever dictionary Language() holds at the time of the call, so an
// expectation follows the current language.
QString Text(const char* key) {
  return DisplayText(QString::fromStdString(Language().PrintL(key)));
}

// The update service for one test; none configured again after it.
struct TServiceScope {
  // An empty base unsets the variable, which the tests treat as "no update service configured".
  explicit TServiceScope(const QString& baseUrl) {
    if (baseUrl.isEmpty()) {
      qunsetenv(kUpdateServiceVariable);
    } else {
      qputenv(kUpdateServiceVariable, baseUrl.toUtf8());
    }
  }
  // Resets the German dictionary as well, because a test may switch the language
  // (ALanguageSwitchClearsAShownResult switches to English) and later Text() lookups rely on it.
  ~TServiceScope() {
    qunsetenv(kUpdateServiceVariable);
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }
};

// Counts how often a widget is shown.
struct TShowCounter : QObject {
  int Shows = 0;
  // Returns false so that every event, Show included, still reaches the widget; this only
  // observes.
  bool eventFilter(QObject*, QEvent* event) override {
    Shows += event->type() == QEvent::Show ? 1 : 0;
    return false;
  }
};

// The dialog's published result: status line, offered version, its date and whether download is
// enabled. The defaulted == compares all four, and the operator<< below lets gtest print both
// sides of a mismatch.
struct TPublished {
  QString Status;
  QString Version;
  QString Date;
  bool DownloadEnabled;
  bool operator==(const TPublished&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TPublished& shown) {
  return out << shown.Status.toStdString() << " | " << shown.Version.toStdString() << " | "
             << shown.Date.toStdString() << " | " << shown.DownloadEnabled;
}

TPublished Shown(const TUpdaterForm& form) {
  return {form.LblUpdateAvailable->text(), form.LblVersionAvailable->text(),
          form.LblVersionDateAvailable->text(), form.BtLoadVersion->isEnabled()};
}

// Building the main form sends exactly one /version request during construction. Only a newer
// version arms the six-second timer that later opens the updater.
TEST(StartupUpdateCheck, ANewerVersionOpensTheUpdaterOnceWithItsVersionAndDate) {
  TLoopbackHttpServer server(200, VersionReply("2.1.0"));
  TServiceScope service(server.BaseUrl());
  TVEKSettingsStore settings;
  TMainForm form(settings);
  EXPECT_EQ(server.Paths(), QList<QByteArray>{"/version"});
  ASSERT_TRUE(form.UpdateTimer->isActive());
  EXPECT_EQ(form.UpdateTimer->interval(), 6000);
  TUpdaterForm* updater = form.UpdaterForm();
  TShowCounter counter;
  updater->installEventFilter(&counter);
  EXPECT_FALSE(updater->isVisible());

  // Changing the interval of an active QTimer restarts it, so it fires after about 20 ms. 400 ms
  // would cover many intervals, so one Show and a stopped timer show that it opens the updater
  // once.
  form.UpdateTimer->setInterval(20);  // the six seconds, shortened
  QTest::qWait(400);
  EXPECT_EQ(counter.Shows, 1);
  EXPECT_TRUE(updater->isVisible());
  EXPECT_TRUE(updater->isModal());
  EXPECT_FALSE(form.UpdateTimer->isActive());
  EXPECT_EQ(Shown(*updater), (TPublished{Text("LblUpdateAvailable"), "2.1.0", "2026-06-15", true}));
  EXPECT_EQ(updater->LblVersionInstalled->text(), "2.0.0");
  updater->close();
}

// Five services per start: an equal version, a server error, a closed port, a server made with
// status 0 and no body, and none at all. None may delay construction beyond the start-up timeout
// plus 1500 ms of margin, arm the timer or show a message.
TEST(StartupUpdateCheck, ShowsNothingWithoutANewerVersionAndNeverHoldsTheStartLong) {
  TLoopbackHttpServer equal(200, VersionReply("2.0.0"));
  TLoopbackHttpServer failing(500, VersionReply("2.1.0"));
  TLoopbackHttpServer silent(0, {});
  TLoopbackHttpServer unasked(200, VersionReply("2.1.0"));
  const QString services[] = {equal.BaseUrl(), failing.BaseUrl(), test::ClosedPortUrl(),
                              silent.BaseUrl(), QString()};
  TScriptedMessageService messages;
  TScopedMessageService scope(messages);
  for (const QString& base : services) {
    TServiceScope service(base);
    TVEKSettingsStore settings;
    QElapsedTimer clock;
    clock.start();
    TMainForm form(settings);
    EXPECT_LT(clock.elapsed(), kStartupCheckTimeoutMs + 1500) << base.toStdString();
    EXPECT_FALSE(form.UpdateTimer->isActive()) << base.toStdString();
  }
  // The start-up check asks the server made with status 0 once and does not retry.
  EXPECT_EQ(silent.Paths().size(), 1);
  // No service configured: no request at all.
  EXPECT_TRUE(unasked.Paths().isEmpty());
  EXPECT_TRUE(messages.Messages().empty());
}

// The README's example, VEK_UPDATE_URL=http://127.0.0.1:8080, against our own vek-service:
// the service's address as the base, nothing appended.
TEST(StartupUpdateCheck, TheDocumentedSettingIsAnsweredByOurOwnService) {
  // Starts the real service with a version and date to announce; the base address is only host and
  // port.
  test::TRunningService running({"--announce-version", "2.1.0", "--announce-date", "2026-06-15"});
  TServiceScope service(QStringLiteral("http://127.0.0.1:%1").arg(running.Port()));
  TRecordingDesktopService desktop;
  TScopedDesktopService desktopScope(desktop);
  TScriptedMessageService messages;
  TScopedMessageService messageScope(messages);
  TVEKSettingsStore settings;
  TMainForm form(settings);
  // The start-up check ran during construction; stopping the timer keeps the updater from opening
  // while the test clicks.
  EXPECT_TRUE(form.UpdateTimer->isActive()) << "the start-up check saw the newer version";
  form.UpdateTimer->stop();

  TUpdaterForm* updater = form.UpdaterForm();
  updater->BtCheckVersion->click();
  EXPECT_EQ(Shown(*updater), (TPublished{Text("LblUpdateAvailable"), "2.1.0", "2026-06-15", true}));
  // The expected installer address comes from the operator's links.json, so the test follows that
  // file rather than a fixed address.
  updater->OnClickVersionsDownload();
  QFile links(QStringLiteral(VEK_EXAMPLES_DIR "/../operator/links.json"));
  ASSERT_TRUE(links.open(QIODevice::ReadOnly));
  const std::string installer =
      nlohmann::json::parse(links.readAll().toStdString())["InstallerURL"];
  EXPECT_EQ(desktop.Urls(), std::vector<QUrl>{QUrl(QString::fromStdString(installer))});
  EXPECT_TRUE(messages.Messages().empty());

  QString log;
  // Stop fills log with the service's request lines; both requests must appear there answered with
  // 200.
  EXPECT_TRUE(running.Stop(log));
  for (const char* request : {"GET /version 200", "GET /download 200"}) {
    EXPECT_TRUE(log.contains(QLatin1String(request))) << request << "\n" << log.toStdString();
  }
}

// One dialog serves every case, so each click must replace the previous result. The last case
// leaves a newer-version reply on the server but no service configured, and must still show the
// error state.
TEST(UpdaterForm, TheManualCheckShowsItsResult) {
  TLoopbackHttpServer server(200, {});
  struct TCase {
    int Status;
    QByteArray Body;
    bool Configured;
    TPublished Expected;
  };
  const TCase cases[] = {
      {200, VersionReply("2.1.0"), true, {Text("LblUpdateAvailable"), "2.1.0", "2026-06-15", true}},
      {200,
       VersionReply("2.0.0"),
       true,
       {Text("LblUpdateNotAvailable"), "2.0.0", "2026-06-15", false}},
      {500, VersionReply("2.1.0"), true, {Text("LblUpdateErrorAvailable"), "-", "-", false}},
      {200, "garbage", true, {Text("LblUpdateErrorAvailable"), "-", "-", false}},
      {200, VersionReply("2.1.0"), false, {Text("LblUpdateErrorAvailable"), "-", "-", false}},
  };
  TUpdaterForm form;
  // Before any check the placeholders read "-" and download is enabled.
  EXPECT_EQ(Shown(form), (TPublished{Text("LblUpdateNotCheckAvailable"), "-", "-", true}));
  EXPECT_EQ(form.size(), QSize(450, 350));
  for (const TCase& c : cases) {
    server.SetReply(c.Status, c.Body);
    // Scoped to one iteration, so the variable is unset again before the next case sets it.
    TServiceScope service(c.Configured ? server.BaseUrl() : QString());
    form.BtCheckVersion->click();
    EXPECT_EQ(Shown(form), c.Expected) << c.Body.constData();
  }
}

TEST(UpdaterForm, ALanguageSwitchClearsAShownResult) {
  TLoopbackHttpServer server(200, VersionReply("2.1.0"));
  TServiceScope service(server.BaseUrl());
  TVEKSettingsStore settings;
  TMainForm form(settings);
  TUpdaterForm* updater = form.UpdaterForm();
  updater->BtCheckVersion->click();
  ASSERT_TRUE(updater->BtLoadVersion->isEnabled());
  // After the switch, the shown result is back to "not checked" in English, and download is
  // disabled.
  form.OnClickMenuChangeLanguage(form.MItemHeadLanguageEnglish);
  EXPECT_EQ(Shown(*updater),
            (TPublished{"Please click on Check for updates, to check version. ", "-", "-", false}));
  EXPECT_EQ(updater->BtCheckVersion->text(), "Check for update");
}

// The trailing newline of the reply is dropped before the address is opened. A reply that is not a
// web address opens nothing and shows one download error.
TEST(UpdaterForm, HandsOnlyAWebAddressFromTheDownloadEndpointToTheDesktop) {
  TLoopbackHttpServer server(200, "https://downloads.example.com/vek-2.1.0.exe\n");
  TServiceScope service(server.BaseUrl());
  TRecordingDesktopService desktop;
  TScopedDesktopService desktopScope(desktop);
  TScriptedMessageService messages;
  TScopedMessageService messageScope(messages);
  TUpdaterForm form;
  form.OnClickVersionsDownload();
  EXPECT_EQ(server.Paths(), QList<QByteArray>{"/download"});
  ASSERT_EQ(desktop.Urls().size(), 1U);
  EXPECT_EQ(desktop.Urls()[0], QUrl("https://downloads.example.com/vek-2.1.0.exe"));
  EXPECT_TRUE(messages.Messages().empty());

  server.SetReply(200, "file:///etc/passwd");
  form.OnClickVersionsDownload();
  EXPECT_EQ(desktop.Urls().size(), 1U);
  EXPECT_EQ(messages.Texts(TScriptedMessageService::TKind::ERROR),
            std::vector<QString>{Text("UpdateDownloadFailed")});
}

// The menu and the information dialog open the operator's addresses in the order triggered, and
// every one of them is https.
TEST(WebLinks, TheMenuAndTheInformationDialogOpenTheOperatorsAddresses) {
  TServiceScope service{QString()};
  TRecordingDesktopService desktop;
  TScopedDesktopService scope(desktop);
  TVEKSettingsStore settings;
  TMainForm form(settings);
  form.MItemHeadWeb->trigger();
  form.MItemHeadBim->trigger();
  TInformationForm information;
  information.OnClickWebImpressum();
  const std::vector<QUrl> expected = {QUrl(Text("TrevaskURL")), QUrl(OperatorLinks().BimURL),
                                      QUrl(OperatorLinks().ImpressumURL)};
  EXPECT_EQ(desktop.Urls(), expected);
  for (const QUrl& url : expected) {
    EXPECT_EQ(url.scheme(), "https") << url.toString().toStdString();
  }
}

}  // namespace
}  // namespace vek
