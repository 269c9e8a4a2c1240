#include "project/ProjectFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "engine/VekInputRules.h"
#include "project/JSONVekProject.h"
#include "project/ProjectFileErrors.h"
#include "project/ProjectJsonReader.h"
#include "project/ProjectJsonWriter.h"
#include "project/TextEncoding.h"

namespace vek {

namespace {

// The system's failure in the user's language where it is a common one; any other in the
// system's own words.
std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return ReasonText("ReasonNoSuchFile");
    case EACCES:
    case EPERM:
      return ReasonText("ReasonAccessDenied");
    case ENOSPC:
      return ReasonText("ReasonDiskFull");
    default:
      return std::strerror(error);
  }
}

// What failed (a "Reason…" key whose last placeholder takes the system's failure), on
// which path.
std::string SystemError(std::string_view key, const std::filesystem::path& path = {}) {
  const std::string system = SystemErrorText(errno);
  return path.empty() ? ReasonText(key, {system}) : ReasonText(key, {path.string(), system});
}

// Closes a descriptor when it goes out of scope.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : FFd(fd) {}
  ~TFileDescriptor() {
    if (FFd >= 0) {
      ::close(FFd);
    }
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return FFd; }

 private:
  int FFd;
};

// At most kMaxProjectFileSize bytes of a regular file; reads in pieces, so that a
// growing file cannot make it allocate without bound. Opening does not wait for the
// writer of a pipe.
std::string ReadBoundedFile(const std::filesystem::path& fileName) {
  TFileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    throw ELoadProjectError(SystemError("ReasonCannotOpen", fileName));
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw ELoadProjectError(ReasonText("ReasonNoRegularFile", {fileName.string()}));
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw ELoadProjectError(SystemError("ReasonCannotRead", fileName));
    }
    if (count == 0) {
      return bytes;
    }
    if (bytes.size() + static_cast<size_t>(count) > kMaxProjectFileSize) {
      throw ELoadProjectError(ReasonText("ReasonFileTooLarge", {fileName.string()}));
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw ESaveProjectError(SystemError("ReasonCannotWrite"));
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
}

// A save writes ".<name>" + kTemporaryMarker + six letters or digits (mkstemp) and holds
// an exclusive lock on it until the file is renamed; only a killed save leaves one behind.
constexpr std::string_view kTemporaryMarker = ".saving-";
constexpr std::size_t kTemporaryRandomLength = 6;

bool IsTemporaryFileName(std::string_view name) {
  const std::size_t suffix = kTemporaryMarker.size() + kTemporaryRandomLength;
  // The dot, at least one character of the target's name, the suffix.
  if (name.size() < 2 + suffix || name.front() != '.') {
    return false;
  }
  if (name.substr(name.size() - suffix, kTemporaryMarker.size()) != kTemporaryMarker) {
    return false;
  }
  for (const char c : name.substr(name.size() - kTemporaryRandomLength)) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) {
      return false;
    }
  }
  return true;
}

// Removes the temporary file of a killed save: a regular file of our naming that nobody
// holds locked. Leaves everything else, and ignores what it cannot do.
void RemoveStaleTemporaryFile(int folder, const char* name) {
  TFileDescriptor file(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat status {};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return;
  }
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    return;  // a save in progress
  }
  // Still the same file under that name?
  struct stat named {};
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == status.st_dev &&
      named.st_ino == status.st_ino) {
    ::unlinkat(folder, name, 0);
  }
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  DIR* directory = ::opendir(folder.c_str());
  if (!directory) {
    return;
  }
  while (const dirent* entry = ::readdir(directory)) {
    if (IsTemporaryFileName(entry->d_name)) {
      RemoveStaleTemporaryFile(::dirfd(directory), entry->d_name);
    }
  }
  ::closedir(directory);
}

// The file that saving replaces: the target of a link rather than the link itself.
std::filesystem::path SaveTarget(const std::filesystem::path& fileName) {
  std::error_code error;
  if (std::filesystem::is_symlink(fileName, error)) {
    const std::filesystem::path target = std::filesystem::canonical(fileName, error);
    if (!error) {
      return target;
    }
  }
  return fileName;
}

}  // namespace

std::string WriteProjectFileBytes(const TVekProject& project) {
  const auto& components = project.GetVekComponentList();
  if (components.size() > kMaxStoredComponents) {
    throw ESaveProjectError(
        ReasonText("ReasonSaveTooManyComponents", {std::to_string(kMaxStoredComponents)}));
  }
  for (const auto& component : components) {
    if (!component->GetVek()) {
      throw ESaveProjectError(ReasonText("ReasonSaveNoDesignCase"));
    }
  }
  std::string bytes = EncodeProjectFileText(WriteProjectJson(TJSONVekProject(project)));
  if (bytes.size() > kMaxProjectFileSize) {
    throw ESaveProjectError(
        ReasonText("ReasonSaveTooLarge", {std::to_string(kMaxProjectFileSize)}));
  }
  return bytes;
}

std::unique_ptr<TVekProject> ReadProjectFileBytes(std::string_view bytes,
                                                  std::vector<TRenamedPosition>* renamed) {
  if (bytes.size() > kMaxProjectFileSize) {
    throw ELoadProjectError(ReasonText("ReasonTextTooLarge"));
  }
  try {
    return ReadProjectJson(DecodeProjectFileText(bytes), bytes).CreateVekProject(renamed);
  } catch (const ELoadProjectError&) {
    throw;
  } catch (const std::bad_alloc&) {
    // Not a damaged file; the caller says so.
    throw;
  } catch (const std::exception& error) {
    // The text converter could not be set up, for example.
    throw ELoadProjectError(error.what());
  }
}

std::unique_ptr<TVekProject> LoadProjectFromFile(const std::filesystem::path& fileName,
                                                 std::vector<TRenamedPosition>* renamed) {
  return ReadProjectFileBytes(ReadBoundedFile(fileName), renamed);
}

void SaveProjectToFile(const TVekProject& project, const std::filesystem::path& fileName) {
  std::string bytes;
  try {
    bytes = WriteProjectFileBytes(project);
  } catch (const ESaveProjectError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    // The text converter could not be set up, for example.
    throw ESaveProjectError(error.what());
  }
  const std::filesystem::path target = SaveTarget(fileName);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  RemoveStaleTemporaryFiles(folder);
  std::string temporary =
      (folder / ("." + target.filename().string() + std::string(kTemporaryMarker) + "XXXXXX"))
          .string();
  TFileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) {
    throw ESaveProjectError(SystemError("ReasonCannotCreate", folder));
  }
  try {
    // Tells a later save that this file is still being written.
    ::flock(file.Get(), LOCK_EX | LOCK_NB);
    // The new file gets the old one's permissions, or those of a new file.
    struct stat status {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &status) == 0) {
      mode = status.st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    ::fchmod(file.Get(), mode);
    WriteAll(file.Get(), bytes);
    if (::fsync(file.Get()) != 0) {
      throw ESaveProjectError(SystemError("ReasonCannotWrite"));
    }
    // Renamed while still locked, so that no other save takes it for a stale file; the
    // data is on the disk since fsync, closing cannot lose it any more.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
      throw ESaveProjectError(SystemError("ReasonCannotReplace", target));
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}

int FirstAdminOnlyComponent(const TVekProject& project) {
  const auto& components = project.GetVekComponentList();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (const TVek* vek = components[i]->GetVek(); vek != nullptr && NeedsAdminMode(*vek)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool IsAdminOnlyProject(const TVekProject& project) {
  return FirstAdminOnlyComponent(project) >= 0;
}

}  // namespace vek
