// Texts of the main window in the current language and the default-name translation.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "ui/controls/Expander.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/ProjectPanel.h"
#include "ui/panels/ResultPanel.h"

#include "ui/controls/VekIDListBoxItem.h"
#include "ui/dialogs/MessageService.h"

namespace vek {

namespace {

// Controls whose text key is their own name.
constexpr const char* kOwnNameKeys[] = {
    "MItemHeadCalculateAll",
    "MItemHeadPrintProject",
    "MItemHeadPrintPartsList",
    "MItemHeadPrintTenderText",
    "MItemHeadExportPartsListCsv",
    "MItemHeadExportPartsListXlsx",
    "MItemHeadExportTenderTextCsv",
    "MItemHeadExportTenderTextXlsx",
    "ExpanderPSMProject",
    "LblProject",
    "LblSelectedProjectComponent",
    "LblSelectedProjectComponentPosition",
    "LblSelectedProjectComponentQuantity",
    "ExpanderPSMAnchor",
    "LblAnchorSize",
    "LblAnchorSpecialSize",
    "LblAnchorLength",
    "LblAnchorSpecialLength",
    "LblAnchorVersion",
    "LblAnchorModality",
    "LblAnchorReinforcement",
    "ExpanderPSMWall",
    "LblWallHeight",
    "LblWallWeight",
    "LblWallGap",
    "LblWallMiddleX",
    "LblWallGapE",
    "LblWallPrecastConcrete",
    "LblWallParapetConcreteQuality",
    "ExpanderPSMCeilingWall",
    "LblCeilingWallGabReinforcement",
    "LblCeilingWallDescriptionCeilingPlate",
    "LblCeilingWallCeilingTileConcreteQuality",
    "LblCeilingWallAnchoringBase",
    "LBoxItemAnchoringBaseCrackedConcrete",
    "LBoxItemAnchoringBaseNonCrackedConcrete",
    "LblCeilingWallConcreteThickness",
    "ExpanderPSMFixtures",
    "LblFixturesAssessmentFastenerSeparately",
    "RadioBtFixturesSpecialScrew",
    "RadioBtFixturesDowel",
    "LblFixturesMaterial",
    "RadioBtFixturesStainlessSteel",
    "RadioBtFixturesGalvanizedSteel",
    "ExpanderPSMWorkload",
    "LblWindInternationalInfo",
    "LblWindInternationalP",
    "LblWindInternationalN",
    "TabItemWorkloadWind",
    "LblWorkloadWindPressureDinEn1991_1_4",
    "LblWorkloadWindBuildingHeightAttachment",
    "LblWorkloadWindBuildingHeight",
    "LblWorkloadWindZone",
    "LblWorkloadWindRegion",
    "LBoxItemInland",
    "LBoxItemNorthSeaIsland",
    "LBoxItemNorthSeaCoast",
    "LBoxItemBalticSeaIsland",
    "LBoxItemBalticSeaCoast",
    "LblWorkloadWindPressure",
    "RadioBtWorkloadDetached",
    "LblWorkloadSimpldBorderSituation",
    "ChBoxWindInGermanyValues",
    "ChBoxWindInternationalValues",
    "ChBoxWorkloadDetachedUnknownValues",
    "LblWorkloadDistanceShadingWall",
    "LblWorkloadHeightShadingWall",
    "LblWorkloadHeightAboveGround",
    "RadioBtWorkloadNotDetached",
    "LblWorkloadSimplExternalPressureCoefficient",
    "ChBoxWorkloadNotDetachedUnknownValues",
    "LblWorkloadBuildingHeight",
    "LblWorkloadBuildingDepth",
    "LblWorkloadBuildingArea",
    "TabItemWorkloadTemperature",
    "LblWorkloadMaxTemperatureDifference",
    "LblWorkloadTemperatureDifference",
    "TabItemWorkloadLiveLoad",
    "LblWorkloadHorizontalLineLoad",
    "LblWorkloadDistanceTopEdge",
    "LblWorkloadVerticalLineLoad",
    "LblWorkloadDistanceCenterLine",
    "ExpanderPSMResult",
    "LblResultAnchor",
};

// Controls and entries whose key differs from their name.
struct TNamedKey {
  // Object name of a control, tab page or list entry.
  const char* Name;
  // Dictionary key of its text; several names may share one key, as the four "please select"
  // entries do.
  const char* Key;
};

constexpr TNamedKey kOtherKeys[] = {
    {"MItemHeadLanguageGerman", "German"},
    {"MItemHeadLanguageEnglish", "English"},
    {"MItemHeadPrint", "MItemHeadPrintFull"},
    {"LBoxItemAnchorSizeAutomatic", "LBoxItemAutomatic"},
    {"LBoxItemAnchorLengthAutomatic", "LBoxItemAutomatic"},
    {"LBoxItemNonAdjustable", "RadioBtAnchorModalityStandard"},
    {"LBoxItemAdjustable", "RadioBtAnchorModalityAdjustable"},
    {"LBoxItemAnchorNonStandard", "LBoxItemNonStandard"},
    {"LblWallLength", "LblWalLength"},
    {"LblAnchorN_tMeasure", "MeasureParts"},
    {"TabItemWindIN", "TabItemWorkloadWind"},
    {"LBoxItemWindBuildingHeightPleaseSelect", "LBoxItemPleaseSelect"},
    {"LBoxItemWindZonePleaseSelect", "LBoxItemPleaseSelect"},
    {"LBoxItemWindRegionPleaseSelect", "LBoxItemPleaseSelect"},
    {"LBoxItemBuildingAreaPleaseSelect", "LBoxItemPleaseSelect"},
    {"TabPlanViewGeo", "TabPlanView"},
    {"TabPlanViewLoads", "TabPlanView"},
    {"TabSideViewAtticaGeo", "TabSideView"},
    {"TabSideViewAtticaLoads", "TabSideView"},
    {"TabSideViewNormalGeo", "TabSideView"},
    {"TabSideViewNormalLoads", "TabSideView"},
};

// The default names of both languages, taken from their tables.
struct TDefaultNames {
  // Default project and component names of both dictionaries, kept so a name still at its default
  // is recognized whichever language gave it.
  std::string GermanProject;
  std::string EnglishProject;
  std::string GermanComponent;
  std::string EnglishComponent;
};

const TDefaultNames& DefaultNames() {
  // Built once, on the first call, from fresh German and English tables. The result does not
  // depend on the language currently chosen.
  static const TDefaultNames names = [] {
    const TDictionaryGerman german;
    const TDictionaryEnglish english;
    return TDefaultNames{german.GetDictionary()["DefaultNewProject"],
                         english.GetDictionary()["DefaultNewProject"],
                         german.GetDictionary()["DefaultNewComponentComponent"],
                         english.GetDictionary()["DefaultNewComponentComponent"]};
  }();
  return names;
}

// The tab widget that shows page, or null.
QTabWidget* TabWidgetOf(QWidget* page) {
  // A QTabWidget keeps its pages in an internal QStackedWidget, so a tab page's parent is that
  // stack and the stack's parent is the tab widget. Any other parent chain gives null.
  QWidget* stack = page->parentWidget();
  if (qobject_cast<QStackedWidget*>(stack) == nullptr) {
    return nullptr;
  }
  return qobject_cast<QTabWidget*>(stack->parentWidget());
}

}  // namespace

// Looks the key up in the current language and prepares the text for display.
QString TMainForm::Text(const char* key) const {
  return DisplayText(Language().PrintL(key));
}

QString TMainForm::DisplayText(const std::string& text) {
  return vek::DisplayText(QString::fromStdString(text));
}

void TMainForm::SetControlText(const QString& name, const QString& text) {
  if (QObject* control = findChild<QObject*>(name)) {
    // Kinds are tried in order, and the plain QWidget case comes last because expanders, labels
    // and buttons are widgets too. A widget that is no tab page gets no text.
    if (auto* expander = qobject_cast<TExpander*>(control)) {
      expander->SetText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->setText(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
      action->setText(text);
    } else if (auto* page = qobject_cast<QWidget*>(control)) {
      if (QTabWidget* tabs = TabWidgetOf(page)) {
        tabs->setTabText(tabs->indexOf(page), text);
      }
    }
    return;
  }
  // With no object of that name, the name is taken as a list entry. It goes to the load panel's
  // region list and to every combo box holding an entry of that name; FindItemByName gives a
  // negative row when the entry is absent.
  FLoadPanel->SetRegionText(name, text);
  for (QComboBox* combo : findChildren<QComboBox*>()) {
    const int row = FindItemByName(combo, name);
    if (row >= 0) {
      combo->setItemText(row, text);
    }
  }
}

void TMainForm::TranslationToFormObjects() {
  setWindowTitle(Text("SoftwareName"));
  for (const char* name : kOwnNameKeys) {
    SetControlText(QString::fromLatin1(name), Text(name));
  }
  for (const TNamedKey& entry : kOtherKeys) {
    SetControlText(QString::fromLatin1(entry.Name), Text(entry.Key));
  }
  FAnchorPanel->TranslateNonStandardSize(Text("LBoxItemNonStandard"));
  // The live-load description is two dictionary texts joined by one space, e.g. "A" and "B" give
  // "A B".
  SetControlText(QStringLiteral("LblWorkloadDescriptionLiveLoad"),
                 Text("LblWorkloadDescriptionLiveLoad") + QLatin1Char(' ') +
                     Text("LblWorkloadDescriptionLiveLoad2"));

  // The placeholder is written only while the result panel shows no variant, so a shown result is
  // not overwritten.
  if (!FResultPanel->ShowsVariant()) {
    FResultPanel->ShowPlaceholder(Text("LblResultNotVek"));
  }
  FLoadPanel->TranslateRegionList();

  TranslatePrintPreview();
  // Registered targets, such as the settings dialog, are translated after the window's own texts.
  for (const std::function<void()>& translate : FTranslationTargets) {
    translate();
  }
  // Default names are renamed only on a change of language with a project open, not on the first
  // translation.
  if (FSession.GetProject() != nullptr && FIsLanguageChange) {
    TranslateDefaultNames();
  }
}

// A project or component name equal to the default of either language becomes the default of the
// current one. A German default name turns into the English default after a switch to English,
// while a name the user typed stays as it is.
void TMainForm::TranslateDefaultNames() {
  const TDefaultNames& defaults = DefaultNames();
  const std::string project = Language().PrintL("DefaultNewProject");
  const std::string component = Language().PrintL("DefaultNewComponentComponent");
  TVekProject& vekProject = *FSession.GetProject();
  const std::string& name = vekProject.GetProject();
  if (name == defaults.GermanProject || name == defaults.EnglishProject) {
    vekProject.SetProject(project);
  }
  for (const std::unique_ptr<TVekComponent>& entry : vekProject.GetVekComponentList()) {
    const std::string& componentName = entry->GetComponent();
    if (componentName == defaults.GermanComponent || componentName == defaults.EnglishComponent) {
      entry->SetComponent(component);
    }
  }
  // RefreshProjectTexts writes the renamed project into its edit. The selected component's new
  // name then goes to the panel and to the component edit.
  RefreshProjectTexts();
  if (const TVekComponent* component = FSession.SelectedComponent()) {
    const QString selected = QString::fromStdString(component->GetComponent());
    FProjectPanel->ShowSelectedName();
    SetEditText(EditDrawAreaComponent, selected);
  }
}

}  // namespace vek
