#pragma once

#include <string>
#include <string_view>
#include <vector>

// A report template as data: a page and four bands of text boxes, rules and pictures,
// everything placed in millimetres. Band items are placed relative to the band's top
// left corner, which sits on the left margin. The JSON form:
//   {"page": {"width", "height", "marginLeft", "marginRight", "marginTop", "marginBottom"},
//    "bands": {"pageHeader", "header", "masterData", "pageFooter"}}
// each band {"height", "items": [...]}, the master data band also "dataSet" (the user name
// of its dataset); items by "type":
//   "text":    "left", "top", "width", "height", "fontSize" (pt), "text"; optional "bold",
//              "align" ("left", "center", "right"), "wordWrap", "padding" (mm)
//   "rule":    "x1", "y1", "x2", "y2"; optional "lineWidth" (mm)
//   "picture": "left", "top", "width", "height", "resource"
// A text shows "[Name]" as the variable Name, in the master data band first as the field
// Name of the current row; "[Page#]" and "[TotalPages#]" are the page number and count.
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

struct TBand {
  double Height = 0;
  std::string DataSet;  // user name of the dataset; master data only
  std::vector<TTextBox> Texts;
  std::vector<TRule> Rules;
  std::vector<TPicture> Pictures;
};

struct TReportLayout {
  std::string Name;  // where the template came from, for messages
  double PageWidth = 210, PageHeight = 297;
  double MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  TBand PageHeader, Header, MasterData, PageFooter;

  double PrintableWidth() const { return PageWidth - MarginLeft - MarginRight; }
  double PrintableHeight() const { return PageHeight - MarginTop - MarginBottom; }
};

// Reads and checks a template; throws EReportError naming `name` and the element at
// fault for invalid JSON, an unknown or missing member, a wrong type, a missing band, a
// box outside its band or the printable width, or bands that leave no room for a row.
TReportLayout ParseReportLayout(std::string_view json, std::string_view name);

// Splits a text into literal parts and "[Name]" references. A '[' without a closing
// ']' on the same text, or with a name that has a blank or a bracket, is literal text.
std::vector<TTextPart> SplitReferences(std::string_view text);

}  // namespace vek
