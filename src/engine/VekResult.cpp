// Variant keys, the texts of a result and the empty result.
#include "engine/VekResult.h"

#include <mutex>
#include <set>
#include <vector>

#include "core/NumberFormat.h"
#include "core/RegionalSettings.h"
#include "engine/Vek.h"
#include "language/Language.h"

namespace vek {

namespace {

// Fields split only at this exact dash with a blank on each side. A plain hyphen, such as the
// minus of a number, never splits.
constexpr std::string_view kKeyDash = " \u2013 ";  // en dash with a blank on each side
// Fields of a key: "VEK", version, size, length, gap.
constexpr std::size_t kKeyFieldCount = 5;
// Zero-based: fields 3 and 4 are length and gap; 0 to 2 are "VEK", version and size.
constexpr std::size_t kFirstNumberField = 3;

// Splits at each separator. Text without one gives one field, an empty text gives one empty field,
// and a trailing separator gives an empty last field.
std::vector<std::string_view> KeyFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t dash = text.find(kKeyDash, start);
    // With no further dash the length npos takes the rest of the text.
    fields.push_back(text.substr(start, dash == std::string_view::npos ? dash : dash - start));
    if (dash == std::string_view::npos) {
      return fields;
    }
    start = dash + kKeyDash.size();
  }
}

// The inverse of KeyFields: joins with the dash between fields; an empty list gives an empty text.
std::string JoinKeyFields(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    text += (i == 0 ? std::string() : std::string(kKeyDash)) + fields[i];
  }
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "-12,5" or "12٫5" as "-12.5"; a field of another shape stays as it is.
std::string PointedNumber(std::string_view field) {
  const std::size_t start = field.starts_with('-') ? 1 : 0;
  std::size_t wholeEnd = start;
  while (wholeEnd < field.size() && IsDigit(field[wholeEnd])) {
    ++wholeEnd;
  }
  std::size_t fractionStart = wholeEnd;
  while (fractionStart < field.size() && !IsDigit(field[fractionStart])) {
    ++fractionStart;
  }
  std::size_t fractionEnd = fractionStart;
  while (fractionEnd < field.size() && IsDigit(field[fractionEnd])) {
    ++fractionEnd;
  }
  // The field stays unchanged if it has no whole digits, no separator, no fraction digits, or text
  // after the fraction. "450" stays "450".
  if (wholeEnd == start || fractionStart == wholeEnd || fractionEnd == fractionStart ||
      fractionEnd != field.size()) {
    return std::string(field);
  }
  return std::string(field.substr(0, wholeEnd)) + "." + std::string(field.substr(fractionStart));
}

// The key with each of its two number fields passed through convert; a text that is no
// key comes back unchanged.
template <class TConvert>
std::string WithNumberFields(std::string_view text, TConvert convert) {
  const std::vector<std::string_view> parts = KeyFields(text);
  // Only a text with exactly five fields is treated as a key.
  if (parts.size() != kKeyFieldCount) {
    return std::string(text);
  }
  std::vector<std::string> fields(parts.begin(), parts.end());
  for (std::size_t i = kFirstNumberField; i < kKeyFieldCount; ++i) {
    fields[i] = convert(parts[i]);
  }
  return JoinKeyFields(fields);
}

}  // namespace

std::string FormatVariantDescription(TVEKAnchorVersion version, bool adjustable,
                                     const std::string& modelAlias, double length, double gap) {
  // A version other than NORMAL and ATTIKA adds no letter. The version field then holds just "J",
  // or nothing when not adjustable.
  std::string text = "VEK" + std::string(kKeyDash);
  if (version == TVEKAnchorVersion::NORMAL) {
    text += "N";
  } else if (version == TVEKAnchorVersion::ATTIKA) {
    text += "A";
  }
  if (adjustable) {
    text += "J";
  }
  text += std::string(kKeyDash) + modelAlias;
  text += std::string(kKeyDash) + FormatGeneral(length);
  text += std::string(kKeyDash) + FormatGeneral(gap);
  return text;
}

std::string ShownVariantKey(std::string_view key, std::string_view decimalSeparator) {
  // Every '.' in length and gap becomes the separator; fields 0 to 2 are never touched.
  return WithNumberFields(key, [&](std::string_view field) {
    std::string shown;
    for (const char c : field) {
      shown += c == '.' ? std::string(decimalSeparator) : std::string(1, c);
    }
    return shown;
  });
}

std::string ShownVariantKey(std::string_view key) {
  // Reads the regional settings on each call, so a changed separator shows at once.
  return ShownVariantKey(key, RegionalSettings().DecimalSeparator);
}

std::string VariantKeyOf(std::string_view text) {
  // Reverses ShownVariantKey: "VEK – NJ – 3 – 450 – 20,5" gives "… – 450 – 20.5", since "450" has
  // no separator and stays.
  return WithNumberFields(text, PointedNumber);
}

std::string GeoWarningText(const TGeoWarnings& warnings) {
  std::string text;
  // Texts come from the language active at this call, each preceded by one blank; no warnings give
  // an empty text.
  for (std::size_t i = 0; i < warnings.Count(); ++i) {
    text += ' ';
    text += Language().PrintL(warnings.Key(i));
  }
  return text;
}

namespace {

// The keys of decisive proofs, each kept once for the whole program. A node-based set,
// so that a key never moves once it is in.
std::string_view SharedProofKey(std::string_view key) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> keys;
  // The lock guards the shared set, because variants may be compacted from several threads.
  const std::lock_guard lock(mutex);
  auto found = keys.find(key);
  if (found == keys.end()) {
    // std::set never moves its nodes and nothing is ever erased, so the returned view stays valid.
    // std::less<> lets find take the view without building a string.
    found = keys.emplace(key).first;
  }
  return *found;
}

}  // namespace

TVEKVariant CompactVariant(const TVEKResult& result, const TVEKVariantStep& step) {
  TVEKVariant variant;
  variant.Model = result.Model;
  variant.Length = result.Length;
  variant.MaxWorkload = result.MaxWorkload;
  // Interning keeps one copy of each proof key, since a std::string_view member would otherwise
  // dangle once the full result is gone.
  variant.DecisiveProof = SharedProofKey(result.DecisiveProof);
  variant.GeoWarning = result.GeoWarning;
  variant.IsWarning = result.IsWarning;
  variant.IsAllProof = result.IsAllProof;
  variant.A_zd_max = result.A_zd_max;
  variant.B_zd_max = result.B_zd_max;
  variant.B_xd_max = result.B_xd_max;
  // The step comes from the caller, not from the result, so the full record can be calculated
  // again later.
  variant.Step = step;
  return variant;
}

TVEKResult TVek::EmptyVEKResult() {
  return TVEKResult{};
}

bool TVek::IsVEKResultEmpty(const TVEKResult& result) {
  // Only Model decides: a record with Model -1 is empty whatever else it holds.
  return result.Model == -1;
}

bool TVek::IsVekModelResultDBEmpty(const TVEKResultTable* table) {
  // GetVEKModelResultDB answers nullptr in the DEFAULT state, so a null table counts as empty too.
  return table == nullptr || table->Empty();
}

}  // namespace vek
