#pragma once

// What the input groups share: how a number shows in an edit field and is read from it,
// and the question which controls were changed since a case was shown.

#include <functional>
#include <initializer_list>

#include <QString>

class QComboBox;
class QLineEdit;
class QObject;

namespace vek {

// Whether one of the controls was changed since the panels showed the design case; only
// such controls write their value back.
using TEditedCheck = std::function<bool(std::initializer_list<const QObject*>)>;

// A stored number as an edit field shows it; empty when it is not set.
QString FormatInputNumber(double value);
// The number an edit field holds, read with the regional separator.
bool ReadInputNumber(const QLineEdit* edit, double& value);
// Selects the entry when the combo box has it; otherwise the selection stays.
void SetEntry(QComboBox* combo, int entry);

}  // namespace vek
