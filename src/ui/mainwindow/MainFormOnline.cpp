// The update check, the design notes, the web links and the detail dialogs of the window.
#include <QAction>
#include <QTimer>
#include <QToolButton>

#include "language/Language.h"
#include "online/HttpGet.h"
#include "online/UpdateChecker.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/DetailInformationForms.h"
#include "ui/dialogs/UpdaterForm.h"
#include "ui/mainwindow/DesignNotes.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {
namespace {

// The updater dialog opens this long after the main window's creation.
constexpr int kUpdateTimerInterval = 6000;

// Only web addresses reach the browser, whatever the operator's files hold.
void OpenWebAddress(const QString& address) {
  // The address is trimmed before parsing, and an address that is not a web address is dropped
  // without a message.
  const QUrl url(address.trimmed());
  if (IsWebAddress(url)) {
    OpenOnDesktop(url);
  }
}

}  // namespace

// The version check runs during creation, and only when an update service is configured. Only the
// result 1 starts the single-shot timer. FUpdateChecker exists in either case, because
// OnUpdateTimer reads it.
void TMainForm::CreateOnline() {
  UpdateTimer = new QTimer(this);
  UpdateTimer->setObjectName(QStringLiteral("UpdateTimer"));
  UpdateTimer->setInterval(kUpdateTimerInterval);
  UpdateTimer->setSingleShot(true);
  connect(UpdateTimer, &QTimer::timeout, this, &TMainForm::OnUpdateTimer);
  // Without a configured service the program sends nothing the user did not ask for.
  const QString service = UpdateServiceUrl();
  FUpdateChecker =
      std::make_unique<TUpdateChecker>(VersionEndpoint(service), kStartupCheckTimeoutMs);
  if (!service.isEmpty() && FUpdateChecker->CheckVersion() == 1) {
    UpdateTimer->start();
  }

  connect(MItemHeadUpdate, &QAction::triggered, this, &TMainForm::OnClickMenuUpdate);
  connect(MItemHeadDocs, &QAction::triggered, this, &TMainForm::OnClickDocShow);
  connect(MItemHeadWeb, &QAction::triggered, this, &TMainForm::OnClickMenuWeb);
  connect(MItemHeadBim, &QAction::triggered, this, &TMainForm::OnClickBimSave);

  // Each detail button is looked up by name; a name with no matching QToolButton is skipped
  // without a connection.
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"BtDetailInfoSpecialScrew",
       [this] { DetailInformationVekForm()->ShowDetailInfoSpecialScrew(); }},
      {"BtDetailInfoDowel", [this] { DetailInformationVekForm()->ShowDetailInfoDowel(); }},
      {"BtDetailInfoGabReinforcement",
       [this] { DetailInformationVekForm()->ShowDetailInfoGapReinforcement(); }},
      {"BtDetailInfoWind", [this] { ShowModalDialog(DetailInformationWindForm()); }},
      {"BtDetailInfoWindZone", [this] { DetailInformationImageForm()->ShowDetailInfoWindZone(); }},
  };
  for (const auto& [name, show] : buttons) {
    if (auto* button = findChild<QToolButton*>(QString::fromLatin1(name))) {
      connect(button, &QToolButton::clicked, this, show);
    }
  }

  // The dialogs are created on first use, so only those that already exist are retranslated.
  AddTranslationTarget([this] {
    if (FUpdaterForm != nullptr) {
      FUpdaterForm->TranslationToFormObjects();
    }
    if (FDetailWindForm != nullptr) {
      FDetailWindForm->TranslationToFormObjects();
    }
  });
}

// Set forms are returned by the getters below in place of new ones; a null pointer lets the getter
// create its form on the next call.
void TMainForm::SetDetailForms(TDetailInformationVekForm* vekForm,
                               TDetailInformationWindForm* windForm,
                               TDetailInformationImageForm* imageForm) {
  FDetailVekForm = vekForm;
  FDetailWindForm = windForm;
  FDetailImageForm = imageForm;
}

// Created on first use with the window as its Qt parent, so the window deletes it.
TUpdaterForm* TMainForm::UpdaterForm() {
  if (FUpdaterForm == nullptr) {
    FUpdaterForm = new TUpdaterForm(this);
  }
  return FUpdaterForm;
}

TDetailInformationVekForm* TMainForm::DetailInformationVekForm() {
  if (FDetailVekForm == nullptr) {
    FDetailVekForm = new TDetailInformationVekForm(this);
  }
  return FDetailVekForm;
}

TDetailInformationWindForm* TMainForm::DetailInformationWindForm() {
  if (FDetailWindForm == nullptr) {
    FDetailWindForm = new TDetailInformationWindForm(this);
  }
  return FDetailWindForm;
}

TDetailInformationImageForm* TMainForm::DetailInformationImageForm() {
  if (FDetailImageForm == nullptr) {
    FDetailImageForm = new TDetailInformationImageForm(this);
  }
  return FDetailImageForm;
}

void TMainForm::OnClickMenuUpdate() {
  ShowModalDialog(UpdaterForm());
}

// Fills the dialog with the version and date found by the check made during creation.
void TMainForm::OnUpdateTimer() {
  UpdateTimer->stop();
  UpdaterForm()->SetForm(FUpdateChecker->GetNewVersion(), FUpdateChecker->GetNewDate());
  ShowModalDialog(UpdaterForm());
}

void TMainForm::OnClickDocShow() {
  ShowDesignNotes();
}

void TMainForm::OnClickMenuWeb() {
  // The link comes from the dictionary, so it follows the current language.
  OpenWebAddress(Text("TrevaskURL"));
}

void TMainForm::OnClickBimSave() {
  OpenWebAddress(OperatorLinks().BimURL);
}

}  // namespace vek
