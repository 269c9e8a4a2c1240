// The window's parts-list and tender-text commands and the preview they show.
#include <QEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <string>
#include <vector>

#include "MainFormCommandsFixture.h"
#include "documents/VekPrintOut.h"
#include "language/DictionaryEnglish.h"
#include "report/Report.h"
#include "ui/controls/HintCallout.h"
#include "ui/dialogs/PrintPreviewForm.h"

namespace vek {
namespace {

// The texts of every row of the prepared report (the parts list's total row last), row by
// row, each box's lines joined by blanks.
std::vector<std::vector<QString>> ShownRows(const TReport& report) {
  // Makes one row per BODY band on every page, in page order; a text joins the row whose band
  // contains the centre of its box, and its cells follow the order of page.Texts.
  std::vector<std::vector<QString>> rows;
  for (int i = 0; i < report.PageCount(); ++i) {
    const TReportPage& page = report.Page(i);
    for (const TPlacedBand& band : page.Bands) {
      if (band.Kind != TBandKind::BODY) {
        continue;
      }
      std::vector<QString>& row = rows.emplace_back();
      for (const TPlacedText& text : page.Texts) {
        if (!band.Rect.contains(text.Box.center())) {
          continue;
        }
        // Each line is the concatenation of its fragments, and the lines of a box are joined by
        // single blanks.
        QStringList lines;
        for (const TTextLine& line : text.Lines) {
          QString shown;
          for (const TTextFragment& fragment : line.Fragments) {
            shown += fragment.Text;
          }
          lines << shown;
        }
        row.push_back(lines.join(' '));
      }
    }
  }
  return rows;
}

// A text without its blanks, line breaks and simple tags: how a wrapped box and the row
// it shows are compared.
QString Squeezed(QString text) {
  // Compiled once; removes whitespace and the b, sub and sup tags, opening or closing, so "<b>M
  // 12</b>\nx" becomes "M12x".
  static const QRegularExpression kNoise(QStringLiteral("\\s|</?(b|sub|sup)>"));
  return text.remove(kNoise);
}

// Instead of showing the preview, the modal run counts each show and records the report, or null
// if none was set, then returns 0.
class TMainFormPrintTest : public TMainFormCommandsTest {
 protected:
  TMainFormPrintTest() {
    FForm->PrintPreviewForm()->SetModalRun([this](TFeroltFrxPrintPreviewForm& form) {
      ++FShown;
      FShownReport = form.IsSetReport() ? form.Report() : nullptr;
      return 0;
    });
  }

  void OpenSample() {
    FForm->OpenProject(QStringLiteral(VEK_EXAMPLES_DIR "/several-positions.vek"));
    ASSERT_TRUE(Errors().empty());
  }

  int FShown = 0;
  const TReport* FShownReport = nullptr;
};

// The sample's four parts, including the uncalculated B-04, must reach the report row for row with
// one total row added; the three tender texts are compared cell by cell.
TEST_F(TMainFormPrintTest, CommandsShowTheDocumentTheirPrintOutBuilt) {
  OpenSample();
  FForm->MItemHeadPrintPartsList->trigger();
  ASSERT_EQ(FShown, 1);
  ASSERT_EQ(FShownReport, &FForm->PartsListReport());
  const auto& parts = FForm->VekPartsListPrintOut().GetPartsList();
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[3].Position, "B-04");
  EXPECT_EQ(parts[3].Vek, "kein Ergebnis — nicht berechnet") << "B-04 has no result";
  const auto partsShown = ShownRows(*FShownReport);
  // One extra row for the total, which ShownRows puts last.
  ASSERT_EQ(partsShown.size(), parts.size() + 1) << "and the total";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& row = parts[i];
    EXPECT_EQ(partsShown[i],
              (std::vector<QString>{
                  QString::fromStdString(row.Number), QString::fromStdString(row.Position),
                  QString::fromStdString(row.CountVek), QString::fromStdString(row.Unit),
                  QString::fromStdString(row.Vek)}))
        << "row " << i;
  }
  // The preview names the position the list cannot order, and asks before it prints.
  TFeroltFrxPrintPreviewForm* preview = FForm->PrintPreviewForm();
  EXPECT_FALSE(preview->LblIncomplete->isHidden());
  EXPECT_TRUE(preview->LblIncomplete->text().contains("B-04 (nicht berechnet)"))
      << preview->LblIncomplete->text().toStdString();
  // Printing from the preview asks for confirmation, and the question names the missing position.
  preview->OnClickPrint();
  ASSERT_EQ(FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION).size(), 1u);
  EXPECT_TRUE(FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION)[0].contains("B-04"));

  FForm->MItemHeadPrintTenderText->trigger();
  ASSERT_EQ(FShown, 2);
  ASSERT_EQ(FShownReport, &FForm->TenderTextReport());
  const auto& tender = FForm->VekTenderTextPrintOut().GetTenderText();
  ASSERT_EQ(tender.size(), 3u);
  const auto tenderShown = ShownRows(*FShownReport);
  ASSERT_EQ(tenderShown.size(), tender.size());
  for (std::size_t i = 0; i < tender.size(); ++i) {
    // Each tender row shows exactly four cells, one per column.
    ASSERT_EQ(tenderShown[i].size(), 4u);
    EXPECT_EQ(tenderShown[i][0], QString::fromStdString(tender[i].MatPos));
    EXPECT_EQ(tenderShown[i][1], QString::fromStdString(tender[i].Count));
    EXPECT_EQ(tenderShown[i][2], QString::fromStdString(tender[i].Unit));
    // Compared squeezed, since the description box wraps onto lines joined by blanks and its tags
    // are markup, not shown text.
    EXPECT_EQ(Squeezed(tenderShown[i][3]), Squeezed(QString::fromStdString(tender[i].Description)))
        << "row " << i;
  }
  EXPECT_TRUE(Errors().empty());
}

// A quantity typed without Enter or a focus change must still reach the print-out and the report;
// the shown count for row 0 is 14.
TEST_F(TMainFormPrintTest, AQuantityTypedButNotConfirmedCountsInTheDocument) {
  OpenSample();
  SelectEntry(0);
  QLineEdit* quantity = Find<QLineEdit>("EditSelectedProjectComponentQuantity");
  quantity->setFocus();
  // Selecting first makes the typed 7 replace the old quantity instead of extending it.
  quantity->selectAll();
  QTest::keyClicks(quantity, "7");
  FForm->MItemHeadPrintPartsList->trigger();
  ASSERT_EQ(FShown, 1);
  EXPECT_EQ(FForm->VekPartsListPrintOut().GetPartsList().at(0).CountVek, "14");
  EXPECT_EQ(ShownRows(FForm->PartsListReport()).at(0).at(2), "14");
}

// Settings change without OnActivateForm here, so each command reads admin mode when it builds;
// the footer's version ends in " admin-mode" only while IsPassword is set.
TEST_F(TMainFormPrintTest, TheFooterCarriesTheAdminModeOfEachBuild) {
  OpenSample();
  for (const bool admin : {true, false}) {
    TVEKSettings settings = FSettings.GetSetttings();
    settings.IsPassword = admin;
    FSettings.SetSettings(settings);
    for (const auto& [command, report] :
         {std::pair{FForm->MItemHeadPrintPartsList, &FForm->PartsListReport()},
          std::pair{FForm->MItemHeadPrintTenderText, &FForm->TenderTextReport()}}) {
      command->trigger();
      const std::string* version = report->Variable("RFooterSoftwareVersion");
      ASSERT_NE(version, nullptr);
      EXPECT_EQ(version->ends_with(" admin-mode"), admin) << *version;
    }
  }
}

// Preparation fails when the template's table names a dataset that is not served; the error must
// name that dataset, and no preview is shown.
TEST_F(TMainFormPrintTest, AFailedPreparationIsReportedAndShowsNoPreview) {
  QFile shipped(QStringLiteral(":/report/PartsList.json"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  // A template whose table asks for a dataset nobody serves.
  std::string text = shipped.readAll().toStdString();
  const std::size_t at = text.find("FrxUDSPartsList");
  ASSERT_NE(at, std::string::npos);
  // 15 is the length of "FrxUDSPartsList", so exactly that name is replaced.
  text.replace(at, 15, "FrxUDSNobody");
  FForm->PartsListReport().LoadTemplateText(text, "broken.json");

  FForm->MItemHeadPrintPartsList->trigger();
  EXPECT_EQ(FShown, 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains("FrxUDSNobody")) << Errors()[0].toStdString();
}

// The hint the callout would show for the control.
QString HintOf(QWidget* control) {
  // Sends an enter event at (1, 1) for all three positions, reads the callout's text immediately,
  // then sends a leave so the next control starts without a hint.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(control, &enter);
  const QString text = HintCallout().Text();
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(control, &leave);
  return text;
}

TEST_F(TMainFormPrintTest, ALanguageSwitchTranslatesCaptionAndHintsOfThePreview) {
  TFeroltFrxPrintPreviewForm* preview = FForm->PrintPreviewForm();
  const struct {
    QAction* Item;
    const char* Caption;
    const char* PrintHint;
    const char* NextHint;
  } cases[] = {
      {FForm->MItemHeadLanguageEnglish, "Print preview", "Print", "Next page"},
      {FForm->MItemHeadLanguageGerman, "Druckvorschau", "Drucken", "Nächste Seite"},
  };
  // The second case switches back to German, so the window ends in its starting language.
  for (const auto& c : cases) {
    FForm->OnClickMenuChangeLanguage(c.Item);
    EXPECT_EQ(preview->windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(HintOf(preview->BtPrint), QString::fromUtf8(c.PrintHint));
    EXPECT_EQ(HintOf(preview->BtPageNext), QString::fromUtf8(c.NextHint));
  }
}

}  // namespace
}  // namespace vek
