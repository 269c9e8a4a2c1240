/*
 * Adds a flat bookmark list to a finished PDF by appending an incremental update rather than
 * rewriting it. It reads the last trailer for the object count, the catalog and the offset of the
 * cross-reference table. Through that table it finds the catalog and the page tree, and takes the
 * page objects from the tree's /Kids in order. It then appends an outline root numbered /Size, one
 * item per entry after it, and the catalog again under its own number with /Outlines added. A
 * cross-reference section for just these objects and a trailer whose /Prev points back to the old
 * table follow.
 */
#include "calcdoc/PdfOutline.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>

#include "report/ReportError.h"

namespace vek {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw EReportError("PDF outline: " + what);
}

int IntAfter(const QByteArray& text, const QRegularExpression& pattern, const char* what) {
  const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
  if (!match.hasMatch()) {
    Fail(std::string("no ") + what);
  }
  return match.captured(1).toInt();
}

// The offsets of the objects by number, from the classic cross-reference table at `at`.
std::vector<qsizetype> ObjectOffsets(const QByteArray& pdf, qsizetype at) {
  // The offset comes from startxref; anything but the keyword there is refused.
  if (!pdf.mid(at, 4).startsWith("xref")) {
    Fail("no cross-reference table where the file says");
  }
  std::vector<qsizetype> offsets;
  // line becomes 0 when no newline follows, because indexOf gives -1; the line > 0 test then ends
  // the loop.
  qsizetype line = pdf.indexOf('\n', at) + 1;
  // Subsections "first count", each followed by count entries of 20 bytes.
  while (line > 0 && line < pdf.size() && !pdf.mid(line, 7).startsWith("trailer")) {
    const qsizetype end = pdf.indexOf('\n', line);
    const QList<QByteArray> head = pdf.mid(line, end - line).trimmed().split(' ');
    if (head.size() != 2 || end < 0) {
      Fail("a malformed cross-reference table");
    }
    const qsizetype first = head[0].toLongLong();
    const qsizetype count = head[1].toLongLong();
    // Every entry takes 20 bytes of the file, so no table lists more objects than that.
    if (first < 0 || count < 0 || first + count > pdf.size() / 20) {
      Fail("a malformed cross-reference table");
    }
    // The vector grows to cover each subsection, and numbers that no in-use entry lists stay -1.
    offsets.resize(static_cast<std::size_t>(std::max<qsizetype>(first + count, offsets.size())),
                   -1);
    for (qsizetype i = 0; i < count; ++i) {
      // Each entry is a ten-digit offset, a generation and n or f at byte 17, and only in-use (n)
      // entries record an offset: "0000001234 00000 n" gives object first+i the offset 1234.
      const QByteArray entry = pdf.mid(end + 1 + i * 20, 20);
      if (entry.size() < 18 || entry[17] != 'n') {
        continue;
      }
      offsets[static_cast<std::size_t>(first + i)] = entry.left(10).toLongLong();
    }
    line = end + 1 + count * 20;
  }
  return offsets;
}

// The text of object `number` between "obj" and "endobj".
QByteArray ObjectText(const QByteArray& pdf, const std::vector<qsizetype>& offsets, int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= offsets.size() ||
      offsets[static_cast<std::size_t>(number)] < 0) {
    Fail("object " + std::to_string(number) + " not in the cross-reference table");
  }
  const qsizetype at = offsets[static_cast<std::size_t>(number)];
  const qsizetype begin = pdf.indexOf("obj", at);
  const qsizetype end = pdf.indexOf("endobj", begin);
  // The text before obj must begin with the object's number, so an offset that points elsewhere
  // fails instead of returning another object.
  if (begin < 0 || end < 0 ||
      !pdf.mid(at, begin - at).startsWith(QByteArray::number(number) + ' ')) {
    Fail("object " + std::to_string(number) + " not where the table says");
  }
  return pdf.mid(begin + 3, end - begin - 3);
}

// A PDF text string that holds any character: UTF-16BE with its byte-order mark, in hex.
QByteArray PdfTextString(const QString& text) {
  // For "A" this gives <FEFF0041>; characters outside the basic plane go in as their two UTF-16
  // halves, since QString iterates over those.
  QByteArray bytes("\xFE\xFF", 2);
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() >> 8));
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
  }
  return '<' + bytes.toHex().toUpper() + '>';
}

}  // namespace

QByteArray AddPdfOutline(const QByteArray& pdf, const std::vector<TPdfOutlineEntry>& entries) {
  if (entries.empty()) {
    return pdf;
  }
  // The last trailer and startxref are those of the newest update, so the table read is the
  // current one.
  const qsizetype trailerAt = pdf.lastIndexOf("trailer");
  const qsizetype startXrefAt = pdf.lastIndexOf("startxref");
  if (trailerAt < 0 || startXrefAt < trailerAt) {
    Fail("no trailer with a cross-reference table");
  }
  const QByteArray trailer = pdf.mid(trailerAt, startXrefAt - trailerAt);
  const int size = IntAfter(trailer, QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")), "size");
  const int root =
      IntAfter(trailer, QRegularExpression(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R")), "catalog");
  const int previous =
      IntAfter(pdf.mid(startXrefAt), QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")),
               "cross-reference offset");
  // /Info and /ID are optional; when present they are carried into the new trailer.
  const QRegularExpressionMatch info =
      QRegularExpression(QStringLiteral("/Info\\s+(\\d+\\s+0\\s+R)"))
          .match(QString::fromLatin1(trailer));
  const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])"))
                                         .match(QString::fromLatin1(trailer));

  const std::vector<qsizetype> objects = ObjectOffsets(pdf, previous);
  const QByteArray catalog = ObjectText(pdf, objects, root);
  const qsizetype open = catalog.indexOf("<<");
  const qsizetype close = catalog.lastIndexOf(">>");
  if (open < 0 || close < open || catalog.contains("/Outlines")) {
    Fail("a catalog that cannot take an outline");
  }
  const int pagesRoot = IntAfter(
      catalog, QRegularExpression(QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R")), "page tree");
  const QByteArray pageTree = ObjectText(pdf, objects, pagesRoot);
  const qsizetype kidsAt = pageTree.indexOf("/Kids");
  const qsizetype kidsEnd = pageTree.indexOf(']', kidsAt);
  if (kidsAt < 0 || kidsEnd < 0) {
    Fail("a page tree without pages");
  }
  std::vector<int> pages;
  // Page object numbers in /Kids order, so entry.Page indexes the file's pages from 0.
  const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
  for (auto it = reference.globalMatch(QString::fromLatin1(pageTree.mid(kidsAt, kidsEnd - kidsAt)));
       it.hasNext();) {
    pages.push_back(it.next().captured(1).toInt());
  }
  const QRegularExpression pageTreeNode(QStringLiteral("/Type\\s*/Pages\\b"));
  // Only a flat tree is read, because a kid that is itself a /Pages node would make the /Kids
  // order differ from the page order.
  for (const int page : pages) {
    if (pageTreeNode.match(QString::fromLatin1(ObjectText(pdf, objects, page))).hasMatch()) {
      Fail("a nested page tree");
    }
  }

  QByteArray out = pdf;
  // The update must start on a line of its own after the old %%EOF.
  if (!out.endsWith('\n')) {
    out.append('\n');
  }
  // New objects take numbers from the old /Size on: with /Size 20 and three entries, the root is
  // 20 and the items are 21 to 23.
  const int outlineRoot = size;
  const int count = static_cast<int>(entries.size());
  std::vector<qsizetype> offsets;
  offsets.push_back(out.size());
  out.append(QByteArray::number(outlineRoot) + " 0 obj\n<<\n/Type /Outlines\n/First " +
             QByteArray::number(outlineRoot + 1) + " 0 R\n/Last " +
             QByteArray::number(outlineRoot + count) + " 0 R\n/Count " + QByteArray::number(count) +
             "\n>>\nendobj\n");
  for (int i = 0; i < count; ++i) {
    const TPdfOutlineEntry& entry = entries[static_cast<std::size_t>(i)];
    if (entry.Page < 0 || static_cast<std::size_t>(entry.Page) >= pages.size()) {
      Fail("a bookmark to page " + std::to_string(entry.Page + 1) + " of " +
           std::to_string(pages.size()));
    }
    const int number = outlineRoot + 1 + i;
    QByteArray item = QByteArray::number(number) + " 0 obj\n<<\n/Title " +
                      PdfTextString(entry.Title) + "\n/Parent " + QByteArray::number(outlineRoot) +
                      " 0 R\n";
    if (i > 0) {
      item += "/Prev " + QByteArray::number(number - 1) + " 0 R\n";
    }
    if (i + 1 < count) {
      item += "/Next " + QByteArray::number(number + 1) + " 0 R\n";
    }
    item += "/Dest [" + QByteArray::number(pages[static_cast<std::size_t>(entry.Page)]) +
            " 0 R /Fit]\n>>\nendobj\n";
    offsets.push_back(out.size());
    out.append(item);
  }
  const qsizetype catalogOffset = out.size();
  // The catalog's dictionary is copied up to its closing >> and closed again after /Outlines and
  // /PageMode /UseOutlines, so viewers show the bookmarks on opening.
  out.append(QByteArray::number(root) + " 0 obj\n" + catalog.mid(open, close - open) +
             "/Outlines " + QByteArray::number(outlineRoot) +
             " 0 R\n/PageMode /UseOutlines\n>>\nendobj\n");

  // An entry line is exactly 20 bytes: the ten-digit offset, a space, generation 00000, a space,
  // n, a space and a newline.
  const auto entryLine = [](qsizetype offset) {
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  };
  const qsizetype xref = out.size();
  // Three subsections: the free head entry for object 0, the catalog alone, then the outline root
  // with its items; in the example above these are "1 1" for a catalog numbered 1 and "20 4".
  out.append("xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(root) + " 1\n" +
             entryLine(catalogOffset) + QByteArray::number(outlineRoot) + ' ' +
             QByteArray::number(count + 1) + '\n');
  for (const qsizetype offset : offsets) {
    out.append(entryLine(offset));
  }
  // /Size is one past the highest number now used, 24 in the example, and /Prev links the old
  // table so readers still find every earlier object.
  out.append("trailer\n<<\n/Size " + QByteArray::number(outlineRoot + count + 1) + "\n/Root " +
             QByteArray::number(root) + " 0 R\n");
  if (info.hasMatch()) {
    out.append("/Info " + info.captured(1).toLatin1() + '\n');
  }
  if (id.hasMatch()) {
    out.append("/ID " + id.captured(1).toLatin1() + '\n');
  }
  out.append("/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" +
             QByteArray::number(xref) + "\n%%EOF\n");
  return out;
}

}  // namespace vek
