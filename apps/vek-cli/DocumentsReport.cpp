/*
 * Builds the "documents" JSON report in three passes over one project. Two print-outs fill their
 * own variable templates with the parts-list and tender-text rows. A third full print-out without
 * a template is pointed at each component in turn to build that component's service data.
 * Components come first, then the two row arrays, which Rows writes from field tables of name and
 * member-pointer pairs.
 */
#include "DocumentsReport.h"

#include "JsonOut.h"
#include "documents/VariableTemplate.h"

namespace vek {

namespace {

// Writes `name` as a key followed by an array with one object per row. Each entry of `fields`
// pairs a name with a pointer to a row member, and Member picks the Value overload from the
// member's type. Every field name must be at least six characters long, because substr(1, size -
// 6) drops its first character and its last five; a twelve-character name, for example, keeps
// characters 1 to 6.
template <typename TRow, typename TFields>
void Rows(TJsonOut& json, std::string_view name, const std::vector<TRow>& rows,
          const TFields& fields) {
  json.Key(name);
  json.Begin('[');
  for (const TRow& row : rows) {
    json.Begin('{');
    for (const auto& [field, member] : fields) {
      // The rows' own field names, without the templates' "Value" suffix.
      json.Member(field.substr(1, field.size() - 6), row.*member);
    }
    json.End('}');
  }
  json.End(']');
}

}  // namespace

std::string DocumentsJsonReport(const TVekProject& project, const TPrintContext& context,
                                std::vector<std::string>& problems) {
  TVariableTemplate partsTemplate;
  TVariableTemplate tenderTemplate;
  TVekPrintOut parts(&partsTemplate, TVEKPrintType::PARTS_LIST_PRINT, &project, -1, context);
  TVekPrintOut tender(&tenderTemplate, TVEKPrintType::TENDER_TEXT_PRINT, &project, -1, context);
  // These calls fill the rows that GetPartsList and GetTenderText return below, so they must run
  // before Rows is called.
  parts.CreatePartsList();
  tender.CreateTenderText();
  TVekPrintOut full(nullptr, TVEKPrintType::FULL_PRINT, &project, -1, context);

  TJsonOut json;
  json.Begin('{');
  json.Key("components");
  json.Begin('[');
  const TVekProject::TVekComponentList& components = project.GetVekComponentList();
  for (std::size_t i = 0; i < components.size(); ++i) {
    json.Begin('{');
    json.Member("position", components[i]->GetPosition());
    json.Key("serviceData");
    // The same full print-out is reused, so the index must be set before each
    // CreateRenderServiceData call for the data to belong to component i.
    full.SetVekComponentIndex(static_cast<int>(i));
    const TRenderDataStatus status = full.CreateRenderServiceData();
    if (status.Ok()) {
      json.Raw(full.GetRenderData());
    } else {
      // A component without a selected result still gets null but is not counted as a problem; any
      // other failure is reported under its position.
      if (status.Error != TRenderDataError::NO_RESULT) {
        problems.push_back(components[i]->GetPosition() + ": " + status.Message());
      }
      json.Null();
    }
    json.End('}');
  }
  json.End(']');
  Rows(json, "partsList", parts.GetPartsList(), kPartsListFields);
  Rows(json, "tenderText", tender.GetTenderText(), kTenderTextFields);
  json.End('}');
  return json.Take() + "\n";
}

}  // namespace vek
