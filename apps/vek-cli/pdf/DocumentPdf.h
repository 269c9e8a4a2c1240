#pragma once

#include <string>
#include <vector>

#include "documents/ProjectCalculation.h"
#include "documents/VekPrintOut.h"
#include "project/VekProject.h"

// The documents as PDF files. Only a build with the report layer (Qt Gui) renders them;
// the other build answers that it cannot.
namespace vek {

bool IsDocumentPdfAvailable();

// Renders the parts list or the tender texts of the project with the templates and the
// code of the window's preview and writes them to `path`, replacing a file there only
// with a complete one, never writing through a link and never over `input`, the project
// read (ReplaceOutputFile). Needs no display. Answers the positions the document could not
// order (no result). Throws std::exception with a message naming what failed and where.
std::vector<TMissingResult> SaveDocumentPdf(TVEKPrintType type, const TVekProject& project,
                                            const TPrintContext& context, const std::string& path,
                                            const std::string& input);

// The calculation documents of the requests (each the request object of the document
// service) rendered in-process into one PDF at `path`, in their order, each starting on a
// new page. Replaces a file there only with a complete one; throws as SaveDocumentPdf.
void SaveCalculationDocumentsPdf(const std::vector<std::string>& requests, const std::string& path,
                                 const std::string& input);

// The project's calculation bound as one file (cover sheet, contents, summary, every
// position's document) written to `path`; replaces a file there only with a complete one.
// Throws as SaveDocumentPdf.
void SaveProjectCalculationPdf(const TProjectCalculation& binder, const std::string& path,
                               const std::string& input);

// The calculation document of the request as the document service at `serviceUrl` answers
// it; anything but a PDF is an error and writes nothing. Throws as SaveDocumentPdf.
void SaveServiceDocumentPdf(const std::string& request, const std::string& serviceUrl,
                            const std::string& path, const std::string& input);

}  // namespace vek
