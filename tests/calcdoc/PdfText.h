#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace vek::test {

// The text of the PDF file as pdftotext reads it, one page after another, each page ended
// by a form feed.
inline QString PdfFileText(const QString& path) {
  QProcess process;
  process.start(VEK_PDFTOTEXT, {path, "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as pdftotext reads it, every run of blanks and line breaks made one
// blank.
inline std::string PdfText(const QByteArray& pdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("document.pdf");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  return PdfFileText(path).simplified().toStdString();
}

// The text of every page of the PDF file, in order.
inline QStringList PdfFilePages(const QString& path) {
  QStringList pages = PdfFileText(path).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
    pages.removeLast();
  }
  return pages;
}

inline QStringList PdfPages(const QByteArray& pdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("document.pdf");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  return PdfFilePages(path);
}

}  // namespace vek::test
