/*
 * Moves numbers between a design case and the control of each TInputBinding. Every step finds the
 * input by name in the input table and uses its real-valued getter and setter. ShownNumber is the
 * only place a control is read: line edits go through ReadInputNumber, and spin boxes are read
 * only when ShowsNumber says so. Writing back either skips a control that shows nothing
 * (WriteBoundInput) or stores NaN for it (WriteShownInput). WriteBoundValue applies the table's
 * RaiseToMin clamp.
 */
#include "ui/panels/InputBinding.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "engine/VekInputTable.h"
#include "ui/panels/PanelInputs.h"

namespace vek {

namespace {

const TRealAccess& RealAccessOf(const TInputBinding& binding) {
  const TVekInput* input = FindVekInput(binding.Input);
  Q_ASSERT(input != nullptr);
  // The input must have a TRealAccess in its Access variant; otherwise std::get throws
  // std::bad_variant_access.
  return std::get<TRealAccess>(input->Access);
}

// The number the control shows, if it shows one.
std::optional<double> ShownNumber(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    double value = 0;
    return ReadInputNumber(edit, value) ? std::optional<double>(value) : std::nullopt;
  }
  // QSpinBox and QDoubleSpinBox both derive from QAbstractSpinBox; any other widget gives no
  // number.
  const auto* box = qobject_cast<const QAbstractSpinBox*>(control);
  if (box == nullptr || !ShowsNumber(box)) {
    return std::nullopt;
  }
  if (const auto* intBox = qobject_cast<const QSpinBox*>(control)) {
    return intBox->value();
  }
  // Any spin box other than a QSpinBox is taken to be a QDoubleSpinBox here.
  return qobject_cast<const QDoubleSpinBox*>(control)->value();
}

}  // namespace

void ShowBoundInputs(std::span<const TInputBinding> bindings, const TVek& vek) {
  for (const TInputBinding& binding : bindings) {
    // A binding without a control is shown by its panel.
    if (binding.Control == nullptr) {
      continue;
    }
    const double value = RealAccessOf(binding).Get(vek);
    if (auto* edit = qobject_cast<QLineEdit*>(binding.Control)) {
      edit->setText(FormatInputNumber(value));
    } else if (auto* intBox = qobject_cast<QSpinBox*>(binding.Control)) {
      ShowValue(intBox, value);
    } else if (auto* box = qobject_cast<QDoubleSpinBox*>(binding.Control)) {
      ShowValue(box, value);
    }
  }
}

void WriteBoundInput(const TInputBinding& binding, TVek& vek) {
  const std::optional<double> shown = ShownNumber(binding.Control);
  if (!shown) {
    return;
  }
  WriteBoundValue(binding, vek, *shown);
}

void WriteBoundValue(const TInputBinding& binding, TVek& vek, double value) {
  const TVekInput* input = FindVekInput(binding.Input);
  // Example with a minimum of 1: a value of 0 is stored as 1 under RaiseToMin and as 0 under any
  // other clamp.
  RealAccessOf(binding).Set(
      vek, input->Clamp == TVekClamp::RaiseToMin ? std::max(input->Min, value) : value);
}

void WriteBoundInputs(std::span<const TInputBinding> bindings, TVek& vek,
                      const TEditedCheck& edited) {
  for (const TInputBinding& binding : bindings) {
    // OwnWriteBack bindings are left to their panel, for instance the anchor's special length.
    if (binding.Control != nullptr && !binding.OwnWriteBack && edited({binding.Control})) {
      WriteBoundInput(binding, vek);
    }
  }
}

void WriteShownInput(const TInputBinding& binding, TVek& vek) {
  if (binding.Control == nullptr) {
    return;
  }
  const std::optional<double> shown = ShownNumber(binding.Control);
  // NaN marks the input as unset, so an empty control reads as missing.
  RealAccessOf(binding).Set(vek, shown ? *shown : std::numeric_limits<double>::quiet_NaN());
}

bool ShowsBoundNumber(const TInputBinding& binding) {
  return binding.Control != nullptr && ShownNumber(binding.Control).has_value();
}

}  // namespace vek
