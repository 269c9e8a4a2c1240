#pragma once

#include <cstddef>
#include <string_view>

#include "project/JSONVekProject.h"
#include "project/ProjectFileLimits.h"

namespace vek {

// The transfer project of a project file's UTF-8 text. Only the stored layout is
// accepted: wrappers with "type", "id" and "fields", known members with values of their
// type, arrays of their fixed length. Members that are absent keep their zero values.
// Anything else throws ELoadProjectError, whose reason names the component and member;
// memory stays proportional to the text. FileBytes are the bytes the text was decoded
// from, so that positions in the reason count bytes of the file; without them they count
// bytes of the text.
TJSONVekProject ReadProjectJson(std::string_view text, std::string_view fileBytes = {});

}  // namespace vek
