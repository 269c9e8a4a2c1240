/*
 * Converts between stored numbers and what edit fields and number boxes show. A value that
 * TStandardFnc::IsNullReal reports as unset shows as empty text, and a box showing it is flagged
 * with kUnsetValueProperty. Typed text is read with the regional separator. ShowsNumber judges
 * only the text currently on screen, not the box's numeric value.
 */
#include "ui/panels/PanelInputs.h"

#include <cmath>
#include <optional>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "core/StandardFnc.h"
#include "ui/controls/NumValidation.h"

namespace vek {

QString FormatInputNumber(double value) {
  if (TStandardFnc::IsNullReal(value)) {
    return QString();
  }
  return QString::fromStdString(TStandardFnc::FloatToString(value, -1));
}

// When the text does not parse, value is left as it was and the function returns false.
bool ReadInputNumber(const QLineEdit* edit, double& value) {
  const std::optional<double> number = ReadRegionalNumber(edit->text());
  if (number) {
    value = *number;
  }
  return number.has_value();
}

void SetEntry(QComboBox* combo, int entry) {
  if (entry >= 0 && entry < combo->count()) {
    combo->setCurrentIndex(entry);
  }
}

// An unset value shows as an empty box, never as the number the box held before (the
// previous component's).
void ShowValue(QSpinBox* box, double value) {
  const bool unset = TStandardFnc::IsNullReal(value);
  box->setProperty(kUnsetValueProperty, unset);
  if (unset) {
    box->clear();
  } else {
    // std::lround rounds half away from zero, so 2.5 shows as 3 and −2.5 as −3.
    box->setValue(static_cast<int>(std::lround(value)));
  }
}

void ShowValue(QDoubleSpinBox* box, double value) {
  const bool unset = TStandardFnc::IsNullReal(value);
  box->setProperty(kUnsetValueProperty, unset);
  if (unset) {
    box->clear();
  } else {
    box->setValue(value);
  }
}

bool ShowsNumber(const QLineEdit* edit) {
  return ReadRegionalNumber(edit->text()).has_value();
}

bool ShowsNumber(const QAbstractSpinBox* box) {
  bool ok = false;
  box->locale().toDouble(box->text().trimmed(), &ok);
  return ok;
}

}  // namespace vek
