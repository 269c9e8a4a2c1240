/*
 * Provides the operator's pictures, legal texts and link addresses from resources built into the
 * program. Each public function registers those resources first, once per run. SVG pictures are
 * rendered at the fitted size, and other formats are scaled.
 */
#include "ui/mainwindow/OperatorMaterial.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered explicitly; outside the
// namespace, as the registration functions are global.
static void InitUiResourcesGlobal() {
  Q_INIT_RESOURCE(operator);
  Q_INIT_RESOURCE(views);
}

namespace vek {

void InitUiResources() {
  // The static initializer runs the registration on the first call only; later calls do nothing.
  static const bool done = [] {
    InitUiResourcesGlobal();
    return true;
  }();
  (void)done;
}

QPixmap OperatorPicture(const QString& path, QSize size) {
  InitUiResources();
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
      return {};
    }
    // The picture's own size is fitted into the requested one: a 200x100 picture asked for at
    // 100x100 is drawn at 100x50 on a transparent pixmap.
    const QSize fitted = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    QPixmap pixmap(fitted);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
  }
  QPixmap pixmap(path);
  if (pixmap.isNull()) {
    return {};
  }
  return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString OperatorDocument(const QString& name, bool german) {
  InitUiResources();
  // The name "licenses" with german false opens ":/operator/legal/licenses.en.txt"; a file that
  // does not open gives an empty string.
  QFile file(QStringLiteral(":/operator/legal/%1.%2.txt").arg(name, german ? "de" : "en"));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

const TOperatorLinks& OperatorLinks() {
  // Read once and kept for the whole run. A missing file, missing keys or text that does not parse
  // as a JSON object leave the fields empty.
  static const TOperatorLinks links = [] {
    InitUiResources();
    TOperatorLinks result;
    QFile file(QStringLiteral(":/operator/links.json"));
    if (file.open(QIODevice::ReadOnly)) {
      const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
      result.ImpressumURL = json.value("ImpressumURL").toString();
      result.LegalNoteURL = json.value("LegalNoteURL").toString();
      result.CoderURL = json.value("CoderURL").toString();
      result.CoderWebsite = json.value("CoderWebsite").toString();
      result.BimURL = json.value("BimURL").toString();
    }
    return result;
  }();
  return links;
}

}  // namespace vek
