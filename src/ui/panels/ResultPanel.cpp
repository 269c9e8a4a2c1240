/*
 * Shows the selected case's assigned variant on a framed label styled by the outcome of its
 * proofs, and re-emits the clicks of two buttons as signals. The free functions ResultText and
 * ResultStyle derive the label's text and the panel's style from a TVek, and ShowResult applies
 * both. ShowResult also enables the breakdown button, but only for an assigned case that has a
 * result. ResultText() and ShowsVariant read the label back, so they see a placeholder set by
 * ShowPlaceholder until the next ShowResult.
 */
#include "ui/panels/ResultPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "ui/controls/PanelStyles.h"
#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

QString ResultText(const TVek& vek) {
  // Only an assigned case shows a variant key; every other state shows "N/A".
  return vek.GetState() == TVEKState::ASSIGNED
             ? QString::fromStdString(ShownVariantKey(vek.GetAssignedVek()))
             : QStringLiteral("N/A");
}

QString ResultStyle(const TVek& vek) {
  if (vek.GetState() != TVEKState::ASSIGNED) {
    return QString::fromLatin1(kPanelHeadStyleWhite);
  }
  // An assigned case whose selected result is empty yields an empty style, which ShowResult takes
  // as "keep the current style".
  const TVEKResult result = vek.GetSelectedVEKResult();
  if (TVek::IsVEKResultEmpty(result)) {
    return {};
  }
  // A failed proof wins over a warning: IsAllProof false gives red even when IsWarning is set; all
  // proofs passed with a warning gives orange, otherwise green.
  return QString::fromLatin1(!result.IsAllProof ? kPanelStyleRed
                             : result.IsWarning ? kPanelStyleOrange
                                                : kPanelStyleGreen);
}

TResultPanel::TResultPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelPSMResult"));
  QGridLayout* grid = MakeInputGrid(this);
  AddWideRow(grid, MakeLabel(this, QStringLiteral("LblResultAnchor")));
  FPanelResult = new QFrame(this);
  FPanelResult->setObjectName(QStringLiteral("PanelResult"));
  FPanelResult->setMinimumHeight(34);
  FLblResult = new QLabel(FPanelResult);
  FLblResult->setObjectName(QStringLiteral("LblResult"));
  FLblResult->setAlignment(Qt::AlignCenter);
  QFont font = FLblResult->font();
  font.setBold(true);
  FLblResult->setFont(font);
  auto* resultLayout = new QHBoxLayout(FPanelResult);
  resultLayout->setContentsMargins(6, 4, 6, 4);
  resultLayout->addWidget(FLblResult);
  // Starts with the same white style that an unassigned case gets.
  SetPanelStyle(FPanelResult, QString::fromLatin1(kPanelHeadStyleWhite));
  FBtVekResult =
      MakeIconButton(this, QStringLiteral("BtVekResult"), QStringLiteral(":/icons/vekresult.svg"));
  // All proofs of the assigned variant, one click away.
  FBtProofBreakdown = MakeIconButton(this, QStringLiteral("BtProofBreakdown"),
                                     QStringLiteral(":/icons/detailinfo.svg"));
  // Stays disabled until ShowResult sees an assigned case with a non-empty result.
  FBtProofBreakdown->setEnabled(false);
  auto* row = new QHBoxLayout;
  row->addWidget(FPanelResult, 1);
  row->addWidget(FBtProofBreakdown);
  row->addWidget(FBtVekResult);
  // The panel and both buttons share one row that spans all four grid columns, below the anchor
  // label.
  grid->addLayout(row, grid->rowCount(), 0, 1, 4);
  connect(FBtVekResult, &QToolButton::clicked, this, &TResultPanel::ResultClicked);
  connect(FBtProofBreakdown, &QToolButton::clicked, this, &TResultPanel::BreakdownClicked);
}

void TResultPanel::ShowResult(const TVek& vek) {
  // An assigned case without its result keeps the style it had.
  if (const QString style = ResultStyle(vek); !style.isEmpty()) {
    SetPanelStyle(FPanelResult, style);
  }
  FLblResult->setText(vek::ResultText(vek));
  FBtProofBreakdown->setEnabled(vek.GetState() == TVEKState::ASSIGNED &&
                                !TVek::IsVEKResultEmpty(vek.GetSelectedVEKResult()));
}

QString TResultPanel::ResultText() const {
  return FLblResult->text();
}

void TResultPanel::ShowPlaceholder(const QString& text) {
  FLblResult->setText(text);
}

// True only when the label contains "VEK", so "N/A" gives false; a placeholder that contains that
// text would also count.
bool TResultPanel::ShowsVariant() const {
  return FLblResult->text().contains(QLatin1String("VEK"));
}

}  // namespace vek
