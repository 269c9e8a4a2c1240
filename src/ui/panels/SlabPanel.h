#pragma once

#include <vector>

#include <QWidget>

#include "engine/Vek.h"
#include "ui/panels/InputBinding.h"
#include "ui/panels/PanelInputs.h"

class QComboBox;
class QLineEdit;

namespace vek {

// The slab group: the slab's concrete grade, whether the anchoring base is cracked, and
// the slab's thickness.
class TSlabPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TSlabPanel(QWidget* parent = nullptr);

  void ShowInputs(const TVek& vek);
  void WriteInputs(TVek& vek, const TEditedCheck& edited) const;
  // The case as the controls show it: every value written, an empty field unset.
  void WriteShownInputs(TVek& vek) const;
  std::vector<TInputBinding> Bindings() const;

 signals:
  // A choice of the group changed; the values reach the case when they are written back.
  void Changed();
  // One of the group's controls took the focus.
  void Entered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* FCBoxCeilingWallCeilingTileConcreteQuality;
  QComboBox* FCBoxCeilingWallAnchoringBase;
  QLineEdit* FEditCeilingWallConcreteThickness;
};

}  // namespace vek
