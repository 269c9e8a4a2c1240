#pragma once

#include <string>

#include "documents/VekPrintOut.h"
#include "project/VekProject.h"

// The documents as PDF files. Only a build with the report layer (Qt Gui) renders them;
// the other build answers that it cannot.
namespace vek {

bool IsDocumentPdfAvailable();

// Renders the parts list or the tender texts of the project with the templates and the
// code of the window's preview and writes them to `path`, replacing a file there only
// with a complete one. Needs no display. Throws std::exception with a message naming what
// failed and where.
void SaveDocumentPdf(TVEKPrintType type, const TVekProject& project, const TPrintContext& context,
                     const std::string& path);

}  // namespace vek
