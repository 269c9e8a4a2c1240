// The full calculation document our program asks for with the member "calculation".
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <set>

#include "CalcDocCalculationMember.h"
#include "CalcDocRequest.h"
#include "PdfText.h"
#include "calcdoc/CalculationDocument.h"
#include "report/Report.h"

namespace vek {
namespace {

using test::CalcDocCalculation;
using test::CalcDocRequest;
using test::PdfText;

// Adds the "calculation" member to the short request, which turns it into the full document;
// `failing` and `wind` are passed to both fixtures so the two agree.
nlohmann::json FullRequest(bool adjustable, bool german, bool failing = false,
                           const std::string& wind = "direct") {
  nlohmann::json request = CalcDocRequest(adjustable, german, failing);
  request["calculation"] = CalcDocCalculation(adjustable, german, failing, wind);
  return request;
}

// Concatenates all fragments with no separator, so a wrapped box compares as one string with its
// line breaks dropped.
QString Joined(const TPlacedText& text) {
  QString joined;
  for (const TTextLine& line : text.Lines) {
    for (const TTextFragment& fragment : line.Fragments) {
      joined += fragment.Text;
    }
  }
  return joined;
}

// Every text of the last table row whose first box (at the left margin) starts with
// `start`, lines joined by blanks, boxes by " | ".
std::string RowOf(const TReport& report, const QString& start) {
  // Row titles start at this left edge; the 0.5 tolerance keeps a text elsewhere on the page that
  // merely starts with `start` from picking the row.
  constexpr double kMarginLeft = 22;
  std::string row = "<none>";
  for (int p = 0; p < report.PageCount(); ++p) {
    const auto& texts = report.Page(p).Texts;
    for (const TPlacedText& text : texts) {
      if (!Joined(text).startsWith(start) || std::abs(text.Box.left() - kMarginLeft) > 0.5) {
        continue;
      }
      QStringList boxes;
      for (const TPlacedText& other : texts) {
        // Texts whose tops agree within 0.1 form one row; they are joined in the page's storage
        // order, which the expected strings depend on.
        if (std::abs(other.Box.top() - text.Box.top()) < 0.1) {
          QStringList lines;
          for (const TTextLine& line : other.Lines) {
            QString joined;
            for (const TTextFragment& fragment : line.Fragments) {
              joined += fragment.Text;
            }
            lines << joined;
          }
          // Lines of one box are joined by blanks and simplified() collapses runs, so a wrapped
          // title reads as one line.
          boxes << lines.join(' ').simplified();
        }
      }
      row = boxes.join(" | ").toStdString();
    }
  }
  return row;
}

// The text placed to the right of `value` on its line.
QString RightOf(const TReport& report, const QString& value) {
  for (int p = 0; p < report.PageCount(); ++p) {
    const auto& texts = report.Page(p).Texts;
    for (const TPlacedText& text : texts) {
      if (Joined(text) != value) {
        continue;
      }
      for (const TPlacedText& other : texts) {
        // Only a text on the same top that starts between the value's right edge and 3 units past
        // it counts, e.g. "mm" right after "0,57"; the first such text is returned.
        if (std::abs(other.Box.top() - text.Box.top()) < 0.1 &&
            other.Box.left() >= text.Box.right() - 1e-6 &&
            other.Box.left() < text.Box.right() + 3) {
          return Joined(other);
        }
      }
    }
  }
  return "<none>";
}

// PdfText collapses whitespace, so a maximum like "2,99≤3,00" must come out with no blanks around
// ≤.
TEST(CalculationDocumentFull, DisplacementsAtCInMmAndForcesWithTwoDecimals) {
  struct TCase {
    bool German;
    const char* Fy;
    const char* Force;
    const char* Max;
  };
  for (const TCase& c :
       {TCase{true, "0,57", "2,99", "2,99≤3,00"}, TCase{false, "0.57", "9.00", "9.00≤18.00"}}) {
    const auto report = PrepareCalculationDocument(FullRequest(false, c.German).dump());
    EXPECT_EQ(RightOf(*report, c.Fy), "mm") << c.Fy;
    const std::string text = PdfText(report->ToPdf());
    EXPECT_NE(text.find(c.Force), std::string::npos) << c.Force;
    EXPECT_NE(text.find(c.Max), std::string::npos) << c.Max;
  }
  // The short document of another client keeps its values, still in mm.
  const auto shortReport = PrepareCalculationDocument(CalcDocRequest(false, true).dump());
  // The short request has no "calculation" member, yet its displacement 4,2 still gets "mm" placed
  // right after it.
  EXPECT_EQ(RightOf(*shortReport, "4,2"), "mm");
}

TEST(CalculationDocumentFull, DecisiveCheckIsTheEnginesNotTheLargestRoundedRow) {
  struct TCase {
    bool German;
    const char* Decisive;
    const char* Row;
  };
  // The row shows the utilisation rounded to one decimal (30,9 %) and carries the
  // "maßgebend"/"decisive" suffix, while 30,86 % has to appear elsewhere in the text.
  for (const TCase& c :
       {TCase{true, "Maßgebender Nachweis 6.3.2 Stelle B, Lochleibung y-Richtung",
              "6.3.2 Stelle B, Lochleibung y-Richtung – maßgebend | 72,5 / 235,0 N/mm² | 30,9 % | "
              "−40 | OK"},
        TCase{false, "Decisive check 6.3.2 Location B, Bearing y direction",
              "6.3.2 Location B, Bearing y direction – decisive | 72.5 / 235.0 N/mm² | 30.9 % | "
              "−40 | OK"}}) {
    const auto report = PrepareCalculationDocument(FullRequest(true, c.German).dump());
    const std::string text = PdfText(report->ToPdf());
    EXPECT_NE(text.find(c.Decisive), std::string::npos) << c.Decisive << "\n" << text;
    EXPECT_EQ(RowOf(*report, "6.3.2 "), c.Row);
    EXPECT_NE(text.find(c.German ? "30,86 %" : "30.86 %"), std::string::npos);
  }
  // Without the engine's word the short document names no decisive check rather than
  // guessing one from its rounded rows.
  const std::string shortText =
      PdfText(RenderCalculationDocument(CalcDocRequest(true, true).dump()));
  // Neither a section 5 nor a section 6 check may be named; the dash stands for none.
  EXPECT_EQ(shortText.find("Maßgebender Nachweis 6"), std::string::npos) << shortText;
  EXPECT_EQ(shortText.find("Maßgebender Nachweis 5"), std::string::npos);
  EXPECT_NE(shortText.find("Maßgebender Nachweis –"), std::string::npos);
}

// Runs all four kind and language combinations; every proof title listed in the request's
// calculation member must show up in the PDF text.
TEST(CalculationDocumentFull, EveryProofAndTheModelValuesTheEngineUsedArePrinted) {
  for (const bool adjustable : {true, false}) {
    for (const bool german : {true, false}) {
      const nlohmann::json request = FullRequest(adjustable, german);
      const std::string text = PdfText(RenderCalculationDocument(request.dump()));
      for (const auto& proof : request["calculation"]["proofs"]) {
        EXPECT_NE(text.find(proof["title"].get<std::string>()), std::string::npos)
            << proof["key"] << (adjustable ? " adjustable" : " fixed");
      }
      EXPECT_NE(text.find(german ? "12,50 ≤ 30,20" : "12.50 ≤ 30.20"), std::string::npos);
      // Comparing two bools makes the test fail both when the text is missing for the adjustable
      // kind and when it appears for the fixed one.
      EXPECT_EQ(text.find(german ? "nicht berechenbar" : "not computable") != std::string::npos,
                adjustable);
      // Only "t" carries a decimal separator and so differs by language; the other values are
      // identical in both.
      for (const char* value :
           {"I_y 2345678", "A 1234", german ? "t 6,000" : "t 6.000", "M_plyd 9"}) {
        EXPECT_NE(text.find(value), std::string::npos) << value;
      }
    }
  }
}

TEST(CalculationDocumentFull, AFailingVariantSaysSoOnPageOneWithItsGeometryWarnings) {
  struct TCase {
    bool Failing;
    const char* Verdict;
    bool Alert;
  };
  for (const TCase& c : {TCase{true, "NACHWEIS NICHT ERFÜLLT", true},
                         TCase{false, "Alle Nachweise erfüllt", false}}) {
    // Page 0 must hold the verdict as an exact text, and its Alert flag must follow whether the
    // variant fails.
    const auto report = PrepareCalculationDocument(FullRequest(true, true, c.Failing).dump());
    bool verdict = false, warning = false;
    for (const TPlacedText& text : report->Page(0).Texts) {
      if (Joined(text) == c.Verdict) {
        verdict = true;
        EXPECT_EQ(text.Alert, c.Alert);
      }
      // A red "Länge VEK" on page 1 is expected exactly for the failing variant, as checked after
      // the loop.
      warning |= Joined(text) == "Länge VEK" && text.Alert;
    }
    EXPECT_TRUE(verdict) << c.Verdict;
    // Nothing is cut off, the red "not computable" of a narrow column neither.
    for (int p = 0; p < report->PageCount(); ++p) {
      for (const TPlacedText& text : report->Page(p).Texts) {
        EXPECT_FALSE(text.Truncated) << Joined(text).toStdString();
        for (const TTextLine& line : text.Lines) {
          for (const TTextFragment& fragment : line.Fragments) {
            // The right edge of every fragment must stay inside its box within 1e-6; this catches
            // overflow that the Truncated flag alone would miss.
            EXPECT_LE(fragment.X + fragment.Width, text.Box.right() + 1e-6)
                << fragment.Text.toStdString();
          }
        }
      }
    }
    EXPECT_EQ(warning, c.Failing);
  }
  // The short document too flags a failure on page 1.
  const auto shortReport = PrepareCalculationDocument(CalcDocRequest(true, false, true).dump());
  bool flagged = false;
  for (const TPlacedText& text : shortReport->Page(0).Texts) {
    flagged |= Joined(text) == "PROOF FAILS" && text.Alert;
  }
  EXPECT_TRUE(flagged);
}

TEST(CalculationDocumentFull, WindRowsShowTheProcedureWithItsNumbers) {
  struct TCase {
    const char* Procedure;
    const char* Suction;
    const char* Pressure;
  };
  // Each procedure prints its own formula and numbers in the Wpos,k and Wneg,k rows; the checks
  // use find, so result boxes after the formula don't matter.
  for (const TCase& c :
       {TCase{"direct", "wpos · hbr · lbr = 1.12 · 1.200 · 2.400", "−wneg · hbr · lbr = −0.80"},
        TCase{"buildingWall", "−cpe,neg · qp · hbr · lbr = −(−1.40) · 0.65 · 1.200 · 2.400",
              "−cpe,pos · qp · hbr · lbr = −(1.00) · 0.65"},
        TCase{"freeStanding", "qp = 0.65, ψs·cp,net (A–D) = 2.72; 1.84; 1.44; 0.96",
              "as Wpos,k, opposite"}}) {
    const auto report =
        PrepareCalculationDocument(FullRequest(false, false, false, c.Procedure).dump());
    EXPECT_NE(RowOf(*report, "Wpos,k").find(c.Suction), std::string::npos)
        << c.Procedure << ": " << RowOf(*report, "Wpos,k");
    EXPECT_NE(RowOf(*report, "Wneg,k").find(c.Pressure), std::string::npos)
        << c.Procedure << ": " << RowOf(*report, "Wneg,k");
    // The dead-load row is the same for every procedure: 25 · 1.200 · 2.400 · 0.160 = 11.52 kN.
    EXPECT_NE(RowOf(*report, "Gk").find("25 · 1.200 · 2.400 · 0.160 | 11.52 | kN"),
              std::string::npos)
        << RowOf(*report, "Gk");
  }
}

// A section heading has at least two lines of what follows below it on its page, however
// the lines before it fall.
TEST(CalculationDocumentFull, HeadingsNeverEndAPage) {
  // Headings of both languages; matching with startsWith ignores whatever follows the heading
  // number and title.
  const std::vector<QString> headings = {"5 Nachweise",     "5 Proofs",       "2.1 Alle Eingaben",
                                         "2.1 Every input", "3.1 Herleitung", "3.1 Derivation",
                                         "8 Annahmen",      "8 Assumptions"};
  for (int lines = 0; lines < 12; ++lines) {
    for (const bool german : {true, false}) {
      nlohmann::json request = FullRequest(true, german);
      // Longer project texts move everything below them down line by line.
      request["args"]["company"] = std::string(static_cast<std::size_t>(lines) * 60, 'x');
      const auto report = PrepareCalculationDocument(request.dump());
      for (int p = 0; p < report->PageCount(); ++p) {
        const auto& texts = report->Page(p).Texts;
        for (const TPlacedText& heading : texts) {
          const QString title = Joined(heading).simplified();
          if (std::none_of(headings.begin(), headings.end(),
                           [&title](const QString& h) { return title.startsWith(h); })) {
            continue;
          }
          std::set<int> rows;
          for (const TPlacedText& text : texts) {
            // Lines below the heading, above the page footer (at 277 mm).
            if (text.Box.top() > heading.Box.bottom() && text.Box.bottom() < 277 &&
                !Joined(text).isEmpty()) {
              rows.insert(static_cast<int>(std::lround(text.Box.top() * 10)));
            }
          }
          // Fewer than two distinct rows below a heading means it ended its page or was followed
          // by a single line only.
          EXPECT_GE(rows.size(), 2u)
              << title.toStdString() << " page " << p + 1 << " lines " << lines;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vek
