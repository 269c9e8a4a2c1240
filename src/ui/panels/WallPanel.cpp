/*
 * Holds the façade-panel inputs, six spin boxes and a concrete-grade combo, and applies a rule as
 * each one changes. Every handler first calls the host's InputChanged and then writes into the
 * host's InputTarget case. TakeValue reports a value below its minimum through the host method it
 * is given and writes the raised value; the box keeps what was typed. The gap handler also pulls
 * an anchor distance beyond the edges back into the box. ShowInputs, WriteInputs and
 * WriteShownInputs move the whole group between a case and the controls. Only the combo has the
 * event filter, so only it emits Entered.
 */
#include "ui/panels/WallPanel.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "engine/VekInputRules.h"
#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

TWallPanel::TWallPanel(TInputHost& host, QWidget* parent) : QWidget(parent), FHost(host) {
  setObjectName(QStringLiteral("PanelPSMWall"));
  QGridLayout* grid = MakeInputGrid(this);
  AddWideRow(grid, MakeHeading(this, QStringLiteral("LblWallPrecastConcrete")));

  // Derives the symbol and unit label names from the caption's name, e.g. "LblWallHeight" gives
  // "LblWallHeightSymbol" and "LblWallHeightMeasure"; every unit is mm.
  const auto addRow = [&](const char* labelName, const char* symbol, QSpinBox* box) {
    const QString name = QString::fromLatin1(labelName);
    AddInputRow(grid, MakeLabel(this, name),
                MakeSymbol(this, name + QStringLiteral("Symbol"), QString::fromUtf8(symbol)), box,
                MakeUnit(this, name + QStringLiteral("Measure"), QStringLiteral("mm")));
  };
  FWHeightNumBx = MakeSpinBox(this, QStringLiteral("WHeightNumBx"), 430, 10000, 430);
  addRow("LblWallHeight", "h<sub>br</sub>", FWHeightNumBx);
  FWLengthNumBx = MakeSpinBox(this, QStringLiteral("WLengthNumBx"), 400, 10000, 400);
  addRow("LblWallLength", "&#8467;<sub>br</sub>", FWLengthNumBx);
  FWWeightNumBx = MakeSpinBox(this, QStringLiteral("WWeightNumBx"), 90, 1000, 200);
  addRow("LblWallWeight", "f", FWWeightNumBx);
  FWGapNumBx = MakeSpinBox(this, QStringLiteral("WGapNumBx"), 200, 10000, 200);
  addRow("LblWallGap", "&#8467;<sub>0</sub>", FWGapNumBx);
  FWMidXNumBx = MakeSpinBox(this, QStringLiteral("WMidXNumBx"), 0, 1000, 200);
  addRow("LblWallMiddleX", "x", FWMidXNumBx);
  FWGapENumBx = MakeSpinBox(this, QStringLiteral("WGapENumBx"), 0, 200, 200);
  addRow("LblWallGapE", "e", FWGapENumBx);

  FCBoxWallParapetConcreteQuality =
      MakeComboBox(this, QStringLiteral("CBoxWallParapetConcreteQuality"),
                   {QStringLiteral("C30/37"), QStringLiteral("C35/45"), QStringLiteral("C40/50"),
                    QStringLiteral("C45/55"), QStringLiteral("C50/60")},
                   0);
  AddComboRow(grid, MakeLabel(this, QStringLiteral("LblWallParapetConcreteQuality")),
              FCBoxWallParapetConcreteQuality);

  // Wraps a member-function pointer so that each box's valueChanged calls its own handler; the new
  // value is dropped, and each handler reads the boxes itself.
  const auto onValue = [this](QSpinBox* box, void (TWallPanel::*handler)()) {
    connect(box, &QSpinBox::valueChanged, this, [this, handler] { (this->*handler)(); });
  };
  onValue(FWHeightNumBx, &TWallPanel::OnChangeWallHeight);
  onValue(FWLengthNumBx, &TWallPanel::OnChangeWallLength);
  onValue(FWWeightNumBx, &TWallPanel::OnChangeWallWeight);
  onValue(FWGapNumBx, &TWallPanel::OnChangeWallGap);
  onValue(FWMidXNumBx, &TWallPanel::OnChangeWallMiddleX);
  onValue(FWGapENumBx, &TWallPanel::OnChangeWallGapE);
  connect(FCBoxWallParapetConcreteQuality, &QComboBox::currentIndexChanged, this,
          [this] { OnChangeConcreteQuality(); });
  FCBoxWallParapetConcreteQuality->installEventFilter(this);
}

std::vector<TInputBinding> TWallPanel::Bindings() const {
  // The length before the gap: showing the length runs the gap rules with the gap shown
  // so far. The thickness goes back raised to the saving minimum, the gap by the
  // anchor-distance rule.
  return {{"H_br", "LblWallHeight", FWHeightNumBx},    {"L_br", "LblWallLength", FWLengthNumBx},
          {"F", "LblWallWeight", FWWeightNumBx, true}, {"L_0", "LblWallGap", FWGapNumBx, true},
          {"X", "LblWallMiddleX", FWMidXNumBx},        {"E_", "LblWallGapE", FWGapENumBx}};
}

void TWallPanel::ShowInputs(const TVek& vek) {
  ShowBoundInputs(Bindings(), vek);
  SetEntry(FCBoxWallParapetConcreteQuality, ConcreteGradeEntry(kWallConcreteGrades, vek.GetF_ck()));
}

void TWallPanel::WriteInputs(TVek& vek, const TEditedCheck& edited) const {
  WriteBoundInputs(Bindings(), vek, edited);
  // Runs after WriteBoundInputs, so this raised thickness is the value the case keeps.
  if (edited({FWWeightNumBx})) {
    // Saving raises the thickness above the minimum the box's handler accepts.
    vek.SetF(std::max(kMinWallThicknessOnSave, static_cast<double>(FWWeightNumBx->value())));
  }
  // Editing either the gap or the length rewrites L_0, because both feed the anchor distance.
  if (edited({FWGapNumBx, FWLengthNumBx})) {
    WriteWallGapToVek(vek);
  }
  // When there is no current entry (-1), the grade is left as it was.
  const int grade = FCBoxWallParapetConcreteQuality->currentIndex();
  if (grade >= 0 && edited({FCBoxWallParapetConcreteQuality})) {
    vek.SetF_ck(ConcreteGradeOfEntry(kWallConcreteGrades, grade));
  }
}

void TWallPanel::WriteShownInputs(TVek& vek) const {
  WriteInputs(vek, [](std::initializer_list<const QObject*>) { return true; });
  for (const TInputBinding& binding : Bindings()) {
    WriteShownInput(binding, vek);
  }
}

bool TWallPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    emit Entered();
  }
  return QWidget::eventFilter(watched, event);
}

void TWallPanel::OnChangeConcreteQuality() {
  // The host learns of the change before the case is written, just as in TakeValue and the other
  // handlers.
  FHost.InputChanged();
  const int entry = FCBoxWallParapetConcreteQuality->currentIndex();
  if (entry >= 0) {
    FHost.InputTarget().SetF_ck(ConcreteGradeOfEntry(kWallConcreteGrades, entry));
  }
}

void TWallPanel::TakeValue(const QSpinBox* box, double minimum, const char* messageKey,
                           void (TInputHost::*report)(const char*), void (TVek::*setter)(double)) {
  FHost.InputChanged();
  const double value = box->value();
  // Only a value below the minimum is reported. For a value v below minimum m, the case still gets
  // m (std::max), while the box keeps showing v.
  if (value < minimum) {
    (FHost.*report)(messageKey);
  }
  (FHost.InputTarget().*setter)(std::max(minimum, value));
}

void TWallPanel::OnChangeWallHeight() {
  TakeValue(FWHeightNumBx, kMinWallHeight, "ErrorWallHeight", &TInputHost::ShowInputError,
            &TVek::SetH_br);
}

void TWallPanel::OnChangeWallLength() {
  TakeValue(FWLengthNumBx, kMinWallLength, "ErrorWallLength", &TInputHost::ShowInputError,
            &TVek::SetL_br);
  // A new length moves the panel's edges, so the gap is checked again against it.
  OnChangeWallGap();
}

void TWallPanel::OnChangeWallWeight() {
  TakeValue(FWWeightNumBx, kMinWallThickness, "ErrorWallWeight", &TInputHost::ShowInputError,
            &TVek::SetF);
}

void TWallPanel::OnChangeWallGap() {
  FHost.InputChanged();
  const double gap = FWGapNumBx->value();
  const double length = FWLengthNumBx->value();
  // A gap below the minimum is only reported; a gap beyond the edges is reported and also
  // replaced.
  if (gap < kMinAnchorDistance) {
    FHost.ShowInputError("ErrorWallGap");
  } else if (IsAnchorDistanceBeyondEdges(length, gap)) {
    FHost.ShowInputError("ErrorBorderWallGap");
    // Sets the box to length minus kAnchorEdgeDistances. When this changes the value, setValue
    // emits valueChanged, which runs this handler once more with the pulled-in gap.
    FWGapNumBx->setValue(static_cast<int>(length - kAnchorEdgeDistances));
  }
  // Written after any pull-in, so L_0 comes from the corrected box value.
  WriteWallGapToVek(FHost.InputTarget());
}

void TWallPanel::WriteWallGapToVek(TVek& vek) const {
  // AnchorDistanceFor receives the case as well as the gap box's value, so the written L_0 can
  // depend on both.
  vek.SetL_0(AnchorDistanceFor(vek, FWGapNumBx->value()));
}

void TWallPanel::OnChangeWallMiddleX() {
  FHost.InputChanged();
  // The distance X has no minimum check and is written exactly as shown.
  FHost.InputTarget().SetX(FWMidXNumBx->value());
}

void TWallPanel::OnChangeWallGapE() {
  TakeValue(FWGapENumBx, kMinWallGapE, "ErrorWallGapE", &TInputHost::ShowInputInformation,
            &TVek::SetE_);
}

}  // namespace vek
