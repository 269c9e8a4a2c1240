// Layout of the load group: the two wind tabs, temperature and live loads.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

namespace {

// Fixed places of the simplified-procedure tab, whose run-time controls sit at given
// positions: columns of caption, symbol, field, unit and detail button.
constexpr int kLeft = 9;
// Each row uses absolute pixel columns. A caption at kLeft 9, with the default width 166, ends at
// 175, just before the symbol column at 178. The field at 206 is 76 wide, so it ends at 282, six
// pixels before the unit at 288.
constexpr int kCaptionWidth = 166;
constexpr int kSymbolX = 178;
constexpr int kFieldX = 206;
constexpr int kFieldW = 76;
constexpr int kUnitX = 288;
// The combo column starts at 180, two pixels right of the symbol column. With kComboWidth 140 it
// ends at 320, ten pixels before the detail buttons at kDetailX 330.
constexpr int kComboX = 180;
constexpr int kComboWidth = 140;
constexpr int kDetailX = 330;

// The load tabs differ much in height: the group is as tall as the tab shown.
class TCurrentPageTabWidget : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  // Both hints keep the width the base class computes and replace only the height. This lets the
  // surrounding group shrink or grow with the page shown.
  QSize sizeHint() const override { return FitCurrentPage(QTabWidget::sizeHint()); }
  QSize minimumSizeHint() const override { return FitCurrentPage(QTabWidget::minimumSizeHint()); }

 private:
  // The height is the tab bar's hint plus the current page's hint plus 4. For example, a 24-pixel
  // bar and a 300-pixel page give 328. With no current page, as while no tab is added, the base
  // size comes back unchanged.
  QSize FitCurrentPage(QSize size) const {
    if (const QWidget* page = currentWidget()) {
      size.setHeight(tabBar()->sizeHint().height() + page->sizeHint().height() + 4);
    }
    return size;
  }
};

// The label is placed at row y with a fixed height of 28 and is vertically centred. Callers pass a
// width of 340 for captions that span the whole 358-wide group box instead of one column.
QLabel* PlaceLabel(QWidget* parent, const QString& name, int y, int width = kCaptionWidth) {
  QLabel* label = MakeLabel(parent, name);
  label->setGeometry(kLeft, y, width, 28);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// A metre edit with its caption, its two symbol labels and its unit label.
QLineEdit* PlaceMetreRow(QWidget* parent, const QString& captionName, const QString& editName,
                         const QString& symbol, const QString& subscript, int y) {
  // The caption's object name also builds the names of the symbol and unit labels by suffix. Each
  // row on one parent therefore needs its own captionName.
  PlaceLabel(parent, captionName, y);
  QLabel* symbol1 = MakeSymbol(parent, captionName + QStringLiteral("Symbol1"), symbol);
  symbol1->setFixedSize(14, 20);
  symbol1->move(kSymbolX, y + 4);
  // An empty subscript leaves the second symbol label out, as the building height and depth rows
  // do.
  if (!subscript.isEmpty()) {
    QLabel* symbol2 = MakeSymbol(parent, captionName + QStringLiteral("Symbol2"),
                                 QStringLiteral("<small>%1</small>").arg(subscript));
    symbol2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    symbol2->setFixedSize(12, 20);
    // The subscript starts 14 pixels right of the main symbol, just past its 14-pixel width. It
    // sits 4 pixels lower than the symbol and is bottom-aligned, so it reads as a subscript.
    symbol2->move(kSymbolX + 14, y + 8);
  }
  QLineEdit* edit = MakeNumberEdit(parent, editName);
  edit->setFixedWidth(kFieldW);
  // Offsets from the row's y are +2 for the edit and +4 for the symbol and unit. This lines them
  // up inside the 28-pixel caption height.
  edit->move(kFieldX, y + 2);
  QLabel* unit = MakeUnit(parent, captionName + QStringLiteral("Measure"), QStringLiteral("m"));
  unit->move(kUnitX, y + 4);
  return edit;
}

QComboBox* PlaceCombo(QWidget* parent, const QString& name, std::initializer_list<QString> texts,
                      int current, int y) {
  QComboBox* combo = MakeComboBox(parent, name, texts, current);
  // setGeometry places the combo. setFixedWidth also pins its width against later resizing. The
  // building-area combo overrides both afterwards with its own width and place.
  combo->setGeometry(kComboX, y + 2, kComboWidth, 24);
  combo->setFixedWidth(kComboWidth);
  return combo;
}

// Two boxes of a live-load pair beside each other, each with symbol and unit.
void AddPairRow(QGridLayout* grid, QWidget* caption, const QString& symbol1, QWidget* box1,
                const QString& symbol2, QWidget* box2, const QString& unit, QWidget* parent,
                const QString& name) {
  // The caption takes a new row spanning all six columns. The pair goes on the following row,
  // whose index is read only after the caption was added. Columns 0 to 2 hold the first symbol,
  // box and unit, and columns 3 to 5 the second.
  grid->addWidget(caption, grid->rowCount(), 0, 1, 6);
  const int row = grid->rowCount();
  grid->addWidget(MakeSymbol(parent, name + QStringLiteral("Symbol1"), symbol1), row, 0);
  grid->addWidget(box1, row, 1);
  grid->addWidget(MakeUnit(parent, name + QStringLiteral("Measure1"), unit), row, 2);
  grid->addWidget(MakeSymbol(parent, name + QStringLiteral("Symbol2"), symbol2), row, 3);
  grid->addWidget(box2, row, 4);
  grid->addWidget(MakeUnit(parent, name + QStringLiteral("Measure2"), unit), row, 5);
}

}  // namespace

QWidget* TMainForm::CreateWorkloadPanel() {
  QWidget* panel = MakePanel(nullptr, QStringLiteral("PanelPSMWorkload"));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(4, 6, 4, 6);
  // The custom tab widget bases its height on the current page, so the tall simplified-wind page
  // does not keep the group tall while a short tab is shown.
  TabControlPSMWorkload = new TCurrentPageTabWidget(panel);
  TabControlPSMWorkload->setObjectName(QStringLiteral("TabControlPSMWorkload"));
  TabControlPSMWorkload->setDocumentMode(true);
  // The order of these calls fixes the tab indices: 0 simplified wind, 1 direct wind, 2
  // temperature, 3 live load. Index 0 is hidden below.
  TabControlPSMWorkload->addTab(CreateWindSimplifiedTab(), QString());
  TabControlPSMWorkload->addTab(CreateWindDirectTab(), QString());
  TabControlPSMWorkload->addTab(CreateTemperatureTab(), QString());
  TabControlPSMWorkload->addTab(CreateLiveLoadTab(), QString());
  // Only the current page claims room, so the group is as tall as the tab shown.
  const auto fitCurrentPage = [this](int current) {
    // The current page gets Preferred and every other page gets Ignored, which tells the layout to
    // disregard that page's size hint. updateGeometry then makes the enclosing layout ask for the
    // new hints.
    for (int i = 0; i < TabControlPSMWorkload->count(); ++i) {
      const QSizePolicy::Policy policy =
          i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
      TabControlPSMWorkload->widget(i)->setSizePolicy(policy, policy);
    }
    TabControlPSMWorkload->updateGeometry();
  };
  // The connection is made before the tab switch below, so that switch already updates the
  // policies.
  connect(TabControlPSMWorkload, &QTabWidget::currentChanged, this, fitCurrentPage);
  TabControlPSMWorkload->setTabVisible(0, false);
  // The live-load page is made current after the hide, so whichever page the hide left current is
  // replaced.
  TabControlPSMWorkload->setCurrentWidget(TabItemWorkloadLiveLoad);
  // It is called once directly because currentChanged fires only when the index actually changes.
  // Without this call, the pages might keep default policies and all claim room.
  fitCurrentPage(TabControlPSMWorkload->currentIndex());
  for (int i = 0; i < TabControlPSMWorkload->count(); ++i) {
    // Focus given to any page is passed on to the tab bar.
    TabControlPSMWorkload->widget(i)->setFocusProxy(TabControlPSMWorkload->tabBar());
  }
  layout->addWidget(TabControlPSMWorkload);
  return panel;
}

QWidget* TMainForm::CreateWindSimplifiedTab() {
  // The page keeps a fixed size and places all children by absolute geometry. The three group
  // boxes stack as 0–192, 222–392 and 422–592, each 358 wide within 360, with 30-pixel gaps.
  auto* tab = new TFixedPanel(QStringLiteral("TabItemWorkloadWind"), QSize(360, 600));
  TabItemWorkloadWind = tab;

  GBoxWindLoad = new QGroupBox(tab);
  GBoxWindLoad->setObjectName(QStringLiteral("GBoxWindLoad"));
  GBoxWindLoad->setGeometry(0, 0, 358, 192);
  QLabel* title = MakeHeading(GBoxWindLoad, QStringLiteral("LblWorkloadWindPressureDinEn1991_1_4"));
  title->setGeometry(kLeft, 32, 340, 20);
  QLabel* note = MakeLabel(GBoxWindLoad, QStringLiteral("LblWorkloadWindBuildingHeightAttachment"));
  note->setGeometry(kLeft, 50, 340, 20);
  PlaceLabel(GBoxWindLoad, QStringLiteral("LblWorkloadWindBuildingHeight"), 72);
  // Index 0 is an empty entry. The current index 1 selects "h ≤ 10 m", the first real entry.
  CBoxWorkloadWindBuildingHeight =
      PlaceCombo(GBoxWindLoad, QStringLiteral("CBoxWorkloadWindBuildingHeight"),
                 {QString(), QStringLiteral("h ≤ 10 m"), QStringLiteral("10 m < h ≤ 18 m"),
                  QStringLiteral("18 m < h ≤ 25m")},
                 1, 72);
  SetItemNames(CBoxWorkloadWindBuildingHeight,
               {QStringLiteral("LBoxItemWindBuildingHeightPleaseSelect")});
  PlaceLabel(GBoxWindLoad, QStringLiteral("LblWorkloadWindZone"), 100);
  // Here the current index 2 selects "WZ 2". Index 0 is again an empty entry.
  CBoxWorkloadWindZone = PlaceCombo(GBoxWindLoad, QStringLiteral("CBoxWorkloadWindZone"),
                                    {QString(), QStringLiteral("WZ 1"), QStringLiteral("WZ 2"),
                                     QStringLiteral("WZ 3"), QStringLiteral("WZ 4")},
                                    2, 100);
  SetItemNames(CBoxWorkloadWindZone, {QStringLiteral("LBoxItemWindZonePleaseSelect")});
  MakeIconButton(GBoxWindLoad, QStringLiteral("BtDetailInfoWindZone"),
                 QStringLiteral(":/icons/detailinfo.svg"))
      ->move(kDetailX, 100);
  LblWorkloadWindRegion = PlaceLabel(GBoxWindLoad, QStringLiteral("LblWorkloadWindRegion"), 128);
  // The region combo starts with no entries and index -1. Both it and its caption are created
  // disabled.
  CBoxWorkloadWindRegion =
      PlaceCombo(GBoxWindLoad, QStringLiteral("CBoxWorkloadWindRegion"), {}, -1, 128);
  CBoxWorkloadWindRegion->setEnabled(false);
  LblWorkloadWindRegion->setEnabled(false);
  PlaceLabel(GBoxWindLoad, QStringLiteral("LblWorkloadWindPressure"), 156);
  QLabel* pressureSymbol = MakeSymbol(GBoxWindLoad, QStringLiteral("LblWorkloadWindPressureSymbol"),
                                      QStringLiteral("q<sub>p</sub>"));
  // The symbol is 206 − 178 − 4 = 24 pixels wide, so it ends four pixels before the field column.
  pressureSymbol->setFixedSize(kFieldX - kSymbolX - 4, 20);
  pressureSymbol->move(kSymbolX, 160);
  EditWorkloadWindPressure =
      MakeNumberEdit(GBoxWindLoad, QStringLiteral("EditWorkloadWindPressure"));
  EditWorkloadWindPressure->setFixedWidth(kFieldW);
  // The pressure field is placed by hand rather than through PlaceMetreRow, because its unit is
  // kN/m² and its symbol is a single wider label. It is created disabled.
  EditWorkloadWindPressure->move(kFieldX, 158);
  EditWorkloadWindPressure->setEnabled(false);
  MakeUnit(GBoxWindLoad, QStringLiteral("LblWorkloadWindPressureMeasure"), QStringLiteral("kN/m²"))
      ->move(kUnitX, 160);
  MakeIconButton(GBoxWindLoad, QStringLiteral("BtDetailInfoWind"),
                 QStringLiteral(":/icons/detailinfo.svg"))
      ->move(kDetailX, 156);

  GroupBoxWorkloadDetached = new QGroupBox(tab);
  GroupBoxWorkloadDetached->setObjectName(QStringLiteral("GroupBoxWorkloadDetached"));
  GroupBoxWorkloadDetached->setGeometry(0, 222, 358, 170);
  PlaceLabel(GroupBoxWorkloadDetached, QStringLiteral("LblWorkloadSimpldBorderSituation"), 6, 340);
  // The three metre rows sit at y 62, 96 and 130, a 34-pixel pitch inside the detached box.
  EditWorkloadDistanceShadingWall =
      PlaceMetreRow(GroupBoxWorkloadDetached, QStringLiteral("LblWorkloadDistanceShadingWall"),
                    QStringLiteral("EditWorkloadDistanceShadingWall"), QStringLiteral("x"),
                    QStringLiteral("w"), 62);
  EditWorkloadHeightShadingWall =
      PlaceMetreRow(GroupBoxWorkloadDetached, QStringLiteral("LblWorkloadHeightShadingWall"),
                    QStringLiteral("EditWorkloadHeightShadingWall"), QStringLiteral("h"),
                    QStringLiteral("w"), 96);
  EditWorkloadHeightAboveGround =
      PlaceMetreRow(GroupBoxWorkloadDetached, QStringLiteral("LblWorkloadHeightAboveGround"),
                    QStringLiteral("EditWorkloadHeightAboveGround"), QStringLiteral("h"),
                    QStringLiteral("g"), 130);

  PanelNotDetached = new QGroupBox(tab);
  PanelNotDetached->setObjectName(QStringLiteral("PanelNotDetached"));
  PanelNotDetached->setGeometry(0, 422, 358, 170);
  PlaceLabel(PanelNotDetached, QStringLiteral("LblWorkloadSimplExternalPressureCoefficient"), 10,
             340);
  // These rows use 72, 104 and 136, a 32-pixel pitch. They have no subscript.
  EditWorkloadBuildingHeight = PlaceMetreRow(
      PanelNotDetached, QStringLiteral("LblWorkloadBuildingHeight"),
      QStringLiteral("EditWorkloadBuildingHeight"), QStringLiteral("h"), QString(), 72);
  EditWorkloadBuildingDepth = PlaceMetreRow(
      PanelNotDetached, QStringLiteral("LblWorkloadBuildingDepth"),
      QStringLiteral("EditWorkloadBuildingDepth"), QStringLiteral("d"), QString(), 104);
  PlaceLabel(PanelNotDetached, QStringLiteral("LblWorkloadBuildingArea"), 136);
  CBoxWorkloadBuildingArea =
      PlaceCombo(PanelNotDetached, QStringLiteral("CBoxWorkloadBuildingArea"),
                 {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                  QStringLiteral("D"), QStringLiteral("E")},
                 1, 136);
  // The area combo is narrowed to 110 and moved to the field column at 206. Its y of 138 is the
  // row's 136 plus the usual 2-pixel offset, overriding where PlaceCombo put it.
  CBoxWorkloadBuildingArea->setFixedWidth(110);
  CBoxWorkloadBuildingArea->move(kFieldX, 138);
  SetItemNames(CBoxWorkloadBuildingArea, {QStringLiteral("LBoxItemBuildingAreaPleaseSelect")});
  return tab;
}

// Unlike the simplified tab, this page uses layouts. The trailing stretch keeps the grid at the
// top when the tab is taller than its rows.
QWidget* TMainForm::CreateWindDirectTab() {
  TabItemWindIN = MakePanel(nullptr, QStringLiteral("TabItemWindIN"));
  auto* layout = new QVBoxLayout(TabItemWindIN);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* panel = MakePanel(TabItemWindIN, QStringLiteral("PanelWindDirectInput"));
  QGridLayout* grid = MakeInputGrid(panel);
  AddWideRow(grid, MakeLabel(panel, QStringLiteral("LblWindInternationalInfo")));
  WindPNumBx = MakeDoubleSpinBox(panel, QStringLiteral("WindPNumBx"), 2, 0, 20, 0);
  AddInputRow(
      grid, MakeLabel(panel, QStringLiteral("LblWindInternationalP")),
      MakeSymbol(panel, QStringLiteral("LblWindInternationalPSymbol"),
                 QStringLiteral("w<sub>p</sub>")),
      WindPNumBx,
      MakeUnit(panel, QStringLiteral("LblWindInternationalPMeasure"), QStringLiteral("kN/m²")));
  WindNNumBx = MakeDoubleSpinBox(panel, QStringLiteral("WindNNumBx"), 2, 0, 20, 0);
  AddInputRow(
      grid, MakeLabel(panel, QStringLiteral("LblWindInternationalN")),
      MakeSymbol(panel, QStringLiteral("LblWindInternationalNSymbol"),
                 QStringLiteral("w<sub>n</sub>")),
      WindNNumBx,
      MakeUnit(panel, QStringLiteral("LblWindInternationalNMeasure"), QStringLiteral("kN/m²")));
  layout->addWidget(panel);
  layout->addStretch();
  return TabItemWindIN;
}

QWidget* TMainForm::CreateTemperatureTab() {
  TabItemWorkloadTemperature = MakePanel(nullptr, QStringLiteral("TabItemWorkloadTemperature"));
  QGridLayout* grid = MakeInputGrid(TabItemWorkloadTemperature);
  QWidget* tab = TabItemWorkloadTemperature;
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(MakeLabel(tab, QStringLiteral("LblWorkloadMaxTemperatureDifference")));
  noteRow->addWidget(MakeIconLabel(tab, QStringLiteral("ImgCDetailInfoTemperature"),
                                   QStringLiteral(":/icons/detailinfo.svg")));
  // The note row spans four grid columns and is appended at the current row count. The spin box
  // row then follows it.
  grid->addLayout(noteRow, grid->rowCount(), 0, 1, 4);
  TempDiffNumBx = MakeDoubleSpinBox(tab, QStringLiteral("TempDiffNumBx"), 1, 0.1, 100, 0.1);
  AddInputRow(grid, MakeLabel(tab, QStringLiteral("LblWorkloadTemperatureDifference")),
              MakeSymbol(tab, QStringLiteral("LblWorkloadTemperatureDifferenceSymbol"),
                         QStringLiteral("&Delta;T")),
              TempDiffNumBx,
              MakeUnit(tab, QStringLiteral("LblWorkloadTemperatureDifferenceMeasure"),
                       QStringLiteral("K")));
  // The stretch goes on the first empty row after the last input, so spare height collects below
  // the inputs.
  grid->setRowStretch(grid->rowCount(), 1);
  return tab;
}

QWidget* TMainForm::CreateLiveLoadTab() {
  TabItemWorkloadLiveLoad = MakePanel(nullptr, QStringLiteral("TabItemWorkloadLiveLoad"));
  QWidget* tab = TabItemWorkloadLiveLoad;
  auto* grid = new QGridLayout(tab);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Columns 2 and 5 hold the unit labels. Giving them the stretch absorbs extra width so that
  // symbols and boxes stay packed to the left of each half.
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(5, 1);
  // The description takes row 0. Each AddPairRow then appends two rows through rowCount. The four
  // pairs fill rows 1–8, and the stretch below lands on row 9.
  grid->addWidget(MakeLabel(tab, QStringLiteral("LblWorkloadDescriptionLiveLoad")), 0, 0, 1, 6);

  const QString kNPerM = QStringLiteral("kN/m");
  const QString kMm = QStringLiteral("mm");
  // The heading and icon are created with tab as parent. Adding them to the row layout reparents
  // them into the caption widget. The small top margin separates each captioned group from the row
  // above.
  const auto captionWithInfo = [&](const char* captionName, const char* imageName) {
    auto* caption = new QWidget(tab);
    auto* row = new QHBoxLayout(caption);
    row->setContentsMargins(0, 4, 0, 0);
    row->addWidget(MakeHeading(tab, QString::fromLatin1(captionName)));
    row->addWidget(MakeIconLabel(tab, QString::fromLatin1(imageName),
                                 QStringLiteral(":/icons/detailinfo.svg")));
    return caption;
  };
  const auto spin = [&](const char* name) {
    QDoubleSpinBox* box = MakeDoubleSpinBox(tab, QString::fromLatin1(name), 2, 0, 20, 0);
    // The width of 76 matches kFieldW on the simplified tab.
    box->setFixedWidth(76);
    return box;
  };
  const auto whole = [&](const char* name) {
    QSpinBox* box = MakeSpinBox(tab, QString::fromLatin1(name), 0, 1000, 0);
    box->setFixedWidth(76);
    return box;
  };

  Qh1NumBx = spin("Qh1NumBx");
  Qh2NumBx = spin("Qh2NumBx");
  // The same name is passed as the caption's helper name for the symbol and unit labels. Each pair
  // row therefore gets distinct object names through the Symbol1, Measure1, Symbol2 and Measure2
  // suffixes.
  AddPairRow(grid, captionWithInfo("LblWorkloadHorizontalLineLoad", "ImgCDetailInfoQhik"),
             QStringLiteral("q<sub>h1,k</sub>"), Qh1NumBx, QStringLiteral("q<sub>h2,k</sub>"),
             Qh2NumBx, kNPerM, tab, QStringLiteral("LblWorkloadHorizontalLineLoad"));
  Az1NumBx = whole("Az1NumBx");
  Az2NumBx = whole("Az2NumBx");
  AddPairRow(grid, MakeLabel(tab, QStringLiteral("LblWorkloadDistanceTopEdge")),
             QStringLiteral("a<sub>1z</sub>"), Az1NumBx, QStringLiteral("a<sub>2z</sub>"), Az2NumBx,
             kMm, tab, QStringLiteral("LblWorkloadDistanceTopEdge"));
  Qv1NumBx = spin("Qv1NumBx");
  Qv2NumBx = spin("Qv2NumBx");
  AddPairRow(grid, captionWithInfo("LblWorkloadVerticalLineLoad", "ImgCDetailInfoQvik"),
             QStringLiteral("q<sub>v1,k</sub>"), Qv1NumBx, QStringLiteral("q<sub>v2,k</sub>"),
             Qv2NumBx, kNPerM, tab, QStringLiteral("LblWorkloadVerticalLineLoad"));
  Ay1NumBx = whole("Ay1NumBx");
  Ay2NumBx = whole("Ay2NumBx");
  AddPairRow(grid, MakeLabel(tab, QStringLiteral("LblWorkloadDistanceCenterLine")),
             QStringLiteral("a<sub>1y</sub>"), Ay1NumBx, QStringLiteral("a<sub>2y</sub>"), Ay2NumBx,
             kMm, tab, QStringLiteral("LblWorkloadDistanceCenterLine"));
  grid->setRowStretch(grid->rowCount(), 1);
  return tab;
}

}  // namespace vek
