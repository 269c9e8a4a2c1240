#pragma once

#include "engine/Vek.h"
#include "ui/mainwindow/MainFormBuild.h"
#include "ui/panels/PanelInputs.h"

namespace vek {

class TVekRadioButton;

// The fastener group: the kind of fastener and its material.
class TFixturesPanel : public mainform::TFixedPanel {
 public:
  explicit TFixturesPanel(QWidget* parent = nullptr);

  // The radio buttons join once the window's other run-time controls are made, so that
  // the keyboard order and the panel's children keep their order.
  void CreateRadioButtons();
  void ShowInputs(const TVek& vek);
  void WriteInputs(TVek& vek, const TEditedCheck& edited) const;

 private:
  TVekRadioButton* FRadioBtFixturesSpecialScrew = nullptr;
  TVekRadioButton* FRadioBtFixturesDowel = nullptr;
  TVekRadioButton* FRadioBtFixturesStainlessSteel = nullptr;
  TVekRadioButton* FRadioBtFixturesGalvanizedSteel = nullptr;
};

}  // namespace vek
