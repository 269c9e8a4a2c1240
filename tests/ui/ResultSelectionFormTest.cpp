/*
 * Tests TForm2 over a hand-built table of three variants: one passing, one failing and one passing
 * with a geometry warning. The fixture sets German, adds the variants out of key order and hands
 * the table over; the grid is built only when OnShowForm runs, and SetSelectionByString afterwards
 * picks the row whose key matches. The tests check cell texts and number format, which texts
 * follow the language, the preselected key and its colour, what happens for an unknown key and an
 * empty table, that only OK takes a clicked row, keyboard choice inside exec(), and the row order
 * of a real search. Clicks go through the grid's viewport, so those tests show the form first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "RegionalSeparatorScope.h"
#include "engine/Vek.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "ui/controls/PanelStyles.h"
#include "ui/dialogs/ResultSelectionForm.h"

namespace vek {
namespace {

// Keys of hand-made variants; stored out of order on purpose.
const std::string kPassKey = "VEK – NJ – 2 – 400 – 20";
const std::string kFailKey = "VEK – NJ – 1 – 450 – 20";
const std::string kWarningKey = "VEK – NJ – 1 – 400 – 20";

// Only whether warning is empty matters: it decides IsWarning and whether entry 0 is added to
// GeoWarning; the text itself is not stored. Force values are the same for all three, so every row
// shows 12,35, -3,50 and 0,00.
TVEKVariant Variant(bool isAllProof, const std::string& warning, double maxWorkload) {
  TVEKVariant result;
  result.Model = 1;
  result.IsAllProof = isAllProof;
  if (!warning.empty()) {
    result.GeoWarning.Add(0);  // "thickness", whose German text the callers give
  }
  result.IsWarning = !warning.empty();
  result.MaxWorkload = maxWorkload;
  result.DecisiveProof = "3.1.1_structural_safety_posA";
  result.A_zd_max = 12.345;
  result.B_zd_max = -3.5;
  result.B_xd_max = 0;
  return result;
}

class TForm2Test : public ::testing::Test {
 protected:
  TForm2Test() {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    FTable.Add(kPassKey, Variant(true, "", 80.5));
    FTable.Add(kFailKey, Variant(false, "", 123.456));
    FTable.Add(kWarningKey, Variant(true, "Stärke Br.", 60));
    FForm.SetVekModelResultDB(&FTable);
  }
  ~TForm2Test() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }

  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = FForm.ResultGrid->item(row, column);
    return item != nullptr ? item->text() : QStringLiteral("<none>");
  }
  // Clicks the centre of the row's first cell as a user would; the grid must be shown for
  // visualRect to give a real position.
  void ClickRow(int row) {
    QTableWidget* grid = FForm.ResultGrid;
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Colour of the label that shows the currently chosen key.
  QRgb ChosenColor() const { return LabelColor(FForm.LblResultVekResult); }

  TVEKResultTable FTable;
  TForm2 FForm;
};

TEST_F(TForm2Test, ShowsOneRowPerVariantInOrdinalKeyOrderWithRegionalNumbers) {
  // Comma as decimal separator, so numbers must come out as "60,00".
  TRegionalSeparatorScope comma(",");
  // The result view is created by the first OnShowForm, not by the constructor.
  EXPECT_FALSE(FForm.IsCreateVekResultView());
  FForm.OnShowForm();
  EXPECT_TRUE(FForm.IsCreateVekResultView());
  ASSERT_EQ(FForm.ResultGrid->rowCount(), 3);
  ASSERT_EQ(FForm.ResultGrid->columnCount(), 8);
  const char* headers[] = {"VEK Type",  "Status",    "max. Auslastung [%]", "maßgebend",
                           "Warnungen", "A_zd [kN]", "B_zd [kN]",           "B_xd [kN]"};
  for (int column = 0; column < 8; ++column) {
    EXPECT_EQ(FForm.ResultGrid->horizontalHeaderItem(column)->text(),
              QString::fromUtf8(headers[column]));
  }
  // Ordinal order sorts by the numbers in the key: "1 – 400" before "1 – 450" before "2 – 400",
  // unlike the order of adding. The warning cell starts with a space, and maximum workload is
  // rounded to two decimals: 123.456 shows as "123,46".
  const std::vector<std::vector<QString>> rows = {
      {QString::fromStdString(kWarningKey), "OK", "60,00", "Tragsicherheit: Stelle A",
       QString::fromUtf8(" Stärke Br."), "12,35", "-3,50", "0,00"},
      {QString::fromStdString(kFailKey), "nicht OK", "123,46", "Tragsicherheit: Stelle A", "",
       "12,35", "-3,50", "0,00"},
      {QString::fromStdString(kPassKey), "OK", "80,50", "Tragsicherheit: Stelle A", "", "12,35",
       "-3,50", "0,00"},
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 8; ++column) {
      EXPECT_EQ(Cell(row, column), rows[row][column]) << row << "/" << column;
    }
  }
}

// After TranslationToFormObjects and a new OnShowForm the status, window title, button and label
// texts are English, while column header 3 still reads German.
TEST_F(TForm2Test, StatusTextsFollowTheLanguageButTheHeadersStayGerman) {
  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  FForm.TranslationToFormObjects();
  FForm.OnShowForm();
  EXPECT_EQ(Cell(1, 1), "not OK");
  EXPECT_EQ(FForm.ResultGrid->horizontalHeaderItem(3)->text(), QString::fromUtf8("maßgebend"));
  EXPECT_EQ(FForm.windowTitle(), "Calculation results");
  EXPECT_EQ(FForm.BtCancel->text(), "Cancel");
  EXPECT_EQ(FForm.LblResultVekResult->text(), "not selected");
}

TEST_F(TForm2Test, PreselectionShowsTheKeyColouredByItsOutcome) {
  struct TCase {
    std::string Key;
    int Row;
    QRgb Color;
  };
  // A failing assigned variant is still preselected: it is the one the window assigned.
  const TCase cases[] = {{kPassKey, 2, TForm2::kColorPass},
                         {kWarningKey, 0, TForm2::kColorWarning},
                         {kFailKey, 1, TForm2::kColorFail}};
  for (const TCase& c : cases) {
    FForm.OnShowForm();
    FForm.SetSelectionByString(QString::fromStdString(c.Key));
    EXPECT_EQ(FForm.ResultGrid->currentRow(), c.Row) << c.Key;
    EXPECT_EQ(FForm.LblResultVekResult->text().toStdString(), c.Key);
    EXPECT_EQ(FForm.GetSelectedVekStr().toStdString(), c.Key);
    EXPECT_EQ(ChosenColor(), c.Color) << c.Key;
  }
}

// A first valid selection is made so the test shows that a new OnShowForm with an unknown key
// leaves none of it behind: no key, the "nicht ausgewählt" text and no selected cells.
TEST_F(TForm2Test, AKeyThatNoRowHoldsSelectsNothingAndAnswersNoKey) {
  FForm.OnShowForm();
  FForm.SetSelectionByString(QString::fromStdString(kPassKey));
  FForm.OnShowForm();
  FForm.SetSelectionByString("VEK – NJ – 9 – 400 – 20");
  EXPECT_EQ(FForm.GetSelectedVekStr(), QString());
  EXPECT_EQ(FForm.LblResultVekResult->text(), QString::fromUtf8("nicht ausgewählt"));
  EXPECT_TRUE(FForm.ResultGrid->selectedItems().isEmpty());
  // Giving the grid the focus makes no row the choice.
  FForm.show();
  QApplication::setActiveWindow(&FForm);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
  // Giving the grid keyboard focus must not make a row current by itself; the window is shown and
  // activated so focus can be set.
  FForm.ResultGrid->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(FForm.ResultGrid->hasFocus());
  EXPECT_EQ(FForm.ShownVekStr(), QString());
  FForm.BtOK->click();
  EXPECT_EQ(FForm.GetSelectedVekStr(), QString());
}

// With no variants the grid still has one row whose eight cells are empty; clicking it and
// pressing OK answers an empty key.
TEST_F(TForm2Test, AnEmptyTableShowsOneEmptyRowThatCannotBeChosen) {
  TVEKResultTable empty;
  FForm.SetVekModelResultDB(&empty);
  FForm.show();
  FForm.OnShowForm();
  ASSERT_EQ(FForm.ResultGrid->rowCount(), 1);
  for (int column = 0; column < 8; ++column) {
    EXPECT_EQ(Cell(0, column), QString());
  }
  FForm.SetSelectionByString("");
  ClickRow(0);
  FForm.BtOK->click();
  EXPECT_EQ(FForm.GetSelectedVekStr(), QString());
}

// Runs once ending with OK and once with Cancel; clicking row 1 moves label and colour to the
// failing key, but the answer changes only with OK, and Cancel keeps the preselected key.
TEST_F(TForm2Test, OkAnswersTheClickedRowAndCancelThePreselectedKey) {
  FForm.show();
  for (const bool ok : {true, false}) {
    FForm.OnShowForm();
    FForm.SetSelectionByString(QString::fromStdString(kPassKey));
    ClickRow(1);
    EXPECT_EQ(FForm.LblResultVekResult->text().toStdString(), kFailKey);
    EXPECT_EQ(ChosenColor(), TForm2::kColorFail);
    EXPECT_EQ(FForm.GetSelectedVekStr().toStdString(), kPassKey) << "only OK takes the click";
    (ok ? FForm.BtOK : FForm.BtCancel)->click();
    EXPECT_EQ(FForm.GetSelectedVekStr().toStdString(), ok ? kFailKey : kPassKey) << ok;
    EXPECT_EQ(FForm.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    // OK and Cancel close the dialog, so it is shown again for the next run and its clicks.
    FForm.show();
  }
}

TEST_F(TForm2Test, ModalShowAnswersTheRowChosenWithTheKeyboard) {
  FForm.OnShowForm();
  FForm.SetSelectionByString(QString::fromStdString(kFailKey));
  // exec() blocks in its own event loop, so the keyboard steps are queued beforehand with a zero
  // timer and run inside it; Down moves from the failing row 1 to the passing row 2.
  QTimer::singleShot(0, &FForm, [this] {
    FForm.ResultGrid->setFocus();
    QTest::keyClick(FForm.ResultGrid, Qt::Key_Down);
    FForm.BtOK->click();
  });
  EXPECT_EQ(FForm.exec(), QDialog::Accepted);
  EXPECT_EQ(FForm.GetSelectedVekStr().toStdString(), kPassKey);
}

// Uses a real calculation: the grid has one row per result, in the order of OrdinalKeys, and the
// first key belongs to model 1.
TEST(TForm2Search, ListsEveryVariantOfARealSearchSmallestSizeFirst) {
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  TVek vek;
  vek.CalculateDB();
  const TVEKResultTable* table = vek.GetVEKModelResultDB();
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->Count(), 1u);
  TForm2 form;
  form.SetVekModelResultDB(table);
  form.OnShowForm();
  ASSERT_EQ(form.ResultGrid->rowCount(), static_cast<int>(table->Count()));
  const std::vector<std::string> keys = table->OrdinalKeys();
  for (int row = 0; row < form.ResultGrid->rowCount(); ++row) {
    EXPECT_EQ(form.ResultGrid->item(row, 0)->text().toStdString(), keys[row]);
  }
  EXPECT_EQ(table->Get(keys.front()).Model, 1);
}

}  // namespace
}  // namespace vek
