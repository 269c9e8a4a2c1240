#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "documents/ReportTemplate.h"
#include "engine/VekTypes.h"

// The rows of the two project documents and the datasets through which their templates
// pull them. The field names are the templates' own, so they live here once.
namespace vek {

// One row of the parts list; every field is the text the document shows.
struct TVEKPartsListItem {
  std::string Number;
  std::string Position;
  std::string CountVek;
  std::string Unit;  // of the count
  std::string Vek;   // the designation, or why the component has none

  bool operator==(const TVEKPartsListItem&) const = default;
};

// One row of the tender texts.
struct TVEKTenderTextItem {
  std::string MatPos;
  std::string Count;
  std::string Unit;  // of the count
  std::string Description;

  bool operator==(const TVEKTenderTextItem&) const = default;
};

// One distinct anchor while the tender texts are built.
struct TVEKAnchor {
  TVEKAnchorVersion Version = TVEKAnchorVersion::UNSET_ANCHOR_VERSION;
  bool ModalityAdjustable = false;
  int Model = 0;
  double Length = 0;
  double GapE = 0;
  // 64 bits: a project may hold thousands of components with quantities up to the
  // largest int, and their sum must not wrap.
  std::int64_t Quantity = 0;
};

// Dataset user names and, per row field, the field name a template asks for.
inline constexpr std::string_view kPartsListDataSetName = "FrxUDSPartsList";
inline constexpr std::string_view kTenderTextDataSetName = "FrxUDSTenderText";

inline constexpr std::array<std::pair<std::string_view, std::string TVEKPartsListItem::*>, 5>
    kPartsListFields = {{{"RNumberValue", &TVEKPartsListItem::Number},
                         {"RPositionValue", &TVEKPartsListItem::Position},
                         {"RCountVekValue", &TVEKPartsListItem::CountVek},
                         {"RUnitValue", &TVEKPartsListItem::Unit},
                         {"RVekValue", &TVEKPartsListItem::Vek}}};

inline constexpr std::array<std::pair<std::string_view, std::string TVEKTenderTextItem::*>, 4>
    kTenderTextFields = {{{"RMatPosValue", &TVEKTenderTextItem::MatPos},
                          {"RCountValue", &TVEKTenderTextItem::Count},
                          {"RUnitValue", &TVEKTenderTextItem::Unit},
                          {"RDescriptionValue", &TVEKTenderTextItem::Description}}};

// A component the lists cannot order, because it has no result: its position mark and
// why, in the current language.
struct TMissingResult {
  std::string Position;
  std::string Reason;

  bool operator==(const TMissingResult&) const = default;
};

// The datasets of the two templates, with their user names and field names and no events
// yet; a print-out binds itself with SetFrxUserDataSet. Only the tender description, the
// program's own text, may carry tags; the position mark and everything else a user typed
// is shown as it stands.
TReportDataSet CreatePartsListDataSet();
TReportDataSet CreateTenderTextDataSet();

// The field's text of a row; nullptr for a field name the row does not have.
const std::string* FieldOf(const TVEKPartsListItem& row, std::string_view field);
const std::string* FieldOf(const TVEKTenderTextItem& row, std::string_view field);

}  // namespace vek
