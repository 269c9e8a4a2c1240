/*
 * Picks the report font family from the installed fonts, preferring Arial over Liberation Sans,
 * and confirms that Qt resolves it to that very font; otherwise it throws EReportError rather than
 * fall back.
 */
#include "report/ReportFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "report/ReportError.h"

namespace vek {

QString SelectReportFamily(const QStringList& installed) {
  for (const char* family : {"Arial", "Liberation Sans"}) {
    if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) {
      return QLatin1String(family);
    }
  }
  return {};
}

QString ReportFontFamily() {
  const QString family = SelectReportFamily(QFontDatabase::families());
  if (!family.isEmpty()) {
    QFont font(family);
    // With merging off, exactMatch tells whether this family itself is used.
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).exactMatch()) {
      return family;
    }
  }
  throw EReportError(
      "no report font: neither Arial nor Liberation Sans (package fonts-liberation) is "
      "installed, and another font would change the widths of the documents");
}

}  // namespace vek
