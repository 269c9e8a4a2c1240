#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "documents/ReportTemplate.h"
#include "report/Report.h"

// The design notes: our own text, kept as JSON data per language, laid out with the report
// layer's notes template into a PDF. The JSON form:
//   {"title", "subtitle", "footer", "pageLabel", "ofLabel", "versionLabel",
//    "sections": [{"heading", "paragraphs": [...]}]}
// A paragraph is a text, or a list of two or three texts: one row of a table.
namespace vek {

// The notes data are at fault; what() names the file and the member.
class ENotesDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row of the document: a heading (only on a section's first row), a paragraph, or the
// cells of a table row. Empty fields take no room.
struct TNotesRow {
  std::string Heading, Text, Cell1, Cell2, Cell3;
};

struct TNotesData {
  std::map<std::string, std::string, std::less<>> Variables;  // title, labels, version
  std::vector<std::string> Headings;
  std::vector<TNotesRow> Rows;
};

// Reads the notes data; throws ENotesDataError naming `name` for anything malformed.
TNotesData ParseNotesData(std::string_view json, std::string_view name);

// The notes laid out, with the rows their report reads, kept together so that the report
// never refers to a dataset that is gone.
struct TNotesDocument {
  TNotesData Data;
  std::size_t Row = 0;
  // The notes are the program's own texts: every field may carry tags.
  TReportDataSet Paragraphs{"Paragraphs",
                            {"Heading", "Text", "Cell1", "Cell2", "Cell3"},
                            {"Heading", "Text", "Cell1", "Cell2", "Cell3"}};
  TReport Report;
};

// Lays the notes out with the template at templatePath; needs a QGuiApplication (fonts);
// throws EReportError when the template cannot be used.
std::unique_ptr<TNotesDocument> PrepareNotes(TNotesData data, const QString& templatePath);

// The PDF of the notes, as PrepareNotes lays them out.
QByteArray RenderNotes(TNotesData data, const QString& templatePath);

}  // namespace vek
