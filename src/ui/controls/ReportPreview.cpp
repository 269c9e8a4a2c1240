/*
 * Lays a report's pages out one below the other at a zoom inside a scroll area, and lets the
 * report paint each visible page into its own rectangle. The zoom is either a fixed factor or, in
 * the fitting modes, derived by ApplyFit from the viewport size. Whenever the zoom or the size
 * changes, the scroll ranges are recomputed from the content size and the current page is scrolled
 * back to the top. When the user scrolls, the current page is updated from the middle of the view.
 * FIsScrollingToPage stops the preview's own scrolling from doing the same.
 */
#include "ui/controls/ReportPreview.h"

#include <algorithm>
#include <cmath>

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "report/Report.h"

namespace vek {
namespace {

// Millimetres per inch, used to turn the logical DPI into pixels per millimetre.
constexpr double kMmPerInch = 25.4;
constexpr int kScrollStep = 20;
const QColor kGroundColor(0xC3, 0xC3, 0xC3);
const QColor kPageBorderColor(0x80, 0x80, 0x80);

}  // namespace

TReportPreview::TReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("FPreview"));
  // Always there, so that the width a fitting zoom sees does not depend on the zoom.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::NoFrame);
  verticalScrollBar()->setSingleStep(kScrollStep);
  horizontalScrollBar()->setSingleStep(kScrollStep);
}

void TReportPreview::SetReport(const TReport* report) {
  FReport = report;
  // A report without pages gives page 0, which ScrollToCurrentPage then ignores.
  FCurrentPage = PageCount() > 0 ? 1 : 0;
  // The zoom is set first, because the scroll ranges depend on the page size at that zoom.
  ApplyFit();
  UpdateScrollBars();
  FIsScrollingToPage = true;
  verticalScrollBar()->setValue(0);
  // Centres the pages horizontally when they are wider than the view. The flag keeps these jumps
  // from changing the current page.
  horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
  FIsScrollingToPage = false;
  viewport()->update();
}

int TReportPreview::PageCount() const {
  return FReport != nullptr ? FReport->PageCount() : 0;
}

void TReportPreview::SetZoom(double factor) {
  FMode = TZoomMode::FACTOR;
  const double zoom = std::clamp(factor, kMinZoom, kMaxZoom);
  // ZoomChanged is still emitted when the clamped factor equals the current one, because the mode
  // may have just switched to FACTOR.
  if (zoom != FZoom) {
    FZoom = zoom;
    UpdateScrollBars();
    ScrollToCurrentPage();
    viewport()->update();
  }
  emit ZoomChanged();
}

void TReportPreview::SetZoomMode(TZoomMode mode) {
  FMode = mode;
  ApplyFit();
  UpdateScrollBars();
  ScrollToCurrentPage();
  viewport()->update();
  emit ZoomChanged();
}

void TReportPreview::SetCurrentPage(int page) {
  if (PageCount() == 0) {
    return;
  }
  FCurrentPage = std::clamp(page, 1, PageCount());
  ScrollToCurrentPage();
}

QRect TReportPreview::PageRect(int index) const {
  const QSizeF size = PageSizePx();
  const int width = static_cast<int>(std::lround(size.width()));
  const int height = static_cast<int>(std::lround(size.height()));
  // Pages are centred in the viewport but kept at least kPageGap from its left edge; the scroll
  // values then shift them.
  const int left = std::max(kPageGap, (viewport()->width() - width) / 2);
  return {left - horizontalScrollBar()->value(),
          kPageGap + index * (height + kPageGap) - verticalScrollBar()->value(), width, height};
}

void TReportPreview::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), kGroundColor);
  for (int i = 0; i < PageCount(); ++i) {
    const QRect page = PageRect(i);
    // Pages outside the area being repainted are skipped.
    if (!page.intersects(event->rect())) {
      continue;
    }
    painter.fillRect(page, Qt::white);
    painter.setPen(kPageBorderColor);
    painter.drawRect(page.adjusted(-1, -1, 0, 0));
    painter.save();
    // The report paints in page-local pixels, scaled by pixels per millimetre at the current zoom.
    painter.translate(page.topLeft());
    FReport->PaintPage(i, painter, PixelsPerMm() * FZoom);
    painter.restore();
  }
}

void TReportPreview::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  const double before = FZoom;
  ApplyFit();
  UpdateScrollBars();
  // Only a changed zoom moves the view; a resize in FACTOR mode keeps the scroll position.
  if (FZoom != before) {
    ScrollToCurrentPage();
    emit ZoomChanged();
  }
}

void TReportPreview::scrollContentsBy(int, int) {
  viewport()->update();
  if (FIsScrollingToPage || PageCount() == 0) {
    return;
  }
  // The page under the middle of the view is the one the user looks at.
  const double pitch = PageSizePx().height() + kPageGap;
  // For example, a pitch of 1000, a scroll of 1400 and a 600-pixel view give a middle of 1700,
  // which is page 2.
  const double middle = verticalScrollBar()->value() + viewport()->height() / 2.0;
  const int page = std::clamp(static_cast<int>(std::floor(middle / pitch)) + 1, 1, PageCount());
  if (page != FCurrentPage) {
    FCurrentPage = page;
    emit CurrentPageChanged(page);
  }
}

double TReportPreview::PixelsPerMm() const {
  // At 96 dpi this is about 3.78 pixels per millimetre.
  return viewport()->logicalDpiX() / kMmPerInch;
}

QSizeF TReportPreview::PageSizePx() const {
  if (FReport == nullptr) {
    return {};
  }
  return FReport->PageSizeMm() * (PixelsPerMm() * FZoom);
}

QSize TReportPreview::ContentSize() const {
  const int pages = PageCount();
  if (pages == 0) {
    return {};
  }
  const QRect page = PageRect(0);
  // For example, 3 pages of 988 px with a gap of 12 give 3*1000+12 = 3012 pixels of height.
  return {page.width() + 2 * kPageGap, pages * (page.height() + kPageGap) + kPageGap};
}

void TReportPreview::ApplyFit() {
  if (FMode == TZoomMode::FACTOR || FReport == nullptr) {
    return;
  }
  // The page size at zoom 1.0. An empty size leaves the zoom unchanged.
  const QSizeF page = FReport->PageSizeMm() * PixelsPerMm();
  if (page.isEmpty()) {
    return;
  }
  const double byWidth = (viewport()->width() - 2.0 * kPageGap) / page.width();
  const double byHeight = (viewport()->height() - 2.0 * kPageGap) / page.height();
  // WHOLE_PAGE takes the smaller factor so the page fits both ways; PAGE_WIDTH fits the width only
  // and scrolls vertically.
  const double zoom = FMode == TZoomMode::WHOLE_PAGE ? std::min(byWidth, byHeight) : byWidth;
  FZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void TReportPreview::UpdateScrollBars() {
  const QSize content = ContentSize();
  const QSize view = viewport()->size();
  // The range is 0 when the content fits, which hides the as-needed horizontal bar.
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

void TReportPreview::ScrollToCurrentPage() {
  if (FCurrentPage < 1) {
    return;
  }
  const int pitch = PageRect(0).height() + kPageGap;
  FIsScrollingToPage = true;
  // A scroll of (page-1) times the pitch puts that page's top kPageGap below the view's top. For
  // example, page 3 with a pitch of 1000 scrolls to 2000.
  verticalScrollBar()->setValue((FCurrentPage - 1) * pitch);
  FIsScrollingToPage = false;
  viewport()->update();
}

}  // namespace vek
