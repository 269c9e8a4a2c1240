// vek-cli under failures: running out of memory and a text converter that cannot be set
// up end in exit code 1 and a message, never in an abort.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ProjectTestSupport.h"
#include "VekCli.h"
#include "language/DictionaryGerman.h"

namespace {

// Makes iconv_open fail for conversions into Windows-1252 while set; every other call
// goes to the C library's own function.
bool gFailEncoderSetup = false;

class TFailingEncoderSetup {
 public:
  TFailingEncoderSetup() { gFailEncoderSetup = true; }
  ~TFailingEncoderSetup() { gFailEncoderSetup = false; }
  TFailingEncoderSetup(const TFailingEncoderSetup&) = delete;
  TFailingEncoderSetup& operator=(const TFailingEncoderSetup&) = delete;
};

}  // namespace

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  using TIconvOpen = iconv_t (*)(const char*, const char*);
  static const auto real = reinterpret_cast<TIconvOpen>(dlsym(RTLD_NEXT, "iconv_open"));
  if (gFailEncoderSetup && std::strcmp(to, "WINDOWS-1252") == 0) {
    errno = EMFILE;
    return reinterpret_cast<iconv_t>(-1);
  }
  return real(to, from);
}

namespace vek {
namespace {

// A project of Count default components that calc calculates, or that reading
// recalculates when they carry an assigned variant.
std::string ProjectText(int count, bool assigned) {
  TVekProject project;
  for (int i = 1; i <= count; ++i) {
    auto vek = std::make_unique<TVek>();
    vek->SetAssignedVek(assigned ? "VEK – N – 3 – 450 – 20" : "N/A");
    auto component =
        std::make_unique<TVekComponent>(std::move(vek), "P" + std::to_string(i), "Wand", 1);
    project.AddVekComponent(component);
  }
  return WriteProjectFileBytes(project);
}

std::size_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Grows the stack once, so that a full address space cannot stop it growing later.
[[gnu::noinline]] void TouchStack() {
  volatile char area[1 << 20];
  for (std::size_t i = 0; i < sizeof area; i += 4096) {
    area[i] = 0;
  }
}

struct TChildRun {
  int Status = 0;
  std::string Err;
};

// Runs vek-cli in a child process whose address space may grow by Headroom bytes only.
TChildRun RunCliWithLittleMemory(const std::vector<std::string>& args, std::size_t headroom,
                                 const std::filesystem::path& errFile) {
  const pid_t child = ::fork();
  if (child == 0) {
    int code = 125;
    {
      std::ofstream out("/dev/null");
      std::ofstream err(errFile);
      TouchStack();
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      const rlim_t limit = AddressSpaceInUse() + headroom;
      const rlimit memory{limit, limit};
      if (::setrlimit(RLIMIT_AS, &memory) == 0) {
        try {
          code = RunVekCli(args, out, err);
        } catch (...) {
          std::abort();  // what the program does with an exception that escapes
        }
      }
    }
    ::_exit(code);
  }
  TChildRun run;
  ::waitpid(child, &run.Status, 0);
  run.Err = test::FileBytes(errFile);
  return run;
}

TEST(VekCliFailureTest, RunningOutOfMemoryEndsWithExitCode1AndSaysSo) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // The sanitizers keep their own heap and shadow memory: an address-space limit does
  // not make the program's allocations fail there.
  GTEST_SKIP() << "needs the plain allocator";
#endif
  test::TTempFolder folder;
  // Open components run out while calc calculates them, assigned ones while reading
  // recalculates them; neither is a damaged file.
  const struct {
    const char* Name;
    bool Assigned;
  } cases[] = {{"open.vek", false}, {"assigned.vek", true}};
  for (const auto& c : cases) {
    const auto path = folder / c.Name;
    test::WriteBytes(path, ProjectText(1000, c.Assigned));
    const TChildRun run =
        RunCliWithLittleMemory({"calc", path.string()}, 16u << 20, folder / "err.txt");
    ASSERT_TRUE(WIFEXITED(run.Status))
        << c.Name << ": ended by signal " << (WIFSIGNALED(run.Status) ? WTERMSIG(run.Status) : 0);
    EXPECT_EQ(WEXITSTATUS(run.Status), kExitFileError) << c.Name << ": " << run.Err;
    EXPECT_NE(run.Err.find(kOutOfMemory), std::string::npos) << c.Name << ": " << run.Err;
    EXPECT_EQ(run.Err.find(test::LoadErrorText()), std::string::npos) << c.Name;
  }
}

TEST(VekCliFailureTest, AnEncoderThatCannotBeSetUpFailsTheRewriteWithAMessage) {
  test::TTempFolder folder;
  const auto out = folder / "out.vek";
  std::ostringstream output;
  std::ostringstream err;
  int code = 0;
  {
    const TFailingEncoderSetup failing;
    code = RunVekCli({"rewrite", test::ExamplePath("small-project.vek").string(), out.string()},
                     output, err);
  }
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  EXPECT_EQ(code, kExitFileError);
  EXPECT_NE(err.str().find(Language().PrintL("ErrorSaveProjectData")), std::string::npos)
      << err.str();
  // What failed, in the tool's language too.
  EXPECT_NE(err.str().find(Language().PrintL("ReasonNoConverter", {"UTF-8", "WINDOWS-1252"})),
            std::string::npos)
      << err.str();
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(folder.EntryCount(), 0u);
}

}  // namespace
}  // namespace vek
