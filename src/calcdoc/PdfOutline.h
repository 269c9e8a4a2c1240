#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Bookmarks (the document outline) added to a finished PDF. Qt's PDF writer writes none, so
// they go in as an incremental update: the outline's objects, the catalog again with the
// outline, a cross-reference section for them and a trailer pointing back to the file's own.
namespace vek {

struct TPdfOutlineEntry {
  QString Title;
  int Page = 0;  // counted from 0
};

// The PDF with a flat outline of the entries, in their order. Reads the classic
// cross-reference table and the flat page tree that Qt's PDF writer writes; throws
// EReportError for a file it cannot read so, or a page beyond the last.
QByteArray AddPdfOutline(const QByteArray& pdf, const std::vector<TPdfOutlineEntry>& entries);

}  // namespace vek
