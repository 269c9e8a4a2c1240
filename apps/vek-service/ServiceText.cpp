/*
 * Produces escaped text for client replies and for log lines, and checks whether a request body is
 * JSON without building it. Both escapers write each offending byte through AppendEscaped.
 * PrintableText keeps valid UTF-8 sequences whole, while LogEscaped passes only printable ASCII.
 * JsonFault runs nlohmann's SAX parser with a handler that keeps only the first parse error.
 */
#include "ServiceText.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "core/Utf8.h"

namespace vek {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  // Five chars hold a backslash, x, two uppercase hex digits and the terminator; byte 0x09 becomes
  // \x09.
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  out += escaped;
}

// Records the first fault; everything else is accepted without being kept.
class TFaultOnly : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string Fault;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false stops the parse, so Fault holds the first error only.
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    Fault = error.what();
    return false;
  }
};

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text.substr(i));
    const auto byte = static_cast<unsigned char>(text[i]);
    // A length of 0 escapes just this one byte, and the scan resumes at the next byte. A one-byte
    // control character such as a tab becomes \x09.
    if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F))) {
      AppendEscaped(out, byte);
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string LogEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x7F up include every non-ASCII byte, so these are escaped one by one. The
    // backslash is escaped as \x5C, so every \x in the output marks an escape.
    if (byte < 0x20 || byte >= 0x7F || c == '\\') {
      AppendEscaped(out, byte);
    } else {
      out += c;
    }
  }
  return out;
}

std::string JsonFault(std::string_view body) {
  TFaultOnly reader;
  nlohmann::json::sax_parse(body, &reader);
  // An empty Fault means the whole body parsed; otherwise the parser's message gets a prefix.
  return reader.Fault.empty() ? std::string() : "malformed JSON: " + reader.Fault;
}

}  // namespace vek
