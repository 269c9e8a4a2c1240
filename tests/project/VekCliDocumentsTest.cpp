// "vek-cli documents": the rows of both project documents as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "ProjectTestSupport.h"
#include "VekCli.h"
#include "VekCliRun.h"
#include "core/RegionalSettings.h"
#include "language/DictionaryGerman.h"

namespace vek {
namespace {

using json = nlohmann::ordered_json;

using TRun = test::TCliRun;
// Runs the command inside the test process and collects its exit code and its output and error
// text.
constexpr auto RunCli = test::RunCliInProcess;

// ordered_json keeps members in insertion order, so comparing these lists also checks the order of
// the members.
std::vector<std::string> Keys(const json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) {
    keys.push_back(key);
  }
  return keys;
}

TEST(VekCliDocumentsTest, PrintsTheRowsOfAFreshProjectWithTheGivenSeparator) {
  test::TTempFolder folder;
  const auto file = folder / "gap.vek";
  // Replaced requires exactly one occurrence, so the one "Fe_" value becomes 120.5; it shows up in
  // the parts list as "120,5".
  test::WriteBytes(file, test::Replaced(test::FileBytes(test::ExamplePath("small-project.vek")),
                                        "\"Fe_\":120,", "\"Fe_\":120.5,"));

  // "--sep" sets the decimal separator and "--today" fixes the date that appears in the document
  // arguments.
  const TRun run = RunCli({"documents", file.string(), "--sep", ",", "--today", "01.06.2026"});
  ASSERT_EQ(run.Code, kExitSuccess) << run.Err;
  // The process-wide regional setting is still "." after the command has run.
  EXPECT_EQ(RegionalSettings().DecimalSeparator, ".") << "the separator stays with the command";
  const json report = json::parse(run.Out);
  EXPECT_EQ(Keys(report), (std::vector<std::string>{"components", "partsList", "tenderText"}));
  ASSERT_EQ(report["components"].size(), 1u);
  EXPECT_EQ(report["components"][0]["position"], "Pos. 1");
  // The calculation document's data of the calculated component, as an object.
  const json& service = report["components"][0]["serviceData"];
  ASSERT_TRUE(service.is_object()) << service;
  EXPECT_EQ(Keys(service),
            (std::vector<std::string>{"docxPath", "responseType", "args", "calculation"}));
  // Our own member of the full document, with the separator of the command.
  EXPECT_EQ(service["calculation"]["version"], 1);
  EXPECT_EQ(service["calculation"]["decimalSeparator"], ",");
  EXPECT_FALSE(service["calculation"]["proofs"].empty());
  EXPECT_EQ(service["docxPath"], "vek_word_templ_non_adjust_DE.docx");
  // The document template gets 116 named arguments.
  EXPECT_EQ(service["args"].size(), 116u);
  EXPECT_EQ(service["args"]["VEK_type"], "VEK-3-N-450-121");
  EXPECT_EQ(service["args"]["date"], "01.06.2026");
  EXPECT_EQ(service["args"]["position"], "Pos. 1");
  // The utilisation sum is written with the command's comma separator.
  EXPECT_NE(service["args"]["util_sum"].get<std::string>().find(','), std::string::npos)
      << service["args"]["util_sum"];
  // The component was not calculated in the file: the command calculates it as calc does.
  EXPECT_EQ(report["partsList"],
            json::parse(R"([{"Number":"1","Position":"Pos. 1","CountVek":"28","Unit":"Stk.",)"
                        R"("Vek":"VEK-N \u2012 3 \u2012 450 \u2012 120,5"}])"));
  ASSERT_EQ(report["tenderText"].size(), 1u);
  EXPECT_EQ(Keys(report["tenderText"][0]),
            (std::vector<std::string>{"MatPos", "Count", "Unit", "Description"}));
  EXPECT_EQ(report["tenderText"][0]["Count"], "28");
  EXPECT_NE(report["tenderText"][0]["Description"].get<std::string>().find("Länge L: 450 mm"),
            std::string::npos);
}

TEST(VekCliDocumentsTest, AComponentWithoutResultKeepsARowThatSaysWhy) {
  test::TTempFolder folder;
  const auto file = folder / "default.vek";
  // Setting "FW_international" to false leaves the default project without results, because inputs
  // are missing.
  test::WriteBytes(file, test::Replaced(test::DefaultProjectText(), "\"FW_international\":true",
                                        "\"FW_international\":false"));
  const TRun run = RunCli({"documents", file.string()});
  ASSERT_EQ(run.Code, kExitSuccess) << run.Err;
  const json report = json::parse(run.Out);
  // The component keeps its row in the parts list with the reason text, has no tender-text row,
  // and has null service data; the missing inputs are reported on the error output.
  EXPECT_EQ(report["partsList"],
            json::parse(R"([{"Number":"1","Position":"P1","CountVek":"2","Unit":"Stk.",)"
                        R"("Vek":"kein Ergebnis \u2014 nicht berechnet"}])"));
  EXPECT_EQ(report["tenderText"], json::array());
  EXPECT_EQ(report["components"], json::parse(R"([{"position":"P1","serviceData":null}])"));
  EXPECT_NE(run.Err.find("P1: fehlende Eingaben: BuildingHeight, WindZone, Region"),
            std::string::npos)
      << run.Err;
}

TEST(VekCliDocumentsTest, ExitCodesOfRefusedFilesAndWrongArguments) {
  test::TTempFolder folder;
  const auto adminOnly = folder / "admin.vek";
  // Changing "FModel" to 9 gives a file that opens only in admin mode: without "--admin" it is a
  // file error, with it the command succeeds.
  test::WriteBytes(adminOnly,
                   test::Replaced(test::DefaultProjectText(), "\"FModel\":1,", "\"FModel\":9,"));
  const std::string small = test::ExamplePath("small-project.vek").string();
  // Each argument list comes with its expected exit code. A missing file is a file error. No file,
  // the separator ";", the language "fr", "--today" without a value and two files are usage
  // errors.
  const struct {
    std::vector<std::string> Args;
    int Code;
  } cases[] = {
      {{"documents", adminOnly.string()}, kExitFileError},
      {{"documents", adminOnly.string(), "--admin"}, kExitSuccess},
      {{"documents", (folder / "missing.vek").string()}, kExitFileError},
      {{"documents"}, kExitUsageError},
      {{"documents", small, "--sep", ";"}, kExitUsageError},
      {{"documents", small, "--lang", "fr"}, kExitUsageError},
      {{"documents", small, "--today"}, kExitUsageError},
      {{"documents", small, small}, kExitUsageError},
  };
  for (const auto& c : cases) {
    // PrintToString names the argument list whose exit code did not match.
    EXPECT_EQ(RunCli(c.Args).Code, c.Code) << ::testing::PrintToString(c.Args);
  }
}

}  // namespace
}  // namespace vek
