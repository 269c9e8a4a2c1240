// The calculation document's data for the document service: template name, every member of
// "args" as text, the JSON escapes, and the errors that leave no data behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "PrintOutTestSupport.h"
#include "core/Release.h"
#include "documents/RenderServiceData.h"
#include "documents/VekPrintOut.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {
namespace {

using json = nlohmann::ordered_json;

// Fixed printing day that Build hands to every print-out, so the date member can be compared
// exactly.
constexpr const char* kToday = "27.05.2026";

// One component holding the design case, with project texts that need escaping.
std::unique_ptr<TVekProject> ProjectOf(std::unique_ptr<TVek> vek) {
  auto project = std::make_unique<TVekProject>();
  // Apostrophe, angle brackets, ampersand, quotes, solidus, newline and umlauts: each project text
  // holds characters whose escaping or preservation the tests check.
  project->SetCompany("O'Neill <Bau> & Söhne");
  project->SetProject("Haus \"Nord\"/Süd");
  project->SetCompanyAddress("Am Hof 3\nKöln");
  project->SetCompanyReviser("J. d'Arc");
  project->SetDate(40000);  // a day in 2009: the document carries the day of printing
  // The position text carries a solidus, which the document must send as \/; the quantity is 2.
  auto component = std::make_unique<TVekComponent>(std::move(vek), "Pos. 1/a", "Attika Nord", 2);
  project->AddVekComponent(component);
  return project;
}

// Status and text of one build; the failure test expects Text to be empty after a failed build.
struct TBuilt {
  TRenderDataStatus Status;
  std::string Text;
};

// The fixed day is filled in only when the caller gave no Today clock, so a context with its own
// clock wins. The print-out is made for the full print of the component at index.
TBuilt Build(const TVekProject& project, int index = 0, TPrintContext context = {}) {
  if (!context.Today) {
    context.Today = [] { return std::string(kToday); };
  }
  TVekPrintOut printOut(nullptr, TVEKPrintType::FULL_PRINT, &project, index, std::move(context));
  const TRenderDataStatus status = printOut.CreateRenderServiceData();
  return {status, printOut.GetRenderData()};
}

// Runs the full variant search with CalculateDB and marks the case as assigned. Passing
// standardWasher false gives the case the rows 63/64 test uses.
std::unique_ptr<TVek> Calculated(bool adjustable, bool standardWasher) {
  auto vek = std::make_unique<TVek>();
  vek->SetModalityAdjustable(adjustable);
  vek->SetZLineStandard(standardWasher);
  vek->CalculateDB();
  vek->SetState(TVEKSignal::ASSIGN);
  return vek;
}

class RenderServiceDataTest : public ::testing::Test {
 protected:
  // German is set both before and after each test, because tests switch the global dictionary and
  // a later test would otherwise inherit English.
  void SetUp() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
  void TearDown() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
};

// Rows whose long, util and _okko members exist only for adjustable anchors: 4 rows by 3 suffixes
// are the 12 members between 116 and 128.
const std::vector<std::string> kAdjustableRows = {"53", "54", "55", "56"};

TEST_F(RenderServiceDataTest, CalculatedComponentsGiveEveryMemberOfTheirTemplate) {
  const struct {
    bool Adjustable;
    std::shared_ptr<IDictionary> Dictionary;
    const char* DocxPath;
    std::size_t Members;
  } cases[] = {
      {false, std::make_shared<TDictionaryGerman>(), "vek_word_templ_non_adjust_DE.docx", 116},
      {false, std::make_shared<TDictionaryEnglish>(), "vek_word_templ_non_adjust_EN.docx", 116},
      {true, std::make_shared<TDictionaryGerman>(), "vek_word_templ_adjust_DE.docx", 128},
      {true, std::make_shared<TDictionaryEnglish>(), "vek_word_templ_adjust_EN.docx", 128},
  };
  // Both projects are calculated once and reused for the German and the English case; only the
  // dictionary changes between runs.
  const auto fixed = ProjectOf(Calculated(false, true));
  const auto adjustable = ProjectOf(Calculated(true, true));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.DocxPath);
    Language().SetDictionary(c.Dictionary);
    const TVekProject& project = c.Adjustable ? *adjustable : *fixed;
    const TVEKResult result = project.GetVekComponentList()[0]->GetVek()->GetSelectedVEKResult();
    ASSERT_FALSE(TVek::IsVEKResultEmpty(result));
    const TBuilt built = Build(project);
    ASSERT_TRUE(built.Status.Ok()) << built.Status.Message();

    // Compact, the three members in their order, the solidus escaped, umlauts unchanged.
    EXPECT_EQ(built.Text.find('\n'), std::string::npos);
    // Neither ": " nor ", " may occur, which rules out spaces after colons and commas.
    EXPECT_EQ(built.Text.find("\": "), std::string::npos);
    EXPECT_EQ(built.Text.find("\", \""), std::string::npos);
    // The address newline must arrive as the two characters backslash and n.
    EXPECT_NE(built.Text.find("\"Am Hof 3\\nKöln\""), std::string::npos);
    EXPECT_NE(built.Text.find("\"C30\\/37\""), std::string::npos);
    EXPECT_NE(built.Text.find("\"Pos. 1\\/a\""), std::string::npos);
    EXPECT_NE(built.Text.find("Söhne"), std::string::npos);
    // ordered_json keeps the members in their textual order, which the order check below relies
    // on.
    const json data = json::parse(built.Text);
    // The three members a foreign service reads, then our own "calculation".
    std::vector<std::string> members;
    for (const auto& [name, value] : data.items()) {
      members.push_back(name);
    }
    ASSERT_EQ(members,
              (std::vector<std::string>{"docxPath", "responseType", "args", "calculation"}));
    EXPECT_EQ(data["docxPath"], c.DocxPath);
    EXPECT_EQ(data["responseType"], "download");

    const json& args = data["args"];
    // Every member of args must be a string, numbers included.
    EXPECT_EQ(args.size(), c.Members);
    for (const auto& [name, value] : args.items()) {
      EXPECT_TRUE(value.is_string()) << name;
    }
    for (const std::string& row : kAdjustableRows) {
      for (const char* suffix : {"long", "util", "_okko"}) {
        EXPECT_EQ(args.contains(row + suffix), c.Adjustable) << row << suffix;
      }
    }
    // Pass/fail texts of the current language, the proofs' own values.
    const TVEKProof& concrete = result.ProofDB->Get("4.2_concrete");
    EXPECT_EQ(args["42util"], TVekPrintOut::RS(concrete.Value1, 2));
    // The long text is stress over strength, each with one decimal: Value1 times Value4, then
    // Value4.
    EXPECT_EQ(args["42long"], TVekPrintOut::RS(concrete.Value1 * concrete.Value4, 1) + " / " +
                                  TVekPrintOut::RS(concrete.Value4, 1));
    EXPECT_EQ(args["42_okko"], Language().PrintL(concrete.IsProof ? "RPass" : "RFail"));
    EXPECT_EQ(args["okko_sum"], Language().PrintL(result.IsAllProof ? "RPass" : "RFail"));
    // MaxWorkload is taken as a percentage already, so 87.5 becomes "87,50%" with a comma
    // separator.
    EXPECT_EQ(args["util_sum"], TVekPrintOut::RS(result.MaxWorkload, 2) + "%");
    EXPECT_EQ(args["63util"],
              TVekPrintOut::RS(result.ProofDB->Get("6.4.3_z_direction_variant_2_3").Value1, 2));
    // Texts exactly as typed; no admin mark; the day of printing.
    EXPECT_EQ(args["company"], "O'Neill <Bau> & Söhne");
    EXPECT_EQ(args["project"], "Haus \"Nord\"/Süd");
    EXPECT_EQ(args["address"], "Am Hof 3\nKöln");
    EXPECT_EQ(args["revisor"], "J. d'Arc");
    EXPECT_EQ(args["part"], "Attika Nord");
    EXPECT_EQ(args["position"], "Pos. 1/a");
    EXPECT_EQ(args["version"], kReleaseVersion);
    EXPECT_EQ(args["date"], kToday);
    EXPECT_EQ(args["concrete"], "C30/37");
    // A fixed anchor gives an empty text here, not a "no" letter.
    EXPECT_EQ(args["adjustable"], c.Adjustable ? "J" : "");
  }
}

// Without the standard washer, rows 63 and 64 come from the variant_1_3 checks instead of the
// variant_2_3 check used above.
TEST_F(RenderServiceDataTest, CustomBuiltWasherFillsRows63And64FromItsOwnChecks) {
  const auto project = ProjectOf(Calculated(false, false));
  const TVEKResult result = project->GetVekComponentList()[0]->GetVek()->GetSelectedVEKResult();
  ASSERT_FALSE(TVek::IsVEKResultEmpty(result));
  const TBuilt built = Build(*project);
  ASSERT_TRUE(built.Status.Ok()) << built.Status.Message();
  const json args = json::parse(built.Text)["args"];
  // Still 116 members: the custom washer changes which checks fill the rows, not which members
  // exist.
  EXPECT_EQ(args.size(), 116u);
  for (const auto& [row, key] : {std::pair{"63", "6.4.3_z_direction_variant_1_3"},
                                 std::pair{"64", "6.5.3_x_y_direction_variant_1_3"}}) {
    const TVEKProof& proof = result.ProofDB->Get(key);
    EXPECT_EQ(args[std::string(row) + "util"], TVekPrintOut::RS(proof.Value1, 2)) << row;
    EXPECT_EQ(args[std::string(row) + "_okko"],
              Language().PrintL(proof.IsProof ? "RPass" : "RFail"));
    // These checks name no strength: no invented "0.0 / 0.0" stress.
    EXPECT_EQ(args[std::string(row) + "long"], "") << row;
  }
}

// A result with every value the document shows set by hand.
TVEKResult CraftedResult() {
  TVEKResult r;
  r.Model = 3;
  r.ModelAlias = "3";
  r.Length = 550;
  r.E_ = 40;
  r.AnchorVersion = TVEKAnchorVersion::NORMAL;
  r.IsModalityAdjustable = true;
  r.IsAllProof = true;
  r.MaxWorkload = 87.5;
  r.Gk = 3.2;
  r.M_zdA = 10, r.M_zdB = 12, r.M_zdC = 15, r.M_plzd = 20;
  // The largest with its sign, not the largest magnitude.
  r.M_ydA = -30, r.M_ydB = 5, r.M_ydC = 2, r.M_plyd = 25;
  r.reinf = "B500B";
  // Each call makes its own table, so removing a proof from one crafted result leaves results from
  // other calls complete.
  r.ProofDB = std::make_shared<TVEKProofTable>();
  for (const char* key :
       {"3.1.1_structural_safety_posA", "3.1.2_structural_safety_posB",
        "3.1.3_structural_safety_posC", "3.3_buckling_sum", "4.1_reinforcement", "4.2_concrete",
        "4.3_weldseam", "5.1_takeoff", "5.3_local_load_introduction_3",
        "5.4_local_load_introduction_4", "5.5_local_load_introduction_5",
        "5.6_local_load_introduction_6", "5.7_local_load_introduction_7",
        "6.1_local_load_application_3", "6.2_local_load_application_4",
        "6.4.3_z_direction_variant_2_3", "6.5.3_x_y_direction_variant_2_3"}) {
    // Every listed proof passes at 0.5, so each pass/fail member has a known text.
    r.ProofDB->Add(key, TVEKProof{true, 0.5, 1.0, false, 0, "n", "<="});
  }
  // Only 4.1 fails, at 1.125 with strength 434.78: the long text is 1.125 · 434.78 = 489.1275,
  // shown as "489,1 / 434,8".
  r.ProofDB->Get("4.1_reinforcement") = TVEKProof{false, 1.125, 1.0, false, 434.78, "p", "<="};
  return r;
}

std::unique_ptr<TVek> CaseWith(const TVEKResult& result) {
  auto vek = std::make_unique<TVek>();
  vek->SetE_(40);
  // Bridge length 3000 with H_1k 2 gives the h1k member 3,00: 2 kN/m over 3 m is 6 kN, halved per
  // anchor.
  vek->SetL_br(3000);
  vek->SetH_1k(2);
  vek->SetSelectedVEKResult(result);
  return vek;
}

// On a failed build an empty object is returned, so the caller's checks fail on missing members
// instead of the parse throwing on an empty text.
json ArgsOf(const TVEKResult& result) {
  const TBuilt built = Build(*ProjectOf(CaseWith(result)));
  EXPECT_TRUE(built.Status.Ok()) << built.Status.Message();
  return built.Status.Ok() ? json::parse(built.Text)["args"] : json::object();
}

TEST_F(RenderServiceDataTest, NumbersTakeTheRegionalSeparatorAndTheirDecimals) {
  // Each tuple holds the separator, then the expected util_sum, gk, h1k and 41long; gk 1,60 is
  // half of Gk 3.2, halved per anchor like h1k.
  for (const auto& [separator, util, gk, h1k, longText] :
       {std::tuple{",", "87,50%", "1,60", "3,00", "489,1 / 434,8"},
        std::tuple{".", "87.50%", "1.60", "3.00", "489.1 / 434.8"}}) {
    SCOPED_TRACE(separator);
    const test::TSeparatorScope scope(separator);
    const json args = ArgsOf(CraftedResult());
    EXPECT_EQ(args["util_sum"], util);
    EXPECT_EQ(args["gk"], gk);
    EXPECT_EQ(args["h1k"], h1k);  // 2 kN/m over 3000 mm, half per anchor
    EXPECT_EQ(args["41long"], longText);
    // German fail text, because proof 4.1 fails and SetUp chose the German dictionary.
    EXPECT_EQ(args["41_okko"], "nicht OK");
    EXPECT_EQ(args["max1"], "15\u226420");
    EXPECT_EQ(args["max2"], "5\u226425");
  }
}

TEST_F(RenderServiceDataTest, WindBasisNamesTheProcedureAndTheCoefficientsTaken) {
  const struct {
    const char* Name;
    void (*Set)(TVek&);
    const char* Expected;
  } cases[] = {
      {"direct", [](TVek&) {}, "Wind direkt eingegeben: Sog 1,12 kN/m², Druck 0,80 kN/m²"},
      {"building wall without geometry",
       [](TVek& v) {
         // A building wall without area or building sizes takes the conservative coefficients
         // -1.70 for suction and 1.00 for pressure.
         v.SetW_International(false);
         v.SetDetached(false);
         v.SetQ_p(0.8);
       },
       "Gebäudewand ohne Bereich oder Gebäudemaße (auf der sicheren Seite): "
       "Geschwindigkeitsdruck 0,80 kN/m², Außendruckbeiwerte -1,70 (Sog) und 1,00 (Druck)"},
      {"building wall, area A",
       [](TVek& v) {
         v.SetW_International(false);
         v.SetDetached(false);
         v.SetQ_p(0.8);
         // With the conservative assumption off, area and sizes count: h 12 over d 4 is ratio 3,
         // whose area A suction is -1.55 with no pressure.
         v.SetConservativeAssumptionNotDetached(false);
         v.SetBuildingArea(u'A');
         v.SetBuilding_h(12);
         v.SetBuilding_d(4);
       },
       "Gebäudewand, Bereich A: Geschwindigkeitsdruck 0,80 kN/m², Außendruckbeiwerte -1,55 "
       "(Sog) und 0,00 (Druck)"},
      {"free-standing without shelter",
       [](TVek& v) {
         v.SetW_International(false);
         // Free-standing without shelter takes the net coefficients of aspect ratio 10 and above:
         // 3.40, 2.10, 1.70 and 1.20.
         v.SetDetached(true);
         v.SetQ_p(0.65);
       },
       "freistehende Wand ohne Abschattung (auf der sicheren Seite): Geschwindigkeitsdruck "
       "0,65 kN/m², Nettodruckbeiwerte cp,net der Bereiche A 3,40, B 2,10, C 1,70, D 1,20"},
  };
  // The comma separator holds for every case, since the expected texts spell decimals with commas.
  const test::TSeparatorScope scope(",");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto vek = CaseWith(CraftedResult());
    c.Set(*vek);
    vek->SetSelectedVEKResult(CraftedResult());
    const TBuilt built = Build(*ProjectOf(std::move(vek)));
    ASSERT_TRUE(built.Status.Ok()) << built.Status.Message();
    const std::string basis = json::parse(built.Text)["args"]["windbasis"];
    // find rather than equality: the basis text may hold more than the checked part.
    EXPECT_NE(basis.find(c.Expected), std::string::npos) << basis;
  }
}

TEST_F(RenderServiceDataTest, AnchorIdentificationBySizeVersionAndAdjustability) {
  const struct {
    int Model;
    TVEKAnchorVersion Version;
    bool Adjustable;
    const char* Type;
    const char* Variant;
    const char* Set;
  } cases[] = {
      {3, TVEKAnchorVersion::NORMAL, true, "VEK-3-NJ-550-40", "Normal", "VEK-SetJ-3"},
      {3, TVEKAnchorVersion::NORMAL, false, "VEK-3-N-550-40", "Normal", "VEK-Set-2/3/4"},
      {1, TVEKAnchorVersion::ATTIKA, false, "VEK-1-A-550-40", "Attika", "VEK-Set-1"},
      {6, TVEKAnchorVersion::ATTIKA, true, "VEK-6-AJ-550-40", "Attika", "VEK-SetJ-5/6"},
      {8, TVEKAnchorVersion::NORMAL, false, "VEK-8-N-550-40", "Normal", "VEK-Set-5/6/7/8"},
      {8, TVEKAnchorVersion::NORMAL, true, "VEK-8-NJ-550-40", "Normal", "VEK-SetJ-7/8"},
      {9, TVEKAnchorVersion::NORMAL, true, "VEK-9-NJ-550-40", "Normal", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    TVEKResult result = CraftedResult();
    result.Model = c.Model;
    result.AnchorVersion = c.Version;
    result.IsModalityAdjustable = c.Adjustable;
    const json args = ArgsOf(result);
    // The type joins size, version letter (N or A, with J added when adjustable), length and E,
    // e.g. size 6 Attika adjustable gives "VEK-6-AJ-550-40".
    EXPECT_EQ(args["VEK_type"], c.Type);
    EXPECT_EQ(args["size"], std::to_string(c.Model));
    EXPECT_EQ(args["VEK_variant"], c.Variant);
    // The set depends on size and adjustability; size 9 adjustable has no set and gives an empty
    // text.
    EXPECT_EQ(args["VEK_set"], c.Set);
    // The member count follows adjustability alone, whatever size or version.
    EXPECT_EQ(args.size(), c.Adjustable ? 128u : 116u);
  }
}

TEST_F(RenderServiceDataTest, ConcreteClassOnlyForTheListedGrades) {
  // Grade 0 and the unlisted grade 32 both give an empty concrete class.
  const std::pair<int, const char*> cases[] = {
      {0, ""},        {20, "C20/25"}, {25, "C25/30"}, {30, "C30/37"}, {35, "C35/45"},
      {40, "C40/50"}, {45, "C45/55"}, {50, "C50/60"}, {32, ""},
  };
  for (const auto& [grade, text] : cases) {
    auto vek = CaseWith(CraftedResult());
    vek->SetF_ck(static_cast<std::int8_t>(grade));
    const TBuilt built = Build(*ProjectOf(std::move(vek)));
    ASSERT_TRUE(built.Status.Ok());
    EXPECT_EQ(json::parse(built.Text)["args"]["concrete"], text) << grade;
  }
}

TEST_F(RenderServiceDataTest, DateIsTheDayOfPrintingNotTheProjects) {
  const auto project = ProjectOf(CaseWith(CraftedResult()));
  // No date given: the system clock's.
  TVekPrintOut printOut(nullptr, TVEKPrintType::FULL_PRINT, project.get(), 0);
  ASSERT_TRUE(printOut.CreateRenderServiceData().Ok());
  EXPECT_EQ(json::parse(printOut.GetRenderData())["args"]["date"], TodayShortDate());
}

TEST_F(RenderServiceDataTest, NothingIsBuiltWithoutAResultOrWithAMissingProof) {
  TVEKResult missing = CraftedResult();
  missing.ProofDB->Remove("4.2_concrete");
  TVEKResult noTable = CraftedResult();
  // Without a table, the error names 3.1.1_structural_safety_posA rather than the 4.2 key of the
  // missing-proof case.
  noTable.ProofDB = nullptr;
  const struct {
    const char* Name;
    TVEKResult Result;
    int Index;
    TRenderDataError Error;
    std::string Key;
  } cases[] = {
      {"empty result", TVek::EmptyVEKResult(), 0, TRenderDataError::NO_RESULT, ""},
      {"no component selected", CraftedResult(), -1, TRenderDataError::NO_RESULT, ""},
      {"index past the list", CraftedResult(), 1, TRenderDataError::NO_RESULT, ""},
      {"proof missing", missing, 0, TRenderDataError::MISSING_PROOF, "4.2_concrete"},
      {"no proof table", noTable, 0, TRenderDataError::MISSING_PROOF,
       "3.1.1_structural_safety_posA"},
  };
  const auto good = ProjectOf(CaseWith(CraftedResult()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto project = ProjectOf(CaseWith(c.Result));
    // The print-out first builds from the good project; the same object is then pointed at the
    // failing project and index.
    TVekPrintOut printOut(nullptr, TVEKPrintType::FULL_PRINT, good.get(), 0,
                          TPrintContext{nullptr, [] { return std::string(kToday); }});
    ASSERT_TRUE(printOut.CreateRenderServiceData().Ok());
    // A failed build must not leave the earlier component's data to be sent instead.
    printOut.SetVekProject(project.get());
    printOut.SetVekComponentIndex(c.Index);
    const TRenderDataStatus status = printOut.CreateRenderServiceData();
    EXPECT_EQ(status.Error, c.Error);
    EXPECT_EQ(status.Key, c.Key);
    EXPECT_EQ(printOut.GetRenderData(), "");
    // Only NO_RESULT has a fixed German message; a proof error's message must contain the missing
    // key.
    if (c.Error == TRenderDataError::NO_RESULT) {
      EXPECT_EQ(status.Message(), "Noch nicht berechnet!");
    } else {
      EXPECT_NE(status.Message().find(c.Key), std::string::npos) << status.Message();
    }
  }
}

TEST(ServiceJsonStringTest, EscapesExactlyWhatTheServiceExpects) {
  const std::pair<std::string, std::string> cases[] = {
      {"C30/37", R"("C30\/37")"},
      {"Haus \"Nord\"", R"("Haus \"Nord\"")"},
      {"C:\\Pläne", R"("C:\\Pläne")"},
      {"a\bb\tc\nd\fe\rf", R"("a\bb\tc\nd\fe\rf")"},
      {"15\u226420 Größe 'A' <B> & C", "\"15\u226420 Größe 'A' <B> & C\""},
      {std::string("x\x01y\x1fz", 5), R"("x\u0001y\u001fz")"},
      {"", R"("")"},
  };
  for (const auto& [text, expected] : cases) {
    // The function appends, so out starts empty for an exact comparison.
    std::string out;
    AppendServiceJsonString(out, text);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(json::parse(out).get<std::string>(), text) << "reads back unchanged";
  }
}

}  // namespace
}  // namespace vek
