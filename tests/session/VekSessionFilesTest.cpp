/*
 * Tests the session's file commands: Open, Save, SaveAs and ProjectFileName. The helpers put
 * project files on disk, either through SaveProjectToFile or as edited raw bytes from
 * WriteProjectFileBytes. A failed, refused or cancelled Open must leave the current project
 * object, the selection, the file name and the save flag exactly as they were. Other tests cover
 * admin-only projects, cancelling through a progress callback, marks renamed on open and reported
 * by OpenRenamed, and failed saves.
 */
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "SessionTestSupport.h"
#include "project/ProjectFile.h"

namespace vek::test {
namespace {

using TSessionFilesTest = TSessionTest;

// Binary mode writes the text byte for byte, without newline translation. The temporary stream is
// flushed and closed at the end of the statement.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A project of one uncalculated component whose case has the given model and F_ysk.
std::filesystem::path SaveProject(const std::filesystem::path& path, int model, double f_ysk) {
  TVekProject project;
  // The model number goes straight to TVek's constructor, and F_ysk is set on the case so the
  // session's settings can be checked after opening.
  auto vek = std::make_unique<TVek>(model);
  vek->SetF_ysk(f_ysk);
  vek->SetAssignedVek("N/A");  // read back uncalculated, so the model stays
  auto component = std::make_unique<TVekComponent>(std::move(vek), "K1", "Wall", 2);
  project.AddVekComponent(component);
  SaveProjectToFile(project, path);
  return path;
}

TEST_F(TSessionFilesTest, OpenOfADamagedFileKeepsTheProjectAndAnswersTheReason) {
  ASSERT_TRUE(FSession.Add().IsOk());
  ASSERT_TRUE(FSession.SaveAs(FFolder / "kept.vek").IsOk());
  FSession.MarkChanged();
  const TVekProject* before = FSession.GetProject();
  // This JSON text stops after the id, so it cannot be parsed.
  WriteText(FFolder / "damaged.vek", "{\"type\":\"JSONVekProject.TJSONVekProject\",\"id\":1,");

  // A damaged file and a file that does not exist must fail in the same way.
  for (const char* name : {"damaged.vek", "missing.vek"}) {
    const TSessionResult result = FSession.Open(FFolder / name);
    EXPECT_EQ(result.Error, TSessionError::LoadFailed) << name;
    EXPECT_EQ(result.MessageKey, "ErrorLoadProjectData") << name;
    EXPECT_FALSE(result.Reason.empty()) << name;
    // Comparing pointers shows that the session kept the very same project object, not a reloaded
    // copy.
    EXPECT_EQ(FSession.GetProject(), before) << name;
    EXPECT_EQ(Count(), 2) << name;
    EXPECT_EQ(FSession.GetSelectedIndex(), 1) << name;
    EXPECT_EQ(FSession.GetFileName(), FFolder / "kept.vek") << name;
    EXPECT_TRUE(FSession.IsChangeForSave()) << name;
  }
}

TEST_F(TSessionFilesTest, AdminOnlyProjectOpensOnlyInAdminMode) {
  // The project saved with these arguments is expected to be admin-only. Opening it is decided
  // only by IsPassword in the settings store handed to the session.
  const auto file = SaveProject(FFolder / "special.vek", 9, 530);
  for (const bool admin : {false, true}) {
    TVEKSettingsStore settings;
    TVEKSettings current;
    current.IsPassword = admin;
    settings.SetSettings(current);
    TVekSession session(settings);
    session.New();
    const TVekProject* before = session.GetProject();
    const TSessionResult result = session.Open(file);
    if (admin) {
      EXPECT_TRUE(result.IsOk());
      EXPECT_EQ(session.GetProject()->GetVekComponentList().front()->GetPosition(), "K1");
      EXPECT_TRUE(settings.GetSetttings().IsPassword);  // the admin mode survives
    } else {
      EXPECT_EQ(result.Error, TSessionError::AdminOnlyProject);
      EXPECT_EQ(result.MessageKey, "ErrorLoadAdminProjectData");
      EXPECT_EQ(session.GetProject(), before);
      EXPECT_TRUE(session.GetFileName().empty());
    }
  }
}

TEST_F(TSessionFilesTest, CancelledOpenKeepsTheOpenProjectAsItWas) {
  constexpr std::size_t kCount = 8;
  TVekProject stored;
  // Eight components mean a cancel after the first leaves most of the file unread.
  for (std::size_t i = 0; i < kCount; ++i) {
    auto vek = std::make_unique<TVek>();
    vek->SetAssignedVek("stored key");  // recalculated when read
    auto component =
        std::make_unique<TVekComponent>(std::move(vek), "K" + std::to_string(i), "Wall", 1);
    stored.AddVekComponent(component);
  }
  const auto file = FFolder / "long.vek";
  SaveProjectToFile(stored, file);
  FSession.MarkChanged();
  const TVekProject* before = FSession.GetProject();

  // Cancelled once the first component is done.
  std::size_t reports = 0;
  // The callback gets the number of components done and the total, and returns whether to go on.
  // It returns true only while done is 0, so the second report cancels the open.
  const TSessionResult result = FSession.Open(
      file,
      [&](std::size_t done, std::size_t total) {
        ++reports;
        EXPECT_EQ(total, kCount);
        return done == 0;
      },
      std::chrono::milliseconds(1));
  EXPECT_EQ(result.Error, TSessionError::Cancelled);
  EXPECT_GT(reports, 0u);
  // The fixture's unsaved one-component project stays in place, without a file name and with its
  // flag still raised.
  EXPECT_EQ(FSession.GetProject(), before);
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(FSession.GetFileName().empty());
  EXPECT_TRUE(FSession.IsChangeForSave());

  // A progress that lets it run opens it.
  ASSERT_TRUE(
      FSession
          .Open(
              file, [](std::size_t, std::size_t) { return true; }, std::chrono::milliseconds(1))
          .IsOk());
  EXPECT_EQ(Count(), static_cast<int>(kCount));
  // The stored key is recalculated on open, so the selected case comes back in the ASSIGNED state.
  EXPECT_EQ(FSession.SelectedVek()->GetState(), TVEKState::ASSIGNED);
}

TEST_F(TSessionFilesTest, OpenClearsTheFlagAndTakesTheSettingsFromTheSelectedComponent) {
  const auto file = SaveProject(FFolder / "p.vek", 3, 500);
  FSession.MarkChanged();
  // Opening a file lowers the flag that was raised before, because the project now matches the
  // file.
  ASSERT_TRUE(FSession.Open(file).IsOk());
  EXPECT_EQ(FSession.GetFileName(), file);
  EXPECT_FALSE(FSession.IsChangeForSave());
  EXPECT_EQ(FSession.GetSelectedIndex(), 0);
  EXPECT_EQ(FSession.SelectedComponent()->GetQuantity(), 2);
  // The opened component's F_ysk of 500 becomes the current YSSteel, while the default settings
  // keep 530.
  EXPECT_EQ(FSettings.GetSetttings().YSSteel, 500);
  EXPECT_EQ(FSettings.GetDefaultSetttings().YSSteel, 530);
}

// Files of the earlier program hold "B-02" beside "B-02 ", and the same bytes twice.
TEST_F(TSessionFilesTest, AComponentWithATakenMarkOpensRenamedAndSavingWritesItsNewMark) {
  TVekProject project;
  for (const char* mark : {"B-02", "B-03", "B-04"}) {
    auto vek = std::make_unique<TVek>();
    vek->SetAssignedVek("N/A");
    auto component = std::make_unique<TVekComponent>(std::move(vek), mark, "Wall", 1);
    project.AddVekComponent(component);
  }
  // A quoted mark is 6 bytes, so the two replacements give the file the marks "B-02", "B-02 " and
  // "B-02", in that order.
  std::string bytes = WriteProjectFileBytes(project);
  bytes.replace(bytes.find("\"B-03\""), 6, "\"B-02 \"");
  bytes.replace(bytes.find("\"B-04\""), 6, "\"B-02\"");
  WriteText(FFolder / "pairs.vek", bytes);

  ASSERT_TRUE(FSession.Open(FFolder / "pairs.vek").IsOk());
  ASSERT_EQ(Count(), 3);
  const auto& list = FSession.GetProject()->GetVekComponentList();
  EXPECT_EQ(list[0]->GetPosition(), "B-02");
  // The second and third marks both trim to "B-02", which is taken. They get the suffixes " (2)"
  // and " (3)" in file order.
  EXPECT_EQ(list[1]->GetPosition(), "B-02 (2)");
  EXPECT_EQ(list[2]->GetPosition(), "B-02 (3)");
  ASSERT_EQ(FSession.OpenRenamed().size(), 2u);
  // Stored holds the mark exactly as it was in the file, trailing blank included, so the message
  // can show the user the old text.
  EXPECT_EQ(FSession.OpenRenamed()[0].Stored, "B-02 ");
  EXPECT_TRUE(FSession.IsChangeForSave()) << "the file still holds the old marks";
  const std::string message = OpenRenamedText(FSession.OpenRenamed(), "\n");
  EXPECT_NE(message.find("\"B-02 \""), std::string::npos) << message;
  EXPECT_NE(message.find("\"B-02 (2)\""), std::string::npos) << message;
  EXPECT_NE(message.find("\"B-02 (3)\""), std::string::npos) << message;

  // Saving writes the new marks, so reopening finds nothing to rename and leaves the flag lowered.
  ASSERT_TRUE(FSession.Save().IsOk());
  ASSERT_TRUE(FSession.Open(FFolder / "pairs.vek").IsOk());
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(FSession.OpenRenamed().empty());
  EXPECT_FALSE(FSession.IsChangeForSave());
}

TEST_F(TSessionFilesTest, SaveFailureKeepsTheFlagRaisedAndTheFileName) {
  ASSERT_TRUE(FSession.SaveAs(FFolder / "first.vek").IsOk());
  FSession.MarkChanged();
  // The folder does not exist, so the write fails and the session keeps "first.vek" as its file
  // name.
  const TSessionResult result = FSession.SaveAs(FFolder / "no-such-folder" / "p.vek");
  EXPECT_EQ(result.Error, TSessionError::SaveFailed);
  EXPECT_EQ(result.MessageKey, "ErrorSaveProjectData");
  EXPECT_FALSE(result.Reason.empty());
  EXPECT_TRUE(FSession.IsChangeForSave());
  EXPECT_EQ(FSession.GetFileName(), FFolder / "first.vek");
}

TEST_F(TSessionFilesTest, SaveWithoutFileNameWritesNothingAndAsksForOne) {
  FSession.MarkChanged();
  // Save with no file name writes nothing and answers NoFileName, which tells the caller to ask
  // for a name.
  EXPECT_EQ(FSession.Save().Error, TSessionError::NoFileName);
  EXPECT_TRUE(FSession.IsChangeForSave());
}

TEST_F(TSessionFilesTest, SaveWritesThroughTheInputsAndReadsBack) {
  // The write-inputs hook sets H_br on the case it is given. The value read back from the file
  // shows it reached the saved data.
  FSession.SetWriteInputs([](TVek& vek) { vek.SetH_br(1111); });
  ASSERT_TRUE(FSession.Add().IsOk());
  ASSERT_TRUE(FSession.CommitComponentEdits("Roof", "Attic", "3").IsOk());
  ASSERT_TRUE(FSession.SaveAs(FFolder / "Tower.vek").IsOk());
  EXPECT_FALSE(FSession.IsChangeForSave());
  FSession.MarkChanged();
  ASSERT_TRUE(FSession.Save().IsOk());
  EXPECT_FALSE(FSession.IsChangeForSave());

  const auto project = LoadProjectFromFile(FFolder / "Tower.vek");
  ASSERT_EQ(project->GetVekComponentList().size(), 2u);
  const TVekComponent& second = *project->GetVekComponentList()[1];
  EXPECT_EQ(second.GetPosition(), "Roof");
  EXPECT_EQ(second.GetComponent(), "Attic");
  EXPECT_EQ(second.GetQuantity(), 3);
  EXPECT_EQ(second.GetVek()->GetH_br(), 1111);
}

TEST(ProjectFileNameTest, SaveAsAppendsTheExtensionUnlessTheNameEndsWithIt) {
  // The extension check is case-sensitive, so "plan.VEK" still gets ".vek" appended. A directory
  // part stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"Tower", "Tower.vek"},
      {"Tower.vek", "Tower.vek"},
      {"plan.VEK", "plan.VEK.vek"},
      {"dir/VekProject.vek", "dir/VekProject.vek"},
  };
  for (const auto& [chosen, expected] : cases) {
    EXPECT_EQ(ProjectFileName(chosen), std::filesystem::path(expected)) << chosen;
  }
}

}  // namespace
}  // namespace vek::test
