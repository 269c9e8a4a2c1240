#pragma once

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "documents/ReportTemplate.h"
#include "report/ReportLayout.h"
#include "report/RichText.h"

class QPainter;
class QPagedPaintDevice;

namespace vek {

enum class TBandKind { PAGE_HEADER, HEADER, MASTER_DATA, BODY, COLUMN_HEADER, PAGE_FOOTER };

// Where a band landed on a page, in mm from the paper's top left corner.
struct TPlacedBand {
  TBandKind Kind;
  QRectF Rect;
};

struct TPlacedRule {
  QLineF Line;  // mm, page coordinates
  double Width = 0;
};

struct TPlacedPicture {
  QRectF Rect;  // mm, page coordinates
  std::string Resource;
};

struct TPlacedDrawing {
  QRectF Rect;  // mm, page coordinates
  std::string Drawing;
};

// Paints a drawing box: the painter's origin is the box's top left corner and one unit is
// one layout dot (kLayoutDotsPerMm per mm); `size` is the box in layout dots; `family` is
// the report font.
using TDrawingFunction =
    std::function<void(QPainter& painter, const QSizeF& size, const QString& family)>;

// One prepared page: everything on it placed, all texts resolved and laid out.
struct TReportPage {
  std::vector<TPlacedBand> Bands;
  std::vector<TPlacedText> Texts;
  std::vector<TPlacedRule> Rules;
  std::vector<TPlacedPicture> Pictures;
  std::vector<TPlacedDrawing> Drawings;
};

// A report: a template loaded from data, its variables, the datasets it knows by user
// name, and the pages prepared from them. Preparing lays every page out before any is
// drawn, so the page count is known to every footer; the same pages then go to the
// screen, a printer or a PDF.
class TReport : public TReportTemplate {
 public:
  // Far more than any project document needs (a 200-position parts list takes well
  // under a second), small enough that a hostile text cannot hold a renderer for long.
  static constexpr std::chrono::milliseconds kDefaultTimeBudget{10'000};

  TReport();
  ~TReport() override;

  // Loads a template from a file or a Qt resource path; throws EReportError.
  void LoadTemplate(const QString& path);
  void LoadTemplateText(std::string_view json, std::string_view name);
  const TReportLayout& Layout() const { return FLayout; }

  void SetVariable(std::string_view name, std::string value) override;
  void SetMarkupVariable(std::string_view name, std::string value) override;
  const std::string* Variable(std::string_view name) const override;

  // The longest a preparation may take; beyond it Prepare throws EReportTimeout.
  void SetTimeBudget(std::chrono::milliseconds budget) { FTimeBudget = budget; }

  // The master data band finds its dataset by user name; not owned.
  void AddDataSet(const TReportDataSet* dataSet);
  // The function that paints the template's drawing boxes named `name`.
  void SetDrawing(std::string name, TDrawingFunction drawing);

  // Lays out all pages from the variables and the datasets' rows; throws EReportError
  // (no template, unknown dataset, missing picture or drawing, no report font),
  // EReportOverflow (texts that make a band taller than a page) or EReportTimeout. The
  // pages of an earlier preparation stay until this one succeeds.
  void Prepare();

  int PageCount() const { return static_cast<int>(FPages.size()); }
  QSizeF PageSizeMm() const { return {FLayout.PageWidth, FLayout.PageHeight}; }
  const TReportPage& Page(int index) const { return FPages.at(index); }

  // Paints page `index` (from 0) with the paper's top left corner at the painter's
  // origin, `dotsPerMm` device units per millimetre.
  void PaintPage(int index, QPainter& painter, double dotsPerMm) const;
  // All pages on a paged device (a printer, a PDF writer), one sheet each.
  void Print(QPagedPaintDevice& device) const;
  // Pages fromPage to toPage (counted from 1, kept within the document) on the device.
  void Print(QPagedPaintDevice& device, int fromPage, int toPage) const;
  QByteArray ToPdf() const;
  // Writes the PDF to `path`; an existing file is replaced only by a complete one.
  void SavePdf(const QString& path) const;

 private:
  struct TValue {
    std::string Text;
    bool Markup = false;  // the program's own text: its simple tags are markup
  };
  struct TFound {
    const std::string* Text = nullptr;
    bool Markup = false;
  };
  using TLookup = std::function<TFound(const std::string&)>;
  struct TRows;
  // The box's text as runs: the template's own text and the program's texts read as
  // markup (unless the box reads none), every other value exactly as it stands.
  std::vector<TTextRun> Resolve(const TTextBox& box, const TLookup& lookup) const;
  void CheckTime() const;
  // Places the band with its top at `top`; returns its height, grown where its texts grow.
  double PlaceBand(TReportPage& page, TBandKind kind, const TBand& band, double top,
                   const TLookup& lookup);
  // Lays the text out in the box, set smaller step by step while it does not fit.
  TPlacedText LayoutShrinking(const TTextBox& box, const std::vector<TTextRun>& runs, double left,
                              double top, bool footer);
  TRows ReadRows(const TBand& band, const std::string& where) const;
  void CheckResources(const TBand& band, const std::string& where);

  TReportLayout FLayout;
  bool FLoaded = false;
  std::map<std::string, TValue, std::less<>> FVariables;
  std::chrono::milliseconds FTimeBudget{kDefaultTimeBudget};
  std::chrono::steady_clock::time_point FDeadline;
  std::string FTallest;  // the references of the text that grew most in the last band
  std::map<std::string, const TReportDataSet*, std::less<>> FDataSets;
  std::unique_ptr<TTextLayouter> FTexts;
  std::map<std::string, QImage> FPictures;
  std::map<std::string, TDrawingFunction, std::less<>> FDrawings;
  std::vector<TReportPage> FPages;
};

}  // namespace vek
