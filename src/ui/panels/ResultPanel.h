#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "engine/Vek.h"

class QFrame;
class QLabel;
class QToolButton;

namespace vek {

// The result group: the assigned variant of the selected case on a panel coloured by
// its proofs, and the button that calculates the case or opens the choice of variants.
class TResultPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TResultPanel(QWidget* parent = nullptr);

  // The case's assigned variant, or "N/A" with the white panel when it has none.
  void ShowResult(const TVek& vek);
  // What the group shows of the case; the project list shows the same as the type.
  QString ResultText() const;
  // A text in place of the variant until a case is shown.
  void ShowPlaceholder(const QString& text);
  bool ShowsVariant() const;

 signals:
  void ResultClicked();
  void BreakdownClicked();

 private:
  QFrame* FPanelResult;
  QLabel* FLblResult;
  QToolButton* FBtVekResult;
  QToolButton* FBtProofBreakdown;
};

// What the result group and the project list show of a case: its assigned variant.
QString ResultText(const TVek& vek);
// The panel style of the case's outcome: green, orange or red for an assigned variant,
// white without one; empty for an assigned case without its result.
QString ResultStyle(const TVek& vek);

}  // namespace vek
