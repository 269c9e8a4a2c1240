#include "report/Report.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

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

using TLookup = std::function<const std::string*(const std::string&)>;

double Dots(double mm) {
  return mm * kLayoutDotsPerMm;
}

}  // namespace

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
  FVariables.insert_or_assign(std::string(name), std::move(value));
}

const std::string* TReport::Variable(std::string_view name) const {
  const auto it = FVariables.find(name);
  return it == FVariables.end() ? nullptr : &it->second;
}

void TReport::AddDataSet(const TReportDataSet* dataSet) {
  if (dataSet) {
    FDataSets.insert_or_assign(dataSet->UserName(), dataSet);
  }
}

std::string TReport::Resolve(const std::vector<TTextPart>& parts, const TLookup& lookup) const {
  std::string text;
  for (const TTextPart& part : parts) {
    if (!part.IsReference) {
      text += part.Text;
    } else if (const std::string* value = lookup(part.Text)) {
      text += *value;
    } else {
      // An unknown name stays visible rather than silently printing nothing.
      text += "[" + part.Text + "]";
    }
  }
  return text;
}

void TReport::PlaceBand(TReportPage& page, TBandKind kind, const TBand& band, double top,
                        const TLookup& lookup) {
  const double left = FLayout.MarginLeft;
  page.Bands.push_back({kind, QRectF(left, top, FLayout.PrintableWidth(), band.Height)});
  for (const TRule& rule : band.Rules) {
    page.Rules.push_back(
        {QLineF(left + rule.X1, top + rule.Y1, left + rule.X2, top + rule.Y2), rule.LineWidth});
  }
  for (const TPicture& picture : band.Pictures) {
    page.Pictures.push_back(
        {QRectF(left + picture.Left, top + picture.Top, picture.Width, picture.Height),
         picture.Resource});
  }
  for (const TTextBox& box : band.Texts) {
    const QString text = QString::fromStdString(Resolve(box.Parts, lookup));
    page.Texts.push_back(FTexts->Layout(box, text, left, top));
  }
}

void TReport::Prepare() {
  if (!FLoaded) {
    throw EReportError("report: no template loaded");
  }
  const std::string where = "template \"" + FLayout.Name + "\": ";
  const auto dataSet = FDataSets.find(FLayout.MasterData.DataSet);
  if (dataSet == FDataSets.end()) {
    throw EReportError(where + "band \"masterData\": no dataset named \"" +
                       FLayout.MasterData.DataSet + "\"");
  }
  for (const TBand* band :
       {&FLayout.PageHeader, &FLayout.Header, &FLayout.MasterData, &FLayout.PageFooter}) {
    for (const TPicture& picture : band->Pictures) {
      if (FPictures.count(picture.Resource) == 0) {
        QImage image(QString::fromStdString(picture.Resource));
        if (image.isNull()) {
          throw EReportError(where + "picture \"" + picture.Resource + "\" cannot be loaded");
        }
        FPictures.emplace(picture.Resource, std::move(image));
      }
    }
  }
  if (!FTexts) {
    FTexts = std::make_unique<TTextLayouter>(ReportFontFamily());
  }

  // First the rows: the fields the master data band shows, row by row.
  const TReportDataSet& data = *dataSet->second;
  std::vector<std::string> fields;
  for (const TTextBox& box : FLayout.MasterData.Texts) {
    for (const TTextPart& part : box.Parts) {
      if (part.IsReference &&
          std::find(data.Fields().begin(), data.Fields().end(), part.Text) != data.Fields().end()) {
        fields.push_back(part.Text);
      }
    }
  }
  std::vector<std::vector<std::string>> rows;
  for (data.First(); !data.Eof(); data.Next()) {
    if (static_cast<long>(rows.size()) >= kMaxRows) {
      throw EReportError(where + "dataset \"" + data.UserName() + "\" does not end");
    }
    std::vector<std::string>& row = rows.emplace_back();
    for (const std::string& field : fields) {
      row.push_back(data.Value(field));
    }
  }

  // Then the pages: rows are counted onto pages by band height, so the page count is
  // known before any page header or footer text is resolved.
  const double top = FLayout.MarginTop;
  const double footerTop = top + FLayout.PrintableHeight() - FLayout.PageFooter.Height;
  std::vector<std::vector<std::pair<std::size_t, double>>> rowsOnPage(1);
  double cursor = top + FLayout.PageHeader.Height + FLayout.Header.Height;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (cursor + FLayout.MasterData.Height > footerTop + kFitTolerance) {
      rowsOnPage.emplace_back();
      cursor = top + FLayout.PageHeader.Height;
    }
    rowsOnPage.back().emplace_back(r, cursor);
    cursor += FLayout.MasterData.Height;
  }

  const std::string total = std::to_string(rowsOnPage.size());
  std::vector<TReportPage> pages(rowsOnPage.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string number = std::to_string(p + 1);
    const std::vector<std::string>* row = nullptr;
    const TLookup lookup = [&](const std::string& name) -> const std::string* {
      if (name == "Page#") {
        return &number;
      }
      if (name == "TotalPages#") {
        return &total;
      }
      if (row) {
        const auto field = std::find(fields.begin(), fields.end(), name);
        if (field != fields.end()) {
          return &(*row)[static_cast<std::size_t>(field - fields.begin())];
        }
      }
      return Variable(name);
    };
    PlaceBand(pages[p], TBandKind::PAGE_HEADER, FLayout.PageHeader, top, lookup);
    if (p == 0) {
      PlaceBand(pages[p], TBandKind::HEADER, FLayout.Header, top + FLayout.PageHeader.Height,
                lookup);
    }
    for (const auto& [r, rowTop] : rowsOnPage[p]) {
      row = &rows[r];
      PlaceBand(pages[p], TBandKind::MASTER_DATA, FLayout.MasterData, rowTop, lookup);
    }
    row = nullptr;
    PlaceBand(pages[p], TBandKind::PAGE_FOOTER, FLayout.PageFooter, footerTop, lookup);
  }
  FPages = std::move(pages);
}

void TReport::PaintPage(int index, QPainter& painter, double dotsPerMm) const {
  const TReportPage& page = FPages.at(static_cast<std::size_t>(index));
  painter.save();
  const double scale = dotsPerMm / kLayoutDotsPerMm;
  painter.scale(scale, scale);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  for (const TPlacedRule& rule : page.Rules) {
    QPen pen(Qt::black);
    pen.setWidthF(Dots(rule.Width));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QLineF(Dots(rule.Line.x1()), Dots(rule.Line.y1()), Dots(rule.Line.x2()),
                            Dots(rule.Line.y2())));
  }
  for (const TPlacedPicture& picture : page.Pictures) {
    const QImage& image = FPictures.at(picture.Resource);
    const QRectF box(Dots(picture.Rect.x()), Dots(picture.Rect.y()), Dots(picture.Rect.width()),
                     Dots(picture.Rect.height()));
    // The picture keeps its proportions, centred in its box.
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    painter.drawImage(target, image);
  }
  painter.setPen(Qt::black);
  for (const TPlacedText& text : page.Texts) {
    painter.setClipRect(QRectF(Dots(text.Box.x()), Dots(text.Box.y()), Dots(text.Box.width()),
                               Dots(text.Box.height())));
    for (const TTextLine& line : text.Lines) {
      for (const TTextFragment& fragment : line.Fragments) {
        painter.setFont(FTexts->Font(fragment.Font));
        painter.drawText(QPointF(Dots(fragment.X), Dots(fragment.Baseline)), fragment.Text);
      }
    }
  }
  painter.setClipping(false);
  painter.restore();
}

void TReport::Print(QPagedPaintDevice& device) const {
  Print(device, 1, PageCount());
}

void TReport::Print(QPagedPaintDevice& device, int fromPage, int toPage) const {
  if (FPages.empty()) {
    throw EReportError("report: no pages prepared");
  }
  fromPage = std::max(fromPage, 1);
  toPage = std::min(toPage, PageCount());
  if (fromPage > toPage) {
    throw EReportError("report: no page from " + std::to_string(fromPage) + " to " +
                       std::to_string(toPage));
  }
  const QSizeF size = PageSizeMm();
  const bool landscape = size.width() > size.height();
  device.setPageLayout(
      QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                  landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&device)) {
    throw EReportError("report: the output device cannot be drawn on");
  }
  const double dotsPerMm = device.logicalDpiX() / 25.4;
  for (int i = fromPage - 1; i < toPage; ++i) {
    if (i > fromPage - 1) {
      device.newPage();
    }
    PaintPage(i, painter, dotsPerMm);
  }
  painter.end();
}

QByteArray TReport::ToPdf() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("VEK"));
    Print(writer);
  }
  return buffer.data();
}

void TReport::SavePdf(const QString& path) const {
  const QByteArray pdf = ToPdf();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
    throw EReportError("PDF file \"" + path.toStdString() +
                       "\" cannot be written: " + file.errorString().toStdString());
  }
}

}  // namespace vek
