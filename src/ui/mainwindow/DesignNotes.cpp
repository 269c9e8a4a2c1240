#include "ui/mainwindow/DesignNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "language/Language.h"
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

// Copies source to path; an earlier file there is replaced only once the copy is whole.
bool CopyTo(QFile& source, const QString& path) {
  if (!source.seek(0)) {
    return false;
  }
  QSaveFile target(path);
  if (!target.open(QIODevice::WriteOnly)) {
    return false;
  }
  QByteArray buffer;
  while (!(buffer = source.read(kDesignNotesCopyBuffer)).isEmpty()) {
    if (target.write(buffer) != buffer.size()) {
      target.cancelWriting();
      return false;
    }
  }
  return target.commit();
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
  for (const auto& [path, usable] : {std::pair{inCurrent, hasCurrent}, {inTemp, !temp.isEmpty()}}) {
    if (usable && CopyTo(source, path)) {
      OpenOnDesktop(QUrl::fromLocalFile(path));
      return path;
    }
  }
  MessageService().ShowError(QString::fromStdString(Language().PrintL(
      "DesignNotesNotWritten", {QDir::toNativeSeparators(inCurrent).toStdString(),
                                QDir::toNativeSeparators(inTemp).toStdString()})));
  return QString();
}

}  // namespace vek
