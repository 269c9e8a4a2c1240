#pragma once

#include <QString>

class QLineEdit;

namespace vek {

// A whole-number field that refused a separator refuses the digits typed right after it
// too: they are the fraction of the number meant, and appended they would turn 1200,5
// into 12005. Any other key, a click or leaving the field ends the refusal.
class TRefusedFraction {
 public:
  // The separator was refused with the field's text and caret as they are.
  void Begin(const QLineEdit* edit);
  void End() { FActive = false; }
  // Whether the typed character is a digit of the refused fraction.
  bool Continues(const QLineEdit* edit, const QString& typed) const;

 private:
  bool FActive = false;
  QString FText;
  int FCaret = 0;
};

}  // namespace vek
