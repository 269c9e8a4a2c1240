#include "ui/dialogs/DesktopService.h"

#include <QDesktopServices>

namespace vek {
namespace {

IDesktopService*& CurrentService() {
  static IDesktopService* service = nullptr;
  return service;
}

}  // namespace

bool TSystemDesktopService::OpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

bool TRecordingDesktopService::OpenUrl(const QUrl& url) {
  FUrls.push_back(url);
  return true;
}

IDesktopService& DesktopService() {
  static TSystemDesktopService system;
  IDesktopService* service = CurrentService();
  return service != nullptr ? *service : system;
}

IDesktopService* SetDesktopService(IDesktopService* service) {
  IDesktopService* previous = CurrentService();
  CurrentService() = service;
  return previous;
}

}  // namespace vek
