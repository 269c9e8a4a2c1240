// Damaged and hostile project files are refused with the load error, without crashing,
// hanging or allocating without bound.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ProjectTestSupport.h"
#include "project/ProjectFileErrors.h"
#include "project/TextEncoding.h"

namespace vek {
namespace {

using test::DefaultProjectText;
using test::Replaced;

// A damaged file and the reason of its refusal; a reason ending in "*" gives only how
// the reason starts.
struct TDamage {
  // Printed with every failure so a broken case can be found among all the others in the loop.
  const char* Name;
  // Raw file content, kept as std::string because several cases hold NUL bytes, byte-order marks
  // or invalid UTF-8 that a C string could not carry.
  std::string Bytes;
  // Compared with ELoadProjectError::Reason(), not with what(), which is the same load error text
  // for every case.
  std::string Reason;
};

// Gives depth opening brackets followed by as many closing ones, so the text is 2 * depth bytes;
// for example Nested(2) is "[[]]" and Nested(1000000) is a file of two million bytes.
std::string Nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// The default project has one component "P1"; its position mark follows the design case.
const std::string kP1 = "component 1 (\"P1\")";

// Most cases start from the default project text and swap one piece of it through Replaced, so
// each file differs from a readable one only where it is damaged. The expected reason then names
// the component, member and place of that one fault.
std::vector<TDamage> DamagedFiles() {
  const std::string good = DefaultProjectText();
  // Captures good by reference, which is fine because both live until this function returns.
  auto with = [&](const char* from, const std::string& to) { return Replaced(good, from, to); };
  // Turns the 0-based offset from find into a 1-based column, so a marker at offset 0 gives "1".
  // If the marker is absent, npos + 1 wraps to 0 and the result is "0".
  auto column = [&](const std::string& bytes, const std::string& marker) {
    return std::to_string(bytes.find(marker) + 1);
  };
  // The exact FLVek member of the default text, key included, so that a case can swap the whole
  // member.
  const std::string lvek = "\"FLVek\":[50,50,55,60,70,70,80,80]";
  // Begins at the opening bracket, so replacing it with "{}" leaves the "FSpecialAnchor": key in
  // place and only the value becomes an object.
  const std::string anchor34 =
      "[85,144,40,8,11,25,35,20,90,10,24,720,5.5,30,561,110,70,70,110,25,20,30,7,1.5,3,4,0.5,"
      "42,63,124,5,21,31,45]";
  // The length runs from the "FVek": key to the position of ",\"FPosition\"" plus one, so the cut
  // includes that comma. For example, with the key at offset 10 and the comma at 50, substr(10,
  // 41) covers offsets 10 to 50, and removing it leaves a component with no design case member.
  const std::string noVek = with(
      good.substr(good.find("\"FVek\":"), good.find(",\"FPosition\"") - good.find("\"FVek\":") + 1)
          .c_str(),
      "");
  // Half the file; the expected reason shows that the cut lands inside the design case of
  // component 1.
  const std::string truncated = good.substr(0, good.size() / 2);
  const size_t first = good.find("{\"type\":\"JSONVekComponent");
  // 15 is the length of "\"FQuantity\":1}}", so the substring ends with both closing braces and
  // holds exactly one complete component object.
  const std::string component = good.substr(first, good.find("\"FQuantity\":1}}") + 15 - first);
  // Only this copy is faulty: it carries the mark P2 and a text in Fh_br. Appending it after the
  // first component checks that components are counted from 1 and that the second one is named.
  const std::string second =
      Replaced(Replaced(component, "\"P1\"", "\"P2\""), "\"Fh_br\":1000", "\"Fh_br\":\"x\"");
  // Starts with an ESC clear-screen sequence and ends with a CR. The expected reason counts ESC,
  // '[', '2' and 'J' as 4 characters plus 76 x to reach the cut at 80, shows ESC as \x1b, and
  // never reaches the trailing CR.
  const std::string longName = "\x1b[2J" + std::string(200, 'x') + "\r";
  // The default file holds the one letter "z" here; "AB" is two characters.
  const std::string wrongLetters = with("\"FBuildingArea\":\"z\"", "\"FBuildingArea\":\"AB\"");
  // Columns in the expected reasons are 1-based byte positions in the file. "one brace missing"
  // has good.size() - 1 bytes, so its end of input is column good.size(). In "text after the
  // project" the extra x sits at good.size() + 1.
  return {
      {"empty file", "",
       "project: the text is no valid JSON (syntax error while parsing value - unexpected end of "
       "input; expected '[', '{', or a literal) at line 1, column 1, the end of the file"},
      {"no JSON", "VEK project",
       "project: the text is no valid JSON (syntax error while parsing value - invalid literal) at "
       "line 1, column 1, where the file reads \"VEK project\""},
      {"truncated text", truncated, "component 1, design case: the text is no valid JSON*"},
      {"one brace missing", good.substr(0, good.size() - 1),
       "project: the text is no valid JSON (syntax error while parsing object - unexpected end of "
       "input; expected '}') at line 1, column " +
           std::to_string(good.size()) + ", the end of the file"},
      {"an array at the top", "[" + good + "]",
       "project: the project object is expected, found an array"},
      {"text after the project", good + "x",
       "project: the text is no valid JSON (syntax error while parsing value - invalid literal; "
       "expected end of input) at line 1, column " +
           std::to_string(good.size() + 1) +
           ", where the file reads \"1}}],\"FProject\":\"\"}}x\""},
      {"unknown type", with("JSONVek.TJSONVek", "JSONVek.TJSONVekX"),
       kP1 + ", design case, member \"type\": the type \"JSONVek.TJSONVek\" is expected, found "
             "\"JSONVek.TJSONVekX\""},
      {"wrapper without id", with("\"id\":3,", ""),
       kP1 + ", design case: the member \"id\" is missing"},
      {"wrapper without fields", R"({"type":"JSONVekProject.TJSONVekProject","id":1})",
       "project: the member \"fields\" is missing"},
      {"wrapper with an unknown member", with("\"id\":2,", "\"id\":2,\"version\":2,"),
       kP1 + ": unknown member \"version\""},
      {"unknown member", with("\"Fh_br\":1000,", "\"Fh_br\":1000,\"FFoo\":1,"),
       kP1 + ", design case: unknown member \"FFoo\""},
      {"member given twice", with("\"Fh_br\":1000,", "\"Fh_br\":1000,\"Fh_br\":900,"),
       kP1 + ", member \"Fh_br\": the member is given twice"},
      {"number where a text belongs", with("\"FCompany\":\"\"", "\"FCompany\":5"),
       "member \"FCompany\": a text is expected, found 5"},
      {"text where a number belongs", with("\"Fh_br\":1000", "\"Fh_br\":\"1000\""),
       kP1 + ", member \"Fh_br\": a number is expected, found text \"1000\""},
      {"number where a boolean belongs", with("\"FDetached\":true", "\"FDetached\":1"),
       kP1 + ", member \"FDetached\": true or false is expected, found 1"},
      {"null for a real", with("\"Fh_br\":1000", "\"Fh_br\":null"),
       kP1 + ", member \"Fh_br\": a number is expected, found null"},
      {"object for a real", with("\"Fh_br\":1000", "\"Fh_br\":{}"),
       kP1 + ", member \"Fh_br\": a number is expected, found an object"},
      {"FLVek with 3 entries", with(lvek.c_str(), "\"FLVek\":[50,50,55]"),
       kP1 + ", member \"FLVek\": an array of 8 numbers is expected, found 3 entries"},
      {"FLVek with 9 entries", with(lvek.c_str(), "\"FLVek\":[50,50,55,60,70,70,80,80,90]"),
       kP1 + ", member \"FLVek\": an array of 8 numbers is expected, found more entries"},
      {"FLVek holding a text", with(lvek.c_str(), "\"FLVek\":[50,50,55,60,\"70\",70,80,80]"),
       kP1 + ", member \"FLVek\": a number is expected, found text \"70\""},
      {"FSpecialAnchor as an object", with(anchor34.c_str(), "{}"),
       kP1 + ", member \"FSpecialAnchor\": an array of 34 numbers is expected, found an object"},
      {"huge real", with("\"Fh_br\":1000", "\"Fh_br\":1e999"),
       "component 1, member \"Fh_br\": the text is no valid JSON (number overflow) at line 1, "
       "column " +
           column(with("\"Fh_br\":1000", "\"Fh_br\":1e999"), "9,") + "*"},
      {"huge quantity", with("\"FQuantity\":1", "\"FQuantity\":99999999999"),
       kP1 + ", member \"FQuantity\": a whole number from -2147483648 to 2147483647 is expected, "
             "found 99999999999"},
      {"fraction for a whole number", with("\"FModel\":1,", "\"FModel\":1.5,"),
       kP1 + ", member \"FModel\": a whole number from -2147483648 to 2147483647 is expected, "
             "found 1.5"},
      {"concrete strength beyond a byte", with("\"Ff_ck\":30", "\"Ff_ck\":300"),
       kP1 + ", member \"Ff_ck\": a concrete strength is expected, found 300"},
      {"ordinal out of range", with("\"FModelLengthMethod\":0", "\"FModelLengthMethod\":3"),
       kP1 + ", member \"FModelLengthMethod\": a whole number from 0 to 2 is expected, found 3"},
      {"unknown state", with("\"FState\":\"DEFAULT\"", "\"FState\":\"RUNNING\""),
       kP1 + ", member \"FState\": DEFAULT, CALCULATED or ASSIGNED is expected, found text "
             "\"RUNNING\""},
      {"two characters for one", wrongLetters,
       kP1 + ", member \"FBuildingArea\": a text of one character is expected, found text "
             "\"AB\""},
      {"only blanks", "  \r\n",
       "project: the text is no valid JSON (syntax error while parsing value - unexpected end of "
       "input; expected '[', '{', or a literal) at line 2, column 1, the end of the file"},
      {"two projects", good + good,
       "project: the text is no valid JSON (syntax error while parsing value - unexpected '{'; "
       "expected end of input) at line 1, column " +
           std::to_string(good.size() + 1) + "*"},
      {"type of another class",
       with("\"type\":\"JSONVek.TJSONVek\"", "\"type\":\"JSONVekComponent.TJSONVekComponent\""),
       kP1 + ", design case, member \"type\": the type \"JSONVek.TJSONVek\" is expected, found "
             "\"JSONVekComponent.TJSONVekComponent\""},
      {"wrapper without type", with("\"type\":\"JSONVek.TJSONVek\",", ""),
       kP1 + ", design case: the member \"type\" is missing"},
      {"array for a text", with("\"FCompany\":\"\"", "\"FCompany\":[]"),
       "member \"FCompany\": a text is expected, found an array"},
      {"FSpecialAnchor with 40 entries",
       with(anchor34.c_str(), anchor34.substr(0, anchor34.size() - 1) + ",1,2,3,4,5,6]"),
       kP1 + ", member \"FSpecialAnchor\": an array of 34 numbers is expected, found more "
             "entries"},
      {"whole number beyond every integer",
       with("\"FModel\":1,", "\"FModel\":184467440737095516150,"),
       kP1 + ", member \"FModel\": a whole number from -2147483648 to 2147483647 is expected, "
             "found 184467440737095516150"},
      {"huge id", with("\"id\":3,", "\"id\":1e400,"),
       "component 1, design case, member \"id\": the text is no valid JSON (number overflow)*"},
      {"negative ordinal", with("\"FRegion\":0", "\"FRegion\":-1"),
       kP1 + ", member \"FRegion\": a whole number from 0 to 5 is expected, found -1"},
      {"NaN literal", with("\"Fh_br\":1000", "\"Fh_br\":NaN"),
       "component 1, member \"Fh_br\": the text is no valid JSON (syntax error while parsing value "
       "- "
       "invalid literal)*"},
      {"Infinity literal", with("\"Fh_br\":1000", "\"Fh_br\":Infinity"),
       "component 1, member \"Fh_br\": the text is no valid JSON (syntax error while parsing value "
       "- "
       "invalid literal)*"},
      {"half a surrogate pair", with("\"FCompany\":\"\"", "\"FCompany\":\"\\ud800\""),
       "member \"FCompany\": the text is no valid JSON*"},
      {"byte-order mark and garbage", "\xEF\xBB\xBF\x01\x02garbage",
       "project: the text is no valid JSON*"},
      {"UTF-16 mark and half a surrogate pair", std::string("\xFE\xFF\xD8\x00\x00\x41", 6),
       "the text is no valid UTF-16BE"},
      {"a fault in the second component", with(component.c_str(), component + "," + second),
       "component 2 (\"P2\"), member \"Fh_br\": a number is expected, found text \"x\""},
      {"component without design case", noVek,
       kP1 + ", member \"FVek\": the design case is missing"},
      {"design case null",
       with("\"FVek\":{\"type\":\"JSONVek.TJSONVek\",\"id\":3,",
            "\"FVek\":null,\"x\":{\"type\":\"JSONVek.TJSONVek\",\"id\":3,"),
       kP1 + ", member \"FVek\": a design case object is expected, found null"},
      {"a long member name with terminal controls",
       with("\"Fh_br\":1000,", "\"Fh_br\":1000,\"" + longName + "\":1,"),
       kP1 + ", design case: unknown member \"\\x1b[2J" + std::string(76, 'x') +
           "\" (cut after 80 characters)"},
      {"a position mark with terminal controls, after the fault",
       Replaced(with("\"Fh_br\":1000", "\"Fh_br\":true"), "\"FPosition\":\"P1\"",
                "\"FPosition\":\"P\\u001b[31m1\\r\""),
       "component 1 (\"P\\x1b[31m1\\r\"), member \"Fh_br\": a number is expected, found true"},
      {"deeply nested arrays in a member", with(lvek.c_str(), "\"FLVek\":" + Nested(100000)),
       kP1 + ", member \"FLVek\": a number is expected, found an array"},
      {"deeply nested arrays as the file", Nested(1000000),
       "project: the project object is expected, found an array"},
      {"deeply nested objects", std::string(200000, '{'),
       "project: the text is no valid JSON (syntax error while parsing object key - unexpected "
       "'{'; expected string literal) at line 1, column 2*"},
      {"invalid escape", with("\"FCompany\":\"\"", "\"FCompany\":\"\\x\""),
       "member \"FCompany\": the text is no valid JSON (syntax error while parsing value - invalid "
       "string: forbidden character after backslash) at line 1, column " +
           column(with("\"FCompany\":\"\"", "\"FCompany\":\"\\x\""), "x\"") + "*"},
      {"control byte outside a text", with("\"id\":1,", "\"id\":1,\x01"),
       "project: the text is no valid JSON (syntax error while parsing object key - invalid "
       "literal; expected string literal) at line 1, column 49, where the file reads "
       "\"NVekProject\",\"id\":1,\\x01\"fields\"*"},
      {"UTF-8 mark and invalid UTF-8",
       "\xEF\xBB\xBF" + with("\"FCompany\":\"\"", "\"FCompany\":\"\xC3\x28\""),
       "the text is no valid UTF-8"},
      {"UTF-16 mark and an odd byte count", std::string("\xFF\xFE{\0\"", 5),
       "the text is no valid UTF-16LE"},
      {"50 MB text",
       with("\"FCompany\":\"\"", "\"FCompany\":\"" + std::string(50u << 20, 'a') + "\""),
       "the text is too large for a project file"},
  };
}

// The reason of a refused file, or "accepted".
std::string ReasonOf(const std::string& bytes) {
  // Only ELoadProjectError is caught; any other exception leaves this helper and fails the calling
  // test.
  try {
    // The project that is read is discarded; only whether the call throws matters here.
    ReadProjectFileBytes(bytes);
  } catch (const ELoadProjectError& error) {
    return error.Reason();
  }
  return "accepted";
}

// Every damaged file must throw ELoadProjectError. Its what() must be the one fixed load error
// text, while Reason() must say what is wrong and where.
TEST(DamagedProjectFileTest, EveryDamagedFileIsRefusedSayingWhatAndWhere) {
  // Keeps the reasons in English for the comparisons below; the next test shows they are German
  // without this scope.
  const test::TEnglishScope english;
  for (const TDamage& damage : DamagedFiles()) {
    try {
      ReadProjectFileBytes(damage.Bytes);
      // Reached only when nothing was thrown. ADD_FAILURE does not stop the loop, so the remaining
      // cases still run.
      ADD_FAILURE() << damage.Name << ": accepted";
    } catch (const ELoadProjectError& error) {
      // The same text is expected for all damages, so a caller can show one message and keep the
      // reason as detail.
      EXPECT_EQ(std::string(error.what()), test::LoadErrorText()) << damage.Name;
      // A '*' marks the cases whose tail depends on the JSON library's message or on an excerpt of
      // the file.
      if (damage.Reason.ends_with('*')) {
        // substr drops the trailing '*' before the prefix comparison.
        EXPECT_TRUE(error.Reason().starts_with(damage.Reason.substr(0, damage.Reason.size() - 1)))
            << damage.Name << ": " << error.Reason();
      } else {
        EXPECT_EQ(error.Reason(), damage.Reason) << damage.Name;
      }
    }
  }
}

TEST(DamagedProjectFileTest, TheReasonIsInTheWindowsLanguage) {
  const std::string good = DefaultProjectText();
  auto with = [&](const char* from, const std::string& to) { return Replaced(good, from, to); };
  // German counterpart of the component mark that prefixes most reasons.
  const std::string kP1 = "Bauteil 1 (\"P1\")";
  // Plain x without controls, so the cut reason shows exactly 80 of them.
  const std::string longName = std::string(200, 'x');
  const struct {
    const char* Name;
    std::string Bytes;
    std::string German;
  } cases[] = {
      {"null for a real", with("\"Fh_br\":1000", "\"Fh_br\":null"),
       kP1 + ", Feld \"Fh_br\": erwartet wird eine Zahl, gefunden null"},
      {"text where a number belongs", with("\"Fh_br\":1000", "\"Fh_br\":\"1000\""),
       kP1 + ", Feld \"Fh_br\": erwartet wird eine Zahl, gefunden Text \"1000\""},
      {"empty file", "",
       "Projekt: der Text ist kein gültiges JSON (syntax error while parsing value - unexpected "
       "end of input; expected '[', '{', or a literal) bei Zeile 1, Spalte 1, am Ende der Datei"},
      {"no JSON", "VEK project",
       "Projekt: der Text ist kein gültiges JSON (syntax error while parsing value - invalid "
       "literal) bei Zeile 1, Spalte 1, wo in der Datei \"VEK project\" steht"},
      {"wrapper without id", with("\"id\":3,", ""),
       kP1 + ", Bemessungsfall: das Feld \"id\" fehlt"},
      {"unknown member, cut", with("\"Fh_br\":1000,", "\"Fh_br\":1000,\"" + longName + "\":1,"),
       kP1 + ", Bemessungsfall: unbekanntes Feld \"" + std::string(80, 'x') +
           "\" (nach 80 Zeichen gekürzt)"},
      {"member given twice", with("\"Fh_br\":1000,", "\"Fh_br\":1000,\"Fh_br\":900,"),
       kP1 + ", Feld \"Fh_br\": das Feld steht zweimal da"},
      {"FLVek with 3 entries", with("\"FLVek\":[50,50,55,60,70,70,80,80]", "\"FLVek\":[50,50,55]"),
       kP1 + ", Feld \"FLVek\": erwartet wird ein Array aus 8 Zahlen, gefunden 3 Einträge"},
      {"negative ordinal", with("\"FRegion\":0", "\"FRegion\":-1"),
       kP1 + ", Feld \"FRegion\": erwartet wird eine ganze Zahl von 0 bis 5, gefunden -1"},
      {"concrete strength beyond a byte", with("\"Ff_ck\":30", "\"Ff_ck\":300"),
       kP1 + ", Feld \"Ff_ck\": erwartet wird eine Betonfestigkeit, gefunden 300"},
      {"UTF-8 mark and invalid UTF-8",
       "\xEF\xBB\xBF" + with("\"FCompany\":\"\"", "\"FCompany\":\"\xC3\x28\""),
       "der Text ist kein gültiges UTF-8"},
  };
  // If the language is not German, every comparison below would fail for that reason alone, so the
  // test stops here.
  ASSERT_EQ(Language().PrintL("LShortCut"), "DE");
  for (const auto& c : cases) {
    // An accepted file yields "accepted", which matches no German reason and so fails here.
    EXPECT_EQ(ReasonOf(c.Bytes), c.German) << c.Name;
  }
  // No English piece in any reason but the JSON library's own syntax errors.
  for (const TDamage& damage : DamagedFiles()) {
    const std::string reason = ReasonOf(damage.Bytes);
    // The fragments are chosen so that the English messages of the JSON library, such as "syntax
    // error while parsing value", contain none of them. That is also why "member " keeps its
    // trailing blank.
    for (const char* english :
         {"component", "member ", "design case", " is expected", "found ", "is no valid", "line ",
          "column", "the file", "cut after", "entries", "is missing", "too large"}) {
      EXPECT_EQ(reason.find(english), std::string::npos)
          << damage.Name << ": \"" << english << "\" in " << reason;
    }
  }
}

// UTF-16LE of a text of Latin-1 characters, behind its byte-order mark.
std::string Utf16Le(std::string_view utf8) {
  // FF FE is the little-endian byte-order mark, placed first so the reader picks UTF-16LE.
  std::string bytes = "\xFF\xFE";
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned code = static_cast<unsigned char>(utf8[i]);
    // A lead byte of 0xC0 or more starts a two-byte sequence whose 5 and 6 payload bits are
    // joined. For example, ü is C3 BC, giving (0x03 << 6) | 0x3C = 0xFC; the loop index skips the
    // continuation byte.
    if (code >= 0xC0) {
      code = ((code & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    }
    // A Latin-1 code fits one byte, so it is the low byte and the high byte is zero. The raw
    // control 0x01 becomes 01 00.
    bytes += static_cast<char>(code);
    bytes += '\0';
  }
  return bytes;
}

// For each encoding, the reported column must be the byte offset of '#' in that very file plus
// one, not a count of characters or of bytes after decoding.
TEST(DamagedProjectFileTest, ColumnsOfASyntaxErrorCountBytesOfTheFile) {
  const test::TEnglishScope english;
  // An umlaut (two bytes in UTF-8, one in Windows-1252) and a raw control (one byte in the
  // file, six once escaped for parsing) stand before the fault.
  std::string text =
      Replaced(DefaultProjectText(), "\"FCompany\":\"\"", "\"FCompany\":\"M\u00fcller\x01 GmbH\"");
  // The '#' after the number is the one syntax fault in the text.
  text = Replaced(text, "\"Fh_br\":1000", "\"Fh_br\":1000#");
  const struct {
    const char* Encoding;
    std::string Bytes;
    // 0-based byte offset of '#' in the encoded file. UTF-8 adds 3 for its mark; in UTF-16 the
    // search is for "#\0", since every character takes two bytes and the column counts both.
    size_t FaultAt;
  } files[] = {
      {"Windows-1252", EncodeProjectFileText(text), EncodeProjectFileText(text).find('#')},
      {"UTF-8", "\xEF\xBB\xBF" + text, 3 + text.find('#')},
      {"UTF-16", Utf16Le(text), Utf16Le(text).find(std::string("#\0", 2))},
  };
  for (const auto& file : files) {
    try {
      ReadProjectFileBytes(file.Bytes);
      ADD_FAILURE() << file.Encoding << ": accepted";
    } catch (const ELoadProjectError& error) {
      // The column is FaultAt + 1, and an excerpt of the file must follow it.
      EXPECT_NE(error.Reason().find("at line 1, column " + std::to_string(file.FaultAt + 1) +
                                    ", where the file reads \""),
                std::string::npos)
          << file.Encoding << ": " << error.Reason();
      // The excerpt is shown decoded, so ":1000#," appears whatever the file's encoding.
      EXPECT_NE(error.Reason().find(":1000#,"), std::string::npos) << error.Reason();
    }
  }
}

// None of these paths is a readable regular file holding a project: one is missing, one is a
// directory, /dev/null is empty, /dev/zero yields bytes without end, and one is a FIFO. Each must
// end with the load error; for /dev/zero this means the read cannot run to an end of file.
TEST(DamagedProjectFileTest, FilesThatCannotBeReadAreRefusedWithTheLoadError) {
  test::TTempFolder folder;
  // The FIFO is created so that the path exists but is not a regular file; mode 0600 gives only
  // the owner access.
  ASSERT_EQ(::mkfifo((folder / "pipe.vek").c_str(), 0600), 0);
  const std::filesystem::path paths[] = {folder / "missing.vek", folder.Path(), "/dev/null",
                                         "/dev/zero", folder / "pipe.vek"};
  for (const auto& path : paths) {
    EXPECT_THROW(LoadProjectFromFile(path), ELoadProjectError) << path;
  }
}

}  // namespace
}  // namespace vek
