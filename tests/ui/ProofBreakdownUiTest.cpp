// The proof breakdown on screen: in the result selection dialog under the cursor, with the
// passing-only filter, from the result group; and calculate all in the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "MainFormCommandsFixture.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "ui/controls/ProofBreakdown.h"
#include "ui/dialogs/ProofBreakdownForm.h"
#include "ui/dialogs/ResultSelectionForm.h"

namespace vek {
namespace {

// Tests the result selection dialog TForm2 over a really calculated result table, its proof
// breakdown view below the grid, and the calculate-all command of the main window. The fixture
// sets the German dictionary, calculates the database, puts the design case into the ASSIGN state,
// hands table and case to the form, fills the grid with OnShowForm and only then preselects the
// assigned variant, because selection looks the key up among the grid's rows. FirstRow and
// TitleColumn read the grid and the breakdown so each test can compare them with the engine's own
// VariantBreakdown. The last test runs on TMainFormCommandsTest and opens the breakdown through a
// modal hook.
class TProofBreakdownUiTest : public ::testing::Test {
 protected:
  TProofBreakdownUiTest() {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    FVek.CalculateDB();
    FVek.SetState(TVEKSignal::ASSIGN);
    FForm.SetVekModelResultDB(FVek.GetVEKModelResultDB());
    FForm.SetDesignCase(&FVek);
    FForm.OnShowForm();
    FForm.SetSelectionByString(QString::fromStdString(ShownVariantKey(FVek.GetAssignedVek())));
  }
  // Tests switch the shared Language() to English, so German is put back here for every test that
  // follows.
  ~TProofBreakdownUiTest() override {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }

  // Column 1 holds the status text; the result is -1 when no row has it, which callers stop on
  // with ASSERT_GE before using it as a row.
  int FirstRow(const QString& status) const {
    for (int row = 0; row < FForm.ResultGrid->rowCount(); ++row) {
      if (FForm.ResultGrid->item(row, 1)->text() == status) {
        return row;
      }
    }
    return -1;
  }
  // Titles are joined with '|' so a single contains() can find one whole title anywhere in the
  // column.
  QString TitleColumn() const {
    QString all;
    for (int row = 0; row < FForm.ProofBreakdownView->RowCount(); ++row) {
      all += FForm.ProofBreakdownView->CellText(row, TProofBreakdown::kTitle) + QLatin1Char('|');
    }
    return all;
  }

  TVek FVek;
  TForm2 FForm;
};

TEST_F(TProofBreakdownUiTest, TheVariantUnderTheCursorShowsAllItsProofsInTheLanguage) {
  const TVEKProofTableRef assigned = FVek.GetSelectedVEKResult().ProofDB;
  // Right after preselection the breakdown already shows the assigned variant: one row per entry
  // of its ProofDB.
  EXPECT_EQ(FForm.ProofBreakdownView->RowCount(), static_cast<int>(assigned->Count()));

  const int failing = FirstRow(QStringLiteral("nicht OK"));
  ASSERT_GE(failing, 0);
  // Moving the cursor alone, with no OK, refills the breakdown for that row's variant.
  FForm.ResultGrid->setCurrentCell(failing, 0);
  const std::string key = VariantKeyOf(FForm.ResultGrid->item(failing, 0)->text().toStdString());
  const TVariantProofs expected = VariantBreakdown(FVek, key);
  ASSERT_EQ(FForm.ProofBreakdownView->RowCount(), static_cast<int>(expected.Rows.size()));
  EXPECT_TRUE(TitleColumn().contains(QStringLiteral("Tragsicherheit: Stelle A")));
  int failed = 0;
  for (int row = 0; row < FForm.ProofBreakdownView->RowCount(); ++row) {
    const TProofRow& proof = expected.Rows[static_cast<std::size_t>(row)];
    // A passing proof reads "OK", any other "nicht OK", and only the decisive proof is drawn bold.
    EXPECT_EQ(FForm.ProofBreakdownView->CellText(row, TProofBreakdown::kStatus),
              proof.IsProof ? QStringLiteral("OK") : QStringLiteral("nicht OK"));
    EXPECT_EQ(FForm.ProofBreakdownView->IsRowBold(row), proof.IsDecisive);
    failed += proof.IsProof ? 0 : 1;
  }
  // The variant was picked by its "nicht OK" status, so at least one of its proofs must fail.
  EXPECT_GT(failed, 0);

  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  FForm.TranslationToFormObjects();
  // Qt reports a current-cell change only when the cell really changes, so the cursor leaves the
  // failing row and comes back to make the breakdown refill in English; this needs a second row.
  FForm.ResultGrid->setCurrentCell(failing == 0 ? 1 : 0, 0);
  FForm.ResultGrid->setCurrentCell(failing, 0);
  EXPECT_TRUE(TitleColumn().contains(QStringLiteral("Structural safety: Location A")));
}

TEST_F(TProofBreakdownUiTest, ProofsThatCannotBeComputedSayItInBothLanguages) {
  TVariantProofs proofs;
  proofs.Key = "VEK – NJ – 1 – 400 – 20";
  TProofRow row;
  row.Key = "3.1.2_structural_safety_posB";
  row.Title = "B";
  row.IsUtilisation = true;
  // IsComputable false makes the utilisation column show a text instead of a number.
  row.IsComputable = false;
  row.OffsetMm = -40.0;
  proofs.Rows = {row};
  TProofBreakdown view;
  view.ShowBreakdown(proofs);
  EXPECT_EQ(view.CellText(0, TProofBreakdown::kUtilisation), QStringLiteral("nicht berechenbar"));
  // The offset is shown with the minus sign U+2212, not an ASCII hyphen, and without decimals:
  // -40.0 becomes "−40".
  EXPECT_EQ(view.CellText(0, TProofBreakdown::kOffset), QStringLiteral("\u221240"));
  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  // The view takes its texts from the dictionary when ShowBreakdown runs, so it is called again
  // after the switch.
  view.ShowBreakdown(proofs);
  EXPECT_EQ(view.CellText(0, TProofBreakdown::kUtilisation), QStringLiteral("not computable"));
}

TEST_F(TProofBreakdownUiTest, PassingOnlyHidesFailingRowsAndOkStillAnswersTheChosenKey) {
  const std::string assignedBefore = FVek.GetAssignedVek();
  const double workloadBefore = FVek.GetSelectedVEKResult().MaxWorkload;
  const int failing = FirstRow(QStringLiteral("nicht OK"));
  ASSERT_GE(failing, 0);
  FForm.ResultGrid->setCurrentCell(failing, 0);
  // The key shown for the failing row under the cursor, to be compared after filtering and after
  // OK.
  const QString chosen = FForm.ShownVekStr();

  FForm.ChBoxPassingOnly->setChecked(true);
  int shown = 0;
  for (int row = 0; row < FForm.ResultGrid->rowCount(); ++row) {
    const bool passes = FForm.ResultGrid->item(row, 1)->text() == QStringLiteral("OK");
    // Every row whose status is not "OK" is hidden, every passing one stays visible.
    EXPECT_EQ(FForm.ResultGrid->isRowHidden(row), !passes) << row;
    shown += passes ? 1 : 0;
  }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(FForm.ShownVekStr(), chosen) << "filtering chooses nothing";
  FForm.OnShowForm();  // a new set of rows keeps the filter
  EXPECT_TRUE(FForm.ResultGrid->isRowHidden(failing));
  // The chosen key is set again although its row is now hidden; OK must still answer it.
  FForm.SetSelectionByString(chosen);
  FForm.BtOKClick();
  EXPECT_EQ(FForm.GetSelectedVekStr(), chosen);

  FForm.ChBoxPassingOnly->setChecked(false);
  EXPECT_FALSE(FForm.ResultGrid->isRowHidden(failing));
  // The dialog only reads the engine's results: the assigned variant and its workload stay as
  // before.
  EXPECT_EQ(FVek.GetAssignedVek(), assignedBefore) << "the dialog changes no result";
  EXPECT_EQ(FVek.GetSelectedVEKResult().MaxWorkload, workloadBefore);
}

using TCalculateAllWindowTest = TMainFormCommandsTest;

TEST_F(TCalculateAllWindowTest, CalculatesTheRestNamesTheIncompleteAndColoursEveryEntry) {
  auto project = std::make_unique<TVekProject>();
  const char* marks[] = {"W1", "W2", "W3", "W4"};
  for (int i = 0; i < 4; ++i) {
    auto vek = std::make_unique<TVek>();
    vek->SetL_br(2000 + 500 * i);
    if (i == 1) {
      // A NaN wall height leaves W2 without a usable input, so it is the one entry calculate-all
      // cannot finish.
      vek->SetH_br(std::nan(""));
    }
    auto component = std::make_unique<TVekComponent>(std::move(vek), marks[i], "Wand", 1);
    project->AddVekComponent(component);
  }
  FForm->ApplyProject(std::move(project));  // W4 selected
  // W1 is calculated alone first, so calculate-all has only the rest to do.
  SelectEntry(0);
  FForm->OnClickCalculateVEK();
  ASSERT_EQ(Component(0).GetVek()->GetState(), TVEKState::ASSIGNED);
  SelectEntry(3);
  // Earlier messages are dropped so only calculate-all's errors are counted.
  FMessages.Clear();

  FForm->MItemHeadCalculateAll->trigger();

  ASSERT_EQ(Errors().size(), 1u);
  const QString message = Errors().front();
  EXPECT_TRUE(message.contains(QStringLiteral("W2:")));
  // The error names the missing value by the text of the wall height label, so it follows the
  // dictionary.
  EXPECT_TRUE(message.contains(FForm->findChild<QLabel*>("LblWallHeight")->text()));
  for (const char* mark : {"W1:", "W3:", "W4:"}) {
    EXPECT_FALSE(message.contains(QLatin1String(mark))) << mark;
  }
  for (int row : {0, 2, 3}) {
    EXPECT_EQ(Component(row).GetVek()->GetState(), TVEKState::ASSIGNED) << row;
    EXPECT_EQ(ListEntry(row)->GetType().toStdString(),
              ShownVariantKey(Component(row).GetVek()->GetAssignedVek()))
        << row;
    EXPECT_TRUE(ListEntry(row)->GetTypeColor().isValid()) << row;
  }
  EXPECT_EQ(ListEntry(1)->GetType(), QStringLiteral("N/A"));
  EXPECT_FALSE(ListEntry(1)->GetTypeColor().isValid());
  EXPECT_TRUE(FForm->IsChangeForSave());

  // The assigned variant's proofs, one click from the result group; looking changes nothing.
  const std::string assigned = Component(3).GetVek()->GetAssignedVek();
  // -1 marks that the modal never opened; the hook is set before the click because the modal
  // blocks until closed, and it closes it with OK.
  int rows = -1;
  WhenModalOpens([&rows](QWidget* modal) {
    auto* form = qobject_cast<TProofBreakdownForm*>(modal);
    ASSERT_NE(form, nullptr);
    rows = form->ProofBreakdownView->RowCount();
    form->BtOK->click();
  });
  Find<QToolButton>("BtProofBreakdown")->click();
  EXPECT_GT(rows, 0);
  EXPECT_EQ(Component(3).GetVek()->GetAssignedVek(), assigned);
}

}  // namespace
}  // namespace vek
