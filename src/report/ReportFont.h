#pragma once

#include <QString>
#include <QStringList>

// The report font: Arial, or a free font with Arial's widths. Another family would move
// every line break and column of the documents, so there is no quiet fallback.
namespace vek {

// The first of "Arial" and "Liberation Sans" among `installed`, or an empty text.
QString SelectReportFamily(const QStringList& installed);

// The family of the installed fonts, checked to resolve to exactly that family; throws
// EReportError when neither is installed.
QString ReportFontFamily();

}  // namespace vek
