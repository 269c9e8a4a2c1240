#include "calcdoc/CalculationDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "calcdoc/AnchorSketch.h"
#include "calcdoc/CalcDocTexts.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "report/Report.h"
#include "report/ReportError.h"

static void InitCalcDocResources() {
  Q_INIT_RESOURCE(calcdoc);
}

namespace vek {

namespace {

using json = nlohmann::json;

// Shown for a member whose text is empty, so that no gap looks like a forgotten value.
const std::string kEmptyValue = "–";

struct TTemplateChoice {
  const char* DocxPath;
  TCalcDocLanguage Language;
  bool Adjustable;
};

// The template names of the request, mapped to the one layout of the document.
constexpr TTemplateChoice kTemplates[] = {
    {"vek_word_templ_adjust_DE.docx", TCalcDocLanguage::DE, true},
    {"vek_word_templ_adjust_EN.docx", TCalcDocLanguage::EN, true},
    {"vek_word_templ_non_adjust_DE.docx", TCalcDocLanguage::DE, false},
    {"vek_word_templ_non_adjust_EN.docx", TCalcDocLanguage::EN, false},
};

// One row of the proof table: its title key and the members it shows; a member name that
// is empty shows "–" (the proof states no stress or no utilisation).
struct TProofRow {
  const char* TitleKey;
  const char* Stress;
  const char* Util;
  const char* Result;
  bool AdjustableOnly = false;
};

constexpr TProofRow kProofRows[] = {
    {"3.1.1_structural_safety_posA", "", "a_util", "a_okko"},
    {"3.1.2_structural_safety_posB", "", "b_util", "b_okko"},
    {"3.1.3_structural_safety_posC", "", "c_util", "c_okko"},
    {"3.3_buckling_sum", "", "", "buckle_okko"},
    {"4.1_reinforcement", "41long", "41util", "41_okko"},
    {"4.2_concrete", "42long", "42util", "42_okko"},
    {"4.3_weldseam", "43long", "43util", "43_okko"},
    {"5.1_takeoff", "", "", "51_okko"},
    {"5.3_local_load_introduction_3", "53long", "53util", "53_okko", true},
    {"5.4_local_load_introduction_4", "54long", "54util", "54_okko", true},
    {"5.5_local_load_introduction_5", "55long", "55util", "55_okko", true},
    {"5.6_local_load_introduction_6", "56long", "56util", "56_okko", true},
    {"5.7_local_load_introduction_7", "57long", "57util", "57_okko"},
    {"6.1_local_load_application_3", "61long", "61util", "61_okko"},
    {"6.2_local_load_application_4", "62long", "62util", "62_okko"},
    {"6.4.3_z_direction_variant_2_3", "63long", "63util", "63_okko"},
    {"6.5.3_x_y_direction_variant_2_3", "64long", "64util", "64_okko"},
};

const TLanguage& LanguageOf(TCalcDocLanguage language) {
  static const TLanguage german(std::make_shared<TDictionaryGerman>());
  static const TLanguage english(std::make_shared<TDictionaryEnglish>());
  return language == TCalcDocLanguage::DE ? german : english;
}

// A utilisation as written by the program, with a decimal comma or point; false when the
// text is no number.
bool ReadNumber(std::string text, double& value) {
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

struct TRequest {
  const TTemplateChoice* Template = nullptr;
  std::map<std::string, std::string> Args;
};

TRequest ReadRequest(std::string_view text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    throw ECalcDocRequestError(std::string("malformed JSON: ") + error.what());
  }
  if (!root.is_object()) {
    throw ECalcDocRequestError("the request must be a JSON object");
  }
  for (const char* member : {"docxPath", "responseType", "args"}) {
    if (!root.contains(member)) {
      throw ECalcDocRequestError(std::string("missing member \"") + member + "\"");
    }
  }
  if (!root.at("docxPath").is_string()) {
    throw ECalcDocRequestError("member \"docxPath\" must be a text");
  }
  const std::string docxPath = root.at("docxPath").get<std::string>();
  TRequest request;
  for (const TTemplateChoice& choice : kTemplates) {
    if (docxPath == choice.DocxPath) {
      request.Template = &choice;
    }
  }
  if (!request.Template) {
    throw ECalcDocRequestError("unknown template \"" + docxPath + "\" in member \"docxPath\"");
  }
  if (root.at("responseType") != "download") {
    throw ECalcDocRequestError("member \"responseType\" must be \"download\"");
  }
  const json& args = root.at("args");
  if (!args.is_object()) {
    throw ECalcDocRequestError("member \"args\" must be an object");
  }
  std::string missing;
  for (const std::string& member : CalculationDocumentMembers(request.Template->Adjustable)) {
    const auto it = args.find(member);
    if (it == args.end()) {
      missing += (missing.empty() ? "\"" : ", \"") + member + "\"";
    } else if (!it->is_string()) {
      throw ECalcDocRequestError("member \"args\".\"" + member + "\" must be a text");
    } else {
      request.Args.emplace(member, it->get<std::string>());
    }
  }
  if (!missing.empty()) {
    throw ECalcDocRequestError("missing members of \"args\": " + missing);
  }
  // Members our own program adds; a request without them still gives the document.
  for (const std::string& member : CalculationDocumentOptionalMembers()) {
    const auto it = args.find(member);
    if (it != args.end() && !it->is_string()) {
      throw ECalcDocRequestError("member \"args\".\"" + member + "\" must be a text");
    }
    request.Args.emplace(member, it == args.end() ? std::string() : it->get<std::string>());
  }
  // The template and the anchor must agree, or the document would leave out or invent
  // the proofs of the adjustable anchor.
  const bool adjustable = request.Args.at("adjustable") == "J";
  if (adjustable != request.Template->Adjustable) {
    throw ECalcDocRequestError("member \"args\".\"adjustable\" (\"" +
                               request.Args.at("adjustable") + "\") does not fit template \"" +
                               docxPath + "\"");
  }
  return request;
}

// The rows of the proof table, served to the template's dataset.
class TProofRows {
 public:
  TProofRows(const TRequest& request, const TLanguage& language) {
    const std::string pass = language.PrintL("RPass");
    for (const TProofRow& row : kProofRows) {
      if (row.AdjustableOnly && !request.Template->Adjustable) {
        continue;
      }
      const auto value = [&](const char* member) {
        const std::string text = *member ? request.Args.at(member) : std::string();
        return text.empty() ? kEmptyValue : text;
      };
      const std::string key = row.TitleKey;
      const std::string number = key.substr(0, key.find('_'));
      const std::string result = request.Args.at(row.Result);
      FRows.push_back({number + "  " + language.PrintL(key), value(row.Stress), value(row.Util),
                       value(row.Result), result == pass ? "" : "1"});
      double util = 0;
      if (*row.Util && ReadNumber(request.Args.at(row.Util), util) &&
          (FDecisive.empty() || util > FMaxUtil)) {
        FMaxUtil = util;
        FDecisive = FRows.back()[0];
      }
    }
  }

  void Bind(TReportDataSet& dataSet) {
    dataSet.SetEvents({[this] { FIndex = 0; }, [this] { ++FIndex; }, [this] { --FIndex; },
                       [this] { return FIndex >= FRows.size(); },
                       [this](std::string_view field, std::string& value) {
                         const auto it = std::find(kFields.begin(), kFields.end(), field);
                         if (it != kFields.end() && FIndex < FRows.size()) {
                           value = FRows[FIndex][static_cast<std::size_t>(it - kFields.begin())];
                         }
                       }});
  }
  // The title of the row with the largest utilisation, or an empty text.
  const std::string& Decisive() const { return FDecisive; }

  static inline const std::vector<std::string> kFields = {"Title", "Stress", "Util", "Result",
                                                          "Failed"};

 private:
  std::vector<std::vector<std::string>> FRows;
  std::size_t FIndex = 0;
  std::string FDecisive;
  double FMaxUtil = 0;
};

// The report owns the proof rows its dataset serves.
class TCalculationReport : public TReport {
 public:
  TCalculationReport(const TRequest& request, const TLanguage& language)
      : Rows(request, language), Proofs("Proofs", TProofRows::kFields, {"Title"}) {
    Rows.Bind(Proofs);
    AddDataSet(&Proofs);
  }
  TProofRows Rows;
  TReportDataSet Proofs;
};

}  // namespace

std::unique_ptr<TReport> PrepareCalculationDocument(std::string_view text) {
  static const bool resources = (InitCalcDocResources(), true);
  (void)resources;
  const TRequest request = ReadRequest(text);
  const TLanguage& language = LanguageOf(request.Template->Language);

  auto document = std::make_unique<TCalculationReport>(request, language);
  TCalculationReport& report = *document;
  report.LoadTemplate(QStringLiteral(":/calcdoc/Calculation.json"));
  for (const auto& [name, value] : request.Args) {
    report.SetVariable(name, value.empty() ? kEmptyValue : value);
  }
  // The program's own texts may carry tags; the request's values never do.
  for (const auto& [name, value] : CalcDocTexts(request.Template->Language)) {
    report.SetMarkupVariable(name, value);
  }
  for (const char* key : {"RCompanyDesc", "RCompanyAdressDesc", "RCompanyReviserDesc",
                          "RProjectDesc", "RComponentDesc", "RPositionDesc", "RDateDesc",
                          "RFooterCompany", "RFooterAdress", "RFooterWeb", "RFooterSoftware"}) {
    report.SetMarkupVariable(key, language.PrintL(key));
  }
  report.SetVariable("RFooterSoftwareVersion",
                     language.PrintL("RFooterSoftwareVersion", {request.Args.at("version")}));
  report.SetMarkupVariable("AdjustableText",
                           *report.Variable(request.Template->Adjustable ? "TxtYes" : "TxtNo"));
  // Results that are not a pass are set in red, also an empty or unknown one.
  const std::string pass = language.PrintL("RPass");
  report.SetVariable("OverallFailed", request.Args.at("okko_sum") == pass ? "" : "1");
  report.SetVariable("LiftOffFailed", request.Args.at("51_okko") == pass ? "" : "1");

  const std::string& decisive = report.Rows.Decisive();
  report.SetMarkupVariable("Decisive", decisive.empty() ? kEmptyValue : decisive);

  const TAnchorSketchValues sketch{QString::fromStdString(request.Args.at("e")),
                                   QString::fromStdString(request.Args.at("x")),
                                   QString::fromStdString(request.Args.at("hbr")),
                                   QString::fromStdString(request.Args.at("fbr"))};
  report.SetDrawing("AnchorSideView",
                    [sketch](QPainter& painter, const QSizeF& size, const QString& family) {
                      PaintAnchorSideView(painter, size, family, sketch);
                    });
  report.Prepare();
  return document;
}

QByteArray RenderCalculationDocument(std::string_view request) {
  return PrepareCalculationDocument(request)->ToPdf();
}

TCalcDocOutcome RenderCalculationDocumentInProcess(std::string_view request) {
  TCalcDocOutcome outcome;
  try {
    outcome.Pdf = RenderCalculationDocument(request);
  } catch (const ECalcDocRequestError& error) {
    outcome.Error = error.what();
    outcome.RequestFault = true;
  } catch (const EReportOverflow& error) {
    // A text too long for any page is the request's fault.
    outcome.Error = error.what();
    outcome.RequestFault = true;
  } catch (const std::exception& error) {
    outcome.Error = error.what();
  }
  return outcome;
}

}  // namespace vek
