// Several calculation documents joined into one PDF.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "CalcDocRequest.h"
#include "PdfText.h"
#include "calcdoc/CalculationDocument.h"
#include "report/Report.h"
#include "report/ReportError.h"

namespace vek {
namespace {

using test::CalcDocRequest;

// Renders each request alone to learn its page count, then both together; every joined page must
// carry only its own document's position marker.
TEST(CalculationDocuments, EachDocumentStartsOnANewPageInTheGivenOrder) {
  nlohmann::json first = CalcDocRequest(true, true);
  first["args"]["position"] = "POS-FIRST";
  nlohmann::json second = CalcDocRequest(false, false, true);
  second["args"]["position"] = "POS-SECOND";
  const int firstPages = PrepareCalculationDocument(first.dump())->PageCount();
  const int secondPages = PrepareCalculationDocument(second.dump())->PageCount();

  const QByteArray pdf = RenderCalculationDocuments({first.dump(), second.dump()});
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  const QStringList pages = test::PdfPages(pdf);
  ASSERT_EQ(pages.size(), firstPages + secondPages);
  for (int i = 0; i < pages.size(); ++i) {
    const bool ofFirst = i < firstPages;
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_EQ(pages[i].contains("POS-FIRST"), ofFirst);
    EXPECT_EQ(pages[i].contains("POS-SECOND"), !ofFirst);
    // Every document counts its own pages.
    const int page = ofFirst ? i + 1 : i + 1 - firstPages;
    const int count = ofFirst ? firstPages : secondPages;
    // Accepts "von" or "of" because the two documents differ in language; \b stops "1 of 3" from
    // matching inside "11 of 3".
    const QRegularExpression numbered(QStringLiteral("\\b%1 (von|of) %2\\b").arg(page).arg(count));
    EXPECT_TRUE(pages[i].simplified().contains(numbered)) << pages[i].toStdString();
  }
}

TEST(CalculationDocuments, AFaultyRequestOrNoneAtAllRendersNothing) {
  nlohmann::json faulty = CalcDocRequest(false, true);
  faulty["args"].erase("ftk");
  try {
    // One faulty request among valid ones makes the whole call throw, naming the missing member.
    RenderCalculationDocuments({CalcDocRequest(true, true).dump(), faulty.dump()});
    ADD_FAILURE() << "a request without \"ftk\" rendered";
  } catch (const ECalcDocRequestError& error) {
    EXPECT_NE(std::string(error.what()).find("ftk"), std::string::npos) << error.what();
  }
  // An empty list is an EReportError rather than a request error.
  EXPECT_THROW(RenderCalculationDocuments({}), EReportError);
}

}  // namespace
}  // namespace vek
