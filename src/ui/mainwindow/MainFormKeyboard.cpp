// The window's keyboard order and the hints of its menu items and buttons.
#include <iterator>

#include <QAction>
#include <QMenuBar>

#include "ui/controls/FocusOrder.h"
#include "ui/controls/HintCallout.h"
#include "ui/mainwindow/MainForm.h"

namespace vek {

namespace {

// The keyboard order of the window, numbers 1 to 114.
constexpr const char* kTabOrder[] = {
    "MBarHead",
    "ExpanderPSMProject",
    "BtProjectSettings",
    "EditSelectedProjectComponent",
    "LBoxVekProjectComponent",
    "BtNewProjectComponent",
    "EditSelectedProjectComponentPosition",
    "EditSelectedProjectComponentQuantity",
    "BtDeletSelectedProjectComponent",
    "ExpanderPSMAnchor",
    "CBoxAnchorSize",
    "EditAnchorH",
    "EditAnchorB",
    "EditAnchorB2",
    "EditAnchorT",
    "EditAnchorR",
    "EditAnchorC_nom_i",
    "EditAnchorC_nom_e",
    "EditAnchorPhi",
    "EditAnchorI",
    "EditAnchorO",
    "EditAnchorD_con",
    "EditAnchorEl_con",
    "EditAnchorA",
    "EditAnchorD_1",
    "EditAnchorA_Sp_S",
    "EditAnchorD_w",
    "EditAnchorA_sp",
    "EditAnchorB_sp",
    "EditAnchorA_tp",
    "EditAnchorT_tp",
    "EditAnchorD_s",
    "EditAnchorS",
    "EditAnchorN_t",
    "EditAnchorH_t",
    "EditAnchorB_t",
    "EditAnchorT_t",
    "EditAnchorG_t",
    "EditAnchorC_t",
    "EditAnchorEl_t",
    "EditAnchorL_t",
    "EditAnchorS_t_t_t",
    "EditAnchorD_L",
    "EditAnchorD_J",
    "CBoxAnchorLength",
    "AnchorLengthNumBx",
    "CBoxAnchorVersion",
    "CBoxAnchorAdjustable",
    "CBoxAnchorReinforcement",
    "ExpanderPSMWall",
    "WHeightNumBx",
    "WLengthNumBx",
    "WWeightNumBx",
    "WGapNumBx",
    "WMidXNumBx",
    "WGapENumBx",
    "CBoxWallParapetConcreteQuality",
    "ExpanderPSMCeilingWall",
    "BtDetailInfoGabReinforcement",
    "CBoxCeilingWallCeilingTileConcreteQuality",
    "CBoxCeilingWallAnchoringBase",
    "EditCeilingWallConcreteThickness",
    "ExpanderPSMFixtures",
    "RadioBtFixturesSpecialScrew",
    "RadioBtFixturesDowel",
    "BtDetailInfoSpecialScrew",
    "BtDetailInfoDowel",
    "RadioBtFixturesStainlessSteel",
    "RadioBtFixturesGalvanizedSteel",
    "ExpanderPSMWorkload",
    "TabItemWorkloadWind",
    "ChBoxWindInGermanyValues",
    "WindPNumBx",
    "WindNNumBx",
    "ChBoxWindInternationalValues",
    "BtDetailInfoWind",
    "CBoxWorkloadWindBuildingHeight",
    "CBoxWorkloadWindZone",
    "BtDetailInfoWindZone",
    "CBoxWorkloadWindRegion",
    "EditWorkloadWindPressure",
    "RadioBtWorkloadDetached",
    "ChBoxWorkloadDetachedUnknownValues",
    "EditWorkloadDistanceShadingWall",
    "EditWorkloadHeightShadingWall",
    "EditWorkloadHeightAboveGround",
    "RadioBtWorkloadNotDetached",
    "ChBoxWorkloadNotDetachedUnknownValues",
    "EditWorkloadBuildingHeight",
    "EditWorkloadBuildingDepth",
    "CBoxWorkloadBuildingArea",
    "TabItemWorkloadTemperature",
    "TempDiffNumBx",
    "ImgCDetailInfoTemperature",
    "TabItemWorkloadLiveLoad",
    "Qh1NumBx",
    "Qh2NumBx",
    "Az1NumBx",
    "Az2NumBx",
    "Qv1NumBx",
    "Qv2NumBx",
    "Ay1NumBx",
    "Ay2NumBx",
    "ImgCDetailInfoQhik",
    "ImgCDetailInfoQvik",
    "BtVekResult",
    "TabSideViewAtticaGeo",
    "TabSideViewAtticaLoads",
    "TabSideViewNormalGeo",
    "TabSideViewNormalLoads",
    "TabPlanViewGeo",
    "TabPlanViewLoads",
    "ExpanderPSMResult",
    "MItemHeadNew",
};
// The count is checked when compiling, so a name added to or removed from the list without
// changing 114 here stops the build.
static_assert(std::size(kTabOrder) == 114);

}  // namespace

// Numbers the listed controls 1, 2, 3 and so on in array order, so "MBarHead" gets 1 and
// "MItemHeadNew" gets 114. It keeps the last number for the Tab handling. Each name must match the
// object name of a child of the window, and the assertion catches a missing one in debug builds.
void TMainForm::SetTabOrder() {
  int number = 0;
  for (const char* name : kTabOrder) {
    // The count goes up before it is used, so numbering starts at 1; FocusedTabNumber counts only
    // numbers above 0 as set.
    ++number;
    QObject* control = findChild<QObject*>(QString::fromLatin1(name));
    Q_ASSERT(control != nullptr);
    SetTabNumber(control, number);
  }
  // After the loop this equals the array's size, 114; FocusNextControl is given it as the highest
  // number in the order.
  FMaxTabOrder = number;
}

// Pairs each menu action and each named panel control with the key of its hint text and registers
// the pair with the shared callout.
void TMainForm::RegisterHints() {
  THintCallout& hints = HintCallout();
  // A table of action and key keeps each item beside its key, so the menu list can be read and
  // extended as rows.
  const struct {
    QAction* Item;
    const char* Key;
  } menuHints[] = {
      {MItemHeadNew, "TTipHeadNew"},
      {MItemHeadOpen, "TTipHeadOpen"},
      {MItemHeadSave, "TTipHeadSave"},
      {MItemHeadSaveAs, "TTipHeadSaveAs"},
      {MItemHeadCalculate, "TTipHeadCalculate"},
      {MItemHeadCalculateAll, "TTipHeadCalculateAll"},
      {MItemHeadPrint, "TTipHeadPrint"},
      {MItemHeadPrintProject, "TTipHeadPrintProject"},
      {MItemHeadPrintDocs, "TTipHeadPrintDocs"},
      {MItemHeadDocs, "TTipHeadDocs"},
      {MItemHeadOptions, "TTipHeadOptions"},
      {MItemHeadUpdate, "TTipHeadUpdate"},
      {MItemHeadInfos, "TTipHeadInfos"},
      {MItemHeadLanguage, "TTipHeadLanguage"},
      {MItemHeadWeb, "TTipHeadWeb"},
      {MItemHeadBim, "TTipHeadBim"},
  };
  // A QAction is not a widget, so each menu item is registered together with MBarHead, the menu
  // bar that holds it.
  for (const auto& hint : menuHints) {
    hints.Register(hint.Item, MBarHead, hint.Key);
  }
  // The panels' controls, found by their names.
  const struct {
    // The object name of a widget under the window, looked up by exact name.
    const char* Name;
    const char* Key;
  } panelHints[] = {
      {"BtVekResult", "TTipVekResult"},
      {"BtProofBreakdown", "TTipProofBreakdown"},
      {"BtProjectSettings", "TTipProjectSettings"},
      {"BtNewProjectComponent", "TTipNewProjectComponent"},
      {"BtDeletSelectedProjectComponent", "TTipDeletSelectedProjectComponent"},
      {"ImgCDetailInfoTemperature", "ImgCDetailInfoTemperature"},
      {"ImgCDetailInfoQhik", "ImgCDetailInfoQhik"},
      {"ImgCDetailInfoQvik", "ImgCDetailInfoQvik"},
      // The area picks the coefficients of one wind direction; the hint says which to take.
      {"LblWorkloadBuildingArea", "TTipWorkloadBuildingArea"},
      {"CBoxWorkloadBuildingArea", "TTipWorkloadBuildingArea"},
  };
  // Each name is looked up among all descendants of the window. The two rows that share
  // "TTipWorkloadBuildingArea" give the label and its combo box the same hint.
  for (const auto& hint : panelHints) {
    hints.Register(findChild<QWidget*>(QString::fromLatin1(hint.Name)), hint.Key);
  }
}

}  // namespace vek
