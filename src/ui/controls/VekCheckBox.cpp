/*
 * Creates run-time check boxes and attaches an existing box to an owner with its text and
 * geometry.
 */
#include "ui/controls/VekCheckBox.h"

namespace vek {

TVekCheckBox::TVekCheckBox(QWidget* owner) : QCheckBox(owner) {}

TVekCheckBox::TVekCheckBox(QWidget* owner, bool isChecked) : QCheckBox(owner) {
  setChecked(isChecked);
}

void TVekCheckBox::SetCheckBoxData(QCheckBox* checkBox, QWidget* owner, const QString& text,
                                   int width, int height, QPoint position) {
  if (checkBox == nullptr) {
    return;
  }
  if (checkBox->parentWidget() != owner) {
    checkBox->setParent(owner);
  }
  checkBox->setText(text);
  checkBox->setGeometry(position.x(), position.y(), width, height);
  // A child added to an owner that is already visible stays hidden until it is shown; a hidden
  // owner shows the box along with itself.
  if (owner != nullptr && owner->isVisible()) {
    checkBox->show();
  }
}

}  // namespace vek
