#include "ui/controls/RefusedFraction.h"

#include <QLineEdit>

namespace vek {

void TRefusedFraction::Begin(const QLineEdit* edit) {
  FActive = edit != nullptr;
  if (FActive) {
    FText = edit->text();
    FCaret = edit->cursorPosition();
  }
}

bool TRefusedFraction::Continues(const QLineEdit* edit, const QString& typed) const {
  // The field as the refusal left it: nothing typed, deleted or moved since.
  return FActive && edit != nullptr && typed.size() == 1 && typed[0] >= QLatin1Char('0') &&
         typed[0] <= QLatin1Char('9') && !edit->hasSelectedText() && edit->text() == FText &&
         edit->cursorPosition() == FCaret;
}

}  // namespace vek
