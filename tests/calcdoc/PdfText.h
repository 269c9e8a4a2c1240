#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace vek::test {

// The text of a PDF as pdftotext reads it, every run of blanks and line breaks made one
// blank.
inline std::string PdfText(const QByteArray& pdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("document.pdf");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  QProcess process;
  process.start(VEK_PDFTOTEXT, {path, "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput()).simplified().toStdString();
}

}  // namespace vek::test
