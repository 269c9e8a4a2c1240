#pragma once

#include "language/Dictionary.h"

namespace vek {

// The messages of opening a project, of the calculate command, of the failures of the
// network and of files and the list exports' texts, appended to each language table after
// its other entries.
void FillGermanMessages(TDictionaryMap& dictionary);
void FillEnglishMessages(TDictionaryMap& dictionary);

// The reasons of a refused project file, appended after the messages.
void FillGermanFileReasons(TDictionaryMap& dictionary);
void FillEnglishFileReasons(TDictionaryMap& dictionary);

}  // namespace vek
