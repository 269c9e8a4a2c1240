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
  std::string Vek;

  bool operator==(const TVEKPartsListItem&) const = default;
};

// One row of the tender texts.
struct TVEKTenderTextItem {
  std::string MatPos;
  std::string Count;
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

inline constexpr std::array<std::pair<std::string_view, std::string TVEKPartsListItem::*>, 4>
    kPartsListFields = {{{"RNumberValue", &TVEKPartsListItem::Number},
                         {"RPositionValue", &TVEKPartsListItem::Position},
                         {"RCountVekValue", &TVEKPartsListItem::CountVek},
                         {"RVekValue", &TVEKPartsListItem::Vek}}};

inline constexpr std::array<std::pair<std::string_view, std::string TVEKTenderTextItem::*>, 3>
    kTenderTextFields = {{{"RMatPosValue", &TVEKTenderTextItem::MatPos},
                          {"RCountValue", &TVEKTenderTextItem::Count},
                          {"RDescriptionValue", &TVEKTenderTextItem::Description}}};

// The datasets of the two templates, with their user names and field names and no events
// yet; a print-out binds itself with SetFrxUserDataSet.
TReportDataSet CreatePartsListDataSet();
TReportDataSet CreateTenderTextDataSet();

// The field's text of a row; nullptr for a field name the row does not have.
const std::string* FieldOf(const TVEKPartsListItem& row, std::string_view field);
const std::string* FieldOf(const TVEKTenderTextItem& row, std::string_view field);

}  // namespace vek
