#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "engine/Vek.h"
#include "ui/controls/VekIDListBoxItem.h"
#include "ui/panels/InputBinding.h"
#include "ui/panels/PanelInputs.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vek {

class TVekCheckBox;
class TVekRadioButton;

// The load group: wind (by the simplified procedure with zone, region and building
// height, or entered directly), the free-standing or building values, the temperature
// difference and the line loads, each on a tab of its own.
class TLoadPanel : public QWidget {
  Q_OBJECT

 public:
  // The tabs whose inputs the completeness check lists under their own titles.
  enum class TTab { Wind, Temperature, LiveLoads };

  explicit TLoadPanel(TInputHost& host, QWidget* parent = nullptr);

  // Check boxes, radio buttons and region entries, made once the window's handlers stand.
  void CreateRuntimeControls();
  // windDirect: the wind method of the case, which its copy leaves out.
  void ShowInputs(const TVek& vek, bool windDirect);
  void WriteInputs(TVek& vek, const TEditedCheck& edited) const;
  QString TabText(TTab tab) const;
  // The case as the controls show it: every value written, an empty field unset.
  void WriteShownInputs(TVek& vek) const;
  // The captions of the tab and their inputs, in the order the panel shows them.
  std::vector<TInputBinding> Bindings(TTab tab) const;
  // The edits of the free-standing and building values, and of the velocity pressure,
  // for the window's numeric editing.
  std::vector<QLineEdit*> MetreEdits() const;
  QLineEdit* PressureEdit() const { return FEditWorkloadWindPressure; }
  // The velocity pressure was typed: the case is edited and the text normalised.
  void OnPressureEdited();
  // The text of a region entry by its name; the list shows it at its next translation.
  void SetRegionText(const QString& name, const QString& text);
  // The region entries shown take their new texts in place; the selection stays.
  void TranslateRegionList();

 private:
  QWidget* CreateWindSimplifiedTab();
  QWidget* CreateWindDirectTab();
  QWidget* CreateTemperatureTab();
  QWidget* CreateLiveLoadTab();
  void ConnectHandlers();
  void OnChangeWindInGermany();
  void OnChangeWindInternational();
  void OnChangeIdentifyVEKQp(QComboBox* sender);
  void ShowWindPressure();
  void OnClickWorkloadDetachedGroup(TVekRadioButton* sender);
  void OnChangeWorkloadDetachedUnknownValues();
  void OnChangeWorkloadNotDetachedUnknownValues();
  void FillRegionList();
  void SelectRegionEntry(TVEKRegion region);
  const TVekIDListBoxItem& RegionEntry(TVEKRegion region) const;
  std::vector<TVekIDListBoxItem*> RegionEntries();

  TInputHost& FHost;
  QTabWidget* FTabControlPSMWorkload = nullptr;
  QWidget* FTabItemWorkloadWind = nullptr;
  QWidget* FTabItemWindIN = nullptr;
  QWidget* FTabItemWorkloadTemperature = nullptr;
  QWidget* FTabItemWorkloadLiveLoad = nullptr;
  QDoubleSpinBox* FWindPNumBx = nullptr;
  QDoubleSpinBox* FWindNNumBx = nullptr;
  QGroupBox* FGBoxWindLoad = nullptr;
  QComboBox* FCBoxWorkloadWindBuildingHeight = nullptr;
  QComboBox* FCBoxWorkloadWindZone = nullptr;
  QComboBox* FCBoxWorkloadWindRegion = nullptr;
  QLabel* FLblWorkloadWindRegion = nullptr;
  QLineEdit* FEditWorkloadWindPressure = nullptr;
  QGroupBox* FGroupBoxWorkloadDetached = nullptr;
  QWidget* FPanelNotDetached = nullptr;
  QLineEdit* FEditWorkloadDistanceShadingWall = nullptr;
  QLineEdit* FEditWorkloadHeightShadingWall = nullptr;
  QLineEdit* FEditWorkloadHeightAboveGround = nullptr;
  QLineEdit* FEditWorkloadBuildingHeight = nullptr;
  QLineEdit* FEditWorkloadBuildingDepth = nullptr;
  QComboBox* FCBoxWorkloadBuildingArea = nullptr;
  QDoubleSpinBox* FTempDiffNumBx = nullptr;
  QDoubleSpinBox* FQh1NumBx = nullptr;
  QDoubleSpinBox* FQh2NumBx = nullptr;
  QDoubleSpinBox* FQv1NumBx = nullptr;
  QDoubleSpinBox* FQv2NumBx = nullptr;
  QSpinBox* FAz1NumBx = nullptr;
  QSpinBox* FAz2NumBx = nullptr;
  QSpinBox* FAy1NumBx = nullptr;
  QSpinBox* FAy2NumBx = nullptr;
  TVekCheckBox* FChBoxWindInGermanyValues = nullptr;
  TVekCheckBox* FChBoxWindInternationalValues = nullptr;
  TVekCheckBox* FChBoxWorkloadDetachedUnknownValues = nullptr;
  TVekCheckBox* FChBoxWorkloadNotDetachedUnknownValues = nullptr;
  TVekRadioButton* FRadioBtWorkloadDetached = nullptr;
  TVekRadioButton* FRadioBtWorkloadNotDetached = nullptr;
  // Region entries; the IDs are the ordinals of TVEKRegion.
  TVekIDListBoxItem FLBoxItemWindRegionPleaseSelect;
  TVekIDListBoxItem FLBoxItemInland;
  TVekIDListBoxItem FLBoxItemNorthSeaIsland;
  TVekIDListBoxItem FLBoxItemNorthSeaCoast;
  TVekIDListBoxItem FLBoxItemBalticSeaIsland;
  TVekIDListBoxItem FLBoxItemBalticSeaCoast;
};

}  // namespace vek
