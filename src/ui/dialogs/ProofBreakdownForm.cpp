/*
 * Builds a modal dialog with a TProofBreakdown view above a single OK button that accepts it.
 * ShowVariant hands the proofs straight to the view. TranslationToFormObjects sets the title and
 * the button text, then has the view translate itself.
 */
#include "ui/dialogs/ProofBreakdownForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "language/Language.h"
#include "ui/controls/ProofBreakdown.h"

namespace vek {

TProofBreakdownForm::TProofBreakdownForm(QWidget* parent)
    : QDialog(parent), ProofBreakdownView(new TProofBreakdown(this)), BtOK(new QPushButton(this)) {
  setObjectName(QStringLiteral("ProofBreakdownForm"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  BtOK->setObjectName(QStringLiteral("BtOK"));
  // As the default button, OK is pressed by Enter, which closes the dialog.
  BtOK->setDefault(true);
  connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ProofBreakdownView, 1);
  layout->addLayout(buttons);
  TranslationToFormObjects();
  resize(kClientWidth, kClientHeight);
}

void TProofBreakdownForm::TranslationToFormObjects() {
  setWindowTitle(QString::fromStdString(Language().PrintL("ProofBreakdownForm")));
  BtOK->setText(QString::fromStdString(Language().PrintL("BtOK")));
  ProofBreakdownView->TranslationToFormObjects();
}

void TProofBreakdownForm::ShowVariant(const TVariantProofs& proofs) {
  ProofBreakdownView->ShowBreakdown(proofs);
}

}  // namespace vek
