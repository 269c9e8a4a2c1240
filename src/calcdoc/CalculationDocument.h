#pragma once

#include <QByteArray>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The calculation document of one component: a request object {"docxPath",
// "responseType", "args"} made into a PDF. The service and the program render it with
// this one function, so both give the same document. Needs a QGuiApplication (fonts).
namespace vek {

class TReport;

// The request is at fault (malformed JSON, an unknown template, a missing or mistyped
// member); what() says which.
class ECalcDocRequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The members "args" must hold: 115, and with the adjustable anchor 12 more.
std::vector<std::string> CalculationDocumentMembers(bool adjustable);
// Members of "args" the document shows when they are given: the wind's basis in words.
std::vector<std::string> CalculationDocumentOptionalMembers();

// The document of the request laid out, its pages ready to be drawn; throws as below.
std::unique_ptr<TReport> PrepareCalculationDocument(std::string_view request);

// The PDF of the request; throws ECalcDocRequestError for a faulty request and
// EReportError when the document cannot be rendered (no report font).
QByteArray RenderCalculationDocument(std::string_view request);

// The documents of several requests in one PDF, in their order, each starting on a new page
// with its own page numbers; throws as RenderCalculationDocument, and for no request at all.
QByteArray RenderCalculationDocuments(const std::vector<std::string>& requests);

// The program's in-process default: the same rendering with the error as a value.
struct TCalcDocOutcome {
  QByteArray Pdf;             // empty on failure
  std::string Error;          // what went wrong; empty on success
  bool RequestFault = false;  // the request, not the renderer, is at fault
};
TCalcDocOutcome RenderCalculationDocumentInProcess(std::string_view request);

}  // namespace vek
