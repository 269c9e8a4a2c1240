// The window's full print: the calculation document from the document service or rendered
// in-process, written to "vek_calculation.pdf" and handed to the desktop.
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <string>

#include "MainFormCommandsFixture.h"
#include "calcdoc/PdfText.h"
#include "calcdoc/RunningService.h"
#include "online/DocumentService.h"
#include "online/LoopbackHttpServer.h"
#include "ui/dialogs/DesktopService.h"

namespace vek {
namespace {

using test::TLoopbackHttpServer;

// The error expectation "0.3 s" below is this timeout in seconds: 300 / 1000.
constexpr int kShortTimeoutMs = 300;

class TMainFormFullPrintTest : public TMainFormCommandsTest {
 protected:
  // Without the variable the print renders in-process; tests that need a service set it
  // themselves.
  TMainFormFullPrintTest() {
    qunsetenv(kDocumentServiceVariable);
    // The document is written into the current directory, so the test moves into its temporary
    // directory first.
    EXPECT_TRUE(QDir::setCurrent(FDir.path()));
    FForm->OpenProject(QStringLiteral(VEK_EXAMPLES_DIR "/several-positions.vek"));
    EXPECT_TRUE(Errors().empty());
    SelectEntry(0);
    EXPECT_EQ(FForm->SelectedVekComponentIndex(), 0);
    // Clears the messages from opening the project, so each test sees only its own.
    FMessages.Clear();
  }
  // Restores the process-wide environment variable and working directory that the constructor
  // changed.
  ~TMainFormFullPrintTest() override {
    qunsetenv(kDocumentServiceVariable);
    QDir::setCurrent(FPreviousDir);
  }

  void SetAdminMode(bool admin) {
    // Admin mode is the settings' IsPassword flag; the form applies it when it is activated.
    TVEKSettings settings = FSettings.GetSetttings();
    settings.IsPassword = admin;
    FSettings.SetSettings(settings);
    FForm->OnActivateForm();
  }
  // Read at print time, so setting the URL just before a trigger is enough.
  static void UseService(const QString& url) { qputenv(kDocumentServiceVariable, url.toUtf8()); }
  QString Output() const { return InDir(QStringLiteral("vek_calculation.pdf")); }
  QByteArray OutputBytes() const {
    QFile file(Output());
    // A missing or unreadable file yields empty bytes, so a comparison fails instead of the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void WriteEarlierOutput() const {
    QFile file(Output());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF- the earlier document");
  }
  // The files in the current directory: a failed print leaves no temporary file behind.
  QStringList Files() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden); }
  // Every message shown, for a failure's report.
  std::string AllMessages() const {
    std::string all;
    for (const auto& message : FMessages.Messages()) {
      all += message.Text.toStdString() + "\n";
    }
    return all;
  }

  // Member initializers run before the constructor body, so this captures the directory from
  // before the change.
  const QString FPreviousDir = QDir::currentPath();
  TRecordingDesktopService FDesktop;
  // Opening the document goes to the recording service while this scope lives; FDesktop is
  // declared first so it outlives the scope.
  TScopedDesktopService FDesktopScope{FDesktop};
};

TEST_F(TMainFormFullPrintTest, TheServiceAndTheInProcessRendererWriteTheSameDocumentAndOpenIt) {
  SetAdminMode(true);
  const std::string position = Component(0).GetPosition();
  test::TRunningService service;
  UseService(service.BaseUrl());
  FForm->MItemHeadPrint->trigger();
  ASSERT_TRUE(FMessages.Messages().empty()) << AllMessages();
  const QByteArray served = OutputBytes();
  ASSERT_TRUE(served.startsWith("%PDF-"));
  ASSERT_EQ(FDesktop.Urls(), std::vector<QUrl>{QUrl::fromLocalFile(Output())});
  const std::string servedText = test::PdfText(served);
  // The served document must contain the component's position text.
  EXPECT_NE(servedText.find(position), std::string::npos) << servedText;

  // With the variable unset, the second print takes the in-process path.
  qunsetenv(kDocumentServiceVariable);
  FDesktop.Clear();
  QElapsedTimer clock;
  clock.start();
  FForm->MItemHeadPrint->trigger();
  // The in-process print time is written to the test report.
  RecordProperty("in_process_full_print_ms", static_cast<int>(clock.elapsed()));
  EXPECT_TRUE(FMessages.Messages().empty());
  EXPECT_EQ(FDesktop.Urls(), std::vector<QUrl>{QUrl::fromLocalFile(Output())});
  const QByteArray local = OutputBytes();
  ASSERT_TRUE(local.startsWith("%PDF-"));
  // Both paths must yield the same extracted text.
  EXPECT_EQ(test::PdfText(local), servedText);
  // Only the final document remains: no temporary file is left.
  EXPECT_EQ(Files(), QStringList{"vek_calculation.pdf"});
}

TEST_F(TMainFormFullPrintTest, AServiceFailureIsAnErrorBoxAndKeepsTheEarlierFile) {
  SetAdminMode(true);
  FForm->SetDocumentServiceTimeout(kShortTimeoutMs);
  TLoopbackHttpServer failing(500, "Internal Server Error\nat line 12");
  TLoopbackHttpServer html(200, "<html><body>Please log in</body></html>");
  // The silent server is the one whose case expects the timeout message.
  TLoopbackHttpServer silent(0, {});
  const struct {
    QString Url;
    const char* Says;
  } cases[] = {
      {failing.BaseUrl(), "Status 500: Internal Server Error"},
      {html.BaseUrl(), "nicht mit einem PDF: <html><body>Please log in"},
      {silent.BaseUrl(), "nicht innerhalb von 0.3 s"},
      {test::ClosedPortUrl(), "nicht erreichbar"},
      // The transport's failure in the window's language too, not Qt's English.
      {test::ClosedPortUrl(), "Die Verbindung wurde abgelehnt."},
      {QStringLiteral("ftp://127.0.0.1:1"), "Die Adresse ist keine http(s)-Adresse."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Says);
    // The earlier file is written anew for each case, so every failure must leave it byte for
    // byte.
    WriteEarlierOutput();
    FMessages.Clear();
    UseService(c.Url);
    QElapsedTimer clock;
    clock.start();
    FForm->MItemHeadPrint->trigger();
    // Every case ends well within 5 s, the closed port included.
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(Errors().size(), 1u) << AllMessages();
    EXPECT_TRUE(Errors()[0].contains(QString::fromUtf8(c.Says))) << Errors()[0].toStdString();
    // The error names the full request URL: the base URL plus "/fill-template".
    EXPECT_TRUE(Errors()[0].contains(c.Url + "/fill-template")) << Errors()[0].toStdString();
    EXPECT_EQ(OutputBytes(), "%PDF- the earlier document");
    EXPECT_EQ(Files(), QStringList{"vek_calculation.pdf"});
    EXPECT_TRUE(FDesktop.Urls().empty());
    // A failed print must also restore the cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // The failing server got exactly one request, on the fill-template path.
  EXPECT_EQ(failing.Paths(), QList<QByteArray>{"/fill-template"});
}

TEST_F(TMainFormFullPrintTest, WaitsWithABusyCursorAndStartsNoSecondPrintMeanwhile) {
  SetAdminMode(true);
  FForm->SetDocumentServiceTimeout(kShortTimeoutMs);
  TLoopbackHttpServer silent(0, {});
  UseService(silent.BaseUrl());
  Qt::CursorShape whileWaiting = Qt::ArrowCursor;
  // The timer fires while the first print waits for the silent service; it records the cursor and
  // tries a second print.
  QTimer::singleShot(kShortTimeoutMs / 3, [&] {
    if (const QCursor* cursor = QApplication::overrideCursor()) {
      whileWaiting = cursor->shape();
    }
    FForm->MItemHeadPrint->trigger();
  });
  FForm->MItemHeadPrint->trigger();
  EXPECT_EQ(whileWaiting, Qt::WaitCursor);
  // One request and one error show that the second trigger started nothing.
  EXPECT_EQ(silent.Paths().size(), 1);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TMainFormFullPrintTest, WithoutAResultTheAdminModeGetsTheInformationAndNothingIsSent) {
  SetAdminMode(true);
  TLoopbackHttpServer service(200, "%PDF-1.4");
  UseService(service.BaseUrl());
  SelectEntry(3);
  // Entry 3 of the example project has no result.
  ASSERT_TRUE(TVek::IsVEKResultEmpty(Component(3).GetVek()->GetSelectedVEKResult()));
  // Showing a component without a result withdraws the command; the admin mode offers it
  // again at the window's next activation.
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
  // Activation re-enables the command in admin mode, even without a result.
  FForm->OnActivateForm();
  ASSERT_TRUE(FForm->MItemHeadPrint->isEnabled());
  FForm->MItemHeadPrint->trigger();
  EXPECT_EQ(Informations(), std::vector<QString>{QStringLiteral("Noch nicht berechnet!")});
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(service.Paths().isEmpty());
  // The print stops at the information: no file is written and nothing is opened.
  EXPECT_FALSE(QFile::exists(Output()));
  EXPECT_TRUE(FDesktop.Urls().empty());
}

TEST_F(TMainFormFullPrintTest, AFileThatCannotBeWrittenIsAnErrorNamingItsPathAndNothingOpens) {
  SetAdminMode(true);
  // A folder where the file should go takes no file.
  ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("vek_calculation.pdf")));
  FForm->MItemHeadPrint->trigger();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains(QDir::toNativeSeparators(Output())))
      << Errors()[0].toStdString();
  // Why, in the window's language.
  EXPECT_TRUE(Errors()[0].contains(QStringLiteral("Es ist ein Ordner.")))
      << Errors()[0].toStdString();
  EXPECT_TRUE(FDesktop.Urls().empty());
  // The listing counts files only, so the directory is not in it; an empty list means no temporary
  // file remains either.
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(TMainFormFullPrintTest, ALinkNamedLikeTheDocumentIsReplacedAndItsTargetKept) {
  SetAdminMode(true);
  // Anyone who may write into a shared folder can plant such a link.
  const QString target = InDir(QStringLiteral("project.vek"));
  {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
  }
  // The link's target is relative, so it resolves inside the temporary directory.
  ASSERT_TRUE(QFile::link(QStringLiteral("project.vek"), Output()));
  FForm->MItemHeadPrint->trigger();
  EXPECT_TRUE(Errors().empty()) << AllMessages();
  // The output is now a regular file and the link's target keeps its bytes.
  EXPECT_FALSE(QFileInfo(Output()).isSymLink());
  EXPECT_TRUE(OutputBytes().startsWith("%PDF-"));
  QFile kept(target);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("precious"));
}

TEST_F(TMainFormFullPrintTest, OutsideTheAdminModeOfferedOnlyForAnAssignedResultUntilActivated) {
  SetAdminMode(false);
  // The first entry is shown when the command is checked, and the command is disabled.
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
  FForm->MItemHeadPrint->trigger();
  EXPECT_FALSE(QFile::exists(Output())) << "a disabled command prints nothing";

  SelectEntry(1);
  EXPECT_TRUE(FForm->MItemHeadPrint->isEnabled()) << "shown with its assigned result";
  FForm->MItemHeadPrint->trigger();
  EXPECT_TRUE(OutputBytes().startsWith("%PDF-"));
  // Outside admin mode, activation withdraws the command again.
  FForm->OnActivateForm();
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
  SelectEntry(3);
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled()) << "no result to print";
  SetAdminMode(true);
  // Switching admin mode on re-enables the command even for an entry without a result.
  EXPECT_TRUE(FForm->MItemHeadPrint->isEnabled()) << "the admin mode offers it whatever the state";
}

}  // namespace
}  // namespace vek
