#pragma once

// What the input groups share: how a number shows in an edit field and is read from it,
// and the question which controls were changed since a case was shown.

#include <functional>
#include <initializer_list>

#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QObject;
class QSpinBox;

namespace vek {

class TVek;

// What an input group needs of the window while the user changes its controls.
class TInputHost {
 public:
  virtual ~TInputHost() = default;
  // The design case a change writes into: the selected one, or a scratch case while the
  // panels are being filled.
  virtual TVek& InputTarget() = 0;
  // A value changed: the case is edited and the result display follows.
  virtual void InputChanged() = 0;
  // Messages about a typed value; none while the panels are being filled.
  virtual void ShowInputError(const char* key) = 0;
  virtual void ShowInputInformation(const char* key) = 0;
  // The anchor style changed: the drawing area shows the views of the new style.
  virtual void AnchorStyleChanged() = 0;
};

// Whether one of the controls was changed since the panels showed the design case; only
// such controls write their value back.
using TEditedCheck = std::function<bool(std::initializer_list<const QObject*>)>;

// A stored number as an edit field shows it; empty when it is not set.
QString FormatInputNumber(double value);
// The number an edit field holds, read with the regional separator.
bool ReadInputNumber(const QLineEdit* edit, double& value);
// Selects the entry when the combo box has it; otherwise the selection stays.
void SetEntry(QComboBox* combo, int entry);
// A number box shows the value unless it is not set.
// Set on a number box while it shows an unset value as empty; typing a number ends it.
inline constexpr const char* kUnsetValueProperty = "vekUnsetValue";
void ShowValue(QSpinBox* box, double value);
void ShowValue(QDoubleSpinBox* box, double value);
// Whether the box's text is a number (the completeness check judges what is on screen).
bool ShowsNumber(const QAbstractSpinBox* box);
bool ShowsNumber(const QLineEdit* edit);

}  // namespace vek
