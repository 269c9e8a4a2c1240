#include "report/Report.h"

#include <QFile>

#include <algorithm>
#include <limits>

#include "report/ReportError.h"
#include "report/ReportFont.h"

// The templates and the logo are compiled into this static library, and a linker keeps
// them only when something refers to them.
static void InitReportResources() {
  Q_INIT_RESOURCE(report);
}

namespace vek {

namespace {

// A row that ends exactly on the footer still fits despite rounding of the mm figures.
constexpr double kFitTolerance = 1e-6;
// A dataset whose end check never turns true would otherwise prepare pages until memory
// runs out; no project comes near this many rows.
constexpr long kMaxRows = 100'000;

// Laid out as a placeholder for the page numbers while page headers are measured.
const std::string kPageNumberPlaceholder = "999";

void Shift(TReportPage& to, const TReportPage& from, double dy) {
  for (TPlacedBand band : from.Bands) {
    band.Rect.translate(0, dy);
    to.Bands.push_back(band);
  }
  for (TPlacedRule rule : from.Rules) {
    rule.Line.translate(0, dy);
    to.Rules.push_back(rule);
  }
  for (TPlacedPicture picture : from.Pictures) {
    picture.Rect.translate(0, dy);
    to.Pictures.push_back(picture);
  }
  for (TPlacedDrawing drawing : from.Drawings) {
    drawing.Rect.translate(0, dy);
    to.Drawings.push_back(drawing);
  }
  for (TPlacedText text : from.Texts) {
    text.Box.translate(0, dy);
    for (TTextLine& line : text.Lines) {
      line.Top += dy;
      line.Bottom += dy;
      for (TTextFragment& fragment : line.Fragments) {
        fragment.Baseline += dy;
      }
    }
    to.Texts.push_back(std::move(text));
  }
}

// A shrinking text is set at most down to this size (or stays at its own size when that is
// smaller), in these steps; a text that still does not fit then wraps and its band grows.
// The page footer, which cannot grow and shows only the program's own texts, may go down
// to a share of its size.
constexpr double kMinShrinkPt = 8.0;
constexpr double kMinFooterShrinkShare = 0.6;
constexpr double kShrinkStepPt = 0.25;

bool IsEmpty(const std::vector<TTextRun>& runs) {
  return std::all_of(runs.begin(), runs.end(),
                     [](const TTextRun& run) { return run.Text.isEmpty(); });
}

// Whether every line is there and none reaches past the box's inner width.
bool Fits(const TPlacedText& placed, const TTextBox& box) {
  if (placed.Truncated) {
    return false;
  }
  const double right = placed.Box.right() - box.Padding + kFitTolerance;
  for (const TTextLine& line : placed.Lines) {
    for (const TTextFragment& fragment : line.Fragments) {
      if (fragment.X + fragment.Width > right) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

TPlacedText TReport::LayoutShrinking(const TTextBox& box, const std::vector<TTextRun>& runs,
                                     double left, double top, bool footer) {
  TPlacedText placed = FTexts->Layout(box, runs, left, top);
  TTextBox smaller = box;
  const double smallest =
      footer ? box.FontSize * kMinFooterShrinkShare : std::min(box.FontSize, kMinShrinkPt);
  while (!Fits(placed, box) && smaller.FontSize - kShrinkStepPt >= smallest - kFitTolerance) {
    smaller.FontSize -= kShrinkStepPt;
    placed = FTexts->Layout(smaller, runs, left, top);
  }
  return placed;
}

void TReport::CheckTime() const {
  if (std::chrono::steady_clock::now() > FDeadline) {
    throw EReportTimeout("template \"" + FLayout.Name + "\": laying out took longer than " +
                         std::to_string(FTimeBudget.count()) + " ms");
  }
}

// The rows of one dataset: the fields its band shows, row by row.
struct TReport::TRows {
  std::vector<std::string> Fields;
  std::vector<bool> Markup;  // per field: the program's own text
  std::vector<std::vector<std::string>> Values;
};

TReport::TReport() {
  static const bool resources = (InitReportResources(), true);
  (void)resources;
}
TReport::~TReport() = default;

void TReport::LoadTemplate(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EReportError("template \"" + path.toStdString() + "\": cannot be read (" +
                       file.errorString().toStdString() + ")");
  }
  const QByteArray text = file.readAll();
  LoadTemplateText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                   path.toStdString());
}

void TReport::LoadTemplateText(std::string_view json, std::string_view name) {
  FLayout = ParseReportLayout(json, name);
  FLoaded = true;
  FPages.clear();
}

void TReport::SetVariable(std::string_view name, std::string value) {
  FVariables.insert_or_assign(std::string(name), TValue{std::move(value), false});
}

void TReport::SetMarkupVariable(std::string_view name, std::string value) {
  FVariables.insert_or_assign(std::string(name), TValue{std::move(value), true});
}

const std::string* TReport::Variable(std::string_view name) const {
  const auto it = FVariables.find(name);
  return it == FVariables.end() ? nullptr : &it->second.Text;
}

void TReport::AddDataSet(const TReportDataSet* dataSet) {
  if (dataSet) {
    FDataSets.insert_or_assign(dataSet->UserName(), dataSet);
  }
}

void TReport::SetDrawing(std::string name, TDrawingFunction drawing) {
  FDrawings.insert_or_assign(std::move(name), std::move(drawing));
}

std::vector<TTextRun> TReport::Resolve(const TTextBox& box, const TLookup& lookup) const {
  TRichTextBuilder text;
  const auto add = [&](const std::string& piece, bool markup) {
    if (markup && box.Markup) {
      text.AddMarkup(QString::fromStdString(piece));
    } else {
      text.AddPlain(QString::fromStdString(piece));
    }
  };
  for (const TTextPart& part : box.Parts) {
    if (!part.IsReference) {
      add(part.Text, true);
    } else if (const TFound value = lookup(part.Text); value.Text) {
      add(*value.Text, value.Markup);
    } else {
      // An unknown name stays visible rather than silently printing nothing.
      add("[" + part.Text + "]", false);
    }
  }
  return text.Take();
}

double TReport::PlaceBand(TReportPage& page, TBandKind kind, const TBand& band, double top,
                          const TLookup& lookup) {
  const double left = FLayout.MarginLeft;
  // A text that grows moves down everything that starts below its written bottom, in any
  // column, so rows beside each other stay level: (written bottom, shift below it).
  std::vector<std::pair<double, double>> grown;
  const auto shiftAt = [&grown](double y) {
    double shift = 0;
    for (const auto& [bottom, below] : grown) {
      if (bottom <= y + kFitTolerance) {
        shift = std::max(shift, below);
      }
    }
    return shift;
  };
  std::vector<std::size_t> order(band.Texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&band](std::size_t a, std::size_t b) {
    return band.Texts[a].Top < band.Texts[b].Top;
  });
  std::vector<TPlacedText> texts(band.Texts.size());
  double tallest = 0;
  FTallest.clear();
  for (const std::size_t i : order) {
    CheckTime();
    const TTextBox& box = band.Texts[i];
    const double shift = shiftAt(box.Top);
    const std::vector<TTextRun> runs = Resolve(box, lookup);
    const std::string* alert = box.AlertWhen.empty() ? nullptr : lookup(box.AlertWhen).Text;
    const bool alerted = alert && !alert->empty();
    TTextBox shown = box;
    if (!box.Grow && !alerted) {
      if (!box.Shrink) {
        texts[i] = FTexts->Layout(box, runs, left, top + shift);
        continue;
      }
      TPlacedText placed =
          LayoutShrinking(box, runs, left, top + shift, kind == TBandKind::PAGE_FOOTER);
      // The page footer keeps its height; elsewhere a text too long even at the smallest
      // size wraps and its band grows, so nothing is cut.
      if (Fits(placed, box) || kind == TBandKind::PAGE_FOOTER) {
        texts[i] = std::move(placed);
        continue;
      }
      shown.FontSize = std::min(box.FontSize, kMinShrinkPt);
      shown.WordWrap = true;
      shown.Grow = true;
    }
    shown.Bold = box.Bold || alerted;
    if (shown.Grow) {
      // Laid out without a bottom, then the box ends below its last line.
      shown.Height = std::numeric_limits<double>::max() / 4;
    }
    TPlacedText placed = FTexts->Layout(shown, runs, left, top + shift);
    placed.Alert = alerted;
    if (shown.Grow) {
      // An empty text has no line to make room for, so a row can leave a box unused.
      const double needed =
          placed.Lines.empty() || IsEmpty(runs) ? 0 : placed.Lines.back().Bottom - placed.Box.top();
      placed.Box.setHeight(std::max(box.Height, needed));
      if (needed > box.Height + kFitTolerance) {
        grown.emplace_back(box.Top + box.Height, shift + needed - box.Height);
      }
      if (needed > tallest) {
        tallest = needed;
        FTallest.clear();
        for (const TTextPart& part : box.Parts) {
          if (part.IsReference) {
            FTallest += (FTallest.empty() ? "[" : " [") + part.Text + "]";
          }
        }
      }
    }
    texts[i] = std::move(placed);
  }
  for (TPlacedText& text : texts) {
    page.Texts.push_back(std::move(text));
  }
  const double height = band.Height + shiftAt(band.Height);
  page.Bands.push_back({kind, QRectF(left, top, FLayout.PrintableWidth(), height)});
  const auto y = [&](double value) { return top + value + shiftAt(value); };
  for (const TRule& rule : band.Rules) {
    page.Rules.push_back(
        {QLineF(left + rule.X1, y(rule.Y1), left + rule.X2, y(rule.Y2)), rule.LineWidth});
  }
  for (const TPicture& picture : band.Pictures) {
    page.Pictures.push_back(
        {QRectF(left + picture.Left, y(picture.Top), picture.Width, picture.Height),
         picture.Resource});
  }
  for (const TDrawingBox& drawing : band.Drawings) {
    page.Drawings.push_back(
        {QRectF(left + drawing.Left, y(drawing.Top), drawing.Width, drawing.Height),
         drawing.Drawing});
  }
  return height;
}

TReport::TRows TReport::ReadRows(const TBand& band, const std::string& where) const {
  const auto dataSet = FDataSets.find(band.DataSet);
  if (dataSet == FDataSets.end()) {
    throw EReportError(where + band.Name + ": no dataset named \"" + band.DataSet + "\"");
  }
  const TReportDataSet& data = *dataSet->second;
  TRows rows;
  for (const TTextBox& box : band.Texts) {
    std::vector<TTextPart> parts = box.Parts;
    if (!box.AlertWhen.empty()) {
      parts.push_back({true, box.AlertWhen});
    }
    for (const TTextPart& part : parts) {
      if (part.IsReference &&
          std::find(data.Fields().begin(), data.Fields().end(), part.Text) != data.Fields().end()) {
        rows.Fields.push_back(part.Text);
        rows.Markup.push_back(data.IsMarkupField(part.Text));
      }
    }
  }
  for (data.First(); !data.Eof(); data.Next()) {
    if (static_cast<long>(rows.Values.size()) >= kMaxRows) {
      throw EReportError(where + "dataset \"" + data.UserName() + "\" does not end");
    }
    std::vector<std::string>& row = rows.Values.emplace_back();
    for (const std::string& field : rows.Fields) {
      row.push_back(data.Value(field));
    }
  }
  return rows;
}

void TReport::CheckResources(const TBand& band, const std::string& where) {
  for (const TPicture& picture : band.Pictures) {
    if (FPictures.count(picture.Resource) == 0) {
      QImage image(QString::fromStdString(picture.Resource));
      if (image.isNull()) {
        throw EReportError(where + "picture \"" + picture.Resource + "\" cannot be loaded");
      }
      FPictures.emplace(picture.Resource, std::move(image));
    }
  }
  for (const TDrawingBox& drawing : band.Drawings) {
    if (FDrawings.find(drawing.Drawing) == FDrawings.end()) {
      throw EReportError(where + band.Name + ": no drawing named \"" + drawing.Drawing + "\"");
    }
  }
  for (const TBand& header : band.ColumnHeader) {
    CheckResources(header, where);
  }
}

void TReport::Prepare() {
  if (!FLoaded) {
    throw EReportError("report: no template loaded");
  }
  const std::string where = "template \"" + FLayout.Name + "\": ";
  std::vector<const TBand*> bands = {&FLayout.PageHeader, &FLayout.Header, &FLayout.PageFooter};
  if (FLayout.HasMasterData) {
    bands.push_back(&FLayout.MasterData);
  }
  for (const TBand& band : FLayout.Body) {
    bands.push_back(&band);
  }
  for (const TBand* band : bands) {
    CheckResources(*band, where);
  }
  if (!FTexts) {
    FTexts = std::make_unique<TTextLayouter>(ReportFontFamily());
  }
  FDeadline = std::chrono::steady_clock::now() + FTimeBudget;
  const auto overflow = [&](const std::string& band, const std::string& texts) {
    return EReportOverflow(where + band + ": its texts make it taller than a page" +
                           (texts.empty() ? std::string() : " (" + texts + ")"));
  };

  // The bands in their order down the pages, with the rows of their datasets.
  struct TFlow {
    const TBand* Band;
    TBandKind Kind;
    const TRows* Rows = nullptr;
    std::size_t Row = 0;
  };
  std::vector<TRows> rowSets;
  rowSets.reserve(bands.size());
  std::vector<TFlow> flow = {{&FLayout.Header, TBandKind::HEADER}};
  const auto addRows = [&](const TBand& band, TBandKind kind) {
    const TRows& rows = rowSets.emplace_back(ReadRows(band, where));
    for (std::size_t r = 0; r < rows.Values.size(); ++r) {
      flow.push_back({&band, kind, &rows, r});
    }
  };
  if (FLayout.HasMasterData) {
    addRows(FLayout.MasterData, TBandKind::MASTER_DATA);
  }
  for (const TBand& band : FLayout.Body) {
    if (band.DataSet.empty()) {
      flow.push_back({&band, TBandKind::BODY});
    } else {
      addRows(band, TBandKind::BODY);
    }
  }
  const auto lookupFor = [this](const std::string* number, const std::string* total,
                                const TFlow* item) -> TLookup {
    return [=, this](const std::string& name) -> TFound {
      if (number && name == "Page#") {
        return {number, false};
      }
      if (total && name == "TotalPages#") {
        return {total, false};
      }
      if (item && item->Rows) {
        const std::vector<std::string>& fields = item->Rows->Fields;
        const auto field = std::find(fields.begin(), fields.end(), name);
        if (field != fields.end()) {
          const auto index = static_cast<std::size_t>(field - fields.begin());
          return {&item->Rows->Values[item->Row][index], item->Rows->Markup[index]};
        }
      }
      const auto variable = FVariables.find(name);
      return variable == FVariables.end() ? TFound{}
                                          : TFound{&variable->second.Text, variable->second.Markup};
    };
  };

  // Bands are laid out at the top of a scratch page and moved onto the pages, so the page
  // count is known before any page header or footer text is resolved.
  const double top = FLayout.MarginTop;
  const double footerTop = top + FLayout.PrintableHeight() - FLayout.PageFooter.Height;
  double headerHeight = 0;
  {
    TReportPage scratch;
    headerHeight = PlaceBand(scratch, TBandKind::PAGE_HEADER, FLayout.PageHeader, 0,
                             lookupFor(&kPageNumberPlaceholder, &kPageNumberPlaceholder, nullptr));
  }
  const double contentTop = top + headerHeight;
  if (contentTop > footerTop - kFitTolerance) {
    throw overflow(FLayout.PageHeader.Name, FTallest);
  }
  // Every band and column header is laid out first, so that a heading knows the height of
  // what must stand below it on its page.
  struct TPiece {
    TReportPage Band, ColumnHeader;
    double Height = 0, ColumnHeaderHeight = 0;
    bool FirstRow = false;
    std::string Tallest;  // the band's tallest text, for the message when it cannot fit
  };
  std::vector<TPiece> pieces(flow.size());
  for (std::size_t i = 0; i < flow.size(); ++i) {
    const TFlow& item = flow[i];
    TPiece& piece = pieces[i];
    piece.Height =
        PlaceBand(piece.Band, item.Kind, *item.Band, 0, lookupFor(nullptr, nullptr, &item));
    piece.Tallest = FTallest;
    if (!item.Band->ColumnHeader.empty()) {
      piece.ColumnHeaderHeight =
          PlaceBand(piece.ColumnHeader, TBandKind::COLUMN_HEADER, item.Band->ColumnHeader.front(),
                    0, lookupFor(nullptr, nullptr, nullptr));
    }
    // A column header stays with the first row below it.
    piece.FirstRow = item.Rows && item.Row == 0;
  }
  // The height a band needs on its page: a first row with its column header and the second
  // row (a table's title never stands with fewer than two of its rows), and a heading with
  // the band after it and what that band needs.
  const auto secondRow = [&](std::size_t i) {
    return pieces[i].FirstRow && i + 1 < flow.size() && flow[i + 1].Rows == flow[i].Rows
               ? pieces[i + 1].Height
               : 0.0;
  };
  const auto needed = [&](std::size_t i) {
    double height = pieces[i].Height;
    if (pieces[i].FirstRow) {
      height += pieces[i].ColumnHeaderHeight + secondRow(i);
    }
    if (flow[i].Band->KeepWithNext && i + 1 < flow.size()) {
      const std::size_t next = i + 1;
      height += pieces[next].Height;
      if (pieces[next].FirstRow) {
        height += pieces[next].ColumnHeaderHeight + secondRow(next);
      }
    }
    return height;
  };
  std::vector<TReportPage> bodies(1);
  double cursor = contentTop;
  for (std::size_t i = 0; i < flow.size(); ++i) {
    const TFlow& item = flow[i];
    const TPiece& piece = pieces[i];
    const double height = piece.Height;
    const double columnHeaderHeight = piece.ColumnHeaderHeight;
    const bool hasColumnHeader = !item.Band->ColumnHeader.empty();
    const std::string& tallest = piece.Tallest;
    bool newPage = false;
    if (cursor + needed(i) > footerTop + kFitTolerance && cursor > contentTop + kFitTolerance) {
      bodies.emplace_back();
      cursor = contentTop;
      newPage = true;
    }
    const bool withHeader = hasColumnHeader && (piece.FirstRow || newPage);
    if (cursor + height + (withHeader ? columnHeaderHeight : 0) > footerTop + kFitTolerance) {
      throw overflow(item.Band->Name, tallest);
    }
    if (withHeader) {
      Shift(bodies.back(), piece.ColumnHeader, cursor);
      cursor += columnHeaderHeight;
    }
    Shift(bodies.back(), piece.Band, cursor);
    cursor += height;
  }

  const std::string total = std::to_string(bodies.size());
  std::vector<TReportPage> pages(bodies.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string number = std::to_string(p + 1);
    PlaceBand(pages[p], TBandKind::PAGE_HEADER, FLayout.PageHeader, top,
              lookupFor(&number, &total, nullptr));
    Shift(pages[p], bodies[p], 0);
    PlaceBand(pages[p], TBandKind::PAGE_FOOTER, FLayout.PageFooter, footerTop,
              lookupFor(&number, &total, nullptr));
  }
  FPages = std::move(pages);
}

}  // namespace vek
