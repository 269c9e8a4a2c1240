// The calculation document prints what a user typed as typed, whatever it looks like,
// while its own texts keep their sub- and superscripts.
#include <gtest/gtest.h>

#include <QString>

#include "CalcDocRequest.h"
#include "calcdoc/CalculationDocument.h"
#include "report/Report.h"

namespace vek {
namespace {

// Sets all six user-text fields to one markup-like string, then counts placed texts whose joined
// fragments equal it exactly; a tag or entity that got parsed, escaped or split would lower the
// count.
TEST(CalculationDocumentUserText, WhatAUserTypedIsNeverMarkup) {
  const char* const fields[] = {"company", "address", "revisor", "project", "part", "position"};
  for (const char* typed :
       {"Haus <B> & Co", "<b>fett</b>", "<sub>x</sub>", "&amp;", "a<b", "</b>"}) {
    nlohmann::json request = test::CalcDocRequest(false, true);
    for (const char* field : fields) {
      request["args"][field] = typed;
    }
    const auto report = PrepareCalculationDocument(request.dump());
    int shown = 0;
    bool programSubscript = false;
    for (int p = 0; p < report->PageCount(); ++p) {
      for (const TPlacedText& text : report->Page(p).Texts) {
        QString joined;
        for (const TTextLine& line : text.Lines) {
          for (const TTextFragment& fragment : line.Fragments) {
            joined += fragment.Text;
            // A fragment on a larger baseline than its line's first fragment counts as shifted; at
            // least one must exist, so user text is not shown literally at the price of flattening
            // the document's own symbols.
            programSubscript |= fragment.Baseline > line.Fragments.front().Baseline + 1e-6;
          }
        }
        shown += joined == QString::fromUtf8(typed) ? 1 : 0;
      }
    }
    // At least one match per field; more are allowed because a field may be printed more than
    // once.
    EXPECT_GE(shown, 6) << typed;
    EXPECT_TRUE(programSubscript) << "the document's own symbols keep their subscripts";
  }
}

}  // namespace
}  // namespace vek
