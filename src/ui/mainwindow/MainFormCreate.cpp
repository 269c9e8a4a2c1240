// Creation of the main window: layout, menu bar, side panel, drawing area, run-time controls.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "documents/VekPrintOut.h"
#include "online/UpdateChecker.h"
#include "report/Report.h"
#include "ui/controls/Expander.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/HintCallout.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/SidePanelScroll.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/MainFormBuild.h"
#include "ui/mainwindow/OperatorMaterial.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/FixturesPanel.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/ProjectPanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

// The icons of the menu bar and the buttons live in the static window library.
static void InitMainFormIcons() {
  // Q_INIT_RESOURCE must be used outside any namespace, which is why this helper sits above
  // namespace vek.
  Q_INIT_RESOURCE(MainFormIcons);
}

namespace vek {

using namespace mainform;

namespace {

// The side panel width is fixed in pixels. The side scroll area never shows a horizontal bar, so
// its content has to fit this width.
constexpr int kSidePanelWidth = 404;
constexpr int kMenuIconSize = 24;

// The menu bar shows its items as icons of a readable size.
class TMenuBarStyle : public QProxyStyle {
 public:
  // Only the small-icon size is overridden, and that is the size a menu bar uses for action icons;
  // every other metric comes from the base style.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SmallIconSize) {
      return kMenuIconSize;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};
}  // namespace

// Order matters here. The menu and both panels must exist before ConnectInputHandlers and
// ConnectProjectCommands connect to their actions and to FResultPanel. The drop filter is also
// installed on PanelDragDrop at that point.
TMainForm::TMainForm(TVEKSettingsStore& settings, QWidget* parent)
    : QMainWindow(parent), FSettings(settings), FSelectAll(new TSelectAllOnClick(this)) {
  setObjectName(QStringLiteral("MainForm"));
  InitMainFormIcons();
  CreateMenu();
  PanelDragDrop = MakePanel(this, QStringLiteral("PanelDragDrop"));
  PanelDragDrop->setObjectName(QStringLiteral("PanelDragDrop"));
  auto* layout = new QHBoxLayout(PanelDragDrop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateSidePanel();
  CreateDrawArea();
  layout->addWidget(PanelSideMenu);
  // The draw area has stretch 1 and the side panel 0, so the draw area takes all width left over
  // by the fixed side panel.
  layout->addWidget(PanelDrawArea, 1);
  setCentralWidget(PanelDragDrop);
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kClientWidth, kClientHeight);
  ConnectInputHandlers();
  ConnectProjectCommands();
  // The filter sees events of every object in the application, not just this window's, until the
  // destructor removes it.
  qApp->installEventFilter(this);

  // Creation handler.
  FIsLanguageChange = false;
  // The runtime controls are built before input tracking, hints and translation run over the form,
  // so those steps find them.
  CreateRuntimeControls();
  TrackEditedInputs();
  RegisterHints();
  TranslationToFormObjects();
  FResultPanel->ShowPlaceholder(Text("LblResultNotCalculated"));
  MItemHeadPrint->setEnabled(false);
  CreateOnline();

  // The outer frame, not just the client area, is centred on the primary screen's available area.
  // Without a primary screen, the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

// The application filter is removed first, so no event reaches this window through it while it is
// being torn down.
TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // A field that loses the focus while the window is taken apart would otherwise run its
  // handler on a window whose project is already gone.
  for (QObject* child : findChildren<QObject*>()) {
    child->blockSignals(true);
  }
}

// Builds the header: the logo, then the menu bar stretched over the rest. setMenuWidget puts this
// whole panel in the window's menu-bar slot.
void TMainForm::CreateMenu() {
  PanelHeadMenu = MakePanel(this, QStringLiteral("PanelHeadMenu"));
  auto* layout = new QHBoxLayout(PanelHeadMenu);
  layout->setContentsMargins(8, 2, 8, 2);
  ImgTrevask = new QLabel(PanelHeadMenu);
  ImgTrevask->setObjectName(QStringLiteral("ImgTrevask"));
  ImgTrevask->setPixmap(OperatorPicture(QString::fromLatin1(kMakerLogo), QSize(132, 34)));
  layout->addWidget(ImgTrevask);
  layout->addSpacing(12);

  MBarHead = new QMenuBar(PanelHeadMenu);
  MBarHead->setObjectName(QStringLiteral("MBarHead"));
  // A native global menu bar would move the actions out of this header panel, so it is turned off.
  MBarHead->setNativeMenuBar(false);
  // setStyle does not take ownership of the style, so the menu bar is made its parent and deletes
  // it.
  auto* style = new TMenuBarStyle;
  style->setParent(MBarHead);
  MBarHead->setStyle(style);
  layout->addWidget(MBarHead, 1);
  setMenuWidget(PanelHeadMenu);

  // Each action gets its icon from ":/icons/<icon>.svg" (for example "new" gives
  // ":/icons/new.svg"), no text, and an object name. Its shortcut works anywhere in this window.
  const auto item = [this](const char* name, const char* icon, const QKeySequence& shortcut) {
    auto* action = new QAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))),
                               QString(), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
  };
  // A separator here is a disabled action with a separator icon, added straight to the bar, so
  // where it appears depends on when it is called.
  const auto separator = [this] {
    auto* action = new QAction(QIcon(QStringLiteral(":/icons/separator.svg")), QString(), this);
    action->setEnabled(false);
    MBarHead->addAction(action);
  };

  MItemHeadNew = item("MItemHeadNew", "new", QKeySequence(Qt::CTRL | Qt::Key_N));
  MItemHeadOpen = item("MItemHeadOpen", "open", QKeySequence(Qt::CTRL | Qt::Key_O));
  MItemHeadSave = item("MItemHeadSave", "save", QKeySequence(Qt::CTRL | Qt::Key_S));
  MItemHeadSaveAs = item("MItemHeadSaveAs", "saveas", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  MItemHeadCalculate = item("MItemHeadCalculate", "calculate", QKeySequence(Qt::Key_F9));
  MItemHeadCalculateAll =
      item("MItemHeadCalculateAll", "calculateall", QKeySequence(Qt::SHIFT | Qt::Key_F9));
  MItemHeadPrint = item("MItemHeadPrint", "print", QKeySequence(Qt::Key_F3));
  MItemHeadPrintProject = item("MItemHeadPrintProject", "printproject", QKeySequence());
  // The action exists, and is added to the bar below, but stays hidden and has no shortcut.
  MItemHeadPrintProject->setVisible(false);  // an admin command
  MItemHeadPrintTenderText = item("MItemHeadPrintTenderText", "tendertext", QKeySequence());
  MItemHeadPrintPartsList = item("MItemHeadPrintPartsList", "partslist", QKeySequence());
  // The parts-list export items reuse the "partslist" icon; the tender-text exports likewise reuse
  // "tendertext".
  MItemHeadExportPartsListCsv = item("MItemHeadExportPartsListCsv", "partslist", QKeySequence());
  MItemHeadExportPartsListXlsx = item("MItemHeadExportPartsListXlsx", "partslist", QKeySequence());
  MItemHeadExportTenderTextCsv = item("MItemHeadExportTenderTextCsv", "tendertext", QKeySequence());
  MItemHeadExportTenderTextXlsx =
      item("MItemHeadExportTenderTextXlsx", "tendertext", QKeySequence());
  MItemHeadDocs = item("MItemHeadDocs", "docs", QKeySequence());
  MItemHeadBim = item("MItemHeadBim", "bim", QKeySequence());
  MItemHeadOptions = item("MItemHeadOptions", "options", QKeySequence(Qt::CTRL | Qt::Key_P));
  MItemHeadUpdate = item("MItemHeadUpdate", "update", QKeySequence(Qt::CTRL | Qt::Key_U));
  MItemHeadInfos = item("MItemHeadInfos", "infos", QKeySequence(Qt::CTRL | Qt::Key_I));
  MItemHeadLanguageGerman = item("MItemHeadLanguageGerman", "flag_de", QKeySequence());
  MItemHeadLanguageEnglish = item("MItemHeadLanguageEnglish", "flag_en", QKeySequence());
  MItemHeadWeb = item("MItemHeadWeb", "web", QKeySequence(Qt::CTRL | Qt::Key_W));

  MenuHeadPrintDocs = new QMenu(MBarHead);
  MenuHeadPrintDocs->setObjectName(QStringLiteral("MenuHeadPrintDocs"));
  MenuHeadPrintDocs->addAction(MItemHeadPrintTenderText);
  MenuHeadPrintDocs->addAction(MItemHeadPrintPartsList);
  MenuHeadPrintDocs->addSeparator();
  MenuHeadPrintDocs->addAction(MItemHeadExportTenderTextCsv);
  MenuHeadPrintDocs->addAction(MItemHeadExportTenderTextXlsx);
  MenuHeadPrintDocs->addAction(MItemHeadExportPartsListCsv);
  MenuHeadPrintDocs->addAction(MItemHeadExportPartsListXlsx);
  // The submenu appears in the bar through its menu action. That action starts disabled, so the
  // document submenu is closed at start.
  MItemHeadPrintDocs = MenuHeadPrintDocs->menuAction();
  MItemHeadPrintDocs->setObjectName(QStringLiteral("MItemHeadPrintDocs"));
  MItemHeadPrintDocs->setIcon(QIcon(QStringLiteral(":/icons/printdocs.svg")));
  MItemHeadPrintDocs->setEnabled(false);

  MenuHeadLanguage = new QMenu(MBarHead);
  MenuHeadLanguage->setObjectName(QStringLiteral("MenuHeadLanguage"));
  MenuHeadLanguage->addAction(MItemHeadLanguageGerman);
  MenuHeadLanguage->addAction(MItemHeadLanguageEnglish);
  MItemHeadLanguage = MenuHeadLanguage->menuAction();
  MItemHeadLanguage->setObjectName(QStringLiteral("MItemHeadLanguage"));
  // The language entry starts with the German flag as its icon.
  MItemHeadLanguage->setIcon(MItemHeadLanguageGerman->icon());

  // The bar shows its items in the order they are added here.
  MBarHead->addAction(MItemHeadNew);
  MBarHead->addAction(MItemHeadOpen);
  MBarHead->addAction(MItemHeadSave);
  MBarHead->addAction(MItemHeadSaveAs);
  separator();
  MBarHead->addAction(MItemHeadCalculate);
  MBarHead->addAction(MItemHeadCalculateAll);
  MBarHead->addAction(MItemHeadPrint);
  MBarHead->addAction(MItemHeadPrintProject);
  MBarHead->addAction(MItemHeadPrintDocs);
  separator();
  MBarHead->addAction(MItemHeadDocs);
  MBarHead->addAction(MItemHeadBim);
  separator();
  MBarHead->addAction(MItemHeadOptions);
  MBarHead->addAction(MItemHeadUpdate);
  MBarHead->addAction(MItemHeadInfos);
  separator();
  MBarHead->addAction(MItemHeadLanguage);
  MBarHead->addAction(MItemHeadWeb);

  connect(MItemHeadLanguageGerman, &QAction::triggered, this,
          [this] { OnClickMenuChangeLanguage(MItemHeadLanguageGerman); });
  connect(MItemHeadLanguageEnglish, &QAction::triggered, this,
          [this] { OnClickMenuChangeLanguage(MItemHeadLanguageEnglish); });
  connect(MItemHeadOptions, &QAction::triggered, this, [this] { OnClickMenuOptions(); });
  // Infos does nothing while there is no information form. Otherwise the form is shown without
  // blocking and raised above other windows.
  connect(MItemHeadInfos, &QAction::triggered, this, [this] {
    if (FInformationForm != nullptr) {
      FInformationForm->show();
      FInformationForm->raise();
    }
  });
}

void TMainForm::CreateSidePanel() {
  PanelSideMenu = MakePanel(this, QStringLiteral("PanelSideMenu"));
  PanelSideMenu->setFixedWidth(kSidePanelWidth);
  auto* sideLayout = new QVBoxLayout(PanelSideMenu);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  VertScrollBoxPSM = new QScrollArea(PanelSideMenu);
  VertScrollBoxPSM->setObjectName(QStringLiteral("VertScrollBoxPSM"));
  VertScrollBoxPSM->setWidgetResizable(true);
  VertScrollBoxPSM->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBoxPSM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  VertScrollBoxPSM->setFrameShape(QFrame::NoFrame);
  sideLayout->addWidget(VertScrollBoxPSM);

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("VertScrollBoxPSMContent"));
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // Each panel is created inside the expander call, and the assignment stores it in its field too.
  // The project panel gets the session, while the anchor, wall and load panels get this form.
  ExpanderPSMProject = new TExpander(QStringLiteral("ExpanderPSMProject"),
                                     FProjectPanel = new TProjectPanel(FSession));
  ExpanderPSMAnchor =
      new TExpander(QStringLiteral("ExpanderPSMAnchor"), FAnchorPanel = new TAnchorPanel(*this));
  ExpanderPSMWall =
      new TExpander(QStringLiteral("ExpanderPSMWall"), FWallPanel = new TWallPanel(*this));
  ExpanderPSMFixtures =
      new TExpander(QStringLiteral("ExpanderPSMFixtures"), FFixturesPanel = new TFixturesPanel());
  ExpanderPSMCeilingWall =
      new TExpander(QStringLiteral("ExpanderPSMCeilingWall"), FSlabPanel = new TSlabPanel());
  ExpanderPSMResult =
      new TExpander(QStringLiteral("ExpanderPSMResult"), FResultPanel = new TResultPanel());
  ExpanderPSMWorkload =
      new TExpander(QStringLiteral("ExpanderPSMWorkload"), FLoadPanel = new TLoadPanel(*this));
  // Every group whose inputs enter a proof is in view, in the keyboard's order.
  for (TExpander* expander :
       {ExpanderPSMProject, ExpanderPSMAnchor, ExpanderPSMWall, ExpanderPSMCeilingWall,
        ExpanderPSMFixtures, ExpanderPSMResult, ExpanderPSMWorkload}) {
    layout->addWidget(expander);
  }
  // The stretch after the last group keeps the groups packed at the top when they are collapsed.
  layout->addStretch();
  VertScrollBoxPSM->setWidget(content);
  // The filter goes on the viewport, which receives the scroll area's mouse and wheel events, not
  // on the scroll area itself.
  VertScrollBoxPSM->viewport()->installEventFilter(this);
  TSidePanelScroll::Install(VertScrollBoxPSM);
}

void TMainForm::CreateDrawArea() {
  PanelDrawArea = MakePanel(this, QStringLiteral("PanelDrawArea"));
  auto* layout = new QVBoxLayout(PanelDrawArea);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);

  QWidget* header = MakePanel(PanelDrawArea, QStringLiteral("GLayoutProjectComponentGroup"));
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  // The edits are disabled, so they cannot be typed into. Their disabled palette takes the active
  // text colour and a light background.
  const auto headerEdit = [header](const char* name) {
    QLineEdit* edit = MakeTextEdit(header, QString::fromLatin1(name));
    edit->setEnabled(false);
    // Read-only, yet as legible as the inputs.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF4, 0xF6, 0xF8));
    edit->setPalette(palette);
    return edit;
  };
  EditDrawAreaProject = headerEdit("EditDrawAreaProject");
  EditDrawAreaComponent = headerEdit("EditDrawAreaComponent");
  EditDrawAreaPosition = headerEdit("EditDrawAreaPosition");
  grid->addWidget(EditDrawAreaProject, 0, 0);
  grid->addWidget(EditDrawAreaComponent, 0, 1);
  grid->addWidget(EditDrawAreaPosition, 0, 2);
  // Component names run longest ("Unnamed construction member"), position marks shortest.
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 1);
  layout->addWidget(header);

  QWidget* tools = MakePanel(PanelDrawArea, QStringLiteral("PanelGraphicToolsMenu"));
  // A 4-pixel-high empty panel that only keeps a gap between the header and the tabs.
  tools->setFixedHeight(4);
  layout->addWidget(tools);

  TabControlDrawArea = new QTabWidget(PanelDrawArea);
  TabControlDrawArea->setObjectName(QStringLiteral("TabControlDrawArea"));
  // Tabs get empty titles here. Each page passes its focus to the tab bar, so focusing a page puts
  // the keyboard on the tabs.
  const auto view = [this](const char* tabName, const char* imageName) {
    QWidget* page = CreateViewPage(QString::fromLatin1(tabName), QString::fromLatin1(imageName));
    TabControlDrawArea->addTab(page, QString());
    page->setFocusProxy(TabControlDrawArea->tabBar());
    return page;
  };
  // Tabs take indexes in the order they are added: this one is 0, and the plan-view loads tab is
  // 5.
  TabSideViewAtticaLoads = view("TabSideViewAtticaLoads", "ImgSideView");
  TabSideViewAtticaGeo = view("TabSideViewAtticaGeo", "ImgPlanView");
  TabSideViewNormalGeo = view("TabSideViewNormalGeo", "Image2");
  TabPlanViewGeo = view("TabPlanViewGeo", "Image1");
  TabSideViewNormalLoads = view("TabSideViewNormalLoads", "Image3");
  TabPlanViewLoads = view("TabPlanViewLoads", "Image4");
  layout->addWidget(TabControlDrawArea, 1);
}

void TMainForm::CreateRuntimeControls() {
  // Check boxes, radio groups and region entries, created before their handlers join.
  FLoadPanel->CreateRuntimeControls();

  // The expanded flag is set before SetAllExpanders opens every group.
  FIsExpanderExpanded = true;
  SetAllExpanders(true);

  FFixturesPanel->CreateRadioButtons();
  // The fastener reaches the case when written back; choosing another one drops the result.
  for (TVekRadioButton* button : FFixturesPanel->findChildren<TVekRadioButton*>()) {
    connect(button, &QAbstractButton::toggled, this, [this] {
      if (!FIsFillingPanels) {
        OnChangeValue();
      }
    });
  }
  CreatePrintOuts();
  CreateListExports();

  FAnchorPanel->ResizeGroup();
  SetViewMode(QStringLiteral("N"), QStringLiteral("G"));
  // The tab order is set last, once every control it covers exists.
  SetTabOrder();
}

// Installs the numeric key filter and select-on-click on the edit. textEdited fires only for user
// edits, not for setText, so text filled in by code triggers no validation.
void TMainForm::AttachNumericEdit(QLineEdit* edit, bool noFloatNumbers) {
  TNumKeyFilter::Install(edit, noFloatNumbers);
  FSelectAll->Attach(edit);
  connect(edit, &QLineEdit::textEdited, this,
          [this, edit] { OnChangeTrackingNumValidation(edit); });
}

}  // namespace vek
