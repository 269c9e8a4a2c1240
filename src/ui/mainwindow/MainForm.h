#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "engine/Vek.h"
#include "engine/VekInputTable.h"
#include "online/DocumentService.h"
#include "project/VekProject.h"
#include "session/VekSession.h"
#include "settings/VekSettings.h"
#include "ui/panels/PanelInputs.h"

class QAction;
class QFrame;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolButton;

namespace vek {

class TExpander;
class TFeroltFrxPrintPreviewForm;
class TReport;
class TReportDataSet;
class TVekPrintOut;
enum class TVEKPrintType;
enum class TListFileFormat;
class TSelectAllOnClick;
class TForm2;
class TProofBreakdownForm;
class TVekProjectSettingsForm;
class TSettingsForm;
class TAnchorPanel;
class TLoadPanel;
class TResultPanel;
class TProjectPanel;
class TFixturesPanel;
class TSlabPanel;
class TWallPanel;
class TUpdateChecker;
class TUpdaterForm;
class TDetailInformationVekForm;
class TDetailInformationWindForm;
class TDetailInformationImageForm;

// The main window: the menu bar, the side panel with the input groups bound to the
// selected component's design case, and the drawing area with the views and the
// project header. It only translates between its controls and the design case.
class TMainForm : public QMainWindow, private TInputHost {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 1000;
  static constexpr int kClientHeight = 732;
  static constexpr int kMinWidth = 1000;
  static constexpr int kMinHeight = 730;

  // The settings live as long as the program; the window reads and writes them.
  explicit TMainForm(TVEKSettingsStore& settings, QWidget* parent = nullptr);
  ~TMainForm() override;

  // The window shown instead of this one on its first show; it shows this window
  // again when it is done. None: the first show shows this window at once.
  void SetSplashScreen(QWidget* splash) { FSplashScreen = splash; }
  // The information dialog of the menu, and whatever has texts of its own to refresh
  // when the language changes.
  void SetInformationForm(QWidget* informationForm) { FInformationForm = informationForm; }
  // Runs after every translation of this window, so that another window that exists
  // refreshes its texts too.
  void AddTranslationTarget(std::function<void()> translate);

  // --- Update check, design notes, web links, detail dialogs (MainFormOnline.cpp) ---
  // The dialogs of the program; without them the window makes its own when first needed.
  // The window refreshes the texts of those it shows.
  void SetUpdaterForm(TUpdaterForm* form) { FUpdaterForm = form; }
  void SetDetailForms(TDetailInformationVekForm* vekForm, TDetailInformationWindForm* windForm,
                      TDetailInformationImageForm* imageForm);
  TUpdaterForm* UpdaterForm();
  TDetailInformationVekForm* DetailInformationVekForm();
  TDetailInformationWindForm* DetailInformationWindForm();
  TDetailInformationImageForm* DetailInformationImageForm();
  void OnClickMenuUpdate();
  void OnUpdateTimer();
  void OnClickDocShow();
  void OnClickMenuWeb();
  void OnClickBimSave();

  // --- Lifecycle ---
  void OnShowForm();
  void OnActivateForm();
  void OnResizeForm();
  // Whether the window may close; the save question joins here with the save commands.
  bool OnFormClose();
  void OnClickMenuChangeLanguage(QAction* item);
  void TranslationToFormObjects();
  void TranslateDefaultNames();
  void RefreshProjectTexts();
  void UpdateNonStandardSizeItem();
  void SetAllExpanders(bool value);
  int OnShowCount() const { return FOnShowCount; }
  bool IsLanguageChange() const { return FIsLanguageChange; }
  int MaxTabOrder() const { return FMaxTabOrder; }

  // --- Settings and admin mode (MainFormSettings.cpp) ---
  // The settings dialog of the program; without one the window makes its own when needed.
  void SetSettingsForm(TSettingsForm* form);
  TSettingsForm* SettingsForm();
  // Opens the settings dialog beside the window.
  void OnClickMenuOptions();
  // OK in the settings dialog changed a material or tolerance value: the selected design
  // case takes the settings, and loses its result where a value of its own changed.
  void OnSettingsValuesChanged();
  // The settings, and the dialog when it is open, show the selected component's material
  // and tolerance values: OK in the dialog changes that component only.
  void ShowSelectedMaterialValues();

  // --- Project (the window shows the session's project and drives its commands) ---
  TVekSession& Session() { return FSession; }
  // A new project with one component, shown.
  void NewProject();
  // Takes the project as the session's open one, without a file name, and shows it.
  void ApplyProject(std::unique_ptr<TVekProject> project);
  void OnClickProjectComponentItem();
  const TVekProject* VekProject() const { return FSession.GetProject(); }
  int SelectedVekComponentIndex() const { return FSession.GetSelectedIndex(); }
  // The design case of the selected component; without a selection a new default
  // design case that nobody keeps.
  TVek& SelectedVek();

  // --- Project commands (MainFormComponents.cpp, MainFormFiles.cpp) ---
  // The dialogs of the program; without them the window makes its own when first needed.
  void SetProjectSettingsForm(TVekProjectSettingsForm* form) { FProjectSettingsForm = form; }
  void SetResultSelectionForm(TForm2* form) { FResultSelectionForm = form; }
  TVekProjectSettingsForm* ProjectSettingsForm();
  TForm2* ResultSelectionForm();
  // A file dialog answers the chosen file name, or nothing when it was cancelled; it
  // gets the proposed name. Tests replace the platform's dialogs with these.
  using TFileDialog = std::function<QString(const QString& proposedName)>;
  void SetFileDialogs(TFileDialog openDialog, TFileDialog saveDialog);
  void OnClickMenuNew();
  void OnClickMenuOpen();
  void OnClickMenuSave();
  void OnClickMenuSaveAs();
  // Opens the file; without a name the open dialog asks for one.
  void OpenProject(const QString& fileName = QString());
  // Whether the project was written.
  bool SaveProject();
  bool SaveProjectAs();
  // Whether the caller may go on and replace or leave the project.
  bool AskSaveChanges();
  void PanelDragDropDragDrop(const QStringList& fileNames);
  void OnClickNewProjectComponent();
  void OnClickDeleteProjectComponent();
  void CommitComponentEdits();
  void OnReturnVekComponent() { CommitComponentEdits(); }
  void OnExitChangeVekComponent() { CommitComponentEdits(); }
  void OnClickShowVekProjectSettings();
  QString Filename() const;
  bool IsChangeForSave() const { return FSession.IsChangeForSave(); }

  // --- Documents (MainFormPrint.cpp) ---
  // The preview dialog of the program; without one the window makes its own when first
  // needed. Takes the window's texts at once.
  void SetPrintPreviewForm(TFeroltFrxPrintPreviewForm* form);
  TFeroltFrxPrintPreviewForm* PrintPreviewForm();
  // Build the document of the open project and show it in the preview, modally.
  void MItemHeadPrintPartsListClick();
  void MItemHeadPrintTenderTextClick();
  // The calculation document of the selected component (MainFormFullPrint.cpp): from the
  // document service when one is configured, else rendered in-process; written to
  // "vek_calculation.pdf" in the current directory and handed to the desktop. Every
  // failure is a message box, and then nothing is written or opened.
  void MItemHeadPrintFullClick();
  // The calculation of the whole project bound as one PDF (MainFormProjectCalculation.cpp):
  // an admin command; asks for the file, shows its progress with Cancel, opens the file.
  void MItemHeadPrintProjectClick();
  // The file dialog of that PDF; tests answer it.
  void SetPdfFileDialog(TFileDialog dialog) { FPdfFileDialog = std::move(dialog); }
  // The parts list or the tender texts of the open project as a spreadsheet file
  // (MainFormExport.cpp): asks before exporting a list that lacks positions, asks for the
  // file (proposing the project's name), writes it with the code vek-cli uses and names
  // where it went, or what failed and where.
  void ExportList(TVEKPrintType type, TListFileFormat format);
  // The file dialog of the exports, proposed the file name with its extension; tests
  // answer it.
  void SetExportFileDialog(TFileDialog dialog) { FExportFileDialog = std::move(dialog); }
  // How long a full print waits for the document service.
  void SetDocumentServiceTimeout(int timeoutMs) { FDocumentServiceTimeoutMs = timeoutMs; }
  TVekPrintOut& VekFullPrintOut() { return *FVekFullPrintOut; }
  TVekPrintOut& VekPartsListPrintOut() { return *FVekPartsListPrintOut; }
  TVekPrintOut& VekTenderTextPrintOut() { return *FVekTenderTextPrintOut; }
  TReport& PartsListReport() { return *FrxPartsListPrint; }
  TReport& TenderTextReport() { return *FrxTenderTextPrint; }

  // --- Calculation and result display (MainFormCalculate.cpp) ---
  void OnClickCalculateVEK();
  void OnClickShowResult();
  void CalculateSelectedComponent();
  // Calculates every uncalculated component and names the ones it had to leave.
  void OnClickCalculateAll();
  // All proofs of the selected component's assigned variant.
  void OnClickShowProofBreakdown();
  TProofBreakdownForm* ProofBreakdownForm();
  // The inputs the selected case lacks as its boxes show it (an emptied box counts).
  std::vector<TVekMissingInput> ShownMissingInputs();
  // True when every input the calculation needs is there; paints the labels of the
  // missing ones crimson and, with report, lists them in an error box.
  bool CheckInputsComplete(bool report);
  // True when every stored input lies in its range; otherwise names them in an error box.
  bool CheckInputsInRange(const TVek& vek);
  void ShowResultState();

  // --- Inputs ---
  void ShowVekInputs();
  void ShowSpecialAnchor();
  void WriteInputsToVek();
  // The groups whose choices (wind procedure, slab, fasteners) reach the case only when
  // written back; a calculation writes them first, so it uses what the window shows.
  void WriteChoicesToVek(TVek& vek);
  void ResetInputLabelColors();

  // --- Views ---
  void SetViewMode(const QString& Na, const QString& Gl);
  void SetViewModeGeo();
  void SetViewModeLoads();
  void OnEnterWallInput();

 protected:
  void setVisible(bool visible) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // --- Creation (MainFormCreate.cpp and the panel files) ---
  void CreateMenu();
  void CreateSidePanel();
  void CreateDrawArea();
  QWidget* CreateViewPage(const QString& tabName, const QString& imageName);
  void CreateRuntimeControls();
  void ConnectInputHandlers();
  // Remembers which input controls the user changed since the panels were filled.
  void TrackEditedInputs();
  bool IsEdited(std::initializer_list<const QObject*> controls) const;
  void ConnectProjectCommands();
  void ConnectCalculateAll();
  // Shows a save's failure; whether the project was written.
  bool ReportSaveResult(const TSessionResult& result);
  // The session's project in the project group, its selected component shown.
  void ShowProject();
  void ConnectProjectPanel();
  // The project group showed its selection; changed: the inputs, result and header
  // texts of the newly selected component follow.
  void OnSelectionShown(bool changed);
  void SetTabOrder();
  void RegisterHints();
  // The templates, their datasets and the three print-outs.
  void CreatePrintOuts();
  void CreateListExports();
  void TranslatePrintPreview();
  void ShowProjectDocument(TVekPrintOut& printOut, TReportDataSet& dataSet, TReport& report);
  void ShowSpecialAnchor(const TVek& vek);
  // The start-up update check, the online menu items and the detail buttons.
  void CreateOnline();

  // --- Keyboard ---
  bool OnKeyDown(QWidget* target, QKeyEvent* event);
  // Tab number of the focused control (through focus proxies and parents); 0 for none.
  int FocusedTabNumber() const;

  // --- Change handlers (MainFormInputs.cpp) ---
  // Common steps 1 and 2: the EDIT signal and the result refresh.
  void OnChangeValue();
  TVek& InputTarget() override;
  void InputChanged() override;
  void OnChangeNumValidationMinValueForMM(QLineEdit* edit);
  void OnChangeNumValidationMinValueForM(QLineEdit* edit);
  void OnChangeTrackingNumValidation(QLineEdit* edit);
  // Runs handler when the field is left or confirmed with a text (after normalise) other
  // than the one it had when it took the focus.
  void ConnectTypedEdit(QLineEdit* edit, std::function<void()> normalise,
                        std::function<void()> handler);
  // Key filter, live check and select-on-first-click of a numeric edit field.
  void AttachNumericEdit(QLineEdit* edit, bool noFloatNumbers);
  void ShowInputError(const char* key) override;
  void ShowInputInformation(const char* key) override;
  void AnchorStyleChanged() override;

  // --- Helpers ---
  QString Text(const char* key) const;
  static QString DisplayText(const std::string& text);
  // A number as an input field shows it, or "NaN" for a value that is none.
  static QString FormatNumberOrText(double value);
  // A stored input outside its range: caption, name, value and range.
  QString OutOfRangeLine(const TVekInputOutOfRange& input) const;
  // One message for the components a calculation of several (calculate-all, opening) left
  // uncalculated: under the heading, each position with what it lacks or why.
  QString SkippedComponentsText(const char* headingKey,
                                const std::vector<TSkippedComponent>& skipped) const;
  // A name shown from its start, also when it is longer than its field.
  static void SetEditText(QLineEdit* edit, const QString& text);
  bool IsAdminMode() const;
  // Text of a control or of a combo-box entry, found by its name.
  void SetControlText(const QString& name, const QString& text);

  // --- State ---
  TVEKSettingsStore& FSettings;
  bool FIsLanguageChange = false;
  int FOnShowCount = 0;
  TVekSession FSession{FSettings};
  TResultPanel* FResultPanel = nullptr;
  TProjectPanel* FProjectPanel = nullptr;
  TFixturesPanel* FFixturesPanel = nullptr;
  TSlabPanel* FSlabPanel = nullptr;
  TWallPanel* FWallPanel = nullptr;
  TAnchorPanel* FAnchorPanel = nullptr;
  TLoadPanel* FLoadPanel = nullptr;
  int FMaxTabOrder = 114;
  bool FIsExpanderExpanded = true;
  std::unique_ptr<TVek> FUnkeptVek;
  // Takes the handlers' writes while the panels are filled (see InputTarget).
  std::unique_ptr<TVek> FFillScratch;
  // While the window fills the panels from a design case, its own writes into the
  // boxes raise no message boxes.
  bool FIsFillingPanels = false;
  // Controls changed since the panels were last filled: only these are written back, so
  // a stored value that a control cannot show (a grade between entries, a region its
  // zone does not offer) is kept as it is.
  std::unordered_set<const QObject*> FEditedInputs;
  QWidget* FSplashScreen = nullptr;
  QWidget* FInformationForm = nullptr;
  std::vector<std::function<void()>> FTranslationTargets;
  // Set while the first show waits behind the splash screen.
  bool FIsBehindSplash = false;
  TSelectAllOnClick* FSelectAll = nullptr;
  TVekProjectSettingsForm* FProjectSettingsForm = nullptr;
  TSettingsForm* FSettingsForm = nullptr;
  TForm2* FResultSelectionForm = nullptr;
  TProofBreakdownForm* FProofBreakdownForm = nullptr;
  TFileDialog FOpenFileDialog;
  TFileDialog FSaveFileDialog;
  TFileDialog FPdfFileDialog;
  TFileDialog FExportFileDialog;
  std::unique_ptr<TUpdateChecker> FUpdateChecker;
  TUpdaterForm* FUpdaterForm = nullptr;
  TDetailInformationVekForm* FDetailVekForm = nullptr;
  TDetailInformationWindForm* FDetailWindForm = nullptr;
  TDetailInformationImageForm* FDetailImageForm = nullptr;
  // Declared in this order so that the print-outs go first, then the templates, then the
  // datasets they read.
  std::unique_ptr<TReportDataSet> frxUDSPartsList;
  std::unique_ptr<TReportDataSet> frxUDSTenderText;
  std::unique_ptr<TReport> FrxPartsListPrint;
  std::unique_ptr<TReport> FrxTenderTextPrint;
  std::unique_ptr<TVekPrintOut> FVekFullPrintOut;
  std::unique_ptr<TVekPrintOut> FVekPartsListPrintOut;
  std::unique_ptr<TVekPrintOut> FVekTenderTextPrintOut;
  TFeroltFrxPrintPreviewForm* FPrintPreviewForm = nullptr;
  int FDocumentServiceTimeoutMs = kDocumentServiceTimeoutMs;
  // Set while a full print waits for its document, so that no second one starts.
  bool FIsFullPrintRunning = false;

 public:
  // --- Controls (object names equal the member names) ---
  QWidget* PanelDragDrop = nullptr;
  QWidget* PanelHeadMenu = nullptr;
  QLabel* ImgTrevask = nullptr;
  QMenuBar* MBarHead = nullptr;
  QAction* MItemHeadNew = nullptr;
  QAction* MItemHeadOpen = nullptr;
  QAction* MItemHeadSave = nullptr;
  QAction* MItemHeadSaveAs = nullptr;
  QAction* MItemHeadCalculate = nullptr;
  QAction* MItemHeadCalculateAll = nullptr;
  QAction* MItemHeadPrint = nullptr;
  QAction* MItemHeadPrintProject = nullptr;
  QAction* MItemHeadPrintDocs = nullptr;
  QAction* MItemHeadPrintTenderText = nullptr;
  QAction* MItemHeadPrintPartsList = nullptr;
  QAction* MItemHeadExportPartsListCsv = nullptr;
  QAction* MItemHeadExportPartsListXlsx = nullptr;
  QAction* MItemHeadExportTenderTextCsv = nullptr;
  QAction* MItemHeadExportTenderTextXlsx = nullptr;
  QAction* MItemHeadDocs = nullptr;
  QAction* MItemHeadBim = nullptr;
  QAction* MItemHeadOptions = nullptr;
  QAction* MItemHeadUpdate = nullptr;
  QAction* MItemHeadInfos = nullptr;
  QAction* MItemHeadLanguage = nullptr;
  QAction* MItemHeadLanguageGerman = nullptr;
  QAction* MItemHeadLanguageEnglish = nullptr;
  QAction* MItemHeadWeb = nullptr;
  QMenu* MenuHeadPrintDocs = nullptr;
  QMenu* MenuHeadLanguage = nullptr;
  // Opens the updater dialog once, a while after a start-up check found a newer version.
  QTimer* UpdateTimer = nullptr;

  QWidget* PanelSideMenu = nullptr;
  QScrollArea* VertScrollBoxPSM = nullptr;
  TExpander* ExpanderPSMProject = nullptr;
  TExpander* ExpanderPSMAnchor = nullptr;
  TExpander* ExpanderPSMWall = nullptr;
  TExpander* ExpanderPSMFixtures = nullptr;
  TExpander* ExpanderPSMCeilingWall = nullptr;
  TExpander* ExpanderPSMResult = nullptr;
  TExpander* ExpanderPSMWorkload = nullptr;

  // Drawing area
  QWidget* PanelDrawArea = nullptr;
  QLineEdit* EditDrawAreaProject = nullptr;
  QLineEdit* EditDrawAreaComponent = nullptr;
  QLineEdit* EditDrawAreaPosition = nullptr;
  QTabWidget* TabControlDrawArea = nullptr;
  QWidget* TabSideViewAtticaLoads = nullptr;
  QWidget* TabSideViewAtticaGeo = nullptr;
  QWidget* TabSideViewNormalGeo = nullptr;
  QWidget* TabPlanViewGeo = nullptr;
  QWidget* TabSideViewNormalLoads = nullptr;
  QWidget* TabPlanViewLoads = nullptr;
};

}  // namespace vek
