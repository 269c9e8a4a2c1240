#pragma once

#include <span>
#include <string_view>

#include "ui/panels/PanelInputs.h"

class QWidget;

namespace vek {

class TVek;

// A caption of the side panel and the input of the design case it asks for, named as in
// the input table. Where one number box or edit field holds the input, the table also
// says how the panel shows it and writes it back; the completeness check judges every
// binding by the engine's rule and paints its caption.
struct TInputBinding {
  std::string_view Input;
  const char* Caption;
  // QSpinBox, QDoubleSpinBox or QLineEdit; nullptr where the panel shows and writes the
  // input itself (lists, choices, values derived from other inputs).
  QWidget* Control = nullptr;
  // The panel writes the value back by a rule of its own, but the table shows it.
  bool OwnWriteBack = false;
};

// Shows the case's value of each bound number in its control.
void ShowBoundInputs(std::span<const TInputBinding> bindings, const TVek& vek);
// Writes back each control whose check answers true, through the table's setter and its
// minimum; a control that shows no number writes nothing.
void WriteBoundInputs(std::span<const TInputBinding> bindings, TVek& vek,
                      const TEditedCheck& edited);
// The number a bound control shows written into a case as it is, or unset when the
// control shows none: the completeness check judges what is on screen.
void WriteShownInput(const TInputBinding& binding, TVek& vek);
// Whether the control shows a number.
bool ShowsBoundNumber(const TInputBinding& binding);
// One bound number written back through the table.
void WriteBoundInput(const TInputBinding& binding, TVek& vek);
// A value of the bound input written through the table's setter and minimum.
void WriteBoundValue(const TInputBinding& binding, TVek& vek, double value);

}  // namespace vek
