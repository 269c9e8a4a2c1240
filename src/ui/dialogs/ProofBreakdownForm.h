#pragma once

#include <QDialog>

#include "engine/ProofBreakdown.h"

class QPushButton;

namespace vek {

class TProofBreakdown;

// A small window with every proof of the assigned variant, opened from the result group.
// It only shows; closing it changes nothing.
class TProofBreakdownForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 900;
  static constexpr int kClientHeight = 560;

  explicit TProofBreakdownForm(QWidget* parent = nullptr);

  void TranslationToFormObjects();
  void ShowVariant(const TVariantProofs& proofs);

  TProofBreakdown* ProofBreakdownView;
  QPushButton* BtOK;
};

}  // namespace vek
