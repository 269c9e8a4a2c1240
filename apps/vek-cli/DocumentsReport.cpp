#include "DocumentsReport.h"

#include "JsonOut.h"
#include "documents/VariableTemplate.h"

namespace vek {

namespace {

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

std::string DocumentsJsonReport(const TVekProject& project, const TPrintContext& context) {
  TVariableTemplate partsTemplate;
  TVariableTemplate tenderTemplate;
  TVekPrintOut parts(&partsTemplate, TVEKPrintType::PARTS_LIST_PRINT, &project, -1, context);
  TVekPrintOut tender(&tenderTemplate, TVEKPrintType::TENDER_TEXT_PRINT, &project, -1, context);
  parts.CreatePartsList();
  tender.CreateTenderText();

  TJsonOut json;
  json.Begin('{');
  json.Key("components");
  json.Begin('[');
  for (const auto& component : project.GetVekComponentList()) {
    json.Begin('{');
    json.Member("position", component->GetPosition());
    json.Key("serviceData");
    json.Null();
    json.End('}');
  }
  json.End(']');
  Rows(json, "partsList", parts.GetPartsList(), kPartsListFields);
  Rows(json, "tenderText", tender.GetTenderText(), kTenderTextFields);
  json.End('}');
  return json.Take() + "\n";
}

}  // namespace vek
