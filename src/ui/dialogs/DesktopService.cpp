/*
 * Routes each desktop hand-over through a replaceable service held in a function-local static
 * pointer, falling back to the system service when none is set. OpenOnDesktop asks the current
 * service and, when it fails, shows the file location for a local file or an error naming the
 * address otherwise.
 */
#include "ui/dialogs/DesktopService.h"

#include <QDesktopServices>

#include "language/Language.h"
#include "ui/dialogs/MessageService.h"

namespace vek {
namespace {

IDesktopService*& CurrentService() {
  // Null means the system service; the pointer does not own the service it refers to.
  static IDesktopService* service = nullptr;
  return service;
}

}  // namespace

bool TSystemDesktopService::OpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

bool TRecordingDesktopService::OpenUrl(const QUrl& url) {
  FUrls.push_back(url);
  return !FFails;
}

IDesktopService& DesktopService() {
  static TSystemDesktopService system;
  IDesktopService* service = CurrentService();
  return service != nullptr ? *service : system;
}

void OpenOnDesktop(const QUrl& url) {
  if (DesktopService().OpenUrl(url)) {
    return;
  }
  if (url.isLocalFile()) {
    MessageService().ShowFileLocation(QString::fromStdString(Language().PrintL("MsgFileNotOpened")),
                                      url.toLocalFile());
  } else {
    MessageService().ShowError(QString::fromStdString(Language().PrintL(
        "MsgAddressNotOpened", {url.toString(QUrl::FullyEncoded).toStdString()})));
  }
}

IDesktopService* SetDesktopService(IDesktopService* service) {
  IDesktopService* previous = CurrentService();
  CurrentService() = service;
  return previous;
}

}  // namespace vek
