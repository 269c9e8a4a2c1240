// The command-line tool: exit codes, the reports and rewriting a project.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CalculateComponents.h"
#include "ProjectTestSupport.h"
#include "VekCli.h"
#include "VekCliRun.h"
#include "language/DictionaryGerman.h"

namespace vek {
namespace {

// Objects keep the order of their members, as the report writes them.
using json = nlohmann::ordered_json;

using TRun = test::TCliRun;
// RunCli resets the dictionary to German after every run, so each case below starts in German,
// whatever --lang the previous case chose.
constexpr auto RunCli = test::RunCliInProcess;

// Gives each test its own temporary folder; Write stores the text there and returns the path as a
// string, ready to pass as a command-line argument.
class VekCliTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = FFolder / name;
    test::WriteBytes(path, text);
    return path.string();
  }
  test::TTempFolder FFolder;
};

// Each case pairs an argument list with its expected exit code: success for help and a good
// rewrite, file error for a missing, damaged, refused or unwritable file, and usage error for a
// malformed command line, an unknown language or a missing or extra argument.
TEST_F(VekCliTest, ExitCodesTellSuccessUnreadableFilesAndUsageErrors) {
  const std::string small = test::ExamplePath("small-project.vek").string();
  // The text stops after an opening member, so parsing fails and both calc and rewrite must refuse
  // the file.
  const std::string damaged = Write("damaged.vek", "{\"type\":");
  // The same default project with FModel changed from 1 to 9, which calc refuses without --admin;
  // the check below therefore also accepts the admin-only load message.
  const std::string adminOnly = Write(
      "admin.vek", test::Replaced(test::DefaultProjectText(), "\"FModel\":1,", "\"FModel\":9,"));
  const struct {
    std::vector<std::string> Args;
    int Code;
  } cases[] = {
      {{"--help"}, kExitSuccess},
      {{"calc", "--help"}, kExitSuccess},
      {{"rewrite", small, (FFolder / "out.vek").string()}, kExitSuccess},
      {{"calc", (FFolder / "missing.vek").string()}, kExitFileError},
      {{"calc", damaged, "--json"}, kExitFileError},
      {{"rewrite", damaged, (FFolder / "out2.vek").string()}, kExitFileError},
      {{"calc", adminOnly}, kExitFileError},
      {{"rewrite", small, (FFolder / "no" / "out.vek").string()}, kExitFileError},
      {{}, kExitUsageError},
      {{"frobnicate"}, kExitUsageError},
      {{"calc", "--xml"}, kExitUsageError},
      {{"calc", "--lang", "fr"}, kExitUsageError},
      {{"calc", "--lang"}, kExitUsageError},
      {{"calc", small, small}, kExitUsageError},
      {{"rewrite", small}, kExitUsageError},
      {{"rewrite", small, "a.vek", "b.vek"}, kExitUsageError},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(c.Args);
    // The arguments joined with blanks serve as the failure message and tell the calc cases apart;
    // for example {"calc", damaged, "--json"} gives "calc <path> --json ", which starts with
    // "calc".
    std::string line;
    for (const auto& arg : c.Args) {
      line += arg + " ";
    }
    EXPECT_EQ(run.Code, c.Code) << line << run.Err;
    // For calc cases that fail to read a file, the standard error output must begin with the
    // general or the admin-only load message, so no other text comes before it.
    if (c.Code == kExitFileError && line.starts_with("calc")) {
      EXPECT_TRUE(run.Err.starts_with(test::LoadErrorText()) ||
                  run.Err.starts_with(Language().PrintL("ErrorLoadAdminProjectData")))
          << run.Err;
    }
  }
  // The damaged input leaves no output file behind: rewrite writes nothing when reading fails.
  EXPECT_FALSE(std::filesystem::exists(FFolder / "out2.vek"));
}

// Each piece is looked up as a substring of standard output, so the help may change around these
// pieces but must contain each one word for word.
TEST_F(VekCliTest, TheHelpNamesEveryCommandAndTheExitCodes) {
  const TRun run = RunCli({"--help"});
  for (const char* part :
       {"calc [FILE.vek] [--json] [--lang de|en] [--admin]", "rewrite IN.vek OUT.vek [--admin]",
        "--admin      read the project as the program's admin mode does", "Exit codes: 0",
        "1 the file could not be read", "out of memory", "2 usage error"}) {
    EXPECT_NE(run.Out.find(part), std::string::npos) << part;
  }
}

TEST_F(VekCliTest, RewriteWritesWhatOpeningTheProjectGives) {
  const auto in = test::ExamplePath("several-positions.vek");
  const auto out = FFolder / "rewritten.vek";
  // Rewriting must give exactly the bytes that writing the in-process opened project gives, so
  // rewrite adds nothing beyond opening and writing.
  ASSERT_EQ(RunCli({"rewrite", in.string(), out.string()}).Code, kExitSuccess);
  const test::TOpenedProject opened(test::FileBytes(in));
  EXPECT_EQ(test::FileBytes(out), WriteProjectFileBytes(opened.Project()));
}

// JSON has no infinity or NaN, so a non-finite expected value must appear as null. A finite one
// must come back as exactly the same double, so the report prints numbers with full precision; for
// example 0.1 written with fewer digits would parse back to a different double.
void ExpectNumber(const json& value, double expected, const std::string& field) {
  if (!std::isfinite(expected)) {
    EXPECT_TRUE(value.is_null()) << field;
  } else {
    ASSERT_TRUE(value.is_number()) << field;
    EXPECT_EQ(value.get<double>(), expected) << field << ": full precision";
  }
}

TEST_F(VekCliTest, TheJsonReportHoldsEveryVariantFieldByField) {
  const auto path = test::ExamplePath("small-project.vek");
  const TRun run = RunCli({"calc", path.string(), "--json"});
  ASSERT_EQ(run.Code, kExitSuccess) << run.Err;
  // The report has one top-level member, "components", and the small example project has one
  // component.
  const json report = json::parse(run.Out);
  ASSERT_EQ(report.size(), 1u);
  ASSERT_EQ(report.at("components").size(), 1u);
  const json& c = report["components"][0];

  // The expected values come from opening the same file in this process; the report's values must
  // equal them exactly.
  const test::TOpenedProject opened(test::FileBytes(path));
  const TVekComponent& component = *opened.Project().GetVekComponentList()[0];
  const TVek& vek = *component.GetVek();
  // Eight keys: position, component, quantity, state, assigned, minOkAnchor, error and variants,
  // each checked below.
  std::vector<std::string> keys;
  for (const auto& [key, value] : c.items()) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys.size(), 8u);
  EXPECT_EQ(c["position"], "Pos. 1");
  EXPECT_EQ(c["component"], "Brüstung Achse A/B");
  EXPECT_EQ(c["quantity"], 14);
  EXPECT_EQ(c["state"], "ASSIGNED");
  EXPECT_EQ(c["assigned"], vek.GetAssignedVek());
  EXPECT_EQ(c["minOkAnchor"], vek.GetMinOkAnchor());
  // A calculated component carries a null error.
  EXPECT_TRUE(c["error"].is_null());

  const TVEKResultTable& table = *vek.GetVEKModelResultDB();
  // The variants array must follow the result table's ordinal key order, so index i in the JSON
  // matches ordinal[i].
  const std::vector<std::string> ordinal = table.OrdinalKeys();
  ASSERT_EQ(c["variants"].size(), ordinal.size());
  for (size_t i = 0; i < ordinal.size(); ++i) {
    const json& v = c["variants"][i];
    const TVEKResult r = vek.GetVariantResult(ordinal[i]);
    EXPECT_EQ(v.size(), 76u) << "every field but the proof table, and the proofs";
    EXPECT_EQ(v["Description"], r.Description);
    EXPECT_EQ(v["Model"], r.Model);
    EXPECT_EQ(v["ModelAlias"], r.ModelAlias);
    // Enumerations appear under their enumerator names, not as numbers.
    EXPECT_EQ(v["VekModelLengthMethod"], "AUTOMATIC_MODEL_LENGTH");
    EXPECT_EQ(v["AnchorVersion"], "NORMAL");
    EXPECT_EQ(v["BuildingHeight"], "UNSET_BUILDING_HEIGHT");
    EXPECT_EQ(v["WindZone"], "UNSET_WZ");
    EXPECT_EQ(v["Region"], "UNSET_REGION");
    EXPECT_EQ(v["DecisiveProof"], r.DecisiveProof);
    EXPECT_EQ(v["GeoWarning"], GeoWarningText(r.GeoWarning));
    EXPECT_EQ(v["IsAllProof"], r.IsAllProof);
    EXPECT_EQ(v["IsWarning"], r.IsWarning);
    EXPECT_EQ(v["reinf"], r.reinf);
    EXPECT_EQ(v["CompSign"], r.CompSign);
    // These numbers go through ExpectNumber, so a non-finite field must appear as null and a
    // finite one at full precision.
    const std::pair<const char*, double> numbers[] = {
        {"Length", r.Length},
        {"MaxWorkload", r.MaxWorkload},
        {"MinStructuralSafety", r.MinStructuralSafety},
        {"C_1", r.C_1},
        {"Gk", r.Gk},
        {"FT_k", r.FT_k},
        {"F_z_k_C", r.F_z_k_C},
        {"MaxFd_B_z_d", r.MaxFd_B_z_d},
        {"M_plyd", r.M_plyd},
        {"V_zdA", r.V_zdA},
        {"M_ydC", r.M_ydC},
        {"A_zd_max", r.A_zd_max},
        {"B_zd_max", r.B_zd_max},
        {"B_xd_max", r.B_xd_max},
        {"B_yd_abs_max", r.B_yd_abs_max},
        {"l_con", r.l_con},
        {"b_vek", r.b_vek}};
    for (const auto& [field, value] : numbers) {
      ExpectNumber(v[field], value, field);
    }
    ASSERT_TRUE(r.ProofDB);
    const json& proofs = v["proofs"];
    ASSERT_EQ(proofs.size(), r.ProofDB->Count());
    // The object's items are walked alongside the proof table, which works only because
    // ordered_json keeps insertion order; a plain json would sort the keys and break the "table
    // order" check.
    auto it = proofs.items().begin();
    for (const auto& [key, proof] : *r.ProofDB) {
      EXPECT_EQ(it.key(), key) << "table order";
      const json& p = it.value();
      // Seven members: IsProof, Value1 to Value5 and Operator.
      EXPECT_EQ(p.size(), 7u);
      EXPECT_EQ(p["IsProof"], proof.IsProof);
      ExpectNumber(p["Value1"], proof.Value1, key + ".Value1");
      ExpectNumber(p["Value2"], proof.Value2, key + ".Value2");
      EXPECT_EQ(p["Value3"], proof.Value3);
      ExpectNumber(p["Value4"], proof.Value4, key + ".Value4");
      EXPECT_EQ(p["Value5"], proof.Value5);
      EXPECT_EQ(p["Operator"], proof.Operator);
      ++it;
    }
  }
}

TEST_F(VekCliTest, CalcCalculatesOpenComponentsAndSaysWhatIsMissing) {
  std::string text = test::DefaultProjectText();
  // The component list runs from the first JSONVekComponent object up to the "],\"FProject\"" that
  // closes it, and it is copied here.
  const size_t begin = text.find("{\"type\":\"JSONVekComponent");
  const size_t end = text.find("],\"FProject\"");
  const std::string open = text.substr(begin, end - begin);
  // The copy loses its wind input and becomes position P2, so calc can calculate the first
  // component but not the second.
  std::string noWind =
      test::Replaced(open, "\"FW_international\":true", "\"FW_international\":false");
  noWind = test::Replaced(noWind, "\"FPosition\":\"P1\"", "\"FPosition\":\"P2\"");
  // The copy goes right after the first component, separated by a comma, so the file still parses
  // as one list.
  text = text.substr(0, end) + "," + noWind + text.substr(end);

  const json report = json::parse(RunCli({"calc", Write("open.vek", text), "--json"}).Out);
  const json& calculated = report["components"][0];
  EXPECT_EQ(calculated["state"], "ASSIGNED");
  EXPECT_EQ(calculated["variants"].size(), 96u);
  // The incomplete component stays DEFAULT, its error names the missing inputs in German, the
  // default language, and it has no minOkAnchor and no variants.
  const json& missing = report["components"][1];
  EXPECT_EQ(missing["state"], "DEFAULT");
  EXPECT_EQ(missing["error"], "fehlende Eingaben: BuildingHeight, WindZone, Region");
  EXPECT_TRUE(missing["minOkAnchor"].is_null());
  EXPECT_TRUE(missing["variants"].empty());
}

// A damaged file's reason and the positions that opening renamed, in the chosen language.
TEST_F(VekCliTest, CalcSaysWhatOpeningFoundInTheChosenLanguage) {
  std::string text = test::DefaultProjectText();
  const size_t begin = text.find("{\"type\":\"JSONVekComponent");
  const size_t end = text.find("],\"FProject\"");
  // The copy's position differs from "P1" only by a trailing blank; opening renames it to "P1
  // (2)", reports that on standard error and keeps both components.
  const std::string blank = test::Replaced(text.substr(begin, end - begin), "\"FPosition\":\"P1\"",
                                           "\"FPosition\":\"P1 \"");
  const std::string pair = Write("pair.vek", text.substr(0, end) + "," + blank + text.substr(end));
  // A null where a number belongs damages the file; the reason names the component number, its
  // position, the member and the expected type.
  const std::string damaged =
      Write("damaged.vek", test::Replaced(text, "\"Fh_br\":1000", "\"Fh_br\":null"));
  const struct {
    const char* Language;
    const char* Renamed;
    const char* Reason;
  } cases[] = {
      {"en", "\"P1 \" is now \"P1 (2)\"",
       "component 1 (\"P1\"), member \"Fh_br\": a number is expected, found null"},
      {"de", "\"P1 \" heißt jetzt \"P1 (2)\"",
       "Bauteil 1 (\"P1\"), Feld \"Fh_br\": erwartet wird eine Zahl, gefunden null"},
  };
  // In each language the pair opens successfully with its rename notice, and the damaged file
  // fails with exit code 1 and its reason, both in that language.
  for (const auto& c : cases) {
    const TRun opened = RunCli({"calc", pair, "--json", "--lang", c.Language});
    ASSERT_EQ(opened.Code, kExitSuccess) << opened.Err;
    const json report = json::parse(opened.Out);
    ASSERT_EQ(report["components"].size(), 2u) << "nothing is lost";
    EXPECT_EQ(report["components"][1]["position"], "P1 (2)");
    EXPECT_NE(opened.Err.find(c.Renamed), std::string::npos) << opened.Err;
    const TRun refused = RunCli({"calc", damaged, "--lang", c.Language});
    EXPECT_EQ(refused.Code, kExitFileError);
    EXPECT_NE(refused.Err.find(c.Reason), std::string::npos) << refused.Err;
  }
}

// Without a file, calc designs and calculates one default component; its position and name come
// from the German dictionary.
TEST_F(VekCliTest, WithoutAFileCalcDesignsOneDefaultComponent) {
  const TRun run = RunCli({"calc", "--json"});
  ASSERT_EQ(run.Code, kExitSuccess);
  const json report = json::parse(run.Out);
  const json& c = report["components"][0];
  EXPECT_EQ(c["position"], "Position 1");
  EXPECT_EQ(c["component"], "Unbenanntes Bauteil");
  EXPECT_EQ(c["quantity"], 1);
  EXPECT_EQ(c["state"], "ASSIGNED");
}

// Each language lists texts that must appear and texts of the other language, or raw enumerator
// names such as ASSIGNED, that must not, so no part of the text report stays untranslated.
TEST_F(VekCliTest, EachLanguageGivesTheWholeReportInThatLanguage) {
  const std::string path = test::ExamplePath("small-project.vek").string();
  const struct {
    const char* Language;
    std::vector<const char*> Present;
    std::vector<const char*> Absent;
  } cases[] = {
      {"de",
       {"Zugewiesen: VEK – N – 3 –", "Zustand: berechnet und zugewiesen", "(Anzahl 14)",
        "Max. Auslastung:", "Geometriewarnungen:", "Varianten:", "VEK-Typ", "maßgebend",
        "Warnungen", "max. Auslastung [%]", "Länge VEK"},
       {"Assigned", "State", "quantity", "utilisation", "Geometry", "Variants", "decisive",
        "Warnings", "VEK Type", "ASSIGNED", "Length VEK", "none"}},
      {"en",
       {"Assigned: VEK – N – 3 –", "State: calculated and assigned", "(quantity 14)",
        "Max. utilisation:", "Geometry warnings:", "Variants:", "VEK type", "decisive", "Warnings",
        "max. utilisation [%]", "Length VEK"},
       {"Zugewiesen", "Zustand", "Anzahl", "Auslastung", "Geometriewarnungen", "Varianten",
        "maßgebend", "Warnungen", "ASSIGNED", "Länge VEK", "keine"}},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli({"calc", path, "--lang", c.Language});
    ASSERT_EQ(run.Code, kExitSuccess) << run.Err;
    for (const char* text : c.Present) {
      EXPECT_NE(run.Out.find(text), std::string::npos) << c.Language << ": " << text << "\n"
                                                       << run.Out;
    }
    for (const char* text : c.Absent) {
      EXPECT_EQ(run.Out.find(text), std::string::npos) << c.Language << ": " << text << "\n"
                                                       << run.Out;
    }
  }
}

// Without the wind input the component cannot be calculated; the reason appears in the JSON error
// field and as an indented error line in the text report, both in the chosen language.
TEST_F(VekCliTest, WhatKeepsAComponentFromAResultIsSaidInTheChosenLanguage) {
  const std::string open =
      Write("open.vek", test::Replaced(test::DefaultProjectText(), "\"FW_international\":true",
                                       "\"FW_international\":false"));
  const struct {
    const char* Language;
    const char* Error;
    const char* Line;
  } cases[] = {{"de", "fehlende Eingaben: BuildingHeight, WindZone, Region",
                "  Fehler: fehlende Eingaben: BuildingHeight, WindZone, Region\n"},
               {"en", "missing inputs: BuildingHeight, WindZone, Region",
                "  Error: missing inputs: BuildingHeight, WindZone, Region\n"}};
  for (const auto& c : cases) {
    const json report = json::parse(RunCli({"calc", open, "--json", "--lang", c.Language}).Out);
    EXPECT_EQ(report["components"][0]["error"], c.Error);
    const TRun text = RunCli({"calc", open, "--lang", c.Language});
    EXPECT_NE(text.Out.find(c.Line), std::string::npos) << text.Out;
  }
}

TEST_F(VekCliTest, AComponentWithAnInputOutOfRangeIsNamedWithTheRangeAndNotCalculated) {
  // W_p = -1 and F_usk = 1000000 lie outside their ranges; the error lists each input with its
  // value and range, separated by "; ", and the component stays DEFAULT with no variants.
  std::string text = test::Replaced(test::DefaultProjectText(), "\"FW_p\":1.12", "\"FW_p\":-1");
  text = test::Replaced(text, "\"Ff_usk\":600", "\"Ff_usk\":1000000");
  const std::string file = Write("outside.vek", text);
  const json report = json::parse(RunCli({"calc", file, "--json", "--lang", "en"}).Out);
  const json& c = report["components"][0];
  EXPECT_EQ(c["state"], "DEFAULT");
  EXPECT_EQ(c["error"],
            "input \"W_p\" = -1 lies outside 0 \u2026 20; "
            "input \"F_usk\" = 1000000 lies outside 1 \u2026 2000");
  EXPECT_TRUE(c["variants"].empty());
  // Rewriting keeps the values as they were stored.
  const std::string out = (FFolder / "out.vek").string();
  // Out-of-range inputs only keep the component from being calculated: the file still reads, and
  // rewriting stores the values unchanged.
  ASSERT_EQ(RunCli({"rewrite", file, out}).Code, kExitSuccess);
  const std::string rewritten = test::FileBytes(out);
  EXPECT_NE(rewritten.find("\"FW_p\":-1,"), std::string::npos);
  EXPECT_NE(rewritten.find("\"Ff_usk\":1000000,"), std::string::npos);
}

TEST_F(VekCliTest, AdminReadsTheProjectsThatAreRefusedWithoutIt) {
  const std::string base = test::DefaultProjectText();
  // Two variants of the default project, one with FModel 9 and one with a different FL; without
  // --admin, both calc and rewrite refuse them, and rewrite leaves no file.
  const std::string special =
      Write("special.vek", test::Replaced(base, "\"FModel\":1,", "\"FModel\":9,"));
  const std::string longer =
      Write("long.vek", test::Replaced(base, "\"FL\":-9548782.7514879,", "\"FL\":955,"));
  for (const std::string& in : {special, longer}) {
    EXPECT_EQ(RunCli({"calc", in}).Code, kExitFileError) << in;
    EXPECT_EQ(RunCli({"rewrite", in, (FFolder / "refused.vek").string()}).Code, kExitFileError);
    EXPECT_FALSE(std::filesystem::exists(FFolder / "refused.vek"));

    // With --admin both are read: --admin is accepted after the file in calc and before it in
    // rewrite, and the rewrite must match writing the in-process opened project.
    const TRun calc = RunCli({"calc", in, "--admin", "--json"});
    ASSERT_EQ(calc.Code, kExitSuccess) << in << calc.Err;
    EXPECT_EQ(json::parse(calc.Out)["components"][0]["position"], "P1");
    const auto out = FFolder / "admin-out.vek";
    ASSERT_EQ(RunCli({"rewrite", "--admin", in, out.string()}).Code, kExitSuccess) << in;
    const test::TOpenedProject opened(test::FileBytes(in));
    EXPECT_EQ(test::FileBytes(out), WriteProjectFileBytes(opened.Project()));
  }
}

// Calls CalculateProject directly on a session with six components, one from New and five from
// Add, using a 1 ms progress interval, so progress lines appear on the given stream.
TEST_F(VekCliTest, ALongCalculationReportsItsProgressOnItsOwnStream) {
  TVEKSettingsStore settings;
  TVekSession session(settings);
  session.New();
  for (int i = 0; i < 5; ++i) {
    session.Add();
  }
  std::ostringstream progress;
  // An interval far below one search makes the short run a long one.
  const auto errors =
      CalculateProject(session, CliTexts("en"), &progress, std::chrono::milliseconds(1));
  // Six empty optionals: every component was calculated without an error.
  EXPECT_EQ(errors, std::vector<std::optional<std::string>>(6));
  const std::string lines = progress.str();
  EXPECT_TRUE(lines.starts_with("vek-cli: ")) << lines;
  EXPECT_TRUE(lines.ends_with("vek-cli: 6/6 components calculated\n")) << lines;

  // A run shorter than the interval says nothing.
  TVekSession quick(settings);
  quick.New();
  std::ostringstream none;
  CalculateProject(quick, CliTexts("en"), &none, std::chrono::hours(1));
  EXPECT_EQ(none.str(), "");

  // Opening recalculates the assigned components with the same lines, and they do not
  // cancel it.
  session.Select(0);
  ASSERT_TRUE(session.SaveAs(FFolder / "assigned.vek").IsOk());
  std::ostringstream opening;
  TVekSession reader(settings);
  ASSERT_TRUE(reader
                  .Open(FFolder / "assigned.vek", ProgressLine(&opening, CliTexts("en")),
                        std::chrono::milliseconds(1))
                  .IsOk());
  EXPECT_EQ(reader.GetProject()->GetVekComponentList().size(), 6u);
  EXPECT_TRUE(opening.str().ends_with("vek-cli: 6/6 components calculated\n")) << opening.str();
}

}  // namespace
}  // namespace vek
