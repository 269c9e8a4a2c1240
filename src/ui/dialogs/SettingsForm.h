#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "settings/VekSettings.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vek {

class TVek;
class TVekCheckBox;
class TVekRadioButton;
struct TVekInput;

// The settings of the program run: the view option for everyone, and behind Ctrl+J and
// the access code the material, bearing, X-washer, adjusting-screw and weld-seam values.
// Opened without blocking the main window; OK writes the fields into the settings,
// Cancel leaves them and the admin mode as they were when the dialog opened.
class TSettingsForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kNormalWidth = 430;
  static constexpr int kNormalHeight = 115;
  static constexpr int kAdminWidth = 860;
  static constexpr int kAdminHeight = 732;
  static constexpr int kButtonBarHeight = 40;
  static constexpr int kSizeCount = 8;

  // The settings live as long as the program; the dialog shows and edits them.
  explicit TSettingsForm(TVEKSettingsStore& settings, QWidget* parent = nullptr);
  ~TSettingsForm() override;

  void TranslationToFormObjects();
  void OnShowForm();
  void OnClickOK();
  void OnClickCancel();
  // Closing the window or Escape counts as Cancel.
  void reject() override;
  void OnClickStandardValue();
  // Shows the current settings anew, as on opening: the window selected another component.
  // Values typed and not confirmed go, so that OK never gives them to another component.
  void ShowCurrentSettings();
  // Ctrl+J outside the admin mode asks for the access code; true when the key was taken.
  bool OnKeyDownForm(const QKeyEvent* event);
  // Tab, and Enter outside a button, move to the next control of the dialog's order.
  bool KeyDown(QWidget* focused, const QKeyEvent* event);
  // True when every field holds a number in its range; with report, an error box lists
  // the fields that do not, by group.
  bool ValidateForm(bool report);
  int MaxTabOrder() const { return FMaxTabOrder; }
  bool IsAdminMode() const { return FSettings.GetSetttings().IsPassword; }

  // The edit of an input; index 1 to 8 picks the size of a length per size.
  QLineEdit* Edit(const char* input, int sizeIndex = 0) const;
  QLineEdit* ToleranceCompensationEdit(int sizeIndex) const;

  TVekCheckBox* ChBoxExpander = nullptr;
  TVekRadioButton* RadioBtZLCustomBuild = nullptr;
  TVekRadioButton* RadioBtZLStandard = nullptr;
  QPushButton* BtStandardValue = nullptr;
  QPushButton* BtOK = nullptr;
  QPushButton* BtCancel = nullptr;

 signals:
  // OK changed a material or tolerance value of the settings.
  void SettingsValuesChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One edit of the dialog with the input it shows.
  struct TField {
    const TVekInput* Input;
    int SizeIndex;  // 1 to 8 for a length per size, 0 otherwise
    QLineEdit* Edit;
    QLabel* Label;    // listed in the report
    QLabel* Symbol;   // painted for a length per size
    QString Heading;  // key of the group heading
  };

  void CreateSettingsControls();
  void CreateAdminControls();
  void SetSettingsTabOrder();
  void ShowAdminSettings(bool visible);
  void SetClientSize(int width, int height);
  void ShowSettings(const TVEKSettings& settings);
  void ApplyFormToSettings();
  void UpdateToleranceCompensation();
  void OnChangeField(const TField& field);
  QLabel* AddLabel(const QString& name, const QString& text, int x, int y, int width);
  QLabel* AddHeading(const QString& name, int x, int y);
  // The enlarged window stays on its screen.
  void KeepOnScreen();

  TVEKSettingsStore& FSettings;
  std::unique_ptr<TVek> FDefaultVek;
  bool FIsPressedStandardValue = false;
  bool FWasPasswordSet = false;
  int FMaxTabOrder = 34;
  std::vector<TField> FFields;
  std::array<QLineEdit*, kSizeCount> FToleranceCompensation{};
  // The controls the admin mode shows and hides.
  std::vector<QWidget*> FAdminControls;
  QLabel* FLblView = nullptr;
  QLabel* FLblZLCustomBuild = nullptr;
  QLabel* FLblZLStandard = nullptr;
  QFrame* FLineAdminSettings = nullptr;
  QWidget* FButtonBar = nullptr;
};

}  // namespace vek
