/*
 * Renders a project's binder as one PDF with running sheet numbers and bookmarks. It holds a
 * cover, a table of contents and a summary laid out from one JSON template held as a Qt resource,
 * followed by the calculation document of each position that has a request. Position documents are
 * prepared first, because their page counts fix the sheet numbers the front matter shows; the
 * front matter is then laid out again until those numbers stop moving. Pages are painted in order
 * with a sheet number overlaid, and AddPdfOutline adds one bookmark per part. A progress callback
 * is told of each step and can cancel, which gives no PDF.
 */
#include "calcdoc/ProjectCalculationDocument.h"

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calcdoc/CalculationDocument.h"
#include "calcdoc/PdfOutline.h"
#include "calcdoc/ProjectCalculationTexts.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/ReportFont.h"

// Q_INIT_RESOURCE cannot stand inside a namespace, so the resource is registered from this
// function at file level.
static void InitProjectCalculationResources() {
  Q_INIT_RESOURCE(calcdoc);
}

namespace vek {
namespace {

using json = nlohmann::json;

// The sheet number stands in the top margin, right-aligned above the document's own page
// number, so that it sits beside whatever a document's header shows.
constexpr double kSheetNumberTopMm = 8;
constexpr double kSheetNumberHeightMm = 5;
constexpr double kSheetNumberPoints = 9;

// A table a template's body band reads row by row. Not movable: the dataset's events
// point at it.
class TTable {
 public:
  TTable(std::string name, std::vector<std::string> fields)
      : FFields(fields), FDataSet(std::move(name), std::move(fields)) {
    // The events: first resets the row, next and prior step it, and end-of-data holds once the
    // index passes the last row. A field read copies the current row's cell from that field's
    // column; for an unknown field or past the end, value is left as it was.
    FDataSet.SetEvents({[this] { FIndex = 0; }, [this] { ++FIndex; }, [this] { --FIndex; },
                        [this] { return FIndex >= Rows.size(); },
                        [this](std::string_view field, std::string& value) {
                          for (std::size_t i = 0; i < FFields.size(); ++i) {
                            if (FFields[i] == field && FIndex < Rows.size()) {
                              value = Rows[FIndex][i];
                            }
                          }
                        }});
  }
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  const TReportDataSet& DataSet() const { return FDataSet; }
  std::vector<std::vector<std::string>> Rows;

 private:
  // Declared before FDataSet, so it is initialised from a copy of fields before FDataSet's
  // initialiser moves from them; reversing the two would leave it empty.
  std::vector<std::string> FFields;
  TReportDataSet FDataSet;
  std::size_t FIndex = 0;
};

// Each dictionary is built once, on first use; any language but DE gets English.
const TLanguage& LanguageOf(TCalcDocLanguage language) {
  static const TLanguage german(std::make_shared<TDictionaryGerman>());
  static const TLanguage english(std::make_shared<TDictionaryEnglish>());
  return language == TCalcDocLanguage::DE ? german : english;
}

// "%1 of %2" with its arguments put in, in one pass, so that a "%2" in a user's text put in
// for "%1" stays as it is.
std::string Composed(const std::string& text, const std::vector<std::string>& args) {
  // "Sheet %1 of %2" with {"3", "8"} gives "Sheet 3 of 8". A % followed by a digit with no
  // argument, or standing at the very end, is copied as it stands.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t arg =
        i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
    if (text[i] == '%' && arg < args.size()) {
      out += args[arg];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The front matter's template: one file with a shared page header and footer and the
// bodies of its three parts.
class TFrontMatter {
 public:
  TFrontMatter(const TProjectCalculation& binder, TCalcDocLanguage language) {
    QFile file(QStringLiteral(":/calcdoc/ProjectCalculation.json"));
    if (!file.open(QIODevice::ReadOnly)) {
      throw EReportError("the template of the project's calculation is missing");
    }
    FTemplate = json::parse(file.readAll().toStdString());
    const TLanguage& texts = LanguageOf(language);
    // Every part is given all these variables, so the cover, contents and summary share one set of
    // texts and the binder's project data.
    for (const auto& [name, value] : ProjectCalculationTexts(language)) {
      FVariables.emplace_back(name, value);
    }
    // Every sheet has the title the positions' documents have.
    for (const auto& [name, value] : CalcDocTexts(language)) {
      if (name == "TxtTitle") {
        FVariables.emplace_back(name, value);
      }
    }
    for (const char* key :
         {"RCompanyDesc", "RCompanyAdressDesc", "RCompanyReviserDesc", "RProjectDesc", "RDateDesc",
          "RFooterCompany", "RFooterAdress", "RFooterWeb", "RFooterSoftware"}) {
      FVariables.emplace_back(key, texts.PrintL(key));
    }
    FVariables.emplace_back("project", binder.Project);
    FVariables.emplace_back("company", binder.Company);
    FVariables.emplace_back("address", binder.Address);
    FVariables.emplace_back("revisor", binder.Reviser);
    FVariables.emplace_back("date", binder.Date);
    FVariables.emplace_back("version", binder.Version);
  }

  // Builds one part's layout from the shared page and page bands, an empty header band of height 0
  // and the part's own body; part must name a key under parts, or at() throws.
  std::unique_ptr<TReport> Part(const char* part, const TTable* table) const {
    json layout = {{"page", FTemplate.at("page")},
                   {"bands",
                    {{"pageHeader", FTemplate.at("pageHeader")},
                     {"header", {{"height", 0}, {"items", json::array()}}},
                     {"body", FTemplate.at("parts").at(part)},
                     {"pageFooter", FTemplate.at("pageFooter")}}}};
    auto report = std::make_unique<TReport>();
    report->LoadTemplateText(layout.dump(), std::string("ProjectCalculation.json/") + part);
    for (const auto& [name, value] : FVariables) {
      // An empty value would show the box's name; a dash says there is none.
      report->SetVariable(name, value.empty() ? "–" : value);
    }
    if (table != nullptr) {
      report->AddDataSet(&table->DataSet());
    }
    return report;
  }

 private:
  json FTemplate;
  std::vector<std::pair<std::string, std::string>> FVariables;
};

QPageLayout LayoutOf(const TReport& report) {
  const QSizeF size = report.PageSizeMm();
  const bool landscape = size.width() > size.height();
  return QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void PaintSheetNumber(QPainter& painter, double dotsPerMm, const TReportLayout& layout,
                      const QString& family, const QString& text) {
  painter.save();
  // The painter is scaled from layout dots to device dots so that the box and font can be given in
  // layout units; save and restore keep the scale and font off the next page.
  const double scale = dotsPerMm / kLayoutDotsPerMm;
  painter.scale(scale, scale);
  QFont font(family);
  font.setPixelSize(static_cast<int>(kSheetNumberPoints * kLayoutDotsPerInch / 72.0));
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The box spans the printable width from the left margin, 8 mm down and 5 mm tall, with the text
  // right-aligned in it.
  const QRectF box(layout.MarginLeft * kLayoutDotsPerMm, kSheetNumberTopMm * kLayoutDotsPerMm,
                   layout.PrintableWidth() * kLayoutDotsPerMm,
                   kSheetNumberHeightMm * kLayoutDotsPerMm);
  painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
  painter.restore();
}

struct TPart {
  std::unique_ptr<TReport> Report;
  QString Bookmark;
  int FirstSheet = 0;  // from 1
};

}  // namespace

std::optional<QByteArray> RenderProjectCalculation(const TProjectCalculation& binder,
                                                   const TBinderProgress& progress) {
  // Registers the resource once per process, on the first call.
  static const bool resources = (InitProjectCalculationResources(), true);
  (void)resources;
  const std::size_t documents = binder.DocumentCount();
  if (documents == 0) {
    throw EReportError("no position of the project has a calculation document");
  }
  const TCalcDocLanguage language =
      binder.Language == "EN" ? TCalcDocLanguage::EN : TCalcDocLanguage::DE;
  // A text that is missing falls back to its own name.
  const auto text = [language](const char* name) {
    for (const auto& [key, value] : ProjectCalculationTexts(language)) {
      if (key == name) {
        return value;
      }
    }
    return std::string(name);
  };
  // Laying out and painting each document are one step each.
  const std::size_t steps = 2 * documents;
  std::size_t done = 0;
  // Without a callback the work always goes on; a callback that returns false cancels.
  const auto goOn = [&] { return !progress || progress(done, steps); };

  // The positions' documents first: they are most of the work, and their page counts give
  // the sheet numbers.
  std::vector<TPart> positions;
  for (const TProjectCalculationEntry& entry : binder.Entries) {
    // Entries without a request get no document and no bookmark, but still a summary row.
    if (entry.Request.empty()) {
      continue;
    }
    if (!goOn()) {
      return std::nullopt;
    }
    positions.push_back({PrepareCalculationDocument(entry.Request),
                         QString::fromStdString(
                             Composed(text("TxtPositionEntry"), {entry.Position, entry.Component})),
                         0});
    ++done;
  }

  const TFrontMatter front(binder, language);
  // The tables are declared before parts, so they are destroyed after the reports that were given
  // their datasets' addresses.
  TTable contents("Contents", {"Title", "Sheet"});
  TTable summary("Summary", {"Position", "Component", "Quantity", "Anchor", "Util", "Decisive",
                             "Status", "Failed"});
  for (const TProjectCalculationEntry& entry : binder.Entries) {
    summary.Rows.push_back({entry.Position, entry.Component, entry.Quantity, entry.Anchor,
                            entry.Utilisation, entry.Decisive, entry.Status,
                            entry.Failed ? "1" : ""});
  }
  // The front matter stands at indices 0 to 2 and the positions follow it; the layout passes and
  // the progress count below rely on that order.
  std::vector<TPart> parts;
  parts.push_back({front.Part("cover", nullptr), QString::fromStdString(text("TxtCover")), 0});
  parts.push_back(
      {front.Part("contents", &contents), QString::fromStdString(text("TxtContents")), 0});
  parts.push_back({front.Part("summary", &summary), QString::fromStdString(text("TxtSummary")), 0});
  for (TPart& position : positions) {
    parts.push_back(std::move(position));
  }
  // The report lives on the heap, so this reference stays valid while parts owns it.
  TReport& cover = *parts[0].Report;
  cover.SetVariable("positions",
                    Composed(text("TxtPositionsCount"),
                             {std::to_string(binder.Entries.size()), std::to_string(documents)}));
  // The sheet each part starts on; whether any moved, and the count of sheets.
  const auto number = [&parts] {
    // Page counts of 1, 1, 1, 3 and 2 give first sheets 1, 2, 3, 4 and 7 and a count of 8.
    int sheet = 1;
    bool moved = false;
    for (TPart& part : parts) {
      moved = moved || part.FirstSheet != sheet;
      part.FirstSheet = sheet;
      sheet += part.Report->PageCount();
    }
    return std::pair<bool, int>(moved, sheet - 1);
  };
  // The front matter shows the sheet numbers its own length fixes: it is laid out again
  // until they stand still (at once, but for a contents that spills onto another page).
  int sheets = 0;
  // On the first pass every FirstSheet is still 0, so moved holds and the contents shows zeros;
  // the next pass lays out the real numbers and stops once they repeat. At most four passes run,
  // and after the fourth the last numbers stand.
  for (int pass = 0; pass < 4; ++pass) {
    contents.Rows.clear();
    for (const TPart& part : parts) {
      contents.Rows.push_back({part.Bookmark.toStdString(), std::to_string(part.FirstSheet)});
    }
    cover.SetVariable("sheets", std::to_string(sheets));
    // Only the front matter is laid out again; the positions' page counts do not change.
    for (std::size_t i = 0; i < 3; ++i) {
      parts[i].Report->Prepare();
    }
    const auto [moved, count] = number();
    if (!moved && count == sheets) {
      break;
    }
    sheets = count;
  }

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("VEK"));
    writer.setTitle(QString::fromStdString(text("TxtCoverTitle") + " – " + binder.Project));
    writer.setPageLayout(LayoutOf(cover));
    QPainter painter;
    if (!painter.begin(&writer)) {
      throw EReportError("report: the output device cannot be drawn on");
    }
    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    const QString family = ReportFontFamily();
    const std::string sheetOf = text("TxtSheetOf");
    // sheet counts the pages painted so far; newPage() is skipped only for the first, which
    // begin() opened.
    int sheet = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const TReport& report = *parts[i].Report;
      // Cancellation is checked before each position's document but not before the front matter,
      // and the painter is ended before returning.
      if (i >= 3 && !goOn()) {
        painter.end();
        return std::nullopt;
      }
      for (int page = 0; page < report.PageCount(); ++page) {
        if (sheet > 0) {
          writer.setPageLayout(LayoutOf(report));
          writer.newPage();
        }
        ++sheet;
        report.PaintPage(page, painter, dotsPerMm);
        PaintSheetNumber(painter, dotsPerMm, report.Layout(), family,
                         QString::fromStdString(
                             Composed(sheetOf, {std::to_string(sheet), std::to_string(sheets)})));
      }
      // Each painted position document is one progress step, matching the one counted when it was
      // laid out.
      done += i >= 3 ? 1 : 0;
    }
    painter.end();
  }
  std::vector<TPdfOutlineEntry> outline;
  for (const TPart& part : parts) {
    // Outline pages count from 0, sheets from 1.
    outline.push_back({part.Bookmark, part.FirstSheet - 1});
  }
  if (progress) {
    progress(steps, steps);
  }
  return AddPdfOutline(buffer.data(), outline);
}

}  // namespace vek
