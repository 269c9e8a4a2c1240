// Saving replaces the file only once the new one is completely written, refuses what
// reading would refuse, and clears up after saves that were killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ProjectTestSupport.h"
#include "project/ProjectFileErrors.h"

namespace vek {
namespace {

using test::FileBytes;
using test::TTempFolder;

std::unique_ptr<TVekProject> Project(const std::string& name, int components) {
  auto project = std::make_unique<TVekProject>();
  project->SetProject(name);
  for (int i = 1; i <= components; ++i) {
    auto component = std::make_unique<TVekComponent>(std::make_unique<TVek>(),
                                                     "P" + std::to_string(i), "Wand", i);
    project->AddVekComponent(component);
  }
  return project;
}

// Files may grow to a few bytes only while it lives; the signal becomes an error.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FPrevious);
    FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FPrevious;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FPrevious);
    std::signal(SIGXFSZ, FPreviousHandler);
  }

 private:
  rlimit FPrevious{};
  void (*FPreviousHandler)(int) = nullptr;
};

// Saves twice to the same path after the first file's mode is set to 0640, then checks that the
// second save's bytes are on disk, that only that one entry is in the folder, and that the mode is
// unchanged.
TEST(ProjectFileSaveTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporaryFile) {
  TTempFolder folder;
  const auto path = folder / "Tower.vek";
  SaveProjectToFile(*Project("first", 1), path);
  ::chmod(path.c_str(), 0640);
  const auto second = Project("second", 2);
  SaveProjectToFile(*second, path);
  EXPECT_EQ(FileBytes(path), WriteProjectFileBytes(*second));
  EXPECT_EQ(folder.EntryCount(), 1u);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // Masking with 0777 drops the file-type bits of st_mode, so only the permission bits are
  // compared.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(ProjectFileSaveTest, AFailedWriteLeavesThePreviousFileAsItWas) {
  TTempFolder folder;
  const auto path = folder / "Tower.vek";
  SaveProjectToFile(*Project("first", 1), path);
  const std::string before = FileBytes(path);
  {
    // The limit sits 100 bytes above the one-component file, so the test relies on the
    // three-component file being bigger than that and hitting the limit mid-write; the limit is
    // lifted when the block ends, before the file is read back.
    TFileSizeLimit limit(before.size() + 100);
    EXPECT_THROW(SaveProjectToFile(*Project("second", 3), path), ESaveProjectError);
  }
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(folder.EntryCount(), 1u) << "the temporary file is removed";
}

TEST(ProjectFileSaveTest, ReportsAFolderThatDoesNotExistOrATargetThatIsAFolder) {
  TTempFolder folder;
  // The parent folder "missing" does not exist, so there is nowhere to write.
  EXPECT_THROW(SaveProjectToFile(*Project("p", 1), folder / "missing" / "a.vek"),
               ESaveProjectError);
  std::filesystem::create_directory(folder / "taken.vek");
  // A file inside keeps "taken.vek" a non-empty folder, which a save must not replace.
  test::WriteBytes(folder / "taken.vek" / "inside", "x");
  try {
    SaveProjectToFile(*Project("p", 1), folder / "taken.vek");
    ADD_FAILURE() << "saved over a folder";
  } catch (const ESaveProjectError& error) {
    // The refusal carries the translated text of "ErrorSaveProjectData".
    EXPECT_EQ(std::string(error.what()), Language().PrintL("ErrorSaveProjectData"));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.vek"));
  // Only "taken.vek" remains, so the failed save left no temporary file behind.
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(ProjectFileSaveTest, SavingThroughALinkUpdatesTheLinkedFile) {
  TTempFolder folder;
  const auto real = folder / "real.vek";
  SaveProjectToFile(*Project("first", 1), real);
  // The link points at the full path of "real.vek", because the folder path from mkdtemp is
  // absolute.
  std::filesystem::create_symlink(real, folder / "link.vek");
  const auto second = Project("second", 1);
  SaveProjectToFile(*second, folder / "link.vek");
  // The link stays a link rather than being replaced by a regular file, and the new bytes land in
  // its target.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.vek"));
  EXPECT_EQ(FileBytes(real), WriteProjectFileBytes(*second));
}

// Each of these would give a file that reading refuses.
TEST(ProjectFileSaveTest, AProjectThatReadingWouldRefuseIsNotWritten) {
  // Builds a one-component project "p" with only its company changed.
  const auto withCompany = [](std::string company) {
    auto project = Project("p", 1);
    project->SetCompany(std::move(company));
    return project;
  };
  // Exactly as large as reading takes: the company fills the file up to the limit.
  const std::size_t smallest = WriteProjectFileBytes(*withCompany("")).size();
  const std::string fill(kMaxProjectFileSize - smallest, 'x');
  auto noDesignCase = Project("p", 1);
  // A component with a null design case, which reading refuses.
  auto bare = std::make_unique<TVekComponent>(nullptr, "P2", "Wand", 1);
  noDesignCase->AddVekComponent(bare);

  std::vector<std::pair<std::string, std::unique_ptr<TVekProject>>> refused;
  // One component more than reading accepts.
  refused.emplace_back("too many components", Project("p", int(kMaxStoredComponents) + 1));
  refused.emplace_back("one byte too large", withCompany(fill + "x"));
  // A single 0xFC byte followed by an ASCII letter is not a valid UTF-8 sequence.
  refused.emplace_back("no valid UTF-8", withCompany("Gr\xFC"
                                                     "n"));
  refused.emplace_back("no design case", std::move(noDesignCase));

  TTempFolder folder;
  const auto path = folder / "Tower.vek";
  SaveProjectToFile(*Project("first", 1), path);
  const std::string before = FileBytes(path);
  // Each refusal must leave the earlier file byte-for-byte and leave no temporary file.
  for (const auto& [what, project] : refused) {
    EXPECT_THROW(SaveProjectToFile(*project, path), ESaveProjectError) << what;
    EXPECT_EQ(FileBytes(path), before) << what;
    EXPECT_EQ(folder.EntryCount(), 1u) << what;
  }
  // At exactly the limit the save succeeds, and reading the file back gives the full company.
  const auto largest = withCompany(fill);
  SaveProjectToFile(*largest, path);
  EXPECT_EQ(std::filesystem::file_size(path), kMaxProjectFileSize);
  EXPECT_EQ(LoadProjectFromFile(path)->GetCompany().size(), fill.size());
}

// A save killed while writing, as by a full disk quota: SIGXFSZ ends the child.
void SaveKilledHalfWay(const TVekProject& project, const std::filesystem::path& path) {
  // Only the forked child is killed, so the test process survives. The child turns off core dumps,
  // restores the default SIGXFSZ action in case it inherited an ignore, and caps files at 100
  // bytes so writing ends the child mid-save. _exit(0) is reached only if the save finishes or
  // throws without the signal, and then the parent's check fails.
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit fileSize{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    try {
      SaveProjectToFile(project, path);
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
}

// A save killed mid-write leaves its temporary file. The next save must remove that file but keep
// every look-alike name, the folder, the link and the file another process holds locked.
TEST(ProjectFileSaveTest, TheNextSaveRemovesTheTemporaryFileOfAKilledSaveAndNothingElse) {
  TTempFolder folder;
  const auto path = folder / "Tower.vek";
  SaveProjectToFile(*Project("first", 1), path);
  SaveKilledHalfWay(*Project("killed", 3), path);
  ASSERT_EQ(folder.EntryCount(), 2u) << "the killed save left its temporary file";
  std::filesystem::path leftover;
  // The leftover is the one entry that is not the target file.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path() != path) {
      leftover = entry.path();
    }
  }

  // Names that are not exactly those of a save's temporary file, a folder and a link of
  // such a name, and one that a running save holds.
  const char* const others[] = {"Tower.vek.saving-Ab12Cd",   ".Tower.vek.saving-Ab12C",
                                ".Tower.vek.saving-Ab12Cd~", ".saving-Ab12Cd",
                                ".Tower.vek.saving-Ab_2Cd",  ".Tower.vek.Ab12Cd",
                                ".Tower.vek.saving-Ab12Cde"};
  for (const char* name : others) {
    test::WriteBytes(folder / name, "keep");
  }
  std::filesystem::create_directory(folder / ".Dir.vek.saving-Ab12Cd");
  std::filesystem::create_symlink(path, folder / ".Link.vek.saving-Ab12Cd");
  test::WriteBytes(folder / ".Busy.vek.saving-Ab12Cd", "in progress");
  // An exclusive flock held by the test stands for a save still running, so the next save must
  // leave this file alone.
  const int busy = ::open((folder / ".Busy.vek.saving-Ab12Cd").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);

  const auto second = Project("second", 2);
  // The lock is released only after the save has returned.
  SaveProjectToFile(*second, path);
  ::close(busy);

  EXPECT_EQ(FileBytes(path), WriteProjectFileBytes(*second));
  EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
  // 11 entries: the target, the seven look-alike names, the folder, the link and the locked file.
  EXPECT_EQ(folder.EntryCount(), 1 + std::size(others) + 3);
  EXPECT_EQ(FileBytes(folder / ".Busy.vek.saving-Ab12Cd"), "in progress");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / ".Link.vek.saving-Ab12Cd"));
}

}  // namespace
}  // namespace vek
