/*
 * Tests TVekSession's editing commands New, Add, Delete, Select, CommitComponentEdits, Calculate
 * and Save, as run on the fixture's FSession. Each test checks what a command does to the
 * component list, the selected index and the save flag that IsChangeForSave reports. The
 * table-driven test builds a fresh session for each case and saves it first, so a raised flag can
 * only come from the command under test. The mark tests show that marks are trimmed before they
 * are stored or compared, and that the comparison is case-sensitive.
 */
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "SessionTestSupport.h"

namespace vek::test {
namespace {

using TSessionCommandsTest = TSessionTest;

TEST_F(TSessionCommandsTest, NewProjectHasOneDefaultComponentAndNothingToSave) {
  ::setenv("USERNAME", "m.weber", 1);
  // Raising the flag first shows that New lowers it, rather than merely leaving it unset.
  FSession.MarkChanged();
  FSession.New();
  const TVekProject& project = *FSession.GetProject();
  EXPECT_EQ(project.GetProject(), Language().PrintL("DefaultNewProject"));
  EXPECT_EQ(project.GetCompanyReviser(), "m.weber");
  EXPECT_GT(project.GetDate(), 45000);  // today, after 2023
  // Casting to long and back drops any fraction, so equality means the date is a whole number of
  // days with no time part.
  EXPECT_EQ(project.GetDate(), static_cast<double>(static_cast<long>(project.GetDate())));
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Component(0).GetPosition(), "Position 1");
  EXPECT_EQ(Component(0).GetComponent(), DefaultName());
  EXPECT_EQ(Component(0).GetQuantity(), 1);
  EXPECT_EQ(FSession.GetSelectedIndex(), 0);
  EXPECT_TRUE(FSession.GetFileName().empty());
  EXPECT_FALSE(FSession.IsChangeForSave());
}

TEST_F(TSessionCommandsTest, EveryChangeOfTheProjectRaisesTheSaveFlag) {
  using TCommand = std::function<TSessionResult(TVekSession&)>;
  // commit builds a command that commits three typed texts to the selected component. The texts
  // are captured by value because the returned lambda outlives this call.
  const auto commit = [](std::string position, std::string name, std::string quantity) {
    return [=](TVekSession& session) {
      return session.CommitComponentEdits(position, name, quantity);
    };
  };
  const std::string name = DefaultName();
  struct TCase {
    const char* Name;
    TCommand Command;
    TSessionError Error;
    bool Raised;
  };
  // Every case starts with two components, "Position 1" and the selected "Position 2". So
  // Select(2) is one past the end, "Position 1" clashes with the other component, and committing
  // unchanged texts changes nothing.
  const TCase cases[] = {
      {"add", [](TVekSession& s) { return s.Add(); }, TSessionError::None, true},
      {"delete", [](TVekSession& s) { return s.Delete(); }, TSessionError::None, true},
      {"select", [](TVekSession& s) { return s.Select(0); }, TSessionError::None, false},
      {"select beyond the list", [](TVekSession& s) { return s.Select(2); },
       TSessionError::NoSuchComponent, false},
      {"edits as they were", commit("Position 2", name, "1"), TSessionError::None, false},
      {"rename", commit("Position 2", "Wall", "1"), TSessionError::None, true},
      {"new mark", commit("P 7", name, "1"), TSessionError::None, true},
      {"quantity", commit("Position 2", name, "3"), TSessionError::None, true},
      {"quantity text that stays 1", commit("Position 2", name, "x"), TSessionError::None, false},
      {"duplicate mark", commit("Position 1", "Wall", "3"), TSessionError::DuplicatePosition,
       false},
      {"input typed in",
       [](TVekSession& s) {
         // MarkChanged stands for input typed into the form, which raises the flag without any
         // session command.
         s.MarkChanged();
         return TSessionResult{};
       },
       TSessionError::None, true},
      {"calculate", [](TVekSession& s) { return s.Calculate(); }, TSessionError::None, true},
      {"calculate with a missing input",
       [](TVekSession& s) {
         // A NaN input counts as missing, so Calculate refuses and leaves the flag lowered.
         s.SelectedVek()->SetH_br(std::nan(""));
         return s.Calculate();
       },
       TSessionError::InputsMissing, false},
      {"save", [](TVekSession& s) { return s.Save(); }, TSessionError::None, false},
  };
  for (const TCase& c : cases) {
    TVEKSettingsStore settings;
    TVekSession session(settings);
    session.New();
    // The second component gives Delete something it may remove, and makes "Position 1" a mark
    // owned by another component.
    ASSERT_TRUE(session.Add().IsOk());
    // SaveAs lowers the flag, so any raised flag after the command comes from that command alone.
    ASSERT_TRUE(session.SaveAs(FFolder / "start.vek").IsOk());
    ASSERT_FALSE(session.IsChangeForSave());
    // The case name goes into the failure message to show which row failed.
    EXPECT_EQ(c.Command(session).Error, c.Error) << c.Name;
    EXPECT_EQ(session.IsChangeForSave(), c.Raised) << c.Name;
  }
}

// "B-02 " beside "B-02" would give two parts-list rows of one mark.
TEST_F(TSessionCommandsTest, MarksAreTakenWithoutTheBlanksAroundThemAndComparedSo) {
  // The added component is selected, so the commit below renames it, not "Position 1".
  ASSERT_TRUE(FSession.Add().IsOk());
  // Leading blanks and the trailing tab are trimmed, so " B-02\t" is stored as "B-02".
  ASSERT_TRUE(FSession.CommitComponentEdits(" B-02\t", "Wall", "1").IsOk());
  EXPECT_EQ(Component(1).GetPosition(), "B-02");
  // A third component is now selected, and each typed variant trims to the "B-02" that component 1
  // holds.
  ASSERT_TRUE(FSession.Add().IsOk());
  for (const char* typed : {"B-02 ", " B-02", "B-02"}) {
    const TSessionResult result = FSession.CommitComponentEdits(typed, "Wall", "1");
    EXPECT_EQ(result.Error, TSessionError::DuplicatePosition) << typed;
  }
  // IndexOf trims its argument as well, so "B-02  " finds index 1.
  EXPECT_EQ(FSession.GetProject()->IndexOf("B-02  "), 1);
}

TEST_F(TSessionCommandsTest, DuplicateMarkIsRefusedAndLeavesEverythingAsItWas) {
  ASSERT_TRUE(FSession.Add().IsOk());
  ASSERT_TRUE(FSession.CommitComponentEdits("P2", "Wall", "4").IsOk());
  // Saving here lowers the flag, so the check below shows that a refused commit does not raise it.
  ASSERT_TRUE(FSession.SaveAs(FFolder / "p.vek").IsOk());

  // The selected component is index 1 ("P2"), while "Position 1" belongs to index 0, so the whole
  // commit is refused and none of the three fields changes.
  const TSessionResult result = FSession.CommitComponentEdits("Position 1", "Roof", "9");
  EXPECT_EQ(result.Error, TSessionError::DuplicatePosition);
  EXPECT_EQ(result.MessageKey, "ErrorProjectPositionAlreadyExist");
  // Reason carries the mark that clashed, for use in the message.
  EXPECT_EQ(result.Reason, "Position 1");
  EXPECT_EQ(Component(1).GetPosition(), "P2");
  EXPECT_EQ(Component(1).GetComponent(), "Wall");
  EXPECT_EQ(Component(1).GetQuantity(), 4);
  EXPECT_EQ(Component(0).GetPosition(), "Position 1");
  EXPECT_EQ(FSession.GetSelectedIndex(), 1);
  EXPECT_FALSE(FSession.IsChangeForSave());

  // The own mark is no duplicate, and marks differ by case.
  EXPECT_TRUE(FSession.CommitComponentEdits("P2", "Roof", "9").IsOk());
  // "position 1" differs from "Position 1" only by case, which is enough for the commit to be
  // accepted.
  EXPECT_TRUE(FSession.CommitComponentEdits("position 1", "Roof", "9").IsOk());
  EXPECT_EQ(Component(1).GetPosition(), "position 1");
}

TEST_F(TSessionCommandsTest, DeletingTheLastComponentIsRefused) {
  // The fixture session holds a single component, so Delete refuses instead of leaving an empty
  // project.
  const TSessionResult result = FSession.Delete();
  EXPECT_EQ(result.Error, TSessionError::LastComponent);
  EXPECT_EQ(result.MessageKey, "ErrorLastProjectComponent");
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(FSession.GetSelectedIndex(), 0);
  EXPECT_FALSE(FSession.IsChangeForSave());
}

// With three components, deleting the first leaves "Position 2" and "Position 3". The selection
// moves to the last index, 1, and does not stay at 0.
TEST_F(TSessionCommandsTest, DeleteRemovesTheSelectedAndSelectsTheLast) {
  ASSERT_TRUE(FSession.Add().IsOk());
  ASSERT_TRUE(FSession.Add().IsOk());
  ASSERT_TRUE(FSession.Select(0).IsOk());
  ASSERT_TRUE(FSession.Delete().IsOk());
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Component(0).GetPosition(), "Position 2");
  EXPECT_EQ(FSession.GetSelectedIndex(), 1);
  EXPECT_EQ(FSession.SelectedComponent()->GetPosition(), "Position 3");
}

TEST_F(TSessionCommandsTest, AddCopiesTheSelectedCaseWithTheProposedMark) {
  // Add derives the new mark from the selected one by counting its trailing number up, so "Wall 3"
  // gives "Wall 4".
  ASSERT_TRUE(FSession.CommitComponentEdits("Wall 3", "Wall", "5").IsOk());
  FSession.SelectedVek()->SetH_br(1234);
  // What is still on screen reaches the selected case before it is copied.
  int writes = 0;
  // The write-inputs hook stands for the form pushing its fields into the selected case. Add calls
  // it once before copying, so both the original and the copy get L_br 2345.
  FSession.SetWriteInputs([&writes](TVek& vek) {
    ++writes;
    vek.SetL_br(2345);
  });
  const TVek* original = FSession.SelectedVek();

  ASSERT_TRUE(FSession.Add().IsOk());
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(FSession.GetSelectedIndex(), 1);
  const TVekComponent& added = Component(1);
  EXPECT_EQ(added.GetPosition(), "Wall 4");
  EXPECT_EQ(added.GetComponent(), DefaultName());
  EXPECT_EQ(added.GetQuantity(), 1);
  // The copy owns a separate TVek, so later edits to one case do not reach the other.
  EXPECT_NE(added.GetVek(), original);
  EXPECT_EQ(added.GetVek()->GetH_br(), 1234);
  EXPECT_EQ(added.GetVek()->GetL_br(), 2345);
  EXPECT_EQ(original->GetL_br(), 2345);
  EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace vek::test
