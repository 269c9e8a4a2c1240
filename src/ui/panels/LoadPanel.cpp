// Layout of the load group: the two wind tabs, temperature and live loads.
#include "ui/panels/LoadPanel.h"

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

#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

namespace {

// Fixed places of the simplified-procedure tab, whose run-time controls sit at given
// positions: columns of caption, symbol, field, unit and detail button.
constexpr int kLeft = 9;
// Default width of a caption; PlaceLabel takes a wider one for the group headings.
constexpr int kCaptionWidth = 166;
constexpr int kSymbolX = 178;
// The field spans 206–282 px, leaving 6 px before the unit at 288.
constexpr int kFieldX = 206;
constexpr int kFieldW = 76;
constexpr int kUnitX = 288;
// The combo spans 180–320 px, leaving room for the detail button at 330.
constexpr int kComboX = 180;
constexpr int kComboWidth = 140;
constexpr int kDetailX = 330;

// The load tabs differ much in height: the group is as tall as the tab shown.
class TCurrentPageTabWidget : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  // Both hints are taken from the current page, so a tall hidden tab does not stretch the group.
  QSize sizeHint() const override { return FitCurrentPage(QTabWidget::sizeHint()); }
  QSize minimumSizeHint() const override { return FitCurrentPage(QTabWidget::minimumSizeHint()); }

 private:
  QSize FitCurrentPage(QSize size) const {
    if (const QWidget* page = currentWidget()) {
      // Height is the tab bar plus the page plus 4; the width stays as QTabWidget computes it.
      // Example: bar 24 and page 300 give 328.
      size.setHeight(tabBar()->sizeHint().height() + page->sizeHint().height() + 4);
    }
    return size;
  }
};

QLabel* PlaceLabel(QWidget* parent, const QString& name, int y, int width = kCaptionWidth) {
  QLabel* label = MakeLabel(parent, name);
  // Rows are 28 px tall, which matches the 28 px spacing of the wind rows (72, 100, 128, 156).
  label->setGeometry(kLeft, y, width, 28);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// A metre edit with its caption, its two symbol labels and its unit label.
QLineEdit* PlaceMetreRow(QWidget* parent, const QString& captionName, const QString& editName,
                         const QString& symbol, const QString& subscript, int y) {
  PlaceLabel(parent, captionName, y);
  // Names follow the caption: Symbol1, Symbol2 and Measure. The symbol sits 4 px lower than the
  // row, the subscript 8 px and the edit 2 px.
  QLabel* symbol1 = MakeSymbol(parent, captionName + QStringLiteral("Symbol1"), symbol);
  symbol1->setFixedSize(14, 20);
  symbol1->move(kSymbolX, y + 4);
  // Without a subscript no second label is made, as for building height and depth.
  if (!subscript.isEmpty()) {
    QLabel* symbol2 = MakeSymbol(parent, captionName + QStringLiteral("Symbol2"),
                                 QStringLiteral("<small>%1</small>").arg(subscript));
    symbol2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    symbol2->setFixedSize(12, 20);
    // 178 + 14 puts the subscript right after the 14 px symbol; it ends at 204, 2 px before the
    // field.
    symbol2->move(kSymbolX + 14, y + 8);
  }
  QLineEdit* edit = MakeNumberEdit(parent, editName);
  edit->setFixedWidth(kFieldW);
  edit->move(kFieldX, y + 2);
  QLabel* unit = MakeUnit(parent, captionName + QStringLiteral("Measure"), QStringLiteral("m"));
  unit->move(kUnitX, y + 4);
  return edit;
}

QComboBox* PlaceCombo(QWidget* parent, const QString& name, std::initializer_list<QString> texts,
                      int current, int y) {
  QComboBox* combo = MakeComboBox(parent, name, texts, current);
  // The fixed width keeps the combo from resizing to its items; the callers rely on this position.
  combo->setGeometry(kComboX, y + 2, kComboWidth, 24);
  combo->setFixedWidth(kComboWidth);
  return combo;
}

// Two boxes of a live-load pair beside each other, each with symbol and unit.
void AddPairRow(QGridLayout* grid, QWidget* caption, const QString& symbol1, QWidget* box1,
                const QString& symbol2, QWidget* box2, const QString& unit, QWidget* parent,
                const QString& name) {
  // The caption takes a new row across all six columns, and rowCount is read again so the boxes go
  // on the row below. Example: with only row 0 used, the caption lands in row 1 and the boxes in
  // row 2.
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

TLoadPanel::TLoadPanel(TInputHost& host, QWidget* parent) : QWidget(parent), FHost(host) {
  setObjectName(QStringLiteral("PanelPSMWorkload"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 6, 4, 6);
  // The tab widget's size hints follow the current page, so the group's height changes with the
  // tab.
  FTabControlPSMWorkload = new TCurrentPageTabWidget(this);
  FTabControlPSMWorkload->setObjectName(QStringLiteral("TabControlPSMWorkload"));
  FTabControlPSMWorkload->setDocumentMode(true);
  // Tab indices are 0 simplified wind, 1 direct wind, 2 temperature and 3 live load, all added
  // with empty titles.
  FTabControlPSMWorkload->addTab(CreateWindSimplifiedTab(), QString());
  FTabControlPSMWorkload->addTab(CreateWindDirectTab(), QString());
  FTabControlPSMWorkload->addTab(CreateTemperatureTab(), QString());
  FTabControlPSMWorkload->addTab(CreateLiveLoadTab(), QString());
  // Only the current page claims room, so the group is as tall as the tab shown.
  const auto fitCurrentPage = [this](int current) {
    for (int i = 0; i < FTabControlPSMWorkload->count(); ++i) {
      const QSizePolicy::Policy policy =
          i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
      FTabControlPSMWorkload->widget(i)->setSizePolicy(policy, policy);
    }
    // updateGeometry makes the enclosing layout ask for the new size hint.
    FTabControlPSMWorkload->updateGeometry();
  };
  connect(FTabControlPSMWorkload, &QTabWidget::currentChanged, this, fitCurrentPage);
  // The simplified wind tab starts hidden and the live-load tab starts current.
  FTabControlPSMWorkload->setTabVisible(0, false);
  FTabControlPSMWorkload->setCurrentWidget(FTabItemWorkloadLiveLoad);
  // The direct call sets the policies even when no currentChanged arrives for the initial page.
  fitCurrentPage(FTabControlPSMWorkload->currentIndex());
  for (int i = 0; i < FTabControlPSMWorkload->count(); ++i) {
    // Focus on a page passes to the tab bar.
    FTabControlPSMWorkload->widget(i)->setFocusProxy(FTabControlPSMWorkload->tabBar());
  }
  layout->addWidget(FTabControlPSMWorkload);
  // Handlers are connected only after every control they refer to exists.
  ConnectHandlers();
}

QWidget* TLoadPanel::CreateWindSimplifiedTab() {
  // The panel is made without a parent; addTab reparents it, and its children sit at absolute
  // positions.
  auto* tab = new TFixedPanel(QStringLiteral("TabItemWorkloadWind"), QSize(360, 600));
  FTabItemWorkloadWind = tab;

  FGBoxWindLoad = new QGroupBox(tab);
  FGBoxWindLoad->setObjectName(QStringLiteral("GBoxWindLoad"));
  // The three boxes stack at y 0–192, 222–392 and 422–592 within the page's 600 px.
  FGBoxWindLoad->setGeometry(0, 0, 358, 192);
  QLabel* title =
      MakeHeading(FGBoxWindLoad, QStringLiteral("LblWorkloadWindPressureDinEn1991_1_4"));
  title->setGeometry(kLeft, 32, 340, 20);
  QLabel* note =
      MakeLabel(FGBoxWindLoad, QStringLiteral("LblWorkloadWindBuildingHeightAttachment"));
  note->setGeometry(kLeft, 50, 340, 20);
  PlaceLabel(FGBoxWindLoad, QStringLiteral("LblWorkloadWindBuildingHeight"), 72);
  // Entry 0 is the empty please-select item, named for translation; the initial choice is entry 1.
  FCBoxWorkloadWindBuildingHeight =
      PlaceCombo(FGBoxWindLoad, QStringLiteral("CBoxWorkloadWindBuildingHeight"),
                 {QString(), QStringLiteral("h ≤ 10 m"), QStringLiteral("10 m < h ≤ 18 m"),
                  QStringLiteral("18 m < h ≤ 25m")},
                 1, 72);
  SetItemNames(FCBoxWorkloadWindBuildingHeight,
               {QStringLiteral("LBoxItemWindBuildingHeightPleaseSelect")});
  PlaceLabel(FGBoxWindLoad, QStringLiteral("LblWorkloadWindZone"), 100);
  FCBoxWorkloadWindZone = PlaceCombo(FGBoxWindLoad, QStringLiteral("CBoxWorkloadWindZone"),
                                     {QString(), QStringLiteral("WZ 1"), QStringLiteral("WZ 2"),
                                      QStringLiteral("WZ 3"), QStringLiteral("WZ 4")},
                                     2, 100);
  SetItemNames(FCBoxWorkloadWindZone, {QStringLiteral("LBoxItemWindZonePleaseSelect")});
  MakeIconButton(FGBoxWindLoad, QStringLiteral("BtDetailInfoWindZone"),
                 QStringLiteral(":/icons/detailinfo.svg"))
      ->move(kDetailX, 100);
  FLblWorkloadWindRegion = PlaceLabel(FGBoxWindLoad, QStringLiteral("LblWorkloadWindRegion"), 128);
  // Starts with no items and no current entry (-1), disabled together with its label.
  FCBoxWorkloadWindRegion =
      PlaceCombo(FGBoxWindLoad, QStringLiteral("CBoxWorkloadWindRegion"), {}, -1, 128);
  FCBoxWorkloadWindRegion->setEnabled(false);
  FLblWorkloadWindRegion->setEnabled(false);
  PlaceLabel(FGBoxWindLoad, QStringLiteral("LblWorkloadWindPressure"), 156);
  QLabel* pressureSymbol =
      MakeSymbol(FGBoxWindLoad, QStringLiteral("LblWorkloadWindPressureSymbol"),
                 QStringLiteral("q<sub>p</sub>"));
  // 206 − 178 − 4 = 24 px, so the symbol ends 4 px before the field.
  pressureSymbol->setFixedSize(kFieldX - kSymbolX - 4, 20);
  pressureSymbol->move(kSymbolX, 160);
  FEditWorkloadWindPressure =
      MakeNumberEdit(FGBoxWindLoad, QStringLiteral("EditWorkloadWindPressure"));
  FEditWorkloadWindPressure->setFixedWidth(kFieldW);
  FEditWorkloadWindPressure->move(kFieldX, 158);
  // The pressure field starts disabled.
  FEditWorkloadWindPressure->setEnabled(false);
  MakeUnit(FGBoxWindLoad, QStringLiteral("LblWorkloadWindPressureMeasure"), QStringLiteral("kN/m²"))
      ->move(kUnitX, 160);
  MakeIconButton(FGBoxWindLoad, QStringLiteral("BtDetailInfoWind"),
                 QStringLiteral(":/icons/detailinfo.svg"))
      ->move(kDetailX, 156);

  FGroupBoxWorkloadDetached = new QGroupBox(tab);
  FGroupBoxWorkloadDetached->setObjectName(QStringLiteral("GroupBoxWorkloadDetached"));
  FGroupBoxWorkloadDetached->setGeometry(0, 222, 358, 170);
  PlaceLabel(FGroupBoxWorkloadDetached, QStringLiteral("LblWorkloadSimpldBorderSituation"), 6, 340);
  // The three metre rows sit 34 px apart, at 62, 96 and 130.
  FEditWorkloadDistanceShadingWall =
      PlaceMetreRow(FGroupBoxWorkloadDetached, QStringLiteral("LblWorkloadDistanceShadingWall"),
                    QStringLiteral("EditWorkloadDistanceShadingWall"), QStringLiteral("x"),
                    QStringLiteral("w"), 62);
  FEditWorkloadHeightShadingWall =
      PlaceMetreRow(FGroupBoxWorkloadDetached, QStringLiteral("LblWorkloadHeightShadingWall"),
                    QStringLiteral("EditWorkloadHeightShadingWall"), QStringLiteral("h"),
                    QStringLiteral("w"), 96);
  FEditWorkloadHeightAboveGround =
      PlaceMetreRow(FGroupBoxWorkloadDetached, QStringLiteral("LblWorkloadHeightAboveGround"),
                    QStringLiteral("EditWorkloadHeightAboveGround"), QStringLiteral("h"),
                    QStringLiteral("g"), 130);

  FPanelNotDetached = new QGroupBox(tab);
  FPanelNotDetached->setObjectName(QStringLiteral("PanelNotDetached"));
  FPanelNotDetached->setGeometry(0, 422, 358, 170);
  PlaceLabel(FPanelNotDetached, QStringLiteral("LblWorkloadSimplExternalPressureCoefficient"), 10,
             340);
  FEditWorkloadBuildingHeight = PlaceMetreRow(
      FPanelNotDetached, QStringLiteral("LblWorkloadBuildingHeight"),
      QStringLiteral("EditWorkloadBuildingHeight"), QStringLiteral("h"), QString(), 72);
  FEditWorkloadBuildingDepth = PlaceMetreRow(
      FPanelNotDetached, QStringLiteral("LblWorkloadBuildingDepth"),
      QStringLiteral("EditWorkloadBuildingDepth"), QStringLiteral("d"), QString(), 104);
  PlaceLabel(FPanelNotDetached, QStringLiteral("LblWorkloadBuildingArea"), 136);
  FCBoxWorkloadBuildingArea =
      PlaceCombo(FPanelNotDetached, QStringLiteral("CBoxWorkloadBuildingArea"),
                 {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                  QStringLiteral("D"), QStringLiteral("E")},
                 1, 136);
  // PlaceCombo's width and place are overridden to put the narrower area box in the field column.
  FCBoxWorkloadBuildingArea->setFixedWidth(110);
  FCBoxWorkloadBuildingArea->move(kFieldX, 138);
  SetItemNames(FCBoxWorkloadBuildingArea, {QStringLiteral("LBoxItemBuildingAreaPleaseSelect")});
  return tab;
}

QWidget* TLoadPanel::CreateWindDirectTab() {
  // Made without a parent; the tab widget takes it over in addTab.
  FTabItemWindIN = MakePanel(nullptr, QStringLiteral("TabItemWindIN"));
  auto* layout = new QVBoxLayout(FTabItemWindIN);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* panel = MakePanel(FTabItemWindIN, QStringLiteral("PanelWindDirectInput"));
  QGridLayout* grid = MakeInputGrid(panel);
  AddWideRow(grid, MakeLabel(panel, QStringLiteral("LblWindInternationalInfo")));
  FWindPNumBx = MakeDoubleSpinBox(panel, QStringLiteral("WindPNumBx"), 2, 0, 20, 0);
  AddInputRow(
      grid, MakeLabel(panel, QStringLiteral("LblWindInternationalP")),
      MakeSymbol(panel, QStringLiteral("LblWindInternationalPSymbol"),
                 QStringLiteral("w<sub>p</sub>")),
      FWindPNumBx,
      MakeUnit(panel, QStringLiteral("LblWindInternationalPMeasure"), QStringLiteral("kN/m²")));
  FWindNNumBx = MakeDoubleSpinBox(panel, QStringLiteral("WindNNumBx"), 2, 0, 20, 0);
  AddInputRow(
      grid, MakeLabel(panel, QStringLiteral("LblWindInternationalN")),
      MakeSymbol(panel, QStringLiteral("LblWindInternationalNSymbol"),
                 QStringLiteral("w<sub>n</sub>")),
      FWindNNumBx,
      MakeUnit(panel, QStringLiteral("LblWindInternationalNMeasure"), QStringLiteral("kN/m²")));
  layout->addWidget(panel);
  // The stretch keeps the rows at the top of a tall page.
  layout->addStretch();
  return FTabItemWindIN;
}

QWidget* TLoadPanel::CreateTemperatureTab() {
  FTabItemWorkloadTemperature = MakePanel(nullptr, QStringLiteral("TabItemWorkloadTemperature"));
  QGridLayout* grid = MakeInputGrid(FTabItemWorkloadTemperature);
  QWidget* tab = FTabItemWorkloadTemperature;
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(MakeLabel(tab, QStringLiteral("LblWorkloadMaxTemperatureDifference")));
  noteRow->addWidget(MakeIconLabel(tab, QStringLiteral("ImgCDetailInfoTemperature"),
                                   QStringLiteral(":/icons/detailinfo.svg")));
  // The note and its info icon share the next free row across four columns.
  grid->addLayout(noteRow, grid->rowCount(), 0, 1, 4);
  FTempDiffNumBx = MakeDoubleSpinBox(tab, QStringLiteral("TempDiffNumBx"), 1, 0.1, 100, 0.1);
  AddInputRow(grid, MakeLabel(tab, QStringLiteral("LblWorkloadTemperatureDifference")),
              MakeSymbol(tab, QStringLiteral("LblWorkloadTemperatureDifferenceSymbol"),
                         QStringLiteral("&Delta;T")),
              FTempDiffNumBx,
              MakeUnit(tab, QStringLiteral("LblWorkloadTemperatureDifferenceMeasure"),
                       QStringLiteral("K")));
  // An empty stretching row below the inputs pushes them to the top.
  grid->setRowStretch(grid->rowCount(), 1);
  return tab;
}

QWidget* TLoadPanel::CreateLiveLoadTab() {
  FTabItemWorkloadLiveLoad = MakePanel(nullptr, QStringLiteral("TabItemWorkloadLiveLoad"));
  QWidget* tab = FTabItemWorkloadLiveLoad;
  auto* grid = new QGridLayout(tab);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Columns 2 and 5 hold the units and take the extra width, keeping each box beside its symbol.
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(5, 1);
  grid->addWidget(MakeLabel(tab, QStringLiteral("LblWorkloadDescriptionLiveLoad")), 0, 0, 1, 6);

  const QString kNPerM = QStringLiteral("kN/m");
  const QString kMm = QStringLiteral("mm");
  // Wraps a heading and its info icon in one widget, so AddPairRow can place them as a single
  // caption.
  const auto captionWithInfo = [&](const char* captionName, const char* imageName) {
    auto* caption = new QWidget(tab);
    auto* row = new QHBoxLayout(caption);
    row->setContentsMargins(0, 4, 0, 0);
    row->addWidget(MakeHeading(tab, QString::fromLatin1(captionName)));
    row->addWidget(MakeIconLabel(tab, QString::fromLatin1(imageName),
                                 QStringLiteral(":/icons/detailinfo.svg")));
    return caption;
  };
  // Line loads in kN/m use decimal boxes; distances in mm use whole-number boxes. Both are 76 px
  // wide, the width of kFieldW.
  const auto spin = [&](const char* name) {
    QDoubleSpinBox* box = MakeDoubleSpinBox(tab, QString::fromLatin1(name), 2, 0, 20, 0);
    box->setFixedWidth(76);
    return box;
  };
  const auto whole = [&](const char* name) {
    QSpinBox* box = MakeSpinBox(tab, QString::fromLatin1(name), 0, 1000, 0);
    box->setFixedWidth(76);
    return box;
  };

  // Rows from the top: horizontal loads, their distances from the top edge, vertical loads, their
  // distances from the centre line. Each name passed to AddPairRow prefixes the Symbol1/2 and
  // Measure1/2 label names.
  FQh1NumBx = spin("Qh1NumBx");
  FQh2NumBx = spin("Qh2NumBx");
  AddPairRow(grid, captionWithInfo("LblWorkloadHorizontalLineLoad", "ImgCDetailInfoQhik"),
             QStringLiteral("q<sub>h1,k</sub>"), FQh1NumBx, QStringLiteral("q<sub>h2,k</sub>"),
             FQh2NumBx, kNPerM, tab, QStringLiteral("LblWorkloadHorizontalLineLoad"));
  FAz1NumBx = whole("Az1NumBx");
  FAz2NumBx = whole("Az2NumBx");
  AddPairRow(grid, MakeLabel(tab, QStringLiteral("LblWorkloadDistanceTopEdge")),
             QStringLiteral("a<sub>1z</sub>"), FAz1NumBx, QStringLiteral("a<sub>2z</sub>"),
             FAz2NumBx, kMm, tab, QStringLiteral("LblWorkloadDistanceTopEdge"));
  FQv1NumBx = spin("Qv1NumBx");
  FQv2NumBx = spin("Qv2NumBx");
  AddPairRow(grid, captionWithInfo("LblWorkloadVerticalLineLoad", "ImgCDetailInfoQvik"),
             QStringLiteral("q<sub>v1,k</sub>"), FQv1NumBx, QStringLiteral("q<sub>v2,k</sub>"),
             FQv2NumBx, kNPerM, tab, QStringLiteral("LblWorkloadVerticalLineLoad"));
  FAy1NumBx = whole("Ay1NumBx");
  FAy2NumBx = whole("Ay2NumBx");
  AddPairRow(grid, MakeLabel(tab, QStringLiteral("LblWorkloadDistanceCenterLine")),
             QStringLiteral("a<sub>1y</sub>"), FAy1NumBx, QStringLiteral("a<sub>2y</sub>"),
             FAy2NumBx, kMm, tab, QStringLiteral("LblWorkloadDistanceCenterLine"));
  // A stretching row after the last pair keeps the rows at the top.
  grid->setRowStretch(grid->rowCount(), 1);
  return tab;
}

}  // namespace vek
