#include "ui/mainwindow/DesignNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/OutputFile.h"
#include "language/Language.h"
#include "language/OutputFaultText.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/MessageService.h"

// The notes, rendered at build time, are compiled into a static library, and a linker
// keeps them only when something refers to them.
static void InitNotesResources() {
  Q_INIT_RESOURCE(notes);
}

namespace vek {
namespace {

QString Text(std::string_view key) {
  return QString::fromStdString(Language().PrintL(key));
}

// The resource of the current language in dir, whatever the case of its name.
QString FindNotesResource(const QString& resourceDir) {
  const QString wanted = QStringLiteral("NOTES_%1.pdf").arg(Text("LShortCut"));
  const QDir dir(resourceDir);
  for (const QString& name : dir.entryList(QDir::Files)) {
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
      return dir.filePath(name);
    }
  }
  return QString();
}

// The whole resource; empty when it cannot be read.
QByteArray ReadAll(QFile& source) {
  QByteArray bytes;
  QByteArray buffer;
  while (!(buffer = source.read(kDesignNotesCopyBuffer)).isEmpty()) {
    bytes += buffer;
  }
  return bytes;
}

// Writes the notes to path; an earlier file there is replaced only once the copy is whole,
// never written through a link. The reason when it fails, else empty.
QString WriteNotes(const QByteArray& notes, const QString& path) {
  const TOutputResult written = ReplaceOutputFile(
      QFile::encodeName(path).toStdString(), std::string_view(notes.constData(), notes.size()));
  return written.Ok() ? QString() : QString::fromStdString(OutputFaultText(written));
}

}  // namespace

QString ShowDesignNotes(const QString& resourceDir) {
  static const bool resources = (InitNotesResources(), true);
  (void)resources;
  const QString resource = FindNotesResource(resourceDir);
  QFile source(resource);
  if (resource.isEmpty() || !source.open(QIODevice::ReadOnly)) {
    MessageService().ShowError(Text("DesignNotesMissing"));
    return QString();
  }
  const QString fileName = Text("DesignNotesFileName");
  // A current directory that no longer exists must not turn into the file system's root.
  const QString current = QDir::currentPath();
  const bool hasCurrent = !current.isEmpty() && QFileInfo(current).isDir();
  const QString inCurrent = hasCurrent ? QDir(current).absoluteFilePath(fileName) : fileName;
  // Empty when the temporary folder does not exist.
  const QString temp = QDir::tempPath();
  const QString inTemp = temp.isEmpty() ? fileName : QDir(temp).absoluteFilePath(fileName);
  const QByteArray notes = ReadAll(source);
  if (notes.isEmpty()) {
    MessageService().ShowError(Text("DesignNotesMissing"));
    return QString();
  }
  QString reasons[2];
  int attempt = 0;
  for (const auto& [path, usable] : {std::pair{inCurrent, hasCurrent}, {inTemp, !temp.isEmpty()}}) {
    QString& reason = reasons[attempt++];
    reason = usable ? WriteNotes(notes, path) : Text("OutputNoFolder");
    if (reason.isEmpty()) {
      OpenOnDesktop(QUrl::fromLocalFile(path));
      return path;
    }
  }
  MessageService().ShowError(QString::fromStdString(Language().PrintL(
      "DesignNotesNotWritten",
      {QDir::toNativeSeparators(inCurrent).toStdString(), reasons[0].toStdString(),
       QDir::toNativeSeparators(inTemp).toStdString(), reasons[1].toStdString()})));
  return QString();
}

}  // namespace vek
