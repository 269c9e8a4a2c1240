#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace vek {

// The updater dialog: the installed and the published version, the manual check and the
// installer's address, opened with the desktop. Created once and shown on demand.
class TUpdaterForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 450;
  static constexpr int kClientHeight = 350;

  explicit TUpdaterForm(QWidget* parent = nullptr);

  // Texts of the current language; also clears a shown check result.
  void TranslationToFormObjects();
  // Checks the configured version endpoint (1, 0 or -1, as TUpdateChecker) and keeps the
  // published version and date in the dialog.
  int CheckVersion();
  static bool VersionCompare(const QString& Version_1, const QString& Version_2);
  // Shows a found update.
  void SetForm(const QString& Version, const QString& VersionDate);
  // Modal over the program, without blocking the caller.
  void ShowModal();

  void OnClickVersionsUpdate();
  void OnClickVersionsDownload();
  void BtOKClick();

  const QString& NewVersion() const { return FNewVersion; }
  const QString& NewDate() const { return FDate; }

  // --- Controls (object names equal the member names) ---
  QLabel* LblTrevaskUpdate;
  QLabel* LblUpdateAvailable;
  QLabel* LblInfoVersionInstalled;
  QLabel* LblVersionInstalled;
  QLabel* LblVersionDateInstalled;
  QLabel* LblInfoVersionAvailable;
  QLabel* LblVersionAvailable;
  QLabel* LblVersionDateAvailable;
  QPushButton* BtCheckVersion;
  QPushButton* BtLoadVersion;
  QPushButton* BtOK;

 private:
  void OnCreateForm();
  void ShowPublished(const QString& version, const QString& date);

  QString FNewVersion;
  QString FDate;
};

}  // namespace vek
