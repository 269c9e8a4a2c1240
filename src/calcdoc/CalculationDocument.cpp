/*
 * Turns a JSON request into a prepared report and from there into a PDF. ReadRequest checks the
 * request and maps its template name to a language and the adjustable flag.
 * PrepareCalculationDocument then turns the tables of CalcDocRows into datasets owned by the
 * report, loads the layout, sets the request's members, the captions and the derived flags as
 * variables, and adds the anchor sketch. The captions must be set before AdjustableText and
 * StressHeader read them back, and a full calculation's precise values overwrite the same-named
 * members set from the request. RenderCalculationDocumentInProcess sorts failures into request
 * faults and other errors.
 */
#include "calcdoc/CalculationDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "calcdoc/AnchorSketch.h"
#include "calcdoc/CalcDocRows.h"
#include "calcdoc/CalcDocTexts.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "report/Report.h"
#include "report/ReportError.h"

// Kept outside namespace vek because Q_INIT_RESOURCE declares a function at global scope.
static void InitCalcDocResources() {
  Q_INIT_RESOURCE(calcdoc);
}

namespace vek {

namespace {

using json = nlohmann::json;

// Shown for a member whose text is empty, so that no gap looks like a forgotten value.
const std::string kEmptyValue = "–";

// Each accepted template name fixes the document's language and whether the adjustable anchor's
// extra proofs are expected.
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

// Built once on first use and shared by every later document of that language.
const TLanguage& LanguageOf(TCalcDocLanguage language) {
  static const TLanguage german(std::make_shared<TDictionaryGerman>());
  static const TLanguage english(std::make_shared<TDictionaryEnglish>());
  return language == TCalcDocLanguage::DE ? german : english;
}

struct TRequest {
  const TTemplateChoice* Template = nullptr;
  std::map<std::string, std::string> Args;
  std::optional<TCalculation> Calculation;  // our own program's full data, when sent
};

// Every failure is thrown as ECalcDocRequestError with a message naming the member at fault.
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
  // The template names are distinct, so at most one entry matches.
  for (const TTemplateChoice& choice : kTemplates) {
    if (docxPath == choice.DocxPath) {
      request.Template = &choice;
    }
  }
  if (!request.Template) {
    throw ECalcDocRequestError("unknown template \"" + docxPath + "\" in member \"docxPath\"");
  }
  // A value that is not the string "download", including one of another JSON type, compares
  // unequal and is rejected.
  if (root.at("responseType") != "download") {
    throw ECalcDocRequestError("member \"responseType\" must be \"download\"");
  }
  const json& args = root.at("args");
  if (!args.is_object()) {
    throw ECalcDocRequestError("member \"args\" must be an object");
  }
  // Missing members are all gathered into one message, whereas the first mistyped member stops the
  // check at once.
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
    // An absent optional member is stored as "", so later lookups find it and it prints as the
    // dash.
    request.Args.emplace(member, it == args.end() ? std::string() : it->get<std::string>());
  }
  // Our program's member for the full document; a request without it gives the short one.
  if (root.contains("calculation")) {
    // A malformed "calculation" member fails the whole request rather than falling back to the
    // short document.
    request.Calculation = ReadCalculation(root.at("calculation"));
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

// A table's rows served to the template's dataset of that name.
class TTableDataSet {
 public:
  // FRows is declared before FDataSet, so it is initialised first and its Fields already hold the
  // moved rows' names when FDataSet receives them; swapping the declarations would pass an empty
  // or moved-from vector.
  TTableDataSet(std::string name, TTableRows rows)
      : FRows(std::move(rows)), FDataSet(std::move(name), FRows.Fields, FRows.Fields) {
    // The callbacks reset, advance and step back the row index, report the end once the index
    // passes the last row, and fill a field's value from the current row.
    FDataSet.SetEvents(
        {[this] { FIndex = 0; }, [this] { ++FIndex; }, [this] { --FIndex; },
         [this] { return FIndex >= FRows.Rows.size(); },
         [this](std::string_view field, std::string& value) {
           // An unknown field or an index past the end leaves the value as the caller passed it.
           const auto it = std::find(FRows.Fields.begin(), FRows.Fields.end(), field);
           if (it != FRows.Fields.end() && FIndex < FRows.Rows.size()) {
             value = FRows.Rows[FIndex][static_cast<std::size_t>(it - FRows.Fields.begin())];
           }
         }});
  }
  // The callbacks capture this, so a copy would still read the original's rows and index.
  TTableDataSet(const TTableDataSet&) = delete;
  TTableDataSet& operator=(const TTableDataSet&) = delete;
  // The pointer stays valid as long as this object, which the report keeps on the heap.
  const TReportDataSet* DataSet() const { return &FDataSet; }

 private:
  TTableRows FRows;
  TReportDataSet FDataSet;
  std::size_t FIndex = 0;
};

// The report owns the tables its datasets serve.
class TCalculationReport : public TReport {
 public:
  explicit TCalculationReport(const TRowSource& source) {
    Add("Proofs", ProofTableRows(source));
    Add("Glance", GlanceRows(source));
    Add("Inputs", InputRows(source));
    Add("Actions", ActionRows(source));
    Add("Section", SectionRows(source));
    Add("Notes", NoteRows(source));
  }

 private:
  // Held by unique_ptr so each dataset keeps its address when FTables grows, as the report and the
  // callbacks point into it.
  void Add(std::string name, TTableRows rows) {
    FTables.push_back(std::make_unique<TTableDataSet>(std::move(name), std::move(rows)));
    AddDataSet(FTables.back()->DataSet());
  }
  std::vector<std::unique_ptr<TTableDataSet>> FTables;
};

// With the member "calculation" the forces, resistances and displacements show with two
// decimals, so that "3≤3" cannot stand for both 99.7 % and 82 %.
void SetPreciseValues(TReport& report, const TCalculation& c) {
  const auto n = [&c](double value) { return FormatNumber(value, 2, c.Separator); };
  constexpr const char* kForceNames[] = {"mzd", "myd", "vzd", "vyd", "nd"};
  constexpr const char* kForceKeys[] = {"M_z_d", "M_y_d", "V_z_d", "V_y_d", "N_d"};
  constexpr const char* kResistanceKeys[] = {"M_pl_z_d", "M_pl_y_d", "V_pl_z_d", "V_pl_y_d",
                                             "N_pl_d"};
  constexpr const char* kResistanceNames[] = {"mplzd", "mplxd", "vplzd", "vplxd", "npld"};
  // For each of five force kinds, sets the forces at A, B and C, the resistance, and "max1" to
  // "max5" as the largest of the three against the resistance, for example "12.34≤15.00".
  for (std::size_t i = 0; i < 5; ++i) {
    double largest = -INFINITY;
    for (const char* location : {"A", "B", "C"}) {
      const double value = c.Value(std::string("forces.") + location, kForceKeys[i]);
      // The normal force's members are "and", "bnd", "cnd"; the others "a_mzd" and so on.
      const std::string lower(1, static_cast<char>(location[0] - 'A' + 'a'));
      report.SetVariable(i == 4 ? lower + "nd" : lower + "_" + kForceNames[i], n(value));
      // std::max keeps the running largest when a value is NaN, so an absent force is skipped.
      largest = std::max(largest, value);
    }
    const double resistance = c.Value("resistances", kResistanceKeys[i]);
    report.SetVariable(kResistanceNames[i], n(resistance));
    report.SetVariable("max" + std::to_string(i + 1), n(largest) + "\u2264" + n(resistance));
  }
  report.SetVariable("fyk_c", n(c.Value("displacements", "f_y_C")));
  report.SetVariable("fzk_c", n(c.Value("displacements", "f_z_C")));
  report.SetVariable("azd", n(c.Value("bearings", "A_z_d_min")));
  report.SetVariable("azdmax", n(c.Value("bearings", "A_z_d_max")));
}

}  // namespace

std::unique_ptr<TReport> PrepareCalculationDocument(std::string_view text) {
  // The static runs the resource registration only on the first call, also with concurrent
  // callers.
  static const bool resources = (InitCalcDocResources(), true);
  (void)resources;
  const TRequest request = ReadRequest(text);
  const TLanguage& language = LanguageOf(request.Template->Language);

  // The source points into request, which lives until this function returns; the row tables are
  // built in the report's constructor below, before that.
  const TRowSource source{request.Args, request.Calculation ? &*request.Calculation : nullptr,
                          request.Template->Adjustable, request.Template->Language, language};
  auto document = std::make_unique<TCalculationReport>(source);
  TCalculationReport& report = *document;
  report.LoadTemplate(QStringLiteral(":/calcdoc/Calculation.json"));
  for (const auto& [name, value] : request.Args) {
    // An empty member prints as "–" so that no gap looks like a forgotten value.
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
  // Reads back the caption set a few lines above, so the caption loop must run first.
  report.SetMarkupVariable("AdjustableText",
                           *report.Variable(request.Template->Adjustable ? "TxtYes" : "TxtNo"));
  // Results that are not a pass are set in red, also an empty or unknown one.
  const std::string pass = language.PrintL("RPass");
  // Comparing with the pass word of the template's language marks anything else, an empty text
  // included, as failed.
  report.SetVariable("OverallFailed", request.Args.at("okko_sum") == pass ? "" : "1");
  report.SetVariable("LiftOffFailed", request.Args.at("51_okko") == pass ? "" : "1");

  // The decisive check only as the engine names it; a request without it leaves it open.
  const std::string decisive = DecisiveText(source);
  report.SetMarkupVariable("Decisive", decisive.empty() ? kEmptyValue : decisive);
  // The full calculation's proof table shows design values against resistances or limits, so its
  // column gets another heading.
  report.SetMarkupVariable(
      "StressHeader", *report.Variable(request.Calculation ? "TxtDesignAgainst" : "TxtStress"));
  if (request.Calculation) {
    // Runs after the request's members are set, so its two-decimal values replace the request's
    // texts of the same names.
    SetPreciseValues(report, *request.Calculation);
  }

  // The sketch takes the request's texts as they are; the lambda below keeps its own copy, so it
  // stays valid after this function returns.
  const TAnchorSketchValues sketch{QString::fromStdString(request.Args.at("e")),
                                   QString::fromStdString(request.Args.at("x")),
                                   QString::fromStdString(request.Args.at("hbr")),
                                   QString::fromStdString(request.Args.at("fbr")),
                                   QString::fromStdString(request.Args.at("VEK_length"))};
  report.SetDrawing("AnchorSideView",
                    [sketch](QPainter& painter, const QSizeF& size, const QString& family) {
                      PaintAnchorSideView(painter, size, family, sketch);
                    });
  // Called last, once every dataset, variable and drawing is in place.
  report.Prepare();
  return document;
}

QByteArray RenderCalculationDocument(std::string_view request) {
  return PrepareCalculationDocument(request)->ToPdf();
}

// Bad requests and texts too long for a page are flagged as request faults; any other
// std::exception, such as a failed lookup, is reported without the flag. Exceptions not derived
// from std::exception are not caught here.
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
