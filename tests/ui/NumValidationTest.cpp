/*
 * Tests numeric input: the per-key rule, the key filters for line edits and spin boxes, reading
 * numbers in the regional form, the rule that rewrites a field's text when it changes, the rule
 * applied while typing, the field read and write helpers, and select-all on the first click. Cases
 * set the regional decimal separator through a TRegionalSeparatorScope that lives only as long as
 * that case. Filter tests count refused keys through RefusedKeyCount, taken as the difference from
 * its value before typing. Dropped fraction digits count as refused keys too.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTest>

#include "RegionalSeparatorScope.h"
#include "core/StandardFnc.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/NumValidation.h"

namespace vek {
namespace {

// One call of IsNumKeyAccepted: the text already in the field, the caret where Key would go, and
// whether the key is expected to be accepted.
struct TKeyCase {
  const char* Separator;
  bool NoFloatNumbers;
  const char* Text;
  int Caret;
  // char16_t fits keys above 255 such as U+2212; a small number such as 8 is a control code
  // (backspace), not a digit.
  char16_t Key;
  bool Accepted;
};

TEST(NumKeyFilter, AcceptsDigitsOneLeadingMinusAndOneRegionalSeparator) {
  // Read across the cases: "-" is accepted only at caret 0 and only when the text does not already
  // start with one; a separator only for reals, only the regional one, and only once.
  const TKeyCase cases[] = {
      // Whole numbers: digits, "-" at the start, backspace; no separator of either kind.
      {".", true, "", 0, '5', true},
      {".", true, "", 0, '-', true},
      {".", true, "12", 2, 8, true},
      {".", true, "12", 2, ',', false},
      {".", true, "12", 2, '.', false},
      {".", true, "-1", 0, '-', false},
      {".", true, "12", 1, '-', false},
      {".", true, "", 0, 'a', false},
      // Reals with a comma: one comma, never a point.
      {",", false, "1", 1, ',', true},
      {",", false, "1,5", 3, ',', false},
      {",", false, "1", 1, '.', false},
      // Reals with a point.
      {".", false, "1", 1, '.', true},
      {".", false, "1.5", 3, '.', false},
      {".", false, "1", 1, ',', false},
      {".", false, "-1.5", 0, '-', false},
      {".", false, "", 0, 'e', false},
      {".", false, "", 0, u'\u00b2', false},
      {".", false, "", 0, u'\u0660', false},  // a digit, but not an ASCII one
      {".", false, "", 0, u'\u2212', false},  // code above 255
  };
  // The scope is built inside the loop, so each case gets its own separator and gives it up at the
  // end of the iteration.
  for (const TKeyCase& c : cases) {
    TRegionalSeparatorScope separator(c.Separator);
    EXPECT_EQ(IsNumKeyAccepted(c.Text, c.Caret, QChar(c.Key), c.NoFloatNumbers), c.Accepted)
        << "separator '" << c.Separator << "' whole " << c.NoFloatNumbers << " text '" << c.Text
        << "' caret " << c.Caret << " key " << int(c.Key);
  }
}

TEST(NumKeyFilter, FiltersWhatIsTypedIntoAnEditField) {
  TRegionalSeparatorScope separator(",");
  QLineEdit real;
  QLineEdit whole;
  // Install returns nullptr for a control it does not handle, so a non-null result shows the
  // filter took the edit.
  ASSERT_NE(TNumKeyFilter::Install(&real, false), nullptr);
  ASSERT_NE(TNumKeyFilter::Install(&whole, true), nullptr);
  // Trace for reals with a comma: "-", "1", "," and "5" go in; the second ",", the ".", which
  // counts as a second separator, the "-" away from the start and the "x" are refused, and "2"
  // goes in, giving "-1,52".
  QTest::keyClicks(&real, "-1,5,.-2x");
  // Trace for whole numbers: "-" and "1" go in, "," is refused and the "5" after it is dropped,
  // "." is refused, "-" is refused away from the start, and "2" is kept.
  QTest::keyClicks(&whole, "-1,5.-2");
  EXPECT_EQ(real.text(), "-1,52");
  // The fraction after a refused separator goes with it; "-" ends that refusal.
  EXPECT_EQ(whole.text(), "-12");
  // Editing keys still work.
  QTest::keyClick(&whole, Qt::Key_Backspace);
  // Backspace has left "-1"; Home puts the caret before the "-" and Delete removes it, leaving
  // "1".
  QTest::keyClick(&whole, Qt::Key_Home);
  QTest::keyClick(&whole, Qt::Key_Delete);
  EXPECT_EQ(whole.text(), "1");
}

// Typed is the key sequence, Text the field text it must leave and Refused how many keys are
// counted as refused.
struct TSeparatorCase {
  const char* Separator;
  bool NoFloatNumbers;
  const char* Typed;
  const char* Text;
  int Refused;
};

// For reals, the other separator is turned into the regional one: with "," regional, "2.4.5,"
// becomes "2,45", because the first "." is rewritten, and the second "." and the "," are refused
// as repeats (two). For whole numbers, "2.4," refuses ".", the dropped "4" and "," (three).
TEST(NumKeyFilter,
     TakesEitherSeparatorForRealsAndRefusesBothAudiblyWithTheFractionForWholeNumbers) {
  // A whole-number field keeps the whole part: 1200,5 must not become 12005.
  const TSeparatorCase cases[] = {
      {".", false, "2,4", "2.4", 0},     {",", false, "2.4", "2,4", 0},
      {",", false, "2.4.5,", "2,45", 2}, {".", true, "2,4", "2", 2},
      {",", true, "2.4,", "2", 3},       {".", false, "2x", "2", 1},
      {",", true, "1200,5", "1200", 2},
  };
  for (const TSeparatorCase& c : cases) {
    TRegionalSeparatorScope separator(c.Separator);
    QLineEdit edit;
    TNumKeyFilter::Install(&edit, c.NoFloatNumbers);
    const int refusedBefore = RefusedKeyCount();
    QTest::keyClicks(&edit, c.Typed);
    EXPECT_EQ(edit.text(), c.Text) << "separator '" << c.Separator << "' typed '" << c.Typed << "'";
    EXPECT_EQ(RefusedKeyCount() - refusedBefore, c.Refused) << "typed '" << c.Typed << "'";
  }
}

// Language sets the box locale, which decides its decimal separator; a Decimals of 0 or more picks
// the double box with that many places.
struct TBoxCase {
  QLocale::Language Language;
  int Decimals;  // -1: a box for whole numbers
  const char* Typed;
  const char* Text;
  int Refused;
};

// A box with zero decimals acts like a whole-number box: "3.5" keeps "3" and refuses the point and
// the "5". In German with two places, "2,4.5" refuses only the "." and keeps the "5".
TEST(NumBoxKeyFilter, ReadsEitherSeparatorAsTheDecimalPointNeverAsAThousandsSeparator) {
  // A box for whole numbers refuses the separator and the fraction after it.
  const TBoxCase cases[] = {
      {QLocale::C, 1, "2,4", "2.4", 0},      {QLocale::C, 1, "2.4", "2.4", 0},
      {QLocale::German, 1, "2.4", "2,4", 0}, {QLocale::German, 2, "2,4.5", "2,45", 1},
      {QLocale::C, 0, "3.5", "3", 2},        {QLocale::C, -1, "1,2", "1", 2},
      {QLocale::German, -1, "1.2", "1", 2},  {QLocale::C, -1, "1200,5", "1200", 2},
  };
  for (const TBoxCase& c : cases) {
    QDoubleSpinBox real;
    QSpinBox whole;
    // Both boxes exist in every iteration; box points at the one this case uses.
    QAbstractSpinBox* box = &whole;
    if (c.Decimals >= 0) {
      real.setDecimals(c.Decimals);
      box = &real;
    }
    // The range reaches 10000, so a typed 1200 is kept as it is.
    real.setRange(0, 10000);
    whole.setRange(0, 10000);
    box->setLocale(QLocale(c.Language));
    ASSERT_NE(TNumBoxKeyFilter::Install(box), nullptr);
    // With tracking off, the box reads the typed text on Return, and text() then shows its
    // formatted value; "2.4" typed into a German box with one place shows "2,4".
    box->setKeyboardTracking(false);
    box->show();
    box->setFocus();
    // Selecting all makes the typed text replace the box's initial value instead of joining it.
    box->selectAll();
    const int refusedBefore = RefusedKeyCount();
    QTest::keyClicks(box, c.Typed);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), c.Text) << "decimals " << c.Decimals << " typed '" << c.Typed << "'";
    EXPECT_EQ(RefusedKeyCount() - refusedBefore, c.Refused) << "typed '" << c.Typed << "'";
  }
  QLineEdit edit;
  // The box filter takes spin boxes only, so a plain edit gets nullptr.
  EXPECT_EQ(TNumBoxKeyFilter::Install(&edit), nullptr);
}

TEST(NumKeyFilter, TheRefusedFractionEndsWithAnyOtherKeyOrLeavingTheField) {
  QWidget window;
  QLineEdit edit(&window);
  QLineEdit other(&window);
  TNumKeyFilter::Install(&edit, true);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit.setFocus();
  // The "," is refused and starts dropping the fraction, so the "5" is lost.
  QTest::keyClicks(&edit, "12,5");
  EXPECT_EQ(edit.text(), "12");
  // A key without text (the caret stays at the end) ends it: the digits count again.
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClicks(&edit, "7");
  EXPECT_EQ(edit.text(), "127");
  // A new refused "," starts dropping again; moving focus away and back ends that, and end(false)
  // puts the caret after the text without selecting, so "3" is appended.
  QTest::keyClicks(&edit, ",");
  other.setFocus();
  edit.setFocus();
  edit.end(false);
  QTest::keyClicks(&edit, "3");
  EXPECT_EQ(edit.text(), "1273");
}

TEST(NumKeyFilter, JudgesTheTextThatReplacesTheSelection) {
  // A field whose text was selected by a click can take a new negative number.
  QLineEdit edit("-5.5");
  TNumKeyFilter::Install(&edit, false);
  edit.selectAll();
  // The "-" is judged against the text left once the selection is replaced, which is empty, so it
  // counts as leading although the field began with "-5.5".
  QTest::keyClicks(&edit, "-2.5");
  EXPECT_EQ(edit.text(), "-2.5");
}

TEST(NumKeyFilter, LeavesOtherControlsAlone) {
  QSpinBox spin;
  // Neither a spin box nor its inner line edit takes this filter; spin boxes are handled by
  // TNumBoxKeyFilter.
  EXPECT_EQ(TNumKeyFilter::Install(&spin, true), nullptr);
  EXPECT_EQ(TNumKeyFilter::Install(spin.findChild<QLineEdit*>(), true), nullptr);
  QChar key('x');
  // The key is passed by reference, and it still holds 'x' afterwards, so the handler left the
  // spin box's key as it was.
  TNumValidation::OnKeyDownNumValidation(&spin, key, true);
  EXPECT_EQ(key, QChar('x'));
}

// An empty Value means the text must not be read as a number.
struct TReadCase {
  const char* Separator;
  const char* Text;
  std::optional<double> Value;
};

TEST(ReadRegionalNumber, ReadsOnlyTheRegionalForm) {
  // Surrounding spaces, a plus sign, exponents and a separator with digits on one side only are
  // read. The other separator, infinity, NaN, an exponent too large for a double, grouping spaces
  // and a hex prefix are all rejected.
  const TReadCase cases[] = {
      {".", "3.7", 3.7}, {".", " -12 ", -12.0}, {".", "+2", 2.0},      {".", "1e3", 1000.0},
      {".", ".5", 0.5},  {".", "5.", 5.0},      {".", "1.5E-1", 0.15}, {",", "1,5", 1.5},
      {",", "1.5", {}},  {".", "1,5", {}},      {".", "-", {}},        {".", "", {}},
      {".", ".", {}},    {".", "abc", {}},      {".", "1e", {}},       {".", "inf", {}},
      {".", "nan", {}},  {".", "1e999", {}},    {".", "1 000", {}},    {".", "0x10", {}},
  };
  for (const TReadCase& c : cases) {
    TRegionalSeparatorScope separator(c.Separator);
    EXPECT_EQ(ReadRegionalNumber(c.Text), c.Value)
        << "separator '" << c.Separator << "' text '" << c.Text << "'";
  }
}

// DigitalPlaces is the count of decimals to round to; ComparativeValue is a minimum when
// IsCheckMinValue is set, else a maximum, and kNullReal means no limit.
struct TChangeCase {
  const char* Separator;
  const char* Text;
  int DigitalPlaces;
  double ComparativeValue;
  bool IsCheckMinValue;
  const char* Expected;
};

TEST(NumChangeRule, RewritesNumbersClampsToTheLimitAndDropsALoneMinus) {
  // Worked cases: "3.7" with no places rounds to "4"; "0.004" with two places would round to 0.00,
  // below the minimum 0.001, so it becomes "0.01", the smallest two-place value meeting it; "2000"
  // against a maximum of 950.45 with one place gives "950.4", rounded down so it stays within.
  // With a comma regional, "3.7" is not a number and stays.
  const TChangeCase cases[] = {
      // Whole millimetres with a minimum of 1.
      {".", "0", 0, 1.0, true, "1"},
      {".", "3.7", 0, 1.0, true, "4"},
      {".", "abc", 0, 1.0, true, "abc"},
      {".", "-", 0, 1.0, true, ""},
      {".", "", 0, 1.0, true, ""},
      {".", "-20", 0, 1.0, true, "1"},
      // A maximum.
      {".", "2000", 0, 950.0, false, "950"},
      {".", "900", 0, 950.0, false, "900"},
      // Metres with a minimum of 0.001 and two places; no limit.
      {".", "0", 2, 0.001, true, "0.01"},
      {".", "0.004", 2, 0.001, true, "0.01"},
      {".", "0.5", 2, 0.001, true, "0.50"},
      {".", "2000", 1, 950.45, false, "950.4"},
      {".", "12.346", 2, kNullReal, true, "12.35"},
      {".", "-12.346", 2, kNullReal, true, "-12.35"},
      {".", "0.1", -1, kNullReal, true, "0.1"},
      // The regional comma.
      {",", "3,7", 0, 1.0, true, "4"},
      {",", "12,346", 2, kNullReal, true, "12,35"},
      {",", "3.7", 0, 1.0, true, "3.7"},
  };
  for (const TChangeCase& c : cases) {
    TRegionalSeparatorScope separator(c.Separator);
    EXPECT_EQ(NormalisedNumText(c.Text, c.DigitalPlaces, c.ComparativeValue, c.IsCheckMinValue),
              c.Expected)
        << "separator '" << c.Separator << "' text '" << c.Text << "'";
  }
}

TEST(NumTrackingRule, EmptiesWhatIsNotANumberButKeepsALoneMinus) {
  // Unlike the change rule, a lone "-" survives so a negative number can still be typed; any other
  // text that is not a number, such as "--" or "1.5x", is emptied.
  const std::pair<const char*, const char*> cases[] = {
      {"x", ""}, {"-", "-"}, {"", ""}, {"12", "12"}, {"1.5", "1.5"}, {"1.5x", ""}, {"--", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TrackedNumText(text), expected) << "text '" << text << "'";
  }
}

TEST(NumChangeRule, ActsOnEditFieldsOnlyAndLeavesASpinBoxUnchanged) {
  QLineEdit edit("0");
  TNumValidation::OnChangeNumValidation(&edit, 0, 1.0, true);
  EXPECT_EQ(edit.text(), "1");
  edit.setText("12.5");
  // With no limit or places given, "12.5" stays as typed.
  TNumValidation::OnChangeNumValidation(&edit);
  EXPECT_EQ(edit.text(), "12.5");
  edit.setText("x");
  TNumValidation::OnChangeTrackingNumValidation(&edit);
  EXPECT_EQ(edit.text(), "");

  QSpinBox spin;
  spin.setRange(-100, 100);
  spin.setValue(-7);
  QLineEdit* inner = spin.findChild<QLineEdit*>();
  ASSERT_NE(inner, nullptr);
  // The spin box and its inner edit are each tried as sender, and every rule must leave "-7" as it
  // is, although the minimum rule turns a field's "-7" into "1".
  for (QObject* sender : {static_cast<QObject*>(&spin), static_cast<QObject*>(inner)}) {
    TNumValidation::OnChangeNumValidation(sender, 0, 1.0, true);
    TNumValidation::OnChangeNumValidation(sender, 2);
    TNumValidation::OnChangeTrackingNumValidation(sender);
    EXPECT_EQ(inner->text(), "-7");
  }
}

TEST(NumFieldValue, ReadsAndWritesWithTheRegionalSeparator) {
  TRegionalSeparatorScope separator(",");
  QLineEdit edit;
  // Two places with a comma give "2,50"; ReadNumber returns the given default, -1.0, when the text
  // is not in the regional form, as "2.5" is not here.
  WriteNumber(&edit, 2.5, 2);
  EXPECT_EQ(edit.text(), "2,50");
  EXPECT_DOUBLE_EQ(ReadNumber(&edit, -1.0), 2.5);
  edit.setText("2.5");
  EXPECT_DOUBLE_EQ(ReadNumber(&edit, -1.0), -1.0);
}

TEST(SelectAllOnClick, SelectsOnTheFirstClickIntoAFieldOnly) {
  QWidget form;
  auto* first = new QLineEdit("123", &form);
  auto* second = new QLineEdit("456", &form);
  second->move(0, 40);
  // The selector reports fields by these tab numbers.
  SetTabNumber(first, 12);
  SetTabNumber(second, 13);
  TSelectAllOnClick selector;
  selector.Attach(first);
  selector.Attach(second);
  form.show();
  auto click = [](QLineEdit* edit) {
    // The click lands near the left edge at half height, inside the text.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QCoreApplication::processEvents();
    return edit->selectedText();
  };
  // The first click into a field selects all; a second click into it only places the caret;
  // clicking the other field selects it wholly; coming back to the first counts as a first click
  // again.
  EXPECT_EQ(click(first), "123");
  EXPECT_EQ(click(first), "");
  EXPECT_EQ(click(second), "456");
  EXPECT_EQ(click(first), "123");
  // 12 is the tab number of the first field, the last one selected by a click.
  EXPECT_EQ(selector.LastEditFocusAllSelect(), 12);
}

}  // namespace
}  // namespace vek
