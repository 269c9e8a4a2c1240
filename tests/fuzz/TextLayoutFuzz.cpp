// libFuzzer target for the report layer's text layout (built by
// scripts/fuzz-text-layout.sh): the first four bytes choose the box (width, font size,
// word wrap, alignment, bold, shrinking), the rest is the text with its simple tags, as
// UTF-8. Every laid-out line must be finite and run downwards; a crash, a hang or a
// sanitizer report is a finding.
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "report/ReportFont.h"
#include "report/RichText.h"

namespace {

vek::TTextLayouter& Layouter() {
  static vek::TTextLayouter layouter(vek::ReportFontFamily());
  return layouter;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) {
    return 0;
  }
  vek::TTextBox box;
  // 0 to 255 mm wide, 4 to 35.5 pt, 10 mm high.
  box.Width = data[0];
  box.Height = 10;
  box.FontSize = 4 + (data[1] & 0x3F) / 2.0;
  box.WordWrap = (data[2] & 1) != 0;
  box.Bold = (data[2] & 2) != 0;
  box.Shrink = (data[2] & 4) != 0;
  box.Grow = (data[2] & 8) != 0;
  box.Markup = (data[2] & 16) == 0;
  box.Align = static_cast<vek::TTextAlign>((data[2] >> 5) % 3);
  box.Padding = (data[3] & 0x0F) / 4.0;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));
  const vek::TPlacedText placed = Layouter().Layout(box, text, 10, 20);
  double previous = -1e300;
  for (const vek::TTextLine& line : placed.Lines) {
    if (!std::isfinite(line.Top) || !std::isfinite(line.Bottom) || line.Bottom < line.Top ||
        line.Top < previous) {
      std::abort();
    }
    previous = line.Top;
    for (const vek::TTextFragment& fragment : line.Fragments) {
      if (!std::isfinite(fragment.X) || !std::isfinite(fragment.Width) || fragment.Width < 0) {
        std::abort();
      }
    }
  }
  return 0;
}
