/*
 * Tests of a single calculation document. Each test builds a JSON request with CalcDocRequest,
 * renders it or prepares its report, and reads the result back, either as PDF text through PdfText
 * or as the report's placed texts. The checks cover that every argument value is printed, that the
 * template matches the document's kind and language, that no placeholder is left unresolved, that
 * nothing is cut off, that only failing rows are red, and that pages are numbered. Faulty requests
 * are refused through RenderCalculationDocumentInProcess, whose outcome carries an empty Pdf, a
 * RequestFault flag and an Error text naming the fault.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "CalcDocRequest.h"
#include "PdfText.h"
#include "calcdoc/CalculationDocument.h"
#include "report/Report.h"

namespace vek {
namespace {

using test::CalcDocRequest;
using test::PdfText;

TEST(CalculationDocument, ShowsEveryNonEmptyValueOfTheRequest) {
  struct TCase {
    bool Adjustable, German;
    std::size_t Members;
    const char* Present;  // a proof title of the document's language
    const char* Absent;   // found only in the other kind or language
  };
  // 128 and 116 are the member counts of the fixture's args; Absent is text found only in the
  // other template.
  const TCase cases[] = {
      {true, true, 128, "5.3 Stelle A,", "Location"},
      {false, false, 116, "5.7 Location A, Concrete", "Threaded plate"},
  };
  for (const TCase& c : cases) {
    const nlohmann::json request = CalcDocRequest(c.Adjustable, c.German);
    // Guards the fixture: if its member count changed, the loop below would check a different set
    // than intended.
    ASSERT_EQ(request["args"].size(), c.Members);
    const QByteArray pdf = RenderCalculationDocument(request.dump());
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const std::string text = PdfText(pdf);
    for (const auto& [member, value] : request["args"].items()) {
      // Every fixture value is a text; get<std::string> would throw on any other type.
      const std::string shown = value.get<std::string>();
      // An empty value is skipped because find would report it as present anywhere.
      if (!shown.empty()) {
        EXPECT_NE(text.find(shown), std::string::npos) << member << " = " << shown;
      }
    }
    EXPECT_NE(text.find(c.Present), std::string::npos) << c.Present;
    EXPECT_EQ(text.find(c.Absent), std::string::npos) << c.Absent;

    // A request without our own wind basis, as another client sends it, leaves its row
    // empty rather than showing the placeholder.
    nlohmann::json plain = request;
    // Without "windbasis", neither the member's name nor a placeholder may appear, while the other
    // values such as gk still print.
    plain["args"].erase("windbasis");
    const std::string plainText = PdfText(RenderCalculationDocument(plain.dump()));
    EXPECT_EQ(plainText.find("windbasis"), std::string::npos);
    EXPECT_NE(plainText.find(request["args"]["gk"].get<std::string>()), std::string::npos);
  }
}

TEST(CalculationDocument, PagesNumberedNothingCutOffFailuresInRed) {
  // Adjustable, English and failing, so that a red row exists for the check below.
  nlohmann::json request = CalcDocRequest(true, false, true);
  // Long texts of the project wrap and push the title block down instead of vanishing.
  request["args"]["company"] = "Engineering office with a rather long name and a department";
  request["args"]["address"] = "Long Street 1234, Building C, 3rd floor, 98765 Some Town";
  // An empty value must print as the dash "–", checked through emptyShownAsDash.
  request["args"]["concrete"] = "";
  const auto report = PrepareCalculationDocument(request.dump());
  // The long texts must spread the document over at least two pages, otherwise the page checks
  // below prove little.
  ASSERT_GE(report->PageCount(), 2);
  bool failedRowRed = false, passedRowRed = false, emptyShownAsDash = false;
  for (int p = 0; p < report->PageCount(); ++p) {
    for (const TPlacedText& text : report->Page(p).Texts) {
      EXPECT_FALSE(text.Truncated);
      QString joined;
      for (const TTextLine& line : text.Lines) {
        for (const TTextFragment& fragment : line.Fragments) {
          EXPECT_LE(fragment.X + fragment.Width, text.Box.right() + 1e-6)
              << fragment.Text.toStdString();
          joined += fragment.Text;
        }
      }
      // No variable is left unresolved.
      for (const auto& [member, value] : request["args"].items()) {
        // A "[member]" left anywhere would mean a template variable was not replaced.
        EXPECT_FALSE(joined.contains(QString::fromStdString("[" + member + "]")));
      }
      // Also catches "[Txt…]", "[R…]" and "#]" fields that have no member of the same name.
      EXPECT_FALSE(joined.contains(QRegularExpression("\\[(Txt|R)\\w+\\]|#\\]")))
          << joined.toStdString();
      // Only a text mentioning 4.2, the failing row, may be red; a red text mentioning 4.1 fails
      // the test.
      failedRowRed |= text.Alert && joined.contains("4.2");
      passedRowRed |= text.Alert && joined.contains("4.1");
      emptyShownAsDash |= joined == "–";
    }
  }
  EXPECT_TRUE(failedRowRed);
  EXPECT_FALSE(passedRowRed);
  EXPECT_TRUE(emptyShownAsDash);
  const std::string text = PdfText(report->ToPdf());
  // Page numbering uses the report's own page count, e.g. "Page 1 of 3" for three pages.
  EXPECT_NE(text.find("Page 1 of " + std::to_string(report->PageCount())), std::string::npos);
  // The short request does not name the engine's decisive check; none is made up.
  EXPECT_NE(text.find("Decisive check –"), std::string::npos) << text;
}

TEST(CalculationDocument, RefusesFaultyRequestsNamingTheFault) {
  const nlohmann::json good = CalcDocRequest(false, true);
  struct TCase {
    std::string Request;
    const char* Message;
  };
  // Each case copies the good request and applies one change, so the request holds a single fault.
  const auto changed = [&good](const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json request = good;
    change(request);
    return request.dump();
  };
  const TCase cases[] = {
      {"{\"docxPath\": ", "malformed JSON"},
      {"[1, 2]", "must be a JSON object"},
      {changed([](auto& r) { r.erase("docxPath"); }), "missing member \"docxPath\""},
      {changed([](auto& r) { r["docxPath"] = "other.docx"; }),
       "unknown template \"other.docx\" in member \"docxPath\""},
      {changed([](auto& r) { r["responseType"] = "inline"; }), "\"responseType\""},
      {changed([](auto& r) {
         // Several missing args are named together in one message.
         r["args"].erase("gk");
         r["args"].erase("41util");
       }),
       "missing members of \"args\": \"gk\", \"41util\""},
      {changed([](auto& r) { r["args"]["hbr"] = 1200; }), "member \"args\".\"hbr\" must be a text"},
      {changed([](auto& r) { r["docxPath"] = "vek_word_templ_adjust_DE.docx"; }),
       "missing members of \"args\": \"53long\""},
      {changed([](auto& r) { r["args"]["adjustable"] = "J"; }),
       "\"adjustable\" (\"J\") does not fit template \"vek_word_templ_non_adjust_DE.docx\""},
  };
  for (const TCase& c : cases) {
    // Every fault yields no PDF, sets RequestFault and gives an Error that contains the expected
    // text.
    const TCalcDocOutcome outcome = RenderCalculationDocumentInProcess(c.Request);
    EXPECT_TRUE(outcome.Pdf.isEmpty());
    EXPECT_TRUE(outcome.RequestFault);
    EXPECT_NE(outcome.Error.find(c.Message), std::string::npos) << outcome.Error;
  }
}

}  // namespace
}  // namespace vek
