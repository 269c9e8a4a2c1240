/*
 * Builds the two templates' datasets and finds a row's text by a template field name. Both work
 * from the name-to-member tables in DocumentRows.h, so a field added there reaches the dataset's
 * field list and the lookup together.
 */
#include "documents/DocumentRows.h"

#include <vector>

namespace vek {

namespace {

// The field names follow the table's order. markupFields names the fields whose text may carry
// tags.
template <typename TFields>
TReportDataSet DataSet(std::string_view userName, const TFields& fields,
                       std::vector<std::string> markupFields = {}) {
  std::vector<std::string> names;
  for (const auto& [name, member] : fields) {
    names.emplace_back(name);
  }
  return TReportDataSet(std::string(userName), std::move(names), std::move(markupFields));
}

// This is a linear search over a handful of entries. The returned pointer points into row, so it
// is valid only while row lives.
template <typename TRow, typename TFields>
const std::string* Field(const TRow& row, std::string_view field, const TFields& fields) {
  for (const auto& [name, member] : fields) {
    if (name == field) {
      return &(row.*member);
    }
  }
  return nullptr;
}

}  // namespace

TReportDataSet CreatePartsListDataSet() {
  return DataSet(kPartsListDataSetName, kPartsListFields);
}

TReportDataSet CreateTenderTextDataSet() {
  return DataSet(kTenderTextDataSetName, kTenderTextFields, {"RDescriptionValue"});
}

const std::string* FieldOf(const TVEKPartsListItem& row, std::string_view field) {
  return Field(row, field, kPartsListFields);
}

const std::string* FieldOf(const TVEKTenderTextItem& row, std::string_view field) {
  return Field(row, field, kTenderTextFields);
}

}  // namespace vek
