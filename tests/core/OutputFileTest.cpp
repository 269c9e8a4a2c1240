/*
 * Tests ReplaceOutputFile in a fresh temporary folder per test: links at the output are replaced,
 * not followed, existing files are replaced whole with their mode kept, what is no regular file is
 * refused by kind, the output may be no name of an input, and a failing write keeps the old file.
 * The call returns a TOutputResult whose Ok(), Fault and Errno are checked. After each case
 * Entries() counts the folder so that no temporary file is left behind.
 */
#include "core/OutputFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vek {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as bytes; a missing file gives an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the content is on disk before
  // the next call.
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder per test, removed afterwards.
class TOutputFileTest : public ::testing::Test {
 protected:
  TOutputFileTest() {
    std::string name = (fs::temp_directory_path() / "vek-output-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why name is passed as writable data.
    FDir = ::mkdtemp(name.data());
  }
  // remove_all removes links without following them, so targets outside FDir stay.
  ~TOutputFileTest() override { fs::remove_all(FDir); }
  // Nothing but the named entries: no temporary file stays behind.
  std::size_t Entries() const {
    // Counts the entries of FDir, without "." and "..".
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(FDir), {}));
  }
  fs::path FDir;
};

TEST_F(TOutputFileTest, ALinkAtTheOutputIsReplacedByTheFileAndItsTargetStaysUntouched) {
  const fs::path target = FDir / "other.vek";
  Write(target, "precious");
  // A relative and an absolute link target; the relative one resolves against the link's folder.
  for (const fs::path& linkTarget : {fs::path("other.vek"), target}) {
    const fs::path link = FDir / "TREVASK_VEK_HinweiseBemessung.pdf";
    // Removes the file the previous round left, so create_symlink can make the link again.
    fs::remove(link);
    fs::create_symlink(linkTarget, link);
    ASSERT_TRUE(ReplaceOutputFile(link, "%PDF-new").Ok());
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(Read(link), "%PDF-new");
    EXPECT_EQ(Read(target), "precious");
  }
  // Only other.vek and the PDF remain.
  EXPECT_EQ(Entries(), 2U);
}

TEST_F(TOutputFileTest, AnExistingFileIsReplacedWholeAndKeepsItsPermissions) {
  const fs::path file = FDir / "vek_calculation.pdf";
  // The old content is longer than the new, so any tail left behind would show in the check below.
  Write(file, "old document, longer than the new one");
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(ReplaceOutputFile(file, "new").Ok());
  EXPECT_EQ(Read(file), "new");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // 07777 keeps the permission bits and drops the file type bits.
  EXPECT_EQ(status.st_mode & 07777, 0640U);
  EXPECT_EQ(Entries(), 1U);
}

TEST_F(TOutputFileTest, WhatIsNoRegularFileIsRefusedWithItsKindAndNotTouched) {
  const fs::path folder = FDir / "folder.pdf";
  fs::create_directory(folder);
  const fs::path fifo = FDir / "fifo.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path linkToFifo = FDir / "link-to-fifo.pdf";
  fs::create_symlink(fifo, linkToFifo);
  const fs::path linkToDevice = FDir / "link-to-device.pdf";
  fs::create_symlink("/dev/null", linkToDevice);
  // FDir / "" ends in a separator and still names a folder; the two links must be reported as what
  // they point to.
  const struct {
    fs::path Path;
    TOutputFault Fault;
  } cases[] = {
      {folder, TOutputFault::IS_FOLDER},      {FDir / "", TOutputFault::IS_FOLDER},
      {fifo, TOutputFault::IS_FIFO},          {linkToFifo, TOutputFault::IS_FIFO},
      {"/dev/null", TOutputFault::IS_DEVICE}, {linkToDevice, TOutputFault::IS_DEVICE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.string());
    const TOutputResult result = ReplaceOutputFile(c.Path, "%PDF-");
    EXPECT_EQ(result.Fault, c.Fault);
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(linkToFifo));
  EXPECT_TRUE(fs::is_symlink(linkToDevice));
  // Folder, FIFO and both links, all still in place.
  EXPECT_EQ(Entries(), 4U);
}

TEST_F(TOutputFileTest, TheInputIsNeverTheOutputUnderAnyOfItsNames) {
  const fs::path project = FDir / "p.vek";
  Write(project, "{\"project\":1}");
  fs::create_directory(FDir / "sub");
  // A symbolic link and a hard link to the project; the hard link shares its file, and sub/..
  // leads back to p.vek.
  fs::create_symlink(project, FDir / "link.pdf");
  fs::create_hard_link(project, FDir / "hard.pdf");
  for (const fs::path& output :
       {project, FDir / "sub" / ".." / "p.vek", FDir / "link.pdf", FDir / "hard.pdf"}) {
    SCOPED_TRACE(output.string());
    EXPECT_EQ(ReplaceOutputFile(output, "%PDF-", {project}).Fault, TOutputFault::IS_INPUT);
    // The input named through a link is the same file too.
    EXPECT_EQ(ReplaceOutputFile(output, "%PDF-", {FDir / "link.pdf"}).Fault,
              TOutputFault::IS_INPUT);
  }
  EXPECT_EQ(Read(project), "{\"project\":1}");
  EXPECT_TRUE(fs::is_symlink(FDir / "link.pdf"));
}

TEST_F(TOutputFileTest, AWriteThatFailsMidwayKeepsTheOldFileAndSaysWhatTheSystemSaid) {
  const fs::path file = FDir / "parts.pdf";
  Write(file, "old");
  // A file size limit makes the write fail part of the way, as a full disk does.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ ends the process by default; ignored, the write instead fails with EFBIG.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 4096 bytes against a 1024-byte limit, so the write stops part of the way.
  const TOutputResult result = ReplaceOutputFile(file, std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(result.Fault, TOutputFault::SYSTEM);
  EXPECT_EQ(result.Errno, EFBIG);
  EXPECT_EQ(Read(file), "old");
  // No partial temporary file is left beside the old one.
  EXPECT_EQ(Entries(), 1U);
}

TEST_F(TOutputFileTest, AMissingFolderIsTheSystemsError) {
  const TOutputResult result = ReplaceOutputFile(FDir / "missing" / "x.pdf", "%PDF-");
  EXPECT_EQ(result.Fault, TOutputFault::SYSTEM);
  // The missing parent folder gives the system's own ENOENT.
  EXPECT_EQ(result.Errno, ENOENT);
}

}  // namespace
}  // namespace vek
