/*
 * Converts between the bytes of a project file and UTF-8 text using iconv. Reading chooses the
 * encoding by byte-order mark: UTF-8, UTF-16LE or UTF-16BE. Without a mark, the bytes are read as
 * Windows-1252, and its five undefined bytes become C1 controls. Writing first requires
 * well-formed UTF-8, then stores the text as Windows-1252 when every character fits, or else as
 * UTF-8 behind its mark. A failed conversion on loading throws ELoadProjectError, and a malformed
 * text on saving throws ESaveProjectError.
 */
#include "project/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

#include "project/ProjectFileErrors.h"

namespace vek {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// The five bytes that Windows-1252 leaves undefined. Windows reads them as the C1
// controls of the same number, and so does this reader.
bool IsUndefinedIn1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

class TIconv {
 public:
  TIconv(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
    // iconv_open reports failure as (iconv_t)-1.
    if (FHandle == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(ReasonText("ReasonNoConverter", {from, to}));
    }
  }
  ~TIconv() { iconv_close(FHandle); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // Converts as far as it can; answers the count of input bytes left and sets Error to
  // the errno of the stop (0 when all was converted).
  size_t Convert(std::string_view input, std::string& output, int& error) {
    // iconv takes a non-const pointer but does not write to the input.
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    error = 0;
    while (inLeft > 0) {
      char* out = buffer;
      size_t outLeft = sizeof buffer;
      // Each call fills at most the 4096-byte buffer. E2BIG only means the buffer is full, so the
      // loop appends the output and continues. Any other error stops with inLeft counting from the
      // byte that could not be converted.
      const size_t result = iconv(FHandle, &in, &inLeft, &out, &outLeft);
      output.append(buffer, static_cast<size_t>(out - buffer));
      if (result == static_cast<size_t>(-1) && errno != E2BIG) {
        error = errno;
        break;
      }
    }
    return inLeft;
  }

 private:
  iconv_t FHandle;
};

std::string ToUtf8(std::string_view bytes, const char* encoding) {
  TIconv converter("UTF-8", encoding);
  std::string text;
  text.reserve(bytes.size());
  int error = 0;
  converter.Convert(bytes, text, error);
  if (error != 0) {
    throw ELoadProjectError(ReasonText("ReasonNoValidEncoding", {encoding}));
  }
  return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  TIconv converter("UTF-8", "WINDOWS-1252");
  std::string text;
  // The extra eighth is room for bytes that grow to two or three bytes in UTF-8.
  text.reserve(bytes.size() + bytes.size() / 8);
  while (!bytes.empty()) {
    int error = 0;
    const size_t left = converter.Convert(bytes, text, error);
    // Drops the converted part, so bytes.front() is the byte iconv stopped on.
    bytes.remove_prefix(bytes.size() - left);
    if (error == 0) {
      break;
    }
    const auto byte = static_cast<unsigned char>(bytes.front());
    if (error != EILSEQ || !IsUndefinedIn1252(byte)) {
      throw ELoadProjectError(ReasonText("ReasonNoValidEncoding", {"Windows-1252"}));
    }
    // A C1 control in UTF-8 is 0xC2 followed by the byte itself; for example, 0x81 becomes C2 81.
    // Conversion then resumes after it.
    text += static_cast<char>(0xC2);
    text += static_cast<char>(byte);
    bytes.remove_prefix(1);
  }
  return text;
}

// Well-formed UTF-8 as reading accepts it: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = s[i];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // Second-byte ranges: E0 needs A0–BF (no overlong form), ED needs 80–9F (no surrogates), F0
      // needs 90–BF, and F4 needs 80–8F (nothing above U+10FFFF). C0, C1 and F5–FF never start a
      // character.
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
      return false;
    }
    // size - i < length catches a character cut off at the end of the text.
    if (size - i < length || s[i + 1] < low || s[i + 1] > high) {
      return false;
    }
    for (std::size_t k = 2; k < length; ++k) {
      if (s[i + k] < 0x80 || s[i + k] > 0xBF) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

std::optional<std::string> Utf8To1252(std::string_view utf8) {
  TIconv converter("WINDOWS-1252", "UTF-8");
  std::string bytes;
  bytes.reserve(utf8.size());
  int error = 0;
  converter.Convert(utf8, bytes, error);
  // Any stop here, such as a character with no Windows-1252 byte, sends the caller to the UTF-8
  // form.
  if (error != 0) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string DecodeProjectFileText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) {
    return ToUtf8(bytes.substr(kUtf8Bom.size()), "UTF-8");
  }
  if (bytes.starts_with(kUtf16LeBom)) {
    return ToUtf8(bytes.substr(kUtf16LeBom.size()), "UTF-16LE");
  }
  if (bytes.starts_with(kUtf16BeBom)) {
    return ToUtf8(bytes.substr(kUtf16BeBom.size()), "UTF-16BE");
  }
  // A file without a mark is read as Windows-1252, even when its bytes would also form valid
  // UTF-8.
  return Windows1252ToUtf8(bytes);
}

std::string EncodeProjectFileText(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) {
    // Behind the byte-order mark such bytes would make a file that cannot be opened.
    throw ESaveProjectError(ReasonText("ReasonSaveNoUtf8"));
  }
  // Windows-1252 is preferred whenever every character fits. Such a file has no mark, and that is
  // how DecodeProjectFileText reads it back.
  if (std::optional<std::string> bytes = Utf8To1252(utf8)) {
    return std::move(*bytes);
  }
  std::string bytes(kUtf8Bom);
  bytes += utf8;
  return bytes;
}

}  // namespace vek
