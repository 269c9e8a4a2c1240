/*
 * Turns a box's text into positioned lines of measured fragments. TRichTextBuilder reads the tags
 * <b>, <sub> and <sup> into runs of equal style, counting open tags per kind; TTextLayouter
 * measures each run with fonts of one family, cached by pixel size and boldness, breaks the runs
 * into lines that fit the box's inner width, then places the lines top to bottom and aligns them,
 * dropping those past the box's bottom. Positions and widths are in mm, derived from font metrics
 * in layout dots.
 */
#include "report/RichText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vek {

namespace {

// Sub- and superscripts are set smaller and shifted by a share of the base font's size.
constexpr double kScriptScale = 0.7;
// In em of the base font: a subscript's baseline drops 0.2, a superscript's rises 0.4.
constexpr double kSubscriptDrop = 0.2;
constexpr double kSuperscriptRise = 0.4;
// A line counts as fitting its box despite rounding of the mm figures.
constexpr double kFitTolerance = 1e-6;

struct TTag {
  const char* Text;
  bool Bold;
  TScript Script;
  bool Closing;
};
// Matched in this order, case-insensitively; each opening and closing pair acts on one counter.
constexpr TTag kTags[] = {
    {"<b>", true, TScript::NORMAL, false},   {"</b>", true, TScript::NORMAL, true},
    {"<sub>", false, TScript::SUB, false},   {"</sub>", false, TScript::SUB, true},
    {"<sup>", false, TScript::SUPER, false}, {"</sup>", false, TScript::SUPER, true},
};

}  // namespace

void TRichTextBuilder::Append(const QString& text) {
  if (text.isEmpty()) {
    return;
  }
  // Style comes from the open-tag counters; superscript wins when both a sub and a sup are open.
  const TTextRun style{{},
                       FBold > 0,
                       FSuper > 0 ? TScript::SUPER
                       : FSub > 0 ? TScript::SUB
                                  : TScript::NORMAL};
  // Text in the same style as the last run joins it, so "a<b></b>b" yields the single run "ab".
  if (!FRuns.empty() && FRuns.back().Bold == style.Bold && FRuns.back().Script == style.Script) {
    FRuns.back().Text += text;
  } else {
    FRuns.push_back(style);
    FRuns.back().Text = text;
  }
}

void TRichTextBuilder::AddPlain(const QString& text) {
  Append(text);
}

void TRichTextBuilder::AddMarkup(const QString& text) {
  qsizetype plainFrom = 0;
  for (qsizetype i = 0; i < text.size();) {
    const TTag* found = nullptr;
    // Only a '<' that begins one of the six tags is consumed; any other '<', as in "a < b", stays
    // plain text.
    if (text[i] == u'<') {
      for (const TTag& tag : kTags) {
        if (QStringView(text).mid(i).startsWith(QLatin1String(tag.Text), Qt::CaseInsensitive)) {
          found = &tag;
          break;
        }
      }
    }
    if (!found) {
      ++i;
      continue;
    }
    Append(text.mid(plainFrom, i - plainFrom));
    // Counters let tags nest: in <b><b>x</b>y</b> the y stays bold, and a stray closing tag cannot
    // push a counter below 0.
    int& depth = found->Bold ? FBold : found->Script == TScript::SUB ? FSub : FSuper;
    depth = found->Closing ? std::max(0, depth - 1) : depth + 1;
    i += static_cast<qsizetype>(std::char_traits<char>::length(found->Text));
    plainFrom = i;
  }
  Append(text.mid(plainFrom));
}

std::vector<TTextRun> TRichTextBuilder::Take() {
  // Resetting the counters keeps an unclosed tag from carrying into the next text.
  FBold = FSub = FSuper = 0;
  return std::exchange(FRuns, {});
}

// Example: "H<sub>2</sub>O" gives the runs "H" normal, "2" subscript and "O" normal.
std::vector<TTextRun> ParseSimpleTags(const QString& text) {
  TRichTextBuilder builder;
  builder.AddMarkup(text);
  return builder.Take();
}

TTextLayouter::TTextLayouter(QString family) : FFamily(std::move(family)) {}

int TTextLayouter::FontIndex(double pointSize, bool bold, TScript script) {
  const double scale = script == TScript::NORMAL ? 1.0 : kScriptScale;
  // If kLayoutDotsPerInch were 300, a 10 pt subscript would be round(10 × 0.7 × 300 / 72) =
  // round(29.17) = 29 pixels; the size is at least 1.
  const int pixelSize =
      std::max(1, static_cast<int>(std::lround(pointSize * scale * kLayoutDotsPerInch / 72.0)));
  // The cache is keyed on pixel size and boldness only, so a script font that rounds to the same
  // pixels as a normal one shares its entry.
  for (std::size_t i = 0; i < FFonts.size(); ++i) {
    if (FFonts[i]->PixelSize == pixelSize && FFonts[i]->Bold == bold) {
      return static_cast<int>(i);
    }
  }
  QFont font(FFamily);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);  // widths are summed piece by piece
  // Entries are held by unique_ptr, so metrics references taken from Entry stay valid while later
  // calls grow FFonts.
  FFonts.push_back(
      std::make_unique<TFontEntry>(TFontEntry{pixelSize, bold, font, QFontMetricsF(font), {}}));
  return static_cast<int>(FFonts.size() - 1);
}

double TTextLayouter::Advance(int font, QStringView character) {
  TFontEntry& entry = *FFonts[static_cast<std::size_t>(font)];
  // A surrogate pair is keyed by its full code point, so each character is measured once per font.
  const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                              : static_cast<char32_t>(character[0].unicode());
  const auto it = entry.Advances.constFind(code);
  if (it != entry.Advances.constEnd()) {
    return *it;
  }
  const double advance = entry.Metrics.horizontalAdvance(character.toString());
  entry.Advances.insert(code, advance);
  return advance;
}

TPlacedText TTextLayouter::Layout(const TTextBox& box, const QString& text, double left,
                                  double top) {
  // With markup off, the whole text is one plain run and its tags show as written.
  return Layout(box, box.Markup ? ParseSimpleTags(text) : std::vector<TTextRun>{TTextRun{text}},
                left, top);
}

TPlacedText TTextLayouter::Layout(const TTextBox& box, const std::vector<TTextRun>& runs,
                                  double left, double top) {
  TPlacedText placed;
  placed.Box = QRectF(left + box.Left, top + box.Top, box.Width, box.Height);
  const double innerLeft = placed.Box.left() + box.Padding;
  // Padding is taken from both sides; a padding over half the box width leaves an inner width of
  // 0.
  const double innerWidth = std::max(0.0, box.Width - 2 * box.Padding);
  const int baseFont = FontIndex(box.FontSize, box.Bold, TScript::NORMAL);
  const QFontMetricsF& base = Entry(baseFont).Metrics;
  // Line height and ascent come from the box's base font, so bold or script runs do not change the
  // spacing of lines.
  const double lineHeight = base.lineSpacing() / kLayoutDotsPerMm;
  const double ascent = base.ascent() / kLayoutDotsPerMm;
  const double em = Entry(baseFont).PixelSize / kLayoutDotsPerMm;

  // Lines as fragments with x relative to the line start; placed and aligned below.
  std::vector<std::vector<TTextFragment>> lines(1);
  std::vector<double> widths(1, 0.0);
  bool wrapped = false;  // the current line began where a long line was broken
  const auto newLine = [&] {
    // Trailing blanks go, also those at the end of a fragment, so that a right-aligned
    // line ends on the box's edge.
    while (!lines.back().empty()) {
      TTextFragment& last = lines.back().back();
      qsizetype kept = last.Text.size();
      while (kept > 0 && last.Text[kept - 1].isSpace()) {
        --kept;
      }
      // Example: a last fragment "total  " loses its two blanks and its width shrinks by their
      // advance; a fragment of blanks only is removed and the one before it examined.
      if (kept == last.Text.size()) {
        break;
      }
      if (kept == 0) {
        widths.back() -= last.Width;
        lines.back().pop_back();
        continue;
      }
      const double width =
          Entry(last.Font).Metrics.horizontalAdvance(last.Text.left(kept)) / kLayoutDotsPerMm;
      widths.back() -= last.Width - width;
      last.Width = width;
      last.Text.truncate(kept);
      break;
    }
    lines.emplace_back();
    widths.push_back(0.0);
  };
  // Removes from the current line what follows its last blank and returns it; nothing when
  // the line ends on a blank or holds no blank at all (a word that fills the line stays).
  const auto takeWordTail = [&]() -> std::vector<TTextFragment> {
    std::vector<TTextFragment>& line = lines.back();
    std::size_t f = line.size();
    qsizetype blank = -1;
    while (f > 0 && blank < 0) {
      --f;
      const QString& t = line[f].Text;
      for (qsizetype c = t.size() - 1; c >= 0 && blank < 0; --c) {
        if (t[c].isSpace()) {
          blank = c;
        }
      }
    }
    // No blank on the line: nothing is carried and the line keeps all it holds.
    if (blank < 0) {
      return {};
    }
    std::vector<TTextFragment> tail;
    TTextFragment& split = line[f];
    if (blank + 1 < split.Text.size()) {
      const QFontMetricsF& metrics = Entry(split.Font).Metrics;
      TTextFragment rest = split;
      rest.Text = split.Text.mid(blank + 1);
      rest.Width = metrics.horizontalAdvance(rest.Text) / kLayoutDotsPerMm;
      split.Text.truncate(blank + 1);
      split.Width = metrics.horizontalAdvance(split.Text) / kLayoutDotsPerMm;
      tail.push_back(rest);
    }
    tail.insert(tail.end(), line.begin() + static_cast<std::ptrdiff_t>(f) + 1, line.end());
    line.erase(line.begin() + static_cast<std::ptrdiff_t>(f) + 1, line.end());
    // The width is recomputed from the new last fragment, since the blank before the tail stays on
    // the line.
    widths.back() = line.empty() ? 0.0 : line.back().X + line.back().Width;
    return tail;
  };
  const auto append = [&](const QString& piece, int font, double shift, double width) {
    auto& line = lines.back();
    // Fragments merge only when font and shift match; X is the line's width before the piece, and
    // the shift becomes an absolute baseline during placement.
    if (!line.empty() && line.back().Font == font && line.back().Baseline == shift) {
      line.back().Text += piece;
      line.back().Width += width;
    } else {
      line.push_back({piece, font, widths.back(), shift, width});
    }
    widths.back() += width;
  };

  for (const TTextRun& run : runs) {
    const int font = FontIndex(box.FontSize, box.Bold || run.Bold, run.Script);
    const QFontMetricsF& metrics = Entry(font).Metrics;
    const double shift = run.Script == TScript::SUB     ? kSubscriptDrop * em
                         : run.Script == TScript::SUPER ? -kSuperscriptRise * em
                                                        : 0.0;
    const auto measure = [&](const QString& piece) {
      return metrics.horizontalAdvance(piece) / kLayoutDotsPerMm;
    };
    const QString& s = run.Text;
    for (qsizetype i = 0; i < s.size();) {
      if (s[i] == u'\r' || s[i] == u'\n') {
        // A CR LF pair counts as one break, so "a\r\nb" gives two lines, not three.
        i += (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ? 2 : 1;
        newLine();
        wrapped = false;
        continue;
      }
      const bool space = s[i].isSpace();
      qsizetype end = i;
      // The text is cut into alternating stretches of blanks and non-blanks, each ending at a line
      // break.
      while (end < s.size() && s[end] != u'\r' && s[end] != u'\n' && s[end].isSpace() == space) {
        ++end;
      }
      QString piece = s.mid(i, end - i);
      i = end;
      if (space) {
        // Blanks where a line was broken vanish; blanks after a line break stay.
        if (!(wrapped && lines.back().empty())) {
          append(piece, font, shift, measure(piece));
        }
        continue;
      }
      double width = measure(piece);
      // A word that would cross the edge moves to a new line unless the line is empty; a first
      // word too wide stays and is broken below.
      if (box.WordWrap && widths.back() + width > innerWidth && !lines.back().empty()) {
        // A word begun in an earlier run (a symbol before its subscript) goes along.
        const std::vector<TTextFragment> carried = takeWordTail();
        newLine();
        wrapped = true;
        for (const TTextFragment& fragment : carried) {
          append(fragment.Text, fragment.Font, fragment.Baseline, fragment.Width);
        }
      }
      // A word wider than the box is broken between characters, greedily. Each character
      // is measured once, so a word without any break point takes time in proportion to
      // its length.
      if (box.WordWrap && width > innerWidth && piece.size() > 1) {
        qsizetype from = 0;
        double taken = 0;  // width of piece[from, c)
        for (qsizetype c = 0; c < piece.size();) {
          const qsizetype length =
              piece[c].isHighSurrogate() && c + 1 < piece.size() && piece[c + 1].isLowSurrogate()
                  ? 2
                  : 1;
          const double advance =
              Advance(font, QStringView(piece).mid(c, length)) / kLayoutDotsPerMm;
          // A break needs a character on the line, so a single character wider than the box stands
          // alone on its line instead of looping.
          if (widths.back() + taken + advance > innerWidth && (c > from || !lines.back().empty())) {
            if (c > from) {
              const QString part = piece.mid(from, c - from);
              append(part, font, shift, measure(part));
            }
            newLine();
            wrapped = true;
            from = c;
            taken = 0;
          }
          taken += advance;
          c += length;
        }
        // The word's last part is appended after this block and may be followed by more words on
        // its line.
        piece = piece.mid(from);
        width = measure(piece);
      }
      append(piece, font, shift, width);
    }
  }
  newLine();  // trims the last line's trailing blanks
  // The closing newLine added an empty line, removed here with its width.
  lines.pop_back();
  widths.pop_back();

  for (std::size_t n = 0; n < lines.size(); ++n) {
    const double lineTop = placed.Box.top() + n * lineHeight;
    if (n > 0 && lineTop + lineHeight > placed.Box.bottom() + kFitTolerance) {
      placed.Truncated = true;
      break;
    }
    // Example: inner width 50 and line width 30 shift by 20 when right-aligned and 10 when
    // centred; an overlong line gets 0 and starts at the left.
    const double free = std::max(0.0, innerWidth - widths[n]);
    const double offset = box.Align == TTextAlign::RIGHT    ? free
                          : box.Align == TTextAlign::CENTER ? free / 2
                                                            : 0.0;
    TTextLine line{lineTop, lineTop + lineHeight, std::move(lines[n])};
    for (TTextFragment& fragment : line.Fragments) {
      fragment.X += innerLeft + offset;
      // Baselines held only the script shift until now; adding line top and ascent makes them
      // absolute.
      fragment.Baseline += lineTop + ascent;
    }
    placed.Lines.push_back(std::move(line));
  }
  return placed;
}

}  // namespace vek
