/*
 * Turns a report template in JSON into a TReportLayout, refusing any template that fails a check.
 * ParseReportLayout parses the text, reads the page and checks that the margins leave a printable
 * area, then reads the fixed bands, the optional master data band and the body list through
 * TLayoutReader, and ends with checks that bands fit on one page. TLayoutReader holds only the
 * template's name; each of its checks reports through Fail, which throws EReportError as 'template
 * "name": where: what', so the first fault ends parsing and no partial layout is returned.
 */
#include "report/ReportLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "report/ReportError.h"

namespace vek {

namespace {

using json = nlohmann::json;

// Rules and boxes may touch the edge of their band; this absorbs rounding of the mm
// figures written in a template.
constexpr double kEdgeTolerance = 1e-6;

// Reads members of the parsed JSON with type and range checks; its only state is the template name
// used in every message.
class TLayoutReader {
 public:
  explicit TLayoutReader(std::string_view name) : FName(name) {}

  // Every failure goes through here; `where` is a path built by the callers, such as "band
  // \"header\" item 3", with items counted from 1.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw EReportError("template \"" + FName + "\": " + where + ": " + what);
  }

  // Refuses members outside `allowed` and requires those in `required`.
  void CheckMembers(const json& object, const std::string& where,
                    std::initializer_list<const char*> required,
                    std::initializer_list<const char*> optional = {}) const {
    if (!object.is_object()) {
      Fail(where, "must be an object");
    }
    // The first pass refuses any member named in neither list, so a misspelt option such as
    // "wordwrap" fails instead of being ignored; the second pass then demands each required
    // member.
    for (const auto& item : object.items()) {
      // A named copy, not a structured binding: clang 14 (the fuzz builds) cannot capture one.
      const std::string& member = item.key();
      const auto is = [&member](const char* known) { return member == known; };
      if (std::none_of(required.begin(), required.end(), is) &&
          std::none_of(optional.begin(), optional.end(), is)) {
        Fail(where, "unknown member \"" + member + "\"");
      }
    }
    for (const char* member : required) {
      if (!object.contains(member)) {
        Fail(where, "missing member \"" + std::string(member) + "\"");
      }
    }
  }

  // An absent member gives the fallback unchecked; a present one must be a finite JSON number,
  // integer or not, and a negative one fails unless mayBeNegative is set.
  double Number(const json& object, const std::string& where, const char* member,
                double fallback = 0, bool mayBeNegative = false) const {
    if (!object.contains(member)) {
      return fallback;
    }
    const json& value = object.at(member);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      Fail(where, "\"" + std::string(member) + "\" must be a number");
    }
    const double number = value.get<double>();
    if (number < 0 && !mayBeNegative) {
      Fail(where, "\"" + std::string(member) + "\" must not be negative");
    }
    return number;
  }

  // Absent means false; a present member must be a JSON boolean, so 1 or "true" fail.
  bool Flag(const json& object, const std::string& where, const char* member) const {
    if (!object.contains(member)) {
      return false;
    }
    if (!object.at(member).is_boolean()) {
      Fail(where, "\"" + std::string(member) + "\" must be true or false");
    }
    return object.at(member).get<bool>();
  }

  // Uses at() without a contains() check; callers only ask for members that CheckMembers required
  // or that they found present first.
  std::string Text(const json& object, const std::string& where, const char* member) const {
    if (!object.at(member).is_string()) {
      Fail(where, "\"" + std::string(member) + "\" must be a text");
    }
    return object.at(member).get<std::string>();
  }

  // Boxes and rules must lie inside the printable width and inside their band, so that
  // nothing a band holds is drawn over its neighbour.
  void CheckInside(const std::string& where, double left, double top, double right, double bottom,
                   double width, double height) const {
    // With the tolerance, a right edge of 190.0000004 in a printable width of 190 passes, while
    // 190.01 fails.
    if (left < -kEdgeTolerance || right > width + kEdgeTolerance) {
      Fail(where, "lies outside the printable width of " + Mm(width));
    }
    if (top < -kEdgeTolerance || bottom > height + kEdgeTolerance) {
      Fail(where, "lies outside its band of height " + Mm(height));
    }
  }

  // std::to_string gives six decimals; trailing zeros and then a bare point are cut, so 12.5
  // becomes "12.5 mm" and 30 becomes "30 mm".
  static std::string Mm(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
      text.pop_back();
    }
    return text + " mm";
  }

  // Reads one of the named top-level bands; only "masterData" must name a dataset, and none may
  // carry a column header or keepWithNext, since inBody is false.
  TBand Band(const json& bands, const char* key, double printableWidth) const {
    const std::string where = std::string("band \"") + key + "\"";
    if (!bands.contains(key)) {
      Fail(where, "is missing");
    }
    const bool isMaster = std::string_view(key) == "masterData";
    TBand band = BandObject(bands.at(key), where, printableWidth, isMaster, false);
    // Grow is refused in the page footer only; Shrink stays allowed there.
    if (std::string_view(key) == "pageFooter") {
      for (const TTextBox& box : band.Texts) {
        if (box.Grow) {
          Fail(where, "a text of the page footer cannot grow");
        }
      }
    }
    return band;
  }

  // A band object; with `needsDataSet` it must name a dataset, with `inBody` it may name
  // one and then carry a column header.
  TBand BandObject(const json& object, const std::string& where, double printableWidth,
                   bool needsDataSet, bool inBody) const {
    // The cases differ only in allowed members: master data requires "dataSet", a body band may
    // add "dataSet", "columnHeader" and "keepWithNext", any other band allows just "height" and
    // "items".
    if (needsDataSet) {
      CheckMembers(object, where, {"height", "dataSet", "items"});
    } else if (inBody) {
      CheckMembers(object, where, {"height", "items"}, {"dataSet", "columnHeader", "keepWithNext"});
    } else {
      CheckMembers(object, where, {"height", "items"});
    }
    TBand band;
    band.Name = where;
    // Height is read before the items, since CheckInside measures every item against band.Height.
    band.Height = Number(object, where, "height");
    // The && keeps Flag from being asked outside the body, where CheckMembers has already refused
    // the member.
    band.KeepWithNext = inBody && Flag(object, where, "keepWithNext");
    if (object.contains("dataSet")) {
      band.DataSet = Text(object, where, "dataSet");
      // A band with a dataset needs a positive height; a zero-height band without one is allowed.
      if (band.Height <= 0) {
        Fail(where, "\"height\" must be greater than 0");
      }
    }
    if (object.contains("columnHeader")) {
      if (band.DataSet.empty()) {
        Fail(where, "a column header needs a \"dataSet\"");
      }
      // The column header is parsed with both flags false, so it cannot name a dataset or nest a
      // header of its own; its name gets " column header" appended for messages.
      band.ColumnHeader.push_back(BandObject(object.at("columnHeader"), where + " column header",
                                             printableWidth, false, false));
    }
    const json& items = object.at("items");
    if (!items.is_array()) {
      Fail(where, "\"items\" must be a list");
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item(items[i], where + " item " + std::to_string(i + 1), printableWidth, band);
    }
    return band;
  }

  void Item(const json& item, const std::string& where, double width, TBand& band) const {
    // The type is checked first so that each branch can list exactly its own members.
    if (!item.is_object() || !item.contains("type") || !item.at("type").is_string()) {
      Fail(where, "needs a \"type\" of \"text\", \"rule\", \"picture\" or \"drawing\"");
    }
    const std::string type = item.at("type").get<std::string>();
    if (type == "text") {
      CheckMembers(
          item, where, {"type", "left", "top", "width", "height", "fontSize", "text"},
          {"bold", "align", "wordWrap", "padding", "grow", "shrink", "markup", "alertWhen"});
      TTextBox box;
      box.Left = Number(item, where, "left");
      box.Top = Number(item, where, "top");
      box.Width = Number(item, where, "width");
      box.Height = Number(item, where, "height");
      box.FontSize = Number(item, where, "fontSize");
      if (box.FontSize <= 0) {
        Fail(where, "\"fontSize\" must be greater than 0");
      }
      box.Bold = Flag(item, where, "bold");
      box.WordWrap = Flag(item, where, "wordWrap");
      box.Padding = Number(item, where, "padding");
      box.Grow = Flag(item, where, "grow");
      box.Shrink = Flag(item, where, "shrink");
      // Absent means markup on; a present member must be a boolean.
      box.Markup = !item.contains("markup") || Flag(item, where, "markup");
      if (item.contains("alertWhen")) {
        box.AlertWhen = Text(item, where, "alertWhen");
      }
      if (item.contains("align")) {
        const std::string align = Text(item, where, "align");
        if (align == "left") {
          box.Align = TTextAlign::LEFT;
        } else if (align == "center") {
          box.Align = TTextAlign::CENTER;
        } else if (align == "right") {
          box.Align = TTextAlign::RIGHT;
        } else {
          Fail(where, "\"align\" must be \"left\", \"center\" or \"right\"");
        }
      }
      box.Parts = SplitReferences(Text(item, where, "text"));
      CheckInside(where, box.Left, box.Top, box.Left + box.Width, box.Top + box.Height, width,
                  band.Height);
      band.Texts.push_back(std::move(box));
    } else if (type == "rule") {
      CheckMembers(item, where, {"type", "x1", "y1", "x2", "y2"}, {"lineWidth"});
      TRule rule;
      rule.X1 = Number(item, where, "x1");
      rule.Y1 = Number(item, where, "y1");
      rule.X2 = Number(item, where, "x2");
      rule.Y2 = Number(item, where, "y2");
      // Without "lineWidth" the rule keeps TRule's default as the fallback.
      rule.LineWidth = Number(item, where, "lineWidth", rule.LineWidth);
      // min and max let a rule's ends be given in either order: x1 = 150, x2 = 10 is checked as
      // the span 10 to 150.
      CheckInside(where, std::min(rule.X1, rule.X2), std::min(rule.Y1, rule.Y2),
                  std::max(rule.X1, rule.X2), std::max(rule.Y1, rule.Y2), width, band.Height);
      band.Rules.push_back(rule);
    } else if (type == "picture") {
      CheckMembers(item, where, {"type", "left", "top", "width", "height", "resource"});
      TPicture picture;
      picture.Left = Number(item, where, "left");
      picture.Top = Number(item, where, "top");
      picture.Width = Number(item, where, "width");
      picture.Height = Number(item, where, "height");
      picture.Resource = Text(item, where, "resource");
      CheckInside(where, picture.Left, picture.Top, picture.Left + picture.Width,
                  picture.Top + picture.Height, width, band.Height);
      band.Pictures.push_back(std::move(picture));
    } else if (type == "drawing") {
      CheckMembers(item, where, {"type", "left", "top", "width", "height", "drawing"});
      TDrawingBox drawing;
      drawing.Left = Number(item, where, "left");
      drawing.Top = Number(item, where, "top");
      drawing.Width = Number(item, where, "width");
      drawing.Height = Number(item, where, "height");
      drawing.Drawing = Text(item, where, "drawing");
      CheckInside(where, drawing.Left, drawing.Top, drawing.Left + drawing.Width,
                  drawing.Top + drawing.Height, width, band.Height);
      band.Drawings.push_back(std::move(drawing));
    } else {
      Fail(where, "unknown type \"" + type + "\"");
    }
  }

 private:
  std::string FName;
};

}  // namespace

// Scans for each '[' and looks ahead to the next bracket or blank; only a ']' after at least one
// character closes a reference. A rejected '[' is emitted as literal text up to and including it,
// and scanning resumes just after it, so a later '[' can still open a reference. Example: "Total
// [Sum] [a b]" gives literal "Total ", reference "Sum", literal " [a b]".
std::vector<TTextPart> SplitReferences(std::string_view text) {
  std::vector<TTextPart> parts;
  // Empty pieces are dropped, consecutive literal pieces merge into one part, and a literal after
  // a reference starts a new part.
  const auto literal = [&parts](std::string_view piece) {
    if (piece.empty()) {
      return;
    }
    if (parts.empty() || parts.back().IsReference) {
      parts.push_back({false, {}});
    }
    parts.back().Text += piece;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('[', pos);
    if (open == std::string_view::npos) {
      break;
    }
    const std::size_t close = text.find_first_of("[] \t\r\n", open + 1);
    if (close == std::string_view::npos || text[close] != ']' || close == open + 1) {
      literal(text.substr(pos, open + 1 - pos));
      pos = open + 1;
      continue;
    }
    literal(text.substr(pos, open - pos));
    parts.push_back({true, std::string(text.substr(open + 1, close - open - 1))});
    pos = close + 1;
  }
  // Whatever follows the last reference or rejected '[' is the final literal.
  literal(text.substr(std::min(pos, text.size())));
  return parts;
}

TReportLayout ParseReportLayout(std::string_view text, std::string_view name) {
  const TLayoutReader reader(name);
  json root;
  try {
    // A parse error is rethrown through Fail, so the caller sees EReportError with the template
    // name, not nlohmann's exception.
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    reader.Fail("JSON", error.what());
  }
  reader.CheckMembers(root, "top level", {"page", "bands"});
  const json& page = root.at("page");
  reader.CheckMembers(
      page, "page", {"width", "height", "marginLeft", "marginRight", "marginTop", "marginBottom"});
  TReportLayout layout;
  layout.Name = std::string(name);
  layout.PageWidth = reader.Number(page, "page", "width");
  layout.PageHeight = reader.Number(page, "page", "height");
  layout.MarginLeft = reader.Number(page, "page", "marginLeft");
  layout.MarginRight = reader.Number(page, "page", "marginRight");
  layout.MarginTop = reader.Number(page, "page", "marginTop");
  layout.MarginBottom = reader.Number(page, "page", "marginBottom");
  // Checked before the bands, because every band's items are measured against PrintableWidth.
  if (layout.PrintableWidth() <= 0 || layout.PrintableHeight() <= 0) {
    reader.Fail("page", "the margins leave no printable area");
  }
  const json& bands = root.at("bands");
  reader.CheckMembers(bands, "bands", {},
                      {"pageHeader", "header", "masterData", "body", "pageFooter"});
  const double width = layout.PrintableWidth();
  // pageHeader, header and pageFooter are required: Band fails when one is absent.
  layout.PageHeader = reader.Band(bands, "pageHeader", width);
  layout.Header = reader.Band(bands, "header", width);
  // Without a master data band, MasterData stays default-constructed with height 0, which the
  // first-page sum below counts as nothing.
  layout.HasMasterData = bands.contains("masterData");
  if (layout.HasMasterData) {
    layout.MasterData = reader.Band(bands, "masterData", width);
  }
  layout.PageFooter = reader.Band(bands, "pageFooter", width);
  if (bands.contains("body")) {
    const json& body = bands.at("body");
    if (!body.is_array()) {
      reader.Fail("band \"body\"", "must be a list of bands");
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
      TBand band =
          reader.BandObject(body[i], "body band " + std::to_string(i + 1), width, false, true);
      // A body band (with its column header) must fit on a page of its own.
      double need = layout.PageHeader.Height + band.Height + layout.PageFooter.Height;
      if (!band.ColumnHeader.empty()) {
        need += band.ColumnHeader.front().Height;
      }
      if (need > layout.PrintableHeight() + kEdgeTolerance) {
        reader.Fail(band.Name, "with page header and page footer needs " + TLayoutReader::Mm(need) +
                                   ", more than the printable height of " +
                                   TLayoutReader::Mm(layout.PrintableHeight()));
      }
      layout.Body.push_back(std::move(band));
    }
  }
  // The first page carries the page header, the header, one row and the page footer;
  // if they do not fit, pagination could never place a row.
  const double first = layout.PageHeader.Height + layout.Header.Height + layout.MasterData.Height +
                       layout.PageFooter.Height;
  if (first > layout.PrintableHeight() + kEdgeTolerance) {
    reader.Fail("bands", "page header, header, one row and page footer need " +
                             TLayoutReader::Mm(first) + ", more than the printable height of " +
                             TLayoutReader::Mm(layout.PrintableHeight()));
  }
  return layout;
}

}  // namespace vek
