// The side view of the calculation document: what it names where.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <map>
#include <vector>

#include "calcdoc/AnchorSketch.h"
#include "report/ReportFont.h"

namespace vek {
namespace {

// Records every text the sketch writes and where.
class TTextRecorder : public QPaintEngine {
 public:
  // Only drawTextItem records anything; every other paint call is accepted and dropped, so the
  // test sees texts and their positions only.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // Keeps the point the painter passes for the text, in drawing order.
    Texts.push_back({p, item.text()});
  }
  Type type() const override { return QPaintEngine::User; }
  std::vector<std::pair<QPointF, QString>> Texts;
};

class TRecordingDevice : public QPaintDevice {
 public:
  // Engine is mutable because paintEngine is const but has to hand the painter a writable engine.
  QPaintEngine* paintEngine() const override { return &Engine; }
  // A fixed 1000×1000 device at 96 dpi with pixel ratio 1, so text positions do not depend on the
  // screen.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 1000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 1000;
    }
  }
  mutable TTextRecorder Engine;
};

TEST(AnchorSketch, NamesBThenAOnTheSlabThenCInThePanelWithTheAnchorLength) {
  TRecordingDevice device;
  {
    // The painter lives in its own scope, so painting ends before the recorded texts are read.
    QPainter painter(&device);
    PaintAnchorSideView(painter, QSizeF(840, 520), ReportFontFamily(),
                        {"40", "450", "1200", "160", "550"});
  }
  std::map<QString, double> x;
  QStringList all;
  // x keeps the last position of each text; all keeps every text, in order, for the failure
  // messages.
  for (const auto& [point, text] : device.Engine.Texts) {
    x[text] = point.x();
    all << text;
  }
  ASSERT_TRUE(x.count("A") && x.count("B") && x.count("C")) << all.join('|').toStdString();
  // B is the rear end, A the front bearing on the slab's edge, C the anchorage in the panel.
  EXPECT_LT(x["B"], x["A"]);
  EXPECT_LT(x["A"], x["C"]);
  EXPECT_FALSE(all.contains("mm")) << "units belong in the caption";
  // "L" and " = 550" must be drawn as separate texts; 550 is the last value passed to the sketch.
  EXPECT_TRUE(all.contains("L") && all.contains(" = 550")) << all.join('|').toStdString();
}

}  // namespace
}  // namespace vek
