#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace vek {

// Why an output file was not written.
enum class TOutputFault {
  NONE,
  IS_INPUT,     // the output would replace a file the command reads
  IS_FOLDER,    // the path names a folder
  IS_DEVICE,    // a character or block device
  IS_FIFO,      // a named pipe
  NOT_REGULAR,  // anything else that is no regular file, such as a socket
  SYSTEM,       // the operating system refused; Errno says why
};

struct TOutputResult {
  TOutputFault Fault = TOutputFault::NONE;
  int Errno = 0;  // with SYSTEM
  bool Ok() const { return Fault == TOutputFault::NONE; }
};

// Every file the programs write besides the project file goes through here (PDF outputs of
// vek-cli, the calculation document, the design notes). Replaces the file at path with
// bytes atomically: a reader sees the old file or the whole new one, and a failure (a full
// disk) leaves the old file as it was. The path itself is replaced: a symbolic link there is
// replaced by the new file and its target stays untouched, since anyone who may write into a
// shared folder could plant one. A path that is (or links to) a folder, a device, a FIFO or
// one of inputs (also under another name or through a link) is refused and not touched.
TOutputResult ReplaceOutputFile(const std::filesystem::path& path, std::string_view bytes,
                                const std::vector<std::filesystem::path>& inputs = {});

}  // namespace vek
