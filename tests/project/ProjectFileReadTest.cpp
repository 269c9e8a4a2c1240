// Reading the project file: the null rule, truncation, setters, the special-anchor
// merge, duplicates, quantities, recalculation, the admin-only check, encodings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ProjectTestSupport.h"
#include "core/StandardFnc.h"
#include "engine/VekInputTable.h"

namespace vek {
namespace {

using test::DefaultProjectText;
using test::ReadText;
using test::Replaced;

// Returns the design case of the first component after recording a failure when the list does not
// hold exactly one.
const TVek& OnlyVek(const TVekProject& project) {
  EXPECT_EQ(project.GetVekComponentList().size(), 1u);
  return *project.GetVekComponentList().front()->GetVek();
}

// A null value is a value left unset, never the default: a panel height saved empty
// designed as 1000 mm would be a result nobody entered.
TEST(ProjectFileReadTest, AValueEqualToTheNullRealToSixDecimalsReadsUnset) {
  // Values that round to the null real at six decimals read as unset. For example,
  // -9548782.75148794 and -9548782.751488 both round to -9548782.751488, the same as the null real
  // itself. -9548782.7515 differs from that rounding and is kept.
  const struct {
    const char* Stored;
    double Expected;
  } cases[] = {
      {"-9548782.7514879", NAN},        {"-9548782.75148794", NAN}, {"-9548782.751488", NAN},
      {"-9548782.7515", -9548782.7515}, {"1234.5", 1234.5},
  };
  for (const auto& c : cases) {
    const auto project = ReadText(Replaced(DefaultProjectText(), "\"Fh_br\":1000,",
                                           "\"Fh_br\":" + std::string(c.Stored) + ","));
    const double height = OnlyVek(*project).GetH_br();
    // NaN never equals itself, so unset is checked with isnan rather than ==.
    EXPECT_TRUE(std::isnan(c.Expected) ? std::isnan(height) : height == c.Expected) << c.Stored;
  }
}

TEST(ProjectFileReadTest, EveryRealStoredAsTheNullValueReadsUnsetAndIsWrittenBackSo) {
  const std::string null = "-9548782.7514879";
  std::string text = DefaultProjectText();
  for (const char* member : {"\"Ff_ck\":30", "\"Fh1\":160", "\"Ff_ck_CeilingTile\":20",
                             "\"Ff_yk\":500", "\"FModelSpecialLength\":500", "\"FW_p\":1.12"}) {
    const std::string from(member);
    // Keeps the key and its colon and swaps only the value; for example "\"Ff_ck\":30" becomes
    // "\"Ff_ck\":" followed by the null real.
    text = Replaced(text, from, from.substr(0, from.find(':') + 1) + null);
  }
  const auto project = ReadText(text);
  const TVek& vek = OnlyVek(*project);
  for (const double value : {vek.GetF_ck(), vek.GetH1(), vek.GetF_ck_CeilingTile(), vek.GetF_yk(),
                             vek.GetModelSpecialLength(), vek.GetW_p()}) {
    EXPECT_TRUE(std::isnan(value)) << value;
  }
  // The completeness rule names them; the special length is not needed here.
  std::vector<std::string_view> missing;
  for (const TVekMissingInput& input : MissingInputs(vek)) {
    missing.push_back(input.Name);
  }
  EXPECT_EQ(missing,
            (std::vector<std::string_view>{"F_ck", "H1", "W_p", "F_ck_CeilingTile", "F_yk"}));
  // Unset inputs count as missing, never as out of range.
  EXPECT_TRUE(InputsOutOfRange(vek).empty());
  // The setter upper-cases the unselected area; everything else is written as it was read.
  EXPECT_EQ(
      EncodeProjectFileText(Replaced(text, "\"FBuildingArea\":\"z\"", "\"FBuildingArea\":\"Z\"")),
      WriteProjectFileBytes(*project));
}

TEST(ProjectFileReadTest, AnUnsetRealWrittenAsTheNullRealReadsBackUnset) {
  const auto project = ReadText(DefaultProjectText());
  // The default text stores L and q_p as the null real, so a read project holds them unset.
  EXPECT_TRUE(std::isnan(OnlyVek(*project).GetL()));
  EXPECT_TRUE(std::isnan(OnlyVek(*project).GetQ_p()));
}

// Truncation, not rounding: 35.9 reads as 35 and 25.99 as 25.
TEST(ProjectFileReadTest, ConcreteStrengthsAreTruncatedToWholeNumbers) {
  std::string text = Replaced(DefaultProjectText(), "\"Ff_ck\":30,", "\"Ff_ck\":35.9,");
  text = Replaced(text, "\"Ff_ck_CeilingTile\":20,", "\"Ff_ck_CeilingTile\":25.99,");
  const auto project = ReadText(text);
  const TVek& vek = OnlyVek(*project);
  EXPECT_EQ(vek.GetF_ck(), 35);
  EXPECT_EQ(vek.GetF_ck_CeilingTile(), 25);
}

// Each value passes through the TVek setter, so a setter's rule applies on reading too. Model 12
// comes back as 1 and area "c" as 'C', while Fl_l 30 shows that an ordinary value is kept.
TEST(ProjectFileReadTest, ValuesGoThroughTheSetters) {
  std::string text = Replaced(DefaultProjectText(), "\"FModel\":1,", "\"FModel\":12,");
  text = Replaced(text, "\"FBuildingArea\":\"z\"", "\"FBuildingArea\":\"c\"");
  text = Replaced(text, "\"Fl_l\":40,", "\"Fl_l\":30,");
  const auto project = ReadText(text);
  const TVek& vek = OnlyVek(*project);
  EXPECT_EQ(vek.GetModel(), 1);
  EXPECT_EQ(vek.GetBuildingArea(), u'C');
  EXPECT_EQ(vek.GetL_l(), 30);
}

TEST(ProjectFileReadTest, KeepsEveryComponentAndGivesALaterOneWithATakenMarkAFreeMark) {
  const std::string text = DefaultProjectText();
  // The component list runs from the first component object to the "],\"FProject\"" that closes
  // it; the default text holds one component there.
  const size_t begin = text.find("{\"type\":\"JSONVekComponent");
  const size_t end = text.find("],\"FProject\"");
  const std::string component = text.substr(begin, end - begin);
  // A copy of the default component with its quantity and mark replaced.
  auto with = [&](const char* mark, const char* quantity) {
    return Replaced(
        Replaced(component, "\"FQuantity\":1", std::string("\"FQuantity\":") + quantity),
        "\"FPosition\":\"P1\"", std::string("\"FPosition\":\"") + mark + "\"");
  };
  // The same bytes, the same mark with a blank after it (which the earlier program
  // accepted), a mark that differs by case, and one that holds the first proposal already.
  const std::string components[] = {with("P1", "0"), with("P1", "7"), with("p1", "-3"),
                                    with("P1 ", "4"), with("P1 (2)", "5")};
  // Joined with commas, with no comma before the first entry.
  std::string list;
  for (const std::string& c : components) {
    list += (list.empty() ? "" : ",") + c;
  }
  std::vector<TRenamedPosition> renamed;
  // renamed receives one entry for each component whose stored mark was replaced.
  const auto project = ReadProjectFileBytes(
      EncodeProjectFileText(text.substr(0, begin) + list + text.substr(end)), &renamed);
  std::vector<std::pair<std::string, int>> marks;
  for (const auto& c : project->GetVekComponentList()) {
    marks.emplace_back(c->GetPosition(), c->GetQuantity());
  }
  // Trace: the first P1 is kept. The second P1 skips "P1 (2)", which a later component holds, and
  // gets "P1 (3)". "p1" differs by case and is kept. "P1 " counts as taken and gets "P1 (4)".
  // Quantities 0 and -3 become 1.
  const std::vector<std::pair<std::string, int>> expected = {
      {"P1", 1}, {"P1 (3)", 7}, {"p1", 1}, {"P1 (4)", 4}, {"P1 (2)", 5}};
  EXPECT_EQ(marks, expected) << "quantities 0 and -3 in the file give 1";
  ASSERT_EQ(renamed.size(), 2u);
  // Index is the 0-based place in the list, and Stored keeps the mark as the file had it, trailing
  // blank included.
  EXPECT_EQ(renamed[0].Index, 1u);
  EXPECT_EQ(renamed[0].Stored, "P1");
  EXPECT_EQ(renamed[0].Mark, "P1 (3)");
  EXPECT_EQ(renamed[1].Index, 3u);
  EXPECT_EQ(renamed[1].Stored, "P1 ");
  EXPECT_EQ(renamed[1].Mark, "P1 (4)");
}

// The default text stores "N/A" as the assigned variant, so nothing is calculated on reading.
TEST(ProjectFileReadTest, AComponentWithoutAssignedVariantStaysUncalculated) {
  const auto project = ReadText(DefaultProjectText());
  const TVek& vek = OnlyVek(*project);
  EXPECT_EQ(vek.GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(vek.GetAssignedVek(), "N/A");
  EXPECT_FALSE(vek.IsCalculateDB());
  EXPECT_EQ(vek.GetResultSize(), 0);
}

// "N\\/A" is how the default text writes N/A in JSON, with the slash escaped.
std::string WithAssigned(std::string_view key) {
  return Replaced(DefaultProjectText(), "\"FAssigned\":\"N\\/A\"",
                  "\"FAssigned\":\"" + std::string(key) + "\"");
}

// The window wrote a component it never calculated with an empty assigned text.
TEST(ProjectFileReadTest, AComponentNeverCalculatedOpensUncalculatedAndCalculatesOnRequest) {
  std::string text =
      Replaced(DefaultProjectText(), "\"FAssigned\":\"N\\/A\"", "\"FAssigned\":\"\"");
  text = Replaced(text, "\"FW_international\":true", "\"FW_international\":false");
  text = Replaced(text, "\"Fq_p\":-9548782.7514879", "\"Fq_p\":1.3");
  const test::TOpenedProject opened = test::OpenText(text);
  ASSERT_TRUE(opened.Result().IsOk());
  const TVek& vek = opened.Vek();
  EXPECT_EQ(vek.GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(vek.GetAssignedVek(), "N/A");
  EXPECT_EQ(vek.GetResultSize(), 0);
  // The component was not even attempted, so it is not listed as skipped.
  EXPECT_TRUE(opened.Session().OpenSkipped().empty()) << "nothing was to be calculated";
}

// A stored key that names no variant of the recalculated table is replaced by the default one, and
// the 96 results are all present.
TEST(ProjectFileReadTest, AnAssignedComponentIsRecalculatedAndGetsTheDefaultChoice) {
  const test::TOpenedProject opened = test::OpenText(WithAssigned("any stored key"));
  const TVek& vek = opened.Vek();
  EXPECT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  EXPECT_EQ(vek.GetResultSize(), 96);
  EXPECT_EQ(vek.GetAssignedVek(), vek.GetDefaultAssignedVek());
  EXPECT_EQ(vek.GetSelectedVEKResult().Description, vek.GetAssignedVek());
}

// The UTF-8 text with its characters beyond ASCII (two or three bytes) as JSON escapes.
std::string AsciiJson(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
    if (byte(0) < 0x80) {
      text += utf8[i++];
      continue;
    }
    const bool three = (byte(0) & 0xF0) == 0xE0;
    const unsigned code =
        three ? ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F)
              : ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", code);
    text += escape;
    i += three ? 3 : 2;
  }
  return text;
}

// A file keeps the key as it was written; one written under another decimal separator
// must still name the chosen variant.
TEST(ProjectFileReadTest, AStoredKeyWithAnyDecimalSeparatorKeepsItsVariant) {
  // A fractional Fe_ produces a variant key ending in "150.5", whose decimal separator can then be
  // varied.
  const std::string text = Replaced(WithAssigned("x"), "\"Fe_\":150", "\"Fe_\":150.5");
  const test::TOpenedProject fresh = test::OpenText(text);
  const TVek& freshVek = fresh.Vek();
  std::string chosen;  // a variant other than the default one
  // The loop overwrites, so chosen ends as the last key in OrdinalKeys order that is not the
  // default.
  for (const std::string& key : freshVek.GetVEKModelResultDB()->OrdinalKeys()) {
    if (key != freshVek.GetDefaultAssignedVek()) {
      chosen = key;
    }
  }
  ASSERT_TRUE(chosen.ends_with("150.5")) << chosen;
  for (const char* separator : {".", ",", "\u066B"}) {
    // The key is shown with a point, a comma or the Arabic decimal separator, and AsciiJson
    // escapes the last one for the file.
    const std::string stored = AsciiJson(ShownVariantKey(chosen, separator));
    const test::TOpenedProject opened =
        test::OpenText(Replaced(text, "\"FAssigned\":\"x\"", "\"FAssigned\":\"" + stored + "\""));
    // Every spelling must map back to the same key of the table.
    EXPECT_EQ(opened.Vek().GetAssignedVek(), chosen) << separator;
  }
}

// An assigned component with one input out of range opens uncalculated, and the stored value keeps
// its exact size: -1, 1e308 and 1e6 come back unchanged.
TEST(ProjectFileReadTest, AnAssignedComponentWithAnInputOutOfRangeOpensUncalculatedAndUnclamped) {
  const struct {
    const char* From;
    const char* To;
    // Pointer to the getter that reads back the member changed in that case.
    double (TVek::*Get)() const;
    double Stored;
  } cases[] = {{"\"FW_p\":1.12", "\"FW_p\":-1", &TVek::GetW_p, -1},
               {"\"Fh_br\":1000", "\"Fh_br\":1E308", &TVek::GetH_br, 1e308},
               {"\"Ff_yk\":500", "\"Ff_yk\":1000000", &TVek::GetF_yk, 1e6}};
  for (const auto& c : cases) {
    const test::TOpenedProject opened =
        test::OpenText(Replaced(WithAssigned("any stored key"), c.From, c.To));
    const TVek& vek = opened.Vek();
    ASSERT_EQ(opened.Session().OpenSkipped().size(), 1u) << c.To;
    EXPECT_EQ(opened.Session().OpenSkipped()[0].Position, "P1") << c.To;
    EXPECT_EQ(opened.Session().OpenSkipped()[0].OutOfRange.size(), 1u) << c.To;
    EXPECT_EQ(vek.GetState(), TVEKState::DEFAULT) << c.To;
    EXPECT_EQ(vek.GetAssignedVek(), "N/A") << c.To;
    EXPECT_EQ(vek.GetResultSize(), 0) << c.To;
    // Calls the case's getter through the member pointer.
    EXPECT_EQ((vek.*c.Get)(), c.Stored) << c.To;
  }
}

// Opening an assigned component whose stored inputs are incomplete designs nothing: it
// opens with its values, uncalculated, and the opening names what it lacks.
TEST(ProjectFileReadTest, AnAssignedComponentWithAnUnsetInputOpensUncalculatedAndNamesIt) {
  const test::TOpenedProject opened = test::OpenText(
      Replaced(WithAssigned("any stored key"), "\"Fh_br\":1000", "\"Fh_br\":-9548782.7514879"));
  ASSERT_TRUE(opened.Result().IsOk());
  EXPECT_EQ(opened.Vek().GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(opened.Vek().GetAssignedVek(), "N/A");
  EXPECT_TRUE(std::isnan(opened.Vek().GetH_br()));
  ASSERT_EQ(opened.Session().OpenSkipped().size(), 1u);
  const TSkippedComponent& skipped = opened.Session().OpenSkipped()[0];
  EXPECT_EQ(skipped.Position, "P1");
  // Missing inputs are reported as InputsMissing, apart from the out-of-range case above.
  EXPECT_EQ(skipped.Error, TSessionError::InputsMissing);
  ASSERT_EQ(skipped.Missing.size(), 1u);
  EXPECT_EQ(skipped.Missing[0].Name, "H_br");
}

// A stored key that exists in the recalculated table stays assigned, whether or not its variant
// passes every proof.
TEST(ProjectFileReadTest, AStoredVariantOfTheRecalculatedTableStaysAssignedPassingOrNot) {
  const test::TOpenedProject fresh = test::OpenText(WithAssigned("x"));
  const TVEKResultTable& table = *fresh.Vek().GetVEKModelResultDB();
  const std::vector<std::string> keys = table.OrdinalKeys();
  const std::string defaultKey = fresh.Vek().GetDefaultAssignedVek();
  std::string larger;  // a passing variant after the default one
  std::string failing;
  for (const std::string& key : keys) {
    // key > defaultKey is a string comparison, so larger is the first passing key that sorts after
    // the default one.
    if (table[key].IsAllProof && key > defaultKey && larger.empty()) {
      larger = key;
    }
    if (!table[key].IsAllProof && failing.empty()) {
      failing = key;
    }
  }
  ASSERT_FALSE(larger.empty());
  ASSERT_FALSE(failing.empty());
  for (const std::string& chosen : {larger, failing}) {
    const test::TOpenedProject opened = test::OpenText(WithAssigned(chosen));
    const TVek& vek = opened.Vek();
    EXPECT_EQ(vek.GetState(), TVEKState::ASSIGNED) << chosen;
    EXPECT_EQ(vek.GetAssignedVek(), chosen);
    EXPECT_EQ(vek.GetSelectedVEKResult().Description, chosen);
    // Saving again keeps the choice.
    const test::TOpenedProject reopened(WriteProjectFileBytes(opened.Project()));
    EXPECT_EQ(reopened.Vek().GetAssignedVek(), chosen);
  }
}

// The boundaries lie between 950 and 955 for FL, between 8 and 9 for FModel, and between 950 and
// 1200 for the special length; 950 itself is not admin-only.
TEST(ProjectFileReadTest, AProjectWithTheSpecialAnchorOrALengthAbove950IsAdminOnly) {
  const struct {
    const char* From;
    const char* To;
    bool AdminOnly;
  } cases[] = {
      {"\"FL\":-9548782.7514879,", "\"FL\":955,", true},
      {"\"FL\":-9548782.7514879,", "\"FL\":950,", false},
      {"\"FModel\":1,", "\"FModel\":9,", true},
      {"\"FModel\":1,", "\"FModel\":8,", false},
      {"\"FModelSpecialLength\":500,", "\"FModelSpecialLength\":1200,", true},
      {"\"FModelSpecialLength\":500,", "\"FModelSpecialLength\":950,", false},
  };
  for (const auto& c : cases) {
    const auto project = ReadText(Replaced(DefaultProjectText(), c.From, c.To));
    EXPECT_EQ(IsAdminOnlyProject(*project), c.AdminOnly) << c.To;
  }
}

// One rule for the window and every command: a length above 950 mm in either member needs
// the admin mode, judged on what the file holds before anything is calculated.
TEST(ProjectFileReadTest, AStoredLengthAbove950InEitherMemberIsRefusedOutsideTheAdminMode) {
  // The assigned text makes the component one that would be recalculated, so the refusal must come
  // before that.
  const std::string assigned =
      Replaced(DefaultProjectText(), "\"FAssigned\":\"N\\/A\"", "\"FAssigned\":\"x\"");
  const std::string lengths[] = {
      Replaced(assigned, "\"FL\":-9548782.7514879,", "\"FL\":955,"),
      Replaced(Replaced(assigned, "\"FL\":-9548782.7514879,", "\"FL\":725,"),
               "\"FModelSpecialLength\":500,", "\"FModelSpecialLength\":1200,"),
  };
  for (const std::string& text : lengths) {
    // false opens outside the admin mode; the same text opens with true below.
    const test::TOpenedProject refused = test::OpenText(text, false);
    EXPECT_EQ(refused.Result().Error, TSessionError::AdminOnlyProject);
    EXPECT_EQ(refused.Result().Reason, "P1") << "the position is named";
    EXPECT_EQ(refused.Session().GetProject(), nullptr) << "nothing was opened";
    EXPECT_TRUE(test::OpenText(text, true).Result().IsOk());
  }
}

TEST(ProjectFileReadTest, WeldSeamLengthsAreReadBackAndAFileWithoutThemKeepsTheDefaults) {
  const std::string custom = Replaced(DefaultProjectText(), "\"FLws\":[29,33,35,45,47,62,48,46]",
                                      "\"FLws\":[30,34,36,46,48,63,49,47.5]");
  // The array is compared as a TVEKL, so the fraction 47.5 must survive reading.
  EXPECT_EQ(OnlyVek(*ReadText(custom)).GetLws(), (TVEKL{{30, 34, 36, 46, 48, 63, 49, 47.5}}));

  const std::string older =
      Replaced(DefaultProjectText(), "\"FLws\":[29,33,35,45,47,62,48,46],", "");
  // A file without FLws keeps the values of a default-constructed TVek.
  EXPECT_EQ(OnlyVek(*ReadText(older)).GetLws(), TVek().GetLws());
}

TEST(ProjectFileReadTest, TheReinforcementChoiceSurvivesSavingAndAnOlderFileReadsB500B) {
  auto vek = std::make_unique<TVek>();
  vek->SetIsRebarNr(true);
  vek->SetAssignedVek("assigned before saving");
  TVekProject saved;
  auto component = std::make_unique<TVekComponent>(std::move(vek), "P1", "Wand", 1);
  saved.AddVekComponent(component);
  const test::TOpenedProject reopened(WriteProjectFileBytes(saved));
  EXPECT_TRUE(reopened.Vek().GetIsRebarNr());
  // The recalculation on opening takes the reinforcement from the stored choice.
  EXPECT_EQ(reopened.Vek().GetSelectedVEKResult().reinf, "NR")
      << "the recalculation uses the stored reinforcement";

  // The older file has no FIsRebarNR, so the flag stays false.
  const std::string older = Replaced(DefaultProjectText(), ",\"FIsRebarNR\":false", "");
  EXPECT_FALSE(OnlyVek(*ReadText(older)).GetIsRebarNr());
}

TEST(ProjectFileReadTest, SpecialAnchorEntriesThatAreNotSetReadUnset) {
  const std::string text = Replaced(DefaultProjectText(), "\"FSpecialAnchor\":[85,144,",
                                    "\"FSpecialAnchor\":[-9548782.7514879,150,");
  // Each array entry follows the null rule on its own: H is unset while B keeps 150.
  const TVEKSpecialAnchor anchor = OnlyVek(*ReadText(text)).GetSpecialAnchor();
  EXPECT_TRUE(std::isnan(anchor.H));
  EXPECT_EQ(anchor.B, 150);
}

TEST(ProjectFileReadTest, AbsentMembersReadAsZeroValuesAndMemberOrderIsFree) {
  // FDelta_T is removed, and the wrapper below changes to type last and id 7.
  std::string text = Replaced(DefaultProjectText(), "\"FDelta_T\":70,", "");
  text = Replaced(text, "{\"type\":\"JSONVekProject.TJSONVekProject\",\"id\":1,\"fields\":",
                  "{\"id\":7,\"fields\":");
  // Inserts the type just before the file's final closing brace.
  text.insert(text.size() - 1, ",\"type\":\"JSONVekProject.TJSONVekProject\"");
  const auto project = ReadText(text);
  const TVek& vek = OnlyVek(*project);
  EXPECT_EQ(vek.GetDelta_T(), 0);
}

// Quotes, backslashes, controls and characters beyond Latin-1 such as Ł and ≤ must round-trip, and
// an empty project text must be accepted.
TEST(ProjectFileReadTest, TextsComeBackAsTheyWereWritten) {
  TVekProject saved;
  saved.SetCompany("A/B \"q\" \\ \t\n\x01 Müller – €");
  saved.SetCompanyAddress("Łódź ≤");
  saved.SetProject("");
  const auto reopened = ReadProjectFileBytes(WriteProjectFileBytes(saved));
  EXPECT_EQ(reopened->GetCompany(), saved.GetCompany());
  EXPECT_EQ(reopened->GetCompanyAddress(), saved.GetCompanyAddress());
}

TEST(ProjectFileReadTest, AByteOrderMarkSelectsTheEncodingOtherwiseWindows1252) {
  const std::string utf8 =
      Replaced(DefaultProjectText(), "\"FComponent\":\"Wand\"", "\"FComponent\":\"Brüstung ≤ €\"");
  std::string utf16le = "\xFF\xFE";
  std::string utf16be = "\xFE\xFF";
  // The test text's non-ASCII characters all lie in the 16-bit range.
  std::u16string wide;
  // Converts UTF-8 to UTF-16 code units, one unit for each character.
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      wide += static_cast<char16_t>(b);
      i += 1;
    } else if (b < 0xE0) {
      wide += static_cast<char16_t>(((b & 0x1F) << 6) | (utf8[i + 1] & 0x3F));
      i += 2;
    } else {
      wide += static_cast<char16_t>(((b & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) |
                                    (utf8[i + 2] & 0x3F));
      i += 3;
    }
  }
  // Little-endian writes the low byte first and big-endian the high byte first.
  for (char16_t c : wide) {
    utf16le += static_cast<char>(c & 0xFF);
    utf16le += static_cast<char>(c >> 8);
    utf16be += static_cast<char>(c >> 8);
    utf16be += static_cast<char>(c & 0xFF);
  }
  // Each mark chooses its decoder, and every version must yield the same UTF-8 text.
  for (const std::string& bytes : {std::string("\xEF\xBB\xBF") + utf8, utf16le, utf16be}) {
    EXPECT_EQ(ReadProjectFileBytes(bytes)->GetVekComponentList()[0]->GetComponent(),
              "Brüstung ≤ €");
  }
  // Without a mark the bytes are Windows-1252: FC is ü and 80 is €. 81, which Windows-1252 does
  // not define, reads as U+0081, stored as C2 81.
  const std::string ansi = Replaced(DefaultProjectText(), "\"FComponent\":\"Wand\"",
                                    "\"FComponent\":\"Br\xFCstung \x80\x81\"");
  EXPECT_EQ(ReadProjectFileBytes(ansi)->GetVekComponentList()[0]->GetComponent(),
            "Brüstung €\xC2\x81")
      << "an undefined byte reads as the C1 control of its number";
}

}  // namespace
}  // namespace vek
