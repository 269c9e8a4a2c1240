/*
 * Maps tab names to SVG resource paths by linear search and shows such a drawing in a label
 * through a QSvgRenderer the label owns. The size hints come from the drawing's default size, and
 * painting falls back to the plain label when the file did not load.
 */
#include "ui/controls/ViewPictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {

QString ViewPicturePath(std::string_view tabName) {
  InitUiResources();
  for (const TViewPictureEntry& entry : kViewPictures) {
    if (entry.TabName == tabName) {
      return QString::fromLatin1(entry.Path);
    }
  }
  return {};
}

TViewPicture::TViewPicture(const QString& path, QWidget* parent)
    : QLabel(parent), FRenderer(new QSvgRenderer(this)) {
  InitUiResources();
  FRenderer->load(path);
  FRenderer->setAspectRatioMode(Qt::KeepAspectRatio);
  setMinimumSize(minimumSizeHint());
}

bool TViewPicture::IsValid() const {
  return FRenderer->isValid();
}

QSize TViewPicture::sizeHint() const {
  return FRenderer->isValid() ? FRenderer->defaultSize() : QLabel::sizeHint();
}

QSize TViewPicture::minimumSizeHint() const {
  // A third of the default size, so a 300 by 240 drawing may shrink to 100 by 80.
  return FRenderer->isValid() ? FRenderer->defaultSize() / 3 : QLabel::minimumSizeHint();
}

void TViewPicture::paintEvent(QPaintEvent* event) {
  if (!FRenderer->isValid()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSize fitted = FRenderer->defaultSize().scaled(contentsRect().size(), Qt::KeepAspectRatio);
  QRect target(QPoint(), fitted);
  // Scaling keeps the proportions, so the fitted rectangle is centred to split the spare room
  // evenly.
  target.moveCenter(contentsRect().center());
  FRenderer->render(&painter, target);
}

}  // namespace vek
