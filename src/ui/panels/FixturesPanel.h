#pragma once

#include <functional>
#include <initializer_list>

#include "engine/Vek.h"
#include "ui/mainwindow/MainFormBuild.h"

class QObject;

namespace vek {

class TVekRadioButton;

// Whether one of the controls was changed since the panels showed the design case; only
// such controls write their value back.
using TEditedCheck = std::function<bool(std::initializer_list<const QObject*>)>;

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
