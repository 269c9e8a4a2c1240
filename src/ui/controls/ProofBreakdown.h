#pragma once

#include <QString>
#include <QWidget>

#include "engine/ProofBreakdown.h"

class QLabel;
class QTableWidget;

namespace vek {

// Every proof of one variant: its title, design value against resistance (or the
// existing value against its limit), the utilisation as a number and a bar, pass or fail
// and the offset that governs; the decisive proof in bold and marked, the failed geometry
// checks named below. It shows what the engine answered and computes nothing.
class TProofBreakdown : public QWidget {
  Q_OBJECT

 public:
  enum TColumn { kTitle, kValues, kUtilisation, kStatus, kOffset, kColumnCount };
  // Bar colours: up to 100 % and above.
  static constexpr QRgb kBarColorPass = 0xFF3F9C35;
  static constexpr QRgb kBarColorFail = 0xFFD0342C;
  // The item data role of a row's utilisation as a ratio; unset where it shows no bar.
  static constexpr int kUtilisationRole = Qt::UserRole + 20;

  explicit TProofBreakdown(QWidget* parent = nullptr);

  void ShowBreakdown(const TVariantProofs& proofs);
  void Clear();
  // Headers and texts in the current language; the titles come with the next breakdown.
  void TranslationToFormObjects();

  int RowCount() const;
  QString CellText(int row, int column) const;
  bool IsRowBold(int row) const;
  QString WarningText() const;

 private:
  QLabel* FLblVariant;
  QTableWidget* FGrid;
  QLabel* FLblWarnings;
};

}  // namespace vek
