#pragma once

#include <string>
#include <string_view>
#include <vector>

// A report template as data: a page and bands of text boxes, rules, pictures and
// drawings, everything placed in millimetres. Band items are placed relative to the
// band's top left corner, which sits on the left margin. The JSON form:
//   {"page": {"width", "height", "marginLeft", "marginRight", "marginTop", "marginBottom"},
//    "bands": {"pageHeader", "header", "masterData" (optional), "body" (optional),
//              "pageFooter"}}
// each band {"height", "items": [...]}, the master data band also "dataSet" (the user name
// of its dataset). "body" is a list of bands that follow the master data rows down the
// pages; a body band with "dataSet" is repeated for every row of that dataset, and its
// optional "columnHeader" band ({"height", "items"}) stands above its first row and again
// at the top of every page its rows continue on. A band that does not fit below the one
// before it starts a new page. A body band with "keepWithNext": true (a heading) starts a
// new page unless the next band, and a second row of its dataset, fit below it too. Items by
// "type":
//   "text":    "left", "top", "width", "height", "fontSize" (pt), "text"; optional "bold",
//              "align" ("left", "center", "right"), "wordWrap", "padding" (mm),
//              "grow" (the box grows downwards until every line fits, and everything
//              of its band that starts below it moves down with it; an empty text
//              keeps the box's own height; not in the page footer), "shrink" (a text
//              that does not fit the box is set in a smaller size, down to 8 pt; one
//              that still does not fit wraps and grows as with "grow"; in the page
//              footer it goes down to 60 % of "fontSize" instead), "markup" (false: the
//              template's own tags in the box are shown as text; a value of a variable or
//              field is never markup unless it is the program's own text), "alertWhen" (a name:
//              when it resolves to a non-empty text the box is set bold and in red)
//   "rule":    "x1", "y1", "x2", "y2"; optional "lineWidth" (mm); an end below a grown
//              text moves down with it
//   "picture": "left", "top", "width", "height", "resource"
//   "drawing": "left", "top", "width", "height", "drawing" (the name under which the
//              document's code registers a function that paints the box)
// A text shows "[Name]" as the variable Name, in a band with a dataset first as the field
// Name of the current row; "[Page#]" and "[TotalPages#]" are the page number and count
// in the page header and the page footer.
namespace vek {

enum class TTextAlign { LEFT, CENTER, RIGHT };

// A piece of a text box's text: literal text or a "[Name]" reference.
struct TTextPart {
  bool IsReference = false;
  std::string Text;  // the literal text, or the referenced name without brackets
};

struct TTextBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double FontSize = 10;  // pt
  bool Bold = false;
  TTextAlign Align = TTextAlign::LEFT;
  bool WordWrap = false;
  double Padding = 0;  // mm kept free inside the box on the left and the right
  bool Grow = false;
  bool Shrink = false;    // a text too wide or too long for the box is set smaller
  bool Markup = true;     // the simple tags are read as markup
  std::string AlertWhen;  // a name; empty for none
  std::vector<TTextPart> Parts;
};

struct TRule {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double LineWidth = 0.2;  // mm
};

struct TPicture {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Resource;  // a Qt resource path such as ":/report/logo.png"
};

struct TDrawingBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Drawing;
};

struct TBand {
  std::string Name;  // where it stands in the template, for messages
  double Height = 0;
  std::string DataSet;  // user name of the dataset; master data and body bands only
  std::vector<TTextBox> Texts;
  std::vector<TRule> Rules;
  std::vector<TPicture> Pictures;
  std::vector<TDrawingBox> Drawings;
  std::vector<TBand> ColumnHeader;  // none or one; body bands with a dataset only
  bool KeepWithNext = false;        // body bands only: never ends a page alone
};

struct TReportLayout {
  std::string Name;  // where the template came from, for messages
  double PageWidth = 210, PageHeight = 297;
  double MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  TBand PageHeader, Header, MasterData, PageFooter;
  bool HasMasterData = false;
  std::vector<TBand> Body;

  double PrintableWidth() const { return PageWidth - MarginLeft - MarginRight; }
  double PrintableHeight() const { return PageHeight - MarginTop - MarginBottom; }
};

// Reads and checks a template; throws EReportError naming `name` and the element at
// fault for invalid JSON, an unknown or missing member, a wrong type, a missing band, a
// box outside its band or the printable width, or bands that leave no room for a row or
// a body band.
TReportLayout ParseReportLayout(std::string_view json, std::string_view name);

// Splits a text into literal parts and "[Name]" references. A '[' without a closing
// ']' on the same text, or with a name that has a blank or a bracket, is literal text.
std::vector<TTextPart> SplitReferences(std::string_view text);

}  // namespace vek
