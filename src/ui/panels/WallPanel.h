#pragma once

#include <utility>
#include <vector>

#include <QWidget>

#include "engine/Vek.h"
#include "ui/panels/InputBinding.h"
#include "ui/panels/PanelInputs.h"

class QComboBox;
class QSpinBox;

namespace vek {

// The façade-panel group: the panel's height, length, thickness, anchor distance,
// eccentricity, distance to the slab and concrete grade. A typed value below its minimum
// is reported and raised to it; an anchor distance beyond the panel's edges is pulled in.
class TWallPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TWallPanel(TInputHost& host, QWidget* parent = nullptr);

  void ShowInputs(const TVek& vek);
  void WriteInputs(TVek& vek, const TEditedCheck& edited) const;
  // The case as the boxes show it: every value written, an empty box unset.
  void WriteShownInputs(TVek& vek) const;
  // The captions and their inputs, in the group's order.
  std::vector<TInputBinding> Bindings() const;

 signals:
  // The concrete grade took the focus.
  void Entered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnChangeConcreteQuality();
  void OnChangeWallHeight();
  void OnChangeWallLength();
  void OnChangeWallWeight();
  void OnChangeWallGap();
  void OnChangeWallMiddleX();
  void OnChangeWallGapE();
  // Writes the box's value raised to the minimum, after reporting one below it.
  void TakeValue(const QSpinBox* box, double minimum, const char* messageKey,
                 void (TInputHost::*report)(const char*), void (TVek::*setter)(double));
  // L_0 from the gap box (gap rules, step 3).
  void WriteWallGapToVek(TVek& vek) const;

  TInputHost& FHost;
  QSpinBox* FWHeightNumBx;
  QSpinBox* FWLengthNumBx;
  QSpinBox* FWWeightNumBx;
  QSpinBox* FWGapNumBx;
  QSpinBox* FWMidXNumBx;
  QSpinBox* FWGapENumBx;
  QComboBox* FCBoxWallParapetConcreteQuality;
};

}  // namespace vek
