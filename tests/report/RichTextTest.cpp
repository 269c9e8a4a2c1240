/*
 * Checks the rich-text layer that report texts pass through. ParseSimpleTags splits a string into
 * runs by bold, subscript and superscript tags, and TTextLayouter places those runs in a box as
 * lines of fragments, each with a font, baseline, x and width. The tests check which tags count as
 * markup, how scripts and bold change font and baseline, and where lines wrap.
 */
#include <gtest/gtest.h>

#include "report/ReportFont.h"
#include "report/RichText.h"

namespace vek {
namespace {

TEST(ReportRichText, ReadsOnlyTheSimpleTagsAsMarkup) {
  using R = TTextRun;
  constexpr auto N = TScript::NORMAL;
  struct TCase {
    QString Text;
    std::vector<TTextRun> Runs;
  };
  // Only b, sub and sup, in any case, are markup. Entities, br, i and an unclosed '<b' stay
  // literal text, and an unmatched closing tag is dropped. Runs that end up in the same style
  // merge, as 'x' and 'y' do.
  const TCase cases[] = {
      {"A<1 & B's", {R{"A<1 & B's", false, N}}},
      {"&amp; <br> <i>x</i> <b", {R{"&amp; <br> <i>x</i> <b", false, N}}},
      {"f<sub>cd</sub> = 2<sup>3</sup>",
       {R{"f", false, N}, R{"cd", false, TScript::SUB}, R{" = 2", false, N},
        R{"3", false, TScript::SUPER}}},
      {"<B>VEK</b> 3", {R{"VEK", true, N}, R{" 3", false, N}}},
      {"<b>A<sub>s</sub></b>", {R{"A", true, N}, R{"s", true, TScript::SUB}}},
      {"x</b>y", {R{"xy", false, N}}},
  };
  for (const TCase& testCase : cases) {
    EXPECT_EQ(ParseSimpleTags(testCase.Text), testCase.Runs) << testCase.Text.toStdString();
  }
}

TEST(ReportRichText, ScriptsAreSmallerAndShiftedBoldIsBold) {
  TTextLayouter layouter(ReportFontFamily());
  TTextBox box;
  box.Width = 100;
  box.Height = 10;
  // Five fragments are expected: A, the subscript s, ' x', the superscript 2 and the bold B. The
  // indices below rely on that order.
  const TPlacedText placed = layouter.Layout(box, "A<sub>s</sub> x<sup>2</sup><b>B</b>", 0, 0);
  ASSERT_EQ(placed.Lines.size(), 1u);
  const auto& f = placed.Lines[0].Fragments;
  ASSERT_EQ(f.size(), 5u);
  const QFont& normal = layouter.Font(f[0].Font);
  EXPECT_LT(layouter.Font(f[1].Font).pixelSize(), normal.pixelSize());
  EXPECT_GT(f[1].Baseline, f[0].Baseline);  // subscript lower
  EXPECT_LT(f[3].Baseline, f[0].Baseline);  // superscript higher
  EXPECT_TRUE(layouter.Font(f[4].Font).bold());
  EXPECT_FALSE(normal.bold());
  for (std::size_t i = 1; i < f.size(); ++i) {
    EXPECT_NEAR(f[i].X, f[i - 1].X + f[i - 1].Width, 1e-9) << "fragments follow each other";
  }
}

TEST(ReportRichText, WrapsAtBlanksAndBreaksOverlongWords) {
  TTextLayouter layouter(ReportFontFamily());
  TTextBox box;
  box.Width = 25;
  box.Height = 100;
  box.WordWrap = true;
  const TPlacedText placed =
      layouter.Layout(box, "Sonderprofilgrößenbezeichnung und noch etwas\n  mehr Text", 5, 0);
  ASSERT_GE(placed.Lines.size(), 4u);
  QStringList lines;
  for (const TTextLine& line : placed.Lines) {
    QString text;
    for (const TTextFragment& fragment : line.Fragments) {
      EXPECT_GE(fragment.X, 5 - 1e-9);
      EXPECT_LE(fragment.X + fragment.Width, 30 + 1e-9) << fragment.Text.toStdString();
      text += fragment.Text;
    }
    lines << text;
  }
  // Blanks vanish where a line is broken and stay after a line break of the text.
  EXPECT_EQ(lines.last().toStdString(), "  mehr Text");
  EXPECT_FALSE(lines[lines.size() - 2].startsWith(u' '));
  EXPECT_EQ(lines.join("").remove(u' ').toStdString(),
            "SonderprofilgrößenbezeichnungundnochetwasmehrText");
}

TEST(ReportRichText, ASymbolAndItsScriptsWrapAsOneWord) {
  TTextLayouter layouter(ReportFontFamily());
  TTextBox box;
  box.Height = 100;
  box.WordWrap = true;
  const auto lineTexts = [&](const QString& text) {
    QStringList lines;
    for (const TTextLine& line : layouter.Layout(box, text, 0, 0).Lines) {
      QString joined;
      for (const TTextFragment& fragment : line.Fragments) {
        joined += fragment.Text;
      }
      lines << joined;
    }
    return lines;
  };
  // Wide enough for "height h" but not for its subscript as well.
  box.Width = 2;
  // Widens in 0.5 mm steps until "height h" just fits on one line, so adding the subscript must
  // force a break.
  while (lineTexts("height h").size() > 1) {
    box.Width += 0.5;
  }
  const QStringList lines = lineTexts("height h<sub>brbrbr</sub>x<sup>2</sup> and more");
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0].toStdString(), "height");
  // The symbol, its subscript, the x and its superscript stay together as one word on the second
  // line.
  EXPECT_TRUE(lines[1].startsWith("hbrbrbrx2")) << lines[1].toStdString();
  // A word alone on its line is still broken where it must be.
  EXPECT_EQ(lineTexts("<b>a</b>" + QString(40, u'b')).join("").toStdString(),
            "a" + std::string(40, 'b'));
}

}  // namespace
}  // namespace vek
