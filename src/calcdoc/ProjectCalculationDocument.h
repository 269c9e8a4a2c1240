#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <optional>

#include "documents/ProjectCalculation.h"

// The project's calculation bound as one PDF: a cover sheet with signature fields and a
// revision line, the contents with sheet numbers, the summary of every position, then each
// position's calculation document. Every sheet carries its number in the whole file beside
// the document's own page number, and the PDF's outline leads to each part. Needs a
// QGuiApplication (fonts).
namespace vek {

// Told how many of the documents are laid out; answers false to stop.
using TBinderProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The PDF, or nothing when the progress stopped it. Throws ECalcDocRequestError for a faulty
// request of a position, EReportError when the binder cannot be rendered, and for a binder
// without any document.
std::optional<QByteArray> RenderProjectCalculation(const TProjectCalculation& binder,
                                                   const TBinderProgress& progress = {});

}  // namespace vek
