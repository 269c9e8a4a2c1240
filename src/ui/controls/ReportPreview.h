#pragma once

#include <QAbstractScrollArea>
#include <QSizeF>

namespace vek {

class TReport;

// The prepared pages of a report, one below the other on a grey ground, drawn by the
// report itself at the zoom shown; scrolls in both directions. The zoom factor 1.0 shows a
// page in its real size on the screen. In the two fitting modes the zoom follows the
// widget's size.
class TReportPreview : public QAbstractScrollArea {
  Q_OBJECT

 public:
  enum class TZoomMode { FACTOR, WHOLE_PAGE, PAGE_WIDTH };

  // Zooms outside these would show a speck or a page of a million pixels.
  static constexpr double kMinZoom = 0.1;
  static constexpr double kMaxZoom = 8.0;
  // Grey space around and between the pages, in pixels.
  static constexpr int kPageGap = 12;

  explicit TReportPreview(QWidget* parent = nullptr);

  // Shows the report's prepared pages from the first; not owned, and read again on every
  // paint, so it must stay prepared while it is shown. None: an empty preview.
  void SetReport(const TReport* report);
  const TReport* Report() const { return FReport; }
  int PageCount() const;

  double Zoom() const { return FZoom; }
  TZoomMode ZoomMode() const { return FMode; }
  // A fixed zoom factor, kept within kMinZoom and kMaxZoom.
  void SetZoom(double factor);
  // FACTOR keeps the zoom on screen; the fitting modes fit it at once and on every resize.
  void SetZoomMode(TZoomMode mode);

  // The page on screen, from 1; 0 without pages.
  int CurrentPage() const { return FCurrentPage; }
  // Scrolls the page (kept between 1 and the page count) to the top.
  void SetCurrentPage(int page);
  void NextPage() { SetCurrentPage(FCurrentPage + 1); }
  void PriorPage() { SetCurrentPage(FCurrentPage - 1); }

  // Where page `index` (from 0) is drawn, in viewport pixels.
  QRect PageRect(int index) const;

 signals:
  void ZoomChanged();
  // The user scrolled another page to the middle of the view.
  void CurrentPageChanged(int page);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Screen pixels per millimetre at zoom 1.0.
  double PixelsPerMm() const;
  QSizeF PageSizePx() const;
  QSize ContentSize() const;
  void ApplyFit();
  void UpdateScrollBars();
  void ScrollToCurrentPage();

  const TReport* FReport = nullptr;
  double FZoom = 1.0;
  TZoomMode FMode = TZoomMode::FACTOR;
  int FCurrentPage = 0;
  // Set while the preview scrolls by itself, so that the page it chose stays current.
  bool FIsScrollingToPage = false;
};

}  // namespace vek
