#pragma once

#include <vector>

#include <QUrl>

namespace vek {

// Hands web addresses and files to the desktop (browser, PDF viewer). Every such hand-over
// goes through this, so that tests can see what would have been opened and launch nothing.
class IDesktopService {
 public:
  virtual ~IDesktopService() = default;
  // Whether the desktop took the address.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// Opens with the desktop's registered programs.
class TSystemDesktopService : public IDesktopService {
 public:
  bool OpenUrl(const QUrl& url) override;
};

// Records every address and opens nothing; answers as a desktop without a program for
// them would when told to fail.
class TRecordingDesktopService : public IDesktopService {
 public:
  bool OpenUrl(const QUrl& url) override;
  const std::vector<QUrl>& Urls() const { return FUrls; }
  void Clear() { FUrls.clear(); }
  void SetFails(bool fails) { FFails = fails; }

 private:
  std::vector<QUrl> FUrls;
  bool FFails = false;
};

// The program's desktop service; the system one unless another is set.
IDesktopService& DesktopService();
// Makes service the program's desktop service (null: the system one again) and returns
// the previous one. The caller keeps ownership.
IDesktopService* SetDesktopService(IDesktopService* service);

// Hands a file or a web address to the program's desktop service. When the desktop cannot
// open it, a box says where the file was written (its full path, which a button copies)
// or which address could not be opened, so that the user is never left with nothing.
void OpenOnDesktop(const QUrl& url);

// Sets a desktop service for the lifetime of a scope (tests).
class TScopedDesktopService {
 public:
  explicit TScopedDesktopService(IDesktopService& service)
      : FPrevious(SetDesktopService(&service)) {}
  ~TScopedDesktopService() { SetDesktopService(FPrevious); }
  TScopedDesktopService(const TScopedDesktopService&) = delete;
  TScopedDesktopService& operator=(const TScopedDesktopService&) = delete;

 private:
  IDesktopService* FPrevious;
};

}  // namespace vek
