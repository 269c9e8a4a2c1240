// The desktop program: the language first, then the windows in their creation order;
// the main window shows behind the splash screen on its first show.

#include <QLocale>

#include "language/Language.h"
#include "settings/VekSettings.h"
#include "ui/controls/HintCallout.h"
#include "ui/dialogs/DetailInformationForms.h"
#include "ui/dialogs/InformationForm.h"
#include "ui/dialogs/PrintPreviewForm.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/dialogs/ResultSelectionForm.h"
#include "ui/dialogs/SettingsForm.h"
#include "ui/dialogs/SplashScreen.h"
#include "ui/dialogs/UpdaterForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/RegionalFromLocale.h"
#include "ui/mainwindow/VekApplication.h"

int main(int argc, char* argv[]) {
  // Every start begins in German.
  vek::Language();
  // Shows an error that no handler catches and goes on.
  vek::TVekApplication app(argc, argv);
  vek::HintCallout();
  vek::FillRegionalSettings(QLocale::system());

  // The settings of the program run; the settings dialog shows and edits them.
  vek::TVEKSettingsStore settings;
  // The main window first: its creation runs while no other window exists.
  vek::TMainForm mainForm(settings);
  vek::TSplashScreenForm splashScreen;
  vek::TSettingsForm settingsForm(settings, &mainForm);
  vek::TVekProjectSettingsForm projectSettingsForm(&mainForm);
  vek::TInformationForm informationForm(&mainForm);
  vek::TUpdaterForm updaterForm(&mainForm);
  vek::TDetailInformationVekForm detailVekForm(&mainForm);
  vek::TDetailInformationWindForm detailWindForm(&mainForm);
  vek::TDetailInformationImageForm detailImageForm(&mainForm);
  vek::TFeroltFrxPrintPreviewForm printPreviewForm(&mainForm);
  vek::TForm2 resultSelectionForm(&mainForm);

  mainForm.SetSplashScreen(&splashScreen);
  QObject::connect(&splashScreen, &vek::TSplashScreenForm::MainWindowMayShow, &mainForm,
                   &vek::TMainForm::show);
  mainForm.SetInformationForm(&informationForm);
  mainForm.SetSettingsForm(&settingsForm);
  mainForm.SetProjectSettingsForm(&projectSettingsForm);
  mainForm.SetResultSelectionForm(&resultSelectionForm);
  mainForm.SetUpdaterForm(&updaterForm);
  mainForm.SetDetailForms(&detailVekForm, &detailWindForm, &detailImageForm);
  mainForm.SetPrintPreviewForm(&printPreviewForm);
  mainForm.AddTranslationTarget([&] {
    settingsForm.TranslationToFormObjects();
    projectSettingsForm.TranslationToFormObjects();
    informationForm.TranslationToFormObjects();
    resultSelectionForm.TranslationToFormObjects();
  });

  mainForm.show();
  return app.exec();
}
