/*
 * Builds the parts list and the tender text of a project for a report template. Each build fills
 * the template's header, footer and language variables, then rebuilds its own row vector and the
 * list of components without a result. SetFrxUserDataSet installs events that let the renderer
 * walk those rows through the cursor FMasterIndex. First, Next and Prior move the cursor, and
 * CheckEOF and GetValue read it against the parts list or the tender rows, chosen by the print
 * type. The events reach this object only through FSelf, which the destructor clears.
 */
#include "documents/VekPrintOut.h"

#include <algorithm>
#include <ctime>

#include "core/RegionalSettings.h"
#include "core/Release.h"
#include "core/StandardFnc.h"
#include "language/Language.h"

namespace vek {

namespace {

// Blank, figure dash, blank: the separator of an anchor designation in the parts list.
constexpr const char* kDesignationSeparator = " \u2012 ";
// Appended to the footer's version text while the settings report admin mode.
constexpr const char* kAdminModeMark = " admin-mode";
// An anchor of this model shows the special size text in its tender description instead of its
// model number.
constexpr int kSpecialAnchorModel = 9;

// Counts are pairs of anchors; in 64 bits so that large quantities cannot wrap.
std::string AnchorCount(std::int64_t quantity) {
  // Example: a quantity of 3 gives "6".
  return std::to_string(quantity * 2);
}

std::string Shortest(double value) {
  return TStandardFnc::FloatToString(value, -1);
}

// An unset version gives no letter, so the designation starts with "VEK-" followed only by a
// possible "J".
std::string VersionLetter(TVEKAnchorVersion version) {
  switch (version) {
    case TVEKAnchorVersion::NORMAL:
      return "N";
    case TVEKAnchorVersion::ATTIKA:
      return "A";
    case TVEKAnchorVersion::UNSET_ANCHOR_VERSION:
      break;
  }
  return "";
}

// Example: NORMAL and adjustable give "NJ".
std::string Letters(TVEKAnchorVersion version, bool adjustable) {
  return VersionLetter(version) + (adjustable ? "J" : "");
}

// "VEK-NJ ‒ 3 ‒ 550 ‒ 40"
std::string Designation(const TVEKResult& result) {
  return "VEK-" + Letters(result.AnchorVersion, result.IsModalityAdjustable) +
         kDesignationSeparator + result.ModelAlias + kDesignationSeparator +
         Shortest(result.Length) + kDesignationSeparator + Shortest(result.E_);
}

// All five values must be equal, doubles included, for CollectAnchors to merge two results into
// one tender row.
bool SameAnchor(const TVEKAnchor& anchor, const TVEKResult& result) {
  return anchor.Version == result.AnchorVersion &&
         anchor.ModalityAdjustable == result.IsModalityAdjustable && anchor.Model == result.Model &&
         anchor.Length == result.Length && anchor.GapE == result.E_;
}

std::string TenderDescription(const TVEKAnchor& anchor) {
  const TLanguage& language = Language();
  const std::string size = anchor.Model == kSpecialAnchorModel
                               ? language.PrintL("RAnchorSpecialSize")
                               : TVekPrintOut::RS(anchor.Model, 0);
  // The size uses the special text or the whole-numbered model, and the length is rounded to a
  // whole number by RS with 0 places.
  return language.PrintL("RDescVek1", {Letters(anchor.Version, anchor.ModalityAdjustable),
                                       anchor.ModalityAdjustable ? "J" : ""}) +
         language.PrintL("RDescVek2") + language.PrintL("RDescVek3", {size}) +
         language.PrintL("RDescVek4", {TVekPrintOut::RS(anchor.Length, 0)}) +
         // Anchors that differ only in the gap e are different articles.
         language.PrintL("RDescVek5", {Shortest(anchor.GapE)}) + language.PrintL("RDescVek6");
}

// The selected result of a component, or the empty result when it has no design case.
TVEKResult SelectedResult(const TVekComponent& component) {
  const TVek* vek = component.GetVek();
  return vek != nullptr ? vek->GetSelectedVEKResult() : TVek::EmptyVEKResult();
}

// Why a component without a selected result has none: calculated without a variant that
// passes, or not calculated (also since its last change).
std::string MissingReason(const TVekComponent& component) {
  const TVek* vek = component.GetVek();
  // Only the CALCULATED state means no variant passed; a null design case or any other state
  // reports "not calculated".
  return Language().PrintL(vek != nullptr && vek->GetState() == TVEKState::CALCULATED
                               ? "RNoResultNoVariant"
                               : "RNoResultNotCalculated");
}

}  // namespace

std::string TodayShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections below.
  localtime_r(&now, &local);
  return FormatShortDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TVekPrintOut::TVekPrintOut(TReportTemplate* frxReport, TVEKPrintType printType,
                           const TVekProject* vekProject, int vekComponentIndex,
                           TPrintContext context)
    : FFrxReport(frxReport),
      FPrintType(printType),
      FVekProject(vekProject),
      FVekComponentIndex(vekComponentIndex),
      FContext(std::move(context)),
      FSelf(std::make_shared<TVekPrintOut*>(this)) {}

TVekPrintOut::~TVekPrintOut() {
  *FSelf = nullptr;
}

void TVekPrintOut::SetFrxUserDataSet(TReportDataSet* frxUserDataSet) {
  FFrxUserDataSet = frxUserDataSet;
  // A null dataset only clears the pointer; a dataset bound earlier keeps its events.
  if (frxUserDataSet == nullptr) {
    return;
  }
  // Each lambda keeps its own copy of the shared pointer, so the cell outlives this object.
  const std::shared_ptr<TVekPrintOut*> self = FSelf;
  TReportDataSet::TEvents events;
  events.First = [self] {
    if (*self != nullptr) {
      (*self)->UserDataSetFirst();
    }
  };
  events.Next = [self] {
    if (*self != nullptr) {
      (*self)->UserDataSetNext();
    }
  };
  events.Prior = [self] {
    if (*self != nullptr) {
      (*self)->UserDataSetPrior();
    }
  };
  // A vanished print-out reports the end, so a renderer loop stops instead of spinning.
  events.CheckEOF = [self] { return *self == nullptr || (*self)->UserDataSetCheckEOF(); };
  events.GetValue = [self](std::string_view field, std::string& value) {
    if (*self != nullptr) {
      (*self)->UserDataSetGetValue(field, value);
    }
  };
  frxUserDataSet->SetEvents(std::move(events));
}

std::string TVekPrintOut::RS(double number, int digit) {
  // Negative digit counts are clamped to 0 places.
  return TStandardFnc::FloatToString(number, std::max(digit, 0));
}

bool TVekPrintOut::UserDataSetCheckEOF() const {
  // FULL_PRINT and TENDER_TEXT_PRINT both read the tender rows.
  const std::size_t rows = FPrintType == TVEKPrintType::PARTS_LIST_PRINT ? FMasterPartsList.size()
                                                                         : FMasterTenderText.size();
  // Example: with 3 rows the cursor is at the end from 3 on. With no rows, 0 > -1, so the first
  // row is already the end.
  return FMasterIndex > static_cast<int>(rows) - 1;
}

void TVekPrintOut::UserDataSetGetValue(std::string_view field, std::string& value) const {
  // A cursor moved before the first row or past the last has no current row.
  if (FMasterIndex < 0) {
    return;
  }
  const auto index = static_cast<std::size_t>(FMasterIndex);
  // text stays null past the last row or when FieldOf finds nothing, and the caller's value is
  // then left unchanged.
  const std::string* text = nullptr;
  if (FPrintType == TVEKPrintType::PARTS_LIST_PRINT) {
    if (index < FMasterPartsList.size()) {
      text = FieldOf(FMasterPartsList[index], field);
    }
  } else if (index < FMasterTenderText.size()) {
    text = FieldOf(FMasterTenderText[index], field);
  }
  if (text != nullptr) {
    value = *text;
  }
}

void TVekPrintOut::SetTextVariables(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    // Language texts go in as markup, so their simple tags render.
    FFrxReport->SetMarkupVariable(key, Language().PrintL(key));
  }
}

void TVekPrintOut::SetHeaderVariables() {
  if (!IsReady()) {
    return;
  }
  SetTextVariables({"RCompanyDesc", "RCompanyAdressDesc", "RCompanyReviserDesc", "RProjectDesc",
                    "RComponentDesc", "RDateDesc"});
  // The project's texts are user input and are set as plain values.
  FFrxReport->SetVariable("RCompany", FVekProject->GetCompany());
  FFrxReport->SetVariable("RCompanyAdress", FVekProject->GetCompanyAddress());
  FFrxReport->SetVariable("RCompanyReviser", FVekProject->GetCompanyReviser());
  FFrxReport->SetVariable("RProject", FVekProject->GetProject());
  // An empty Today function falls back to the system clock.
  FFrxReport->SetVariable("RDate", FContext.Today ? FContext.Today() : TodayShortDate());
}

void TVekPrintOut::SetFooterVariables() {
  if (!IsReady()) {
    return;
  }
  SetTextVariables({"RFooterCompany", "RFooterAdress", "RFooterWeb", "RFooterSoftware"});
  std::string version = Language().PrintL("RFooterSoftwareVersion", {kReleaseVersion});
  // Asked at every build: leaving admin mode must show in the next document.
  if (FContext.Settings != nullptr && FContext.Settings->GetSetttings().IsPassword) {
    version += kAdminModeMark;
  }
  FFrxReport->SetVariable("RFooterSoftwareVersion", std::move(version));
  SetTextVariables({"RFooterPage"});
}

void TVekPrintOut::CollectMissingResults() {
  // Cleared first, so that each build reports only its own gaps.
  FMissingResults.clear();
  for (const auto& component : FVekProject->GetVekComponentList()) {
    if (TVek::IsVEKResultEmpty(SelectedResult(*component))) {
      FMissingResults.push_back({component->GetPosition(), MissingReason(*component)});
    }
  }
}

// Does not reset FMasterIndex; the renderer's First call does.
void TVekPrintOut::CreatePartsList() {
  if (!IsReady()) {
    return;
  }
  SetHeaderVariables();
  SetFooterVariables();
  SetTextVariables({"RPartsList", "RAmountRequired", "RNumber", "RPosition", "RCountVek", "RUnit",
                    "RVek", "RTotal"});
  CollectMissingResults();
  const std::string pieces = Language().PrintL("RUnitPieces");
  const TVekProject::TVekComponentList& components = FVekProject->GetVekComponentList();
  // Every row is built afresh, so that none keeps texts of an earlier build. A component
  // without a result keeps its row and says why, so that no anchor drops out unnoticed.
  FMasterPartsList.assign(components.size(), TVEKPartsListItem{});
  std::int64_t totalAnchors = 0;
  std::size_t positions = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const TVEKResult result = SelectedResult(*components[i]);
    TVEKPartsListItem& row = FMasterPartsList[i];
    // Numbers are 1-based and follow the project's component order.
    row.Number = std::to_string(i + 1);
    row.Position = components[i]->GetPosition();
    row.CountVek = AnchorCount(components[i]->GetQuantity());
    row.Unit = pieces;
    if (TVek::IsVEKResultEmpty(result)) {
      row.Vek = Language().PrintL("RNoResult", {MissingReason(*components[i])});
      // The row stays in the list, but the totals skip it.
      continue;
    }
    row.Vek = Designation(result);
    // Example: quantities 2 and 5 with results and one without give a total of 14 over 2
    // positions. The multiplication happens in 64 bits, like AnchorCount.
    totalAnchors += static_cast<std::int64_t>(components[i]->GetQuantity()) * 2;
    ++positions;
  }
  // The total counts what the list orders: the anchors of the positions with a result.
  FFrxReport->SetVariable("RTotalCount", std::to_string(totalAnchors));
  FFrxReport->SetVariable("RTotalUnit", pieces);
  FFrxReport->SetVariable("RTotalPositions",
                          Language().PrintL("RTotalPositions", {std::to_string(positions)}));
}

std::vector<TVEKAnchor> TVekPrintOut::CollectAnchors() const {
  std::vector<TVEKAnchor> anchors;
  for (const auto& component : FVekProject->GetVekComponentList()) {
    const TVEKResult result = SelectedResult(*component);
    if (TVek::IsVEKResultEmpty(result)) {
      continue;
    }
    bool matched = false;
    // Linear search. Since only unmatched results are appended, at most one entry can match.
    for (TVEKAnchor& anchor : anchors) {
      if (SameAnchor(anchor, result)) {
        // Example: equal anchors from quantities 2 and 3 merge into 5, which the tender row shows
        // as 10.
        anchor.Quantity += component->GetQuantity();
        matched = true;
      }
    }
    if (!matched) {
      anchors.push_back(TVEKAnchor{result.AnchorVersion, result.IsModalityAdjustable, result.Model,
                                   result.Length, result.E_, component->GetQuantity()});
    }
  }
  return anchors;
}

void TVekPrintOut::CreateTenderText() {
  if (!IsReady()) {
    return;
  }
  SetHeaderVariables();
  SetFooterVariables();
  SetTextVariables({"RTenderText", "RMatPos", "RCount", "RUnit", "RDescription"});
  CollectMissingResults();
  const std::string pieces = Language().PrintL("RUnitPieces");
  const std::vector<TVEKAnchor> anchors = CollectAnchors();
  // Components without a result get no tender row; they appear only in GetMissingResults.
  FMasterTenderText.assign(anchors.size(), TVEKTenderTextItem{});
  for (std::size_t j = 0; j < anchors.size(); ++j) {
    TVEKTenderTextItem& row = FMasterTenderText[j];
    // Material positions are 1-based, in order of the anchors' first appearance.
    row.MatPos = std::to_string(j + 1);
    row.Count = AnchorCount(anchors[j].Quantity);
    row.Unit = pieces;
    row.Description = TenderDescription(anchors[j]);
  }
}

}  // namespace vek
