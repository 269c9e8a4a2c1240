// vek-notes: renders the design notes of one language to a PDF at build time.
//   vek-notes <template.json> <notes.json> <output.pdf>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <exception>

#include "NotesDocument.h"
#include "core/OutputFile.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: vek-notes <template.json> <notes.json> <output.pdf>\n", stderr);
    return 2;
  }
  // The build runs without a display; the renderer needs fonts only.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  try {
    QFile data(QString::fromLocal8Bit(argv[2]));
    if (!data.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "vek-notes: %s: %s\n", argv[2], qPrintable(data.errorString()));
      return 1;
    }
    const QByteArray text = data.readAll();
    const vek::TNotesData notes = vek::ParseNotesData(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), argv[2]);
    const QByteArray pdf = vek::RenderNotes(notes, QString::fromLocal8Bit(argv[1]));
    // Written whole or not at all, so a failed run leaves no PDF for the build to take.
    const vek::TOutputResult written = vek::ReplaceOutputFile(
        argv[3], std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
        {argv[1], argv[2]});
    if (!written.Ok()) {
      std::fprintf(stderr, "vek-notes: %s: cannot be written (%s)\n", argv[3],
                   written.Fault == vek::TOutputFault::SYSTEM ? std::strerror(written.Errno)
                                                              : "no regular file or an input");
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vek-notes: %s\n", error.what());
    return 1;
  }
  return 0;
}
