#include "core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vek {
namespace {

// The temporary file beside the target: ".<name>" + kTemporaryMarker + six characters.
constexpr std::string_view kTemporaryMarker = ".writing-";

TOutputResult SystemFault(int error) {
  return {TOutputFault::SYSTEM, error};
}

TOutputFault KindFault(mode_t mode) {
  if (S_ISREG(mode)) {
    return TOutputFault::NONE;
  }
  if (S_ISDIR(mode)) {
    return TOutputFault::IS_FOLDER;
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return TOutputFault::IS_DEVICE;
  }
  if (S_ISFIFO(mode)) {
    return TOutputFault::IS_FIFO;
  }
  return TOutputFault::NOT_REGULAR;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes bytes to fd and makes them durable; 0 or the errno of the failure.
int WriteDurably(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

TOutputResult ReplaceOutputFile(const std::filesystem::path& path, std::string_view bytes,
                                const std::vector<std::filesystem::path>& inputs) {
  if (path.empty() || !path.has_filename()) {
    return {TOutputFault::IS_FOLDER, 0};
  }
  // What the path leads to, through a link; a link itself is never written through.
  struct stat named {};
  const bool linkOrFile = ::lstat(path.c_str(), &named) == 0;
  if (!linkOrFile && errno != ENOENT) {
    return SystemFault(errno);
  }
  struct stat reached {};
  if (linkOrFile && ::stat(path.c_str(), &reached) == 0) {
    for (const std::filesystem::path& input : inputs) {
      struct stat read {};
      if (::stat(input.c_str(), &read) == 0 && SameFile(read, reached)) {
        return {TOutputFault::IS_INPUT, 0};
      }
    }
    if (const TOutputFault fault = KindFault(reached.st_mode); fault != TOutputFault::NONE) {
      return {fault, 0};
    }
  }

  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  std::string temporary =
      (folder / ("." + path.filename().string() + std::string(kTemporaryMarker) + "XXXXXX"))
          .string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return SystemFault(errno);
  }
  // A replaced file keeps its permissions; a new one (or one replacing a link) gets those
  // of a new file.
  mode_t mode = 0;
  if (linkOrFile && S_ISREG(named.st_mode)) {
    mode = named.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  int error = WriteDurably(fd, bytes);
  if (::close(fd) != 0 && error == 0) {
    error = errno;
  }
  // rename replaces the directory entry itself, a link included, and never follows it.
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return SystemFault(error);
  }
  return {};
}

}  // namespace vek
