#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Vek.h"
#include "project/VekProject.h"

// The calculation document's data for the document service: the template's name and every
// value the template shows, as preformatted texts.
namespace vek {

// The members of "args" by name; the service does not depend on their order.
using TRenderArgs = std::map<std::string, std::string>;

// The template arguments of one component's selected result R of its design case V. Numbers
// take the regional separator, pass/fail texts the current language. Throws EKeyNotFound
// naming a proof key that R's proof table lacks.
TRenderArgs RenderServiceArgs(const TVekProject& project, const TVekComponent& component,
                              const TVek& vek, const TVEKResult& result, const std::string& today);

// "vek_word_templ_adjust_DE.docx" and its three siblings.
std::string RenderServiceTemplate(const TVEKResult& result);

// {"docxPath":…,"responseType":"download","args":{…}} as compact JSON, and with a
// non-empty `calculation` (JSON text, CalculationData.h) its member "calculation" after them.
std::string RenderServiceJson(const std::string& docxPath, const TRenderArgs& args,
                              std::string_view calculation = {});

// Appends the text as a JSON string: the quotation mark, the backslash, the solidus and
// backspace, tab, line feed, form feed and carriage return as two-character escapes, other
// control characters as \u00XX; every other character unchanged.
void AppendServiceJsonString(std::string& out, std::string_view text);

}  // namespace vek
