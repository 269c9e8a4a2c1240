/*
 * Builds the updater dialog in code: a logo, a title, the installed version and date, the
 * published version and date, and buttons to check, download and close. The check button asks a
 * TUpdateChecker at the update service's version endpoint and shows one of three outcomes. The
 * download button fetches an address from the same service and hands it to the desktop.
 * FNewVersion and FDate keep the last published version found, starting as the installed release.
 * SetForm, ShowPublished, OnCreateForm and TranslationToFormObjects all rewrite the same labels
 * and the download button, so the order of calls decides what shows.
 */
#include "ui/dialogs/UpdaterForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Release.h"
#include "language/Language.h"
#include "online/UpdateChecker.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {
namespace {

constexpr QSize kMakerLogoSize(200, 50);
// Shown in both published-version labels when no check result is current.
const QString kNoVersion = QStringLiteral("-");

// The language text is run through DisplayText before it reaches a label.
QString Text(const char* key) {
  return DisplayText(QString::fromStdString(Language().PrintL(key)));
}

// The parent owns the new widget, and its object name matches the member that holds it.
QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TUpdaterForm::TUpdaterForm(QWidget* parent)
    : QDialog(parent),
      LblTrevaskUpdate(NewLabel(this, "LblTrevaskUpdate")),
      LblUpdateAvailable(NewLabel(this, "LblUpdateAvailable")),
      LblInfoVersionInstalled(NewLabel(this, "LblInfoVersionInstalled")),
      LblVersionInstalled(NewLabel(this, "LblVersionInstalled")),
      LblVersionDateInstalled(NewLabel(this, "LblVersionDateInstalled")),
      LblInfoVersionAvailable(NewLabel(this, "LblInfoVersionAvailable")),
      LblVersionAvailable(NewLabel(this, "LblVersionAvailable")),
      LblVersionDateAvailable(NewLabel(this, "LblVersionDateAvailable")),
      BtCheckVersion(NewButton(this, "BtCheckVersion")),
      BtLoadVersion(NewButton(this, "BtLoadVersion")),
      BtOK(NewButton(this, "BtOK")) {
  setObjectName(QStringLiteral("UpdaterForm"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  QLabel* logo = NewLabel(this, "ImgTrevask");
  logo->setPixmap(OperatorPicture(QString::fromLatin1(kMakerLogo), kMakerLogoSize));
  QFont title = LblTrevaskUpdate->font();
  // The title is bold and 1.4 times the label's default size, so 9 pt becomes 12.6 pt.
  title.setPointSizeF(title.pointSizeF() * 1.4);
  title.setBold(true);
  LblTrevaskUpdate->setFont(title);
  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("LineUpdater"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  LblUpdateAvailable->setWordWrap(true);

  auto* versions = new QGridLayout;
  versions->addWidget(LblInfoVersionInstalled, 0, 0);
  versions->addWidget(LblVersionInstalled, 0, 1);
  versions->addWidget(LblVersionDateInstalled, 0, 2);
  versions->addWidget(LblInfoVersionAvailable, 1, 0);
  versions->addWidget(LblVersionAvailable, 1, 1);
  versions->addWidget(LblVersionDateAvailable, 1, 2);
  // Column 2, the dates, takes the spare width, which keeps the version column close beside its
  // caption.
  versions->setColumnStretch(2, 1);
  versions->setHorizontalSpacing(16);

  auto* actions = new QHBoxLayout;
  actions->addWidget(BtCheckVersion);
  actions->addWidget(BtLoadVersion);
  actions->addStretch(1);
  auto* close = new QHBoxLayout;
  close->addStretch(1);
  close->addWidget(BtOK);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->addWidget(logo);
  layout->addWidget(LblTrevaskUpdate);
  layout->addWidget(line);
  layout->addSpacing(8);
  layout->addWidget(LblUpdateAvailable);
  layout->addSpacing(8);
  layout->addLayout(versions);
  layout->addSpacing(12);
  layout->addLayout(actions);
  layout->addStretch(1);
  layout->addLayout(close);

  connect(BtCheckVersion, &QPushButton::clicked, this, &TUpdaterForm::OnClickVersionsUpdate);
  connect(BtLoadVersion, &QPushButton::clicked, this, &TUpdaterForm::OnClickVersionsDownload);
  connect(BtOK, &QPushButton::clicked, this, &TUpdaterForm::BtOKClick);
  // As the default button, OK takes Return and closes the dialog.
  BtOK->setDefault(true);
  // Runs last, once every control exists and is laid out.
  OnCreateForm();
}

// TranslationToFormObjects disables the download button and shows "-" for the published version.
// This method then sets FNewVersion and FDate to the installed release and enables download again,
// so the button starts enabled.
void TUpdaterForm::OnCreateForm() {
  TranslationToFormObjects();
  LblUpdateAvailable->setText(Text("LblUpdateNotCheckAvailable"));
  LblVersionInstalled->setText(QString::fromLatin1(kReleaseVersion));
  LblVersionDateInstalled->setText(QString::fromLatin1(kReleaseDate));
  resize(kClientWidth, kClientHeight);
  FNewVersion = QString::fromLatin1(kReleaseVersion);
  FDate = QString::fromLatin1(kReleaseDate);
  BtLoadVersion->setEnabled(true);
}

// FNewVersion and FDate are left as they were, so they keep the last values found even after the
// labels are reset.
void TUpdaterForm::TranslationToFormObjects() {
  setWindowTitle(Text("UpdaterForm"));
  LblTrevaskUpdate->setText(Text("LblTrevaskUpdate"));
  LblInfoVersionInstalled->setText(Text("LblInfoVersionInstalled"));
  LblInfoVersionAvailable->setText(Text("LblInfoVersionAvailable"));
  BtCheckVersion->setText(Text("BtCheckVersion"));
  BtLoadVersion->setText(Text("BtLoadVersion"));
  BtOK->setText(Text("BtOK"));
  LblUpdateAvailable->setText(Text("LblUpdateNotCheckAvailable"));
  ShowPublished(kNoVersion, kNoVersion);
  BtLoadVersion->setEnabled(false);
}

int TUpdaterForm::CheckVersion() {
  // A new checker is made for each call, so no state carries over from an earlier check.
  TUpdateChecker checker(VersionEndpoint(UpdateServiceUrl()), kManualCheckTimeoutMs);
  const int result = checker.CheckVersion();
  // Only 0 or 1 replaces the kept version and date; a negative result keeps the previous ones.
  if (result >= 0) {
    FNewVersion = checker.GetNewVersion();
    FDate = checker.GetNewDate();
  }
  return result;
}

bool TUpdaterForm::VersionCompare(const QString& Version_1, const QString& Version_2) {
  return TUpdateChecker::VersionCompare(Version_1, Version_2);
}

// Enables download and shows the given values without storing them in FNewVersion or FDate.
void TUpdaterForm::SetForm(const QString& Version, const QString& VersionDate) {
  BtLoadVersion->setEnabled(true);
  LblUpdateAvailable->setText(Text("LblUpdateAvailable"));
  ShowPublished(Version, VersionDate);
}

// show() returns at once, unlike exec(). raise and activateWindow bring the dialog to the front
// and give it the focus.
void TUpdaterForm::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
}

void TUpdaterForm::OnClickVersionsUpdate() {
  switch (CheckVersion()) {
    // 1: a newer version is published, so it is shown with download enabled.
    case 1:
      SetForm(FNewVersion, FDate);
      break;
    // 0: nothing newer; the published version is still shown, and download stays disabled.
    case 0:
      BtLoadVersion->setEnabled(false);
      LblUpdateAvailable->setText(Text("LblUpdateNotAvailable"));
      ShowPublished(FNewVersion, FDate);
      break;
    // Any other result: the error text and the "-" placeholders, with download disabled.
    default:
      BtLoadVersion->setEnabled(false);
      LblUpdateAvailable->setText(Text("LblUpdateErrorAvailable"));
      ShowPublished(kNoVersion, kNoVersion);
      break;
  }
}

void TUpdaterForm::OnClickVersionsDownload() {
  // Only an http(s) address is handed on: the service's reply must not make the desktop
  // run a file or a script.
  const std::optional<QUrl> address =
      FetchDownloadAddress(UpdateServiceUrl(), kManualCheckTimeoutMs);
  if (!address) {
    MessageService().ShowError(Text("UpdateDownloadFailed"));
    return;
  }
  OpenOnDesktop(*address);
}

// The dialog is only hidden, not deleted, so ShowModal can show it again.
void TUpdaterForm::BtOKClick() {
  close();
}

void TUpdaterForm::ShowPublished(const QString& version, const QString& date) {
  LblVersionAvailable->setText(version);
  LblVersionDateAvailable->setText(date);
}

}  // namespace vek
