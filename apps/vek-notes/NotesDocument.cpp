/*
 * Reads the design notes JSON into label variables, section headings and a flat list of rows, then
 * binds those rows to a report template and lays them out into a PDF. ParseNotesData checks each
 * member it uses and throws ENotesDataError with the input name and the place of the fault.
 * PrepareNotes moves the parsed data into a TNotesDocument, whose Row cursor is moved by the
 * Paragraphs dataset's callbacks. RenderNotes is PrepareNotes followed by ToPdf.
 */
#include "NotesDocument.h"

#include <nlohmann/json.hpp>

#include "core/Release.h"

namespace vek {

namespace {

using json = nlohmann::json;

// The labels every language must give, under the names the template shows them by.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"title", "Title"},         {"subtitle", "Subtitle"}, {"footer", "Footer"},
    {"pageLabel", "PageLabel"}, {"ofLabel", "OfLabel"},   {"versionLabel", "VersionLabel"},
};

// Builds the message from three parts, for example notes "x": section 2, paragraph 1: a table cell
// must be a text.
[[noreturn]] void Fail(std::string_view name, const std::string& where, const std::string& what) {
  throw ENotesDataError("notes \"" + std::string(name) + "\": " + where + ": " + what);
}

// Rejects values that are not strings and strings that are empty. The result refers into value, so
// it lives only as long as the parsed JSON; callers copy it.
const std::string& Text(const json& value, std::string_view name, const std::string& where) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    Fail(name, where, "must be a text that is not empty");
  }
  return value.get_ref<const std::string&>();
}

const json& Member(const json& object, std::string_view name, const std::string& where,
                   const char* member) {
  const auto it = object.find(member);
  if (it == object.end()) {
    Fail(name, where, std::string("\"") + member + "\" is missing");
  }
  return *it;
}

}  // namespace

TNotesData ParseNotesData(std::string_view text, std::string_view name) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    Fail(name, "JSON", error.what());
  }
  if (!root.is_object()) {
    Fail(name, "document", "must be a JSON object");
  }
  TNotesData data;
  for (const auto& [member, variable] : kLabels) {
    // The JSON member name serves as the place, so a non-text title reports title: must be a text
    // that is not empty. A missing one reports document: "title" is missing.
    data.Variables[variable] = Text(Member(root, name, "document", member), name, member);
  }
  // Set after the labels, so the release version always wins; no JSON member maps to "Version".
  data.Variables["Version"] = kReleaseVersion;

  const json& sections = Member(root, name, "document", "sections");
  if (!sections.is_array() || sections.empty()) {
    Fail(name, "\"sections\"", "must be a list that is not empty");
  }
  for (std::size_t s = 0; s < sections.size(); ++s) {
    // Counted from 1, so the first section is named section 1 in messages.
    const std::string where = "section " + std::to_string(s + 1);
    if (!sections[s].is_object()) {
      Fail(name, where, "must be an object");
    }
    const std::string& heading = Text(Member(sections[s], name, where, "heading"), name, where);
    const json& paragraphs = Member(sections[s], name, where, "paragraphs");
    if (!paragraphs.is_array() || paragraphs.empty()) {
      Fail(name, where, "\"paragraphs\" must be a list that is not empty");
    }
    // Pushed only after the section's paragraphs are known to be a list that is not empty, so each
    // entry in Headings has at least one row.
    data.Headings.push_back(heading);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
      const std::string at = where + ", paragraph " + std::to_string(p + 1);
      TNotesRow row;
      // A section with three paragraphs yields three rows, and only the first of them carries the
      // heading.
      if (p == 0) {
        row.Heading = heading;
      }
      const json& paragraph = paragraphs[p];
      if (paragraph.is_array()) {
        // With two cells, Cell3 stays empty. Unlike a plain paragraph, a cell may be an empty
        // text, because only its type is checked.
        if (paragraph.size() < 2 || paragraph.size() > 3) {
          Fail(name, at, "a table row has two or three cells");
        }
        std::string* cells[] = {&row.Cell1, &row.Cell2, &row.Cell3};
        for (std::size_t c = 0; c < paragraph.size(); ++c) {
          if (!paragraph[c].is_string()) {
            Fail(name, at, "a table cell must be a text");
          }
          *cells[c] = paragraph[c].get<std::string>();
        }
      } else {
        row.Text = Text(paragraph, name, at);
      }
      data.Rows.push_back(std::move(row));
    }
  }
  return data;
}

std::unique_ptr<TNotesDocument> PrepareNotes(TNotesData data, const QString& templatePath) {
  auto document = std::make_unique<TNotesDocument>();
  document->Data = std::move(data);
  TNotesDocument* d = document.get();
  // The lambdas capture the raw pointer d. This holds because the dataset and the data both live
  // in the same heap object, which moving the unique_ptr does not relocate.
  d->Paragraphs.SetEvents({[d] { d->Row = 0; }, [d] { ++d->Row; }, [d] { --d->Row; },
                           [d] { return d->Row >= d->Data.Rows.size(); },
                           [d](std::string_view field, std::string& value) {
                             // Indexes without a bound check, so a field may be read only while
                             // Row is below Rows.size().
                             const TNotesRow& row = d->Data.Rows[d->Row];
                             const std::pair<std::string_view, const std::string*> fields[] = {
                                 {"Heading", &row.Heading},
                                 {"Text", &row.Text},
                                 {"Cell1", &row.Cell1},
                                 {"Cell2", &row.Cell2},
                                 {"Cell3", &row.Cell3}};
                             // A field name that is not in the list leaves value as it was.
                             for (const auto& [name, text] : fields) {
                               if (name == field) {
                                 value = *text;
                               }
                             }
                           }});
  d->Report.LoadTemplate(templatePath);
  for (const auto& [name, value] : d->Data.Variables) {
    d->Report.SetMarkupVariable(name, value);
  }
  d->Report.AddDataSet(&d->Paragraphs);
  // Prepare runs last, after the template, every variable and the dataset are in place.
  d->Report.Prepare();
  return document;
}

// The temporary document is destroyed only after ToPdf returns, so the dataset outlives the
// render.
QByteArray RenderNotes(TNotesData data, const QString& templatePath) {
  return PrepareNotes(std::move(data), templatePath)->Report.ToPdf();
}

}  // namespace vek
