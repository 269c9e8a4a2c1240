#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

#include "report/ReportLayout.h"

// The report's text: the simple tags <b>, <sub> and <sup> read as markup, every other
// character shown as it is, and lines laid out inside a text box.
namespace vek {

enum class TScript { NORMAL, SUB, SUPER };

struct TTextRun {
  QString Text;  // may hold line breaks
  bool Bold = false;
  TScript Script = TScript::NORMAL;
  bool operator==(const TTextRun&) const = default;
};

// Splits a text at the tags <b>, </b>, <sub>, </sub>, <sup> and </sup> (in any letter
// case); nothing else is markup, so "A<1 & B's" is one run of exactly that text.
std::vector<TTextRun> ParseSimpleTags(const QString& text);

// Builds the runs of a text put together from pieces: the tags of a markup piece (a
// template's or the program's own text) are read, a plain piece (anything a user typed or
// a client sent) is shown exactly as it stands, in the style the markup before it opened.
class TRichTextBuilder {
 public:
  void AddMarkup(const QString& text);
  void AddPlain(const QString& text);
  std::vector<TTextRun> Take();

 private:
  void Append(const QString& text);
  int FBold = 0, FSub = 0, FSuper = 0;
  std::vector<TTextRun> FRuns;
};

// Text is measured and drawn in layout dots; 720 per inch make every whole and half
// point size a whole pixel size, so widths do not depend on the device drawn on.
constexpr double kLayoutDotsPerInch = 720.0;
constexpr double kLayoutDotsPerMm = kLayoutDotsPerInch / 25.4;

struct TTextFragment {
  QString Text;
  int Font = 0;         // index into TTextLayouter::Fonts()
  double X = 0;         // mm, page coordinates
  double Baseline = 0;  // mm, page coordinates
  double Width = 0;     // mm
};

struct TTextLine {
  double Top = 0, Bottom = 0;  // mm, page coordinates
  std::vector<TTextFragment> Fragments;
};

// A text box with its text laid out; only lines that fit the box are kept, and drawing
// clips to Box, so no text leaves its box.
struct TPlacedText {
  QRectF Box;  // mm, page coordinates
  std::vector<TTextLine> Lines;
  bool Truncated = false;  // lines were left out because the box is too low
  bool Alert = false;      // drawn in red: the box's alert name has a value
};

class TTextLayouter {
 public:
  explicit TTextLayouter(QString family);

  // Lays out `text` (with its simple tags when the box reads markup) in `box`, whose top
  // left corner is placed at (left, top) mm on the page.
  TPlacedText Layout(const TTextBox& box, const QString& text, double left, double top);
  // The same for text already split into runs. Time and memory grow linearly with the
  // text's length, also for a word without any break point.
  TPlacedText Layout(const TTextBox& box, const std::vector<TTextRun>& runs, double left,
                     double top);

  const QFont& Font(int index) const { return FFonts[index]->Font; }
  const QString& Family() const { return FFamily; }

 private:
  struct TFontEntry {
    int PixelSize;
    bool Bold;
    QFont Font;
    QFontMetricsF Metrics;
    QHash<char32_t, double> Advances;  // layout dots per character, measured once
  };
  // The advance of one character (a surrogate pair counts as one) in layout dots.
  double Advance(int font, QStringView character);
  int FontIndex(double pointSize, bool bold, TScript script);
  const TFontEntry& Entry(int index) const { return *FFonts[index]; }

  QString FFamily;
  std::vector<std::unique_ptr<TFontEntry>> FFonts;
};

}  // namespace vek
