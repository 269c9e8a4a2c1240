/*
 * Tests ShowDesignNotes, which copies the PDF for the current language from a resource folder into
 * the current directory, or into the temporary folder when that fails, and opens it through the
 * desktop service. It returns the written path, or an empty string after reporting an error. The
 * fixture gives each test its own current directory and TMPDIR, and puts recording desktop and
 * scripted message services in scope for the test's duration. It restores the directory and TMPDIR
 * and resets the dictionary when the test ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "settings/VekSettings.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/DesignNotes.h"
#include "ui/mainwindow/MainForm.h"

namespace vek {
namespace {

// Resource folder that holds the test's own PDF copies.
const QString kFixtures = QStringLiteral(":/test-notes");

QByteArray Read(const QString& path) {
  QFile file(path);
  // An unreadable file gives a visible placeholder instead of empty bytes, so the failure output
  // shows what went wrong.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A current directory and a temporary folder of the test's own, and the program's state
// as at a start afterwards.
class DesignNotes : public ::testing::Test {
 protected:
  // The old directory and TMPDIR are captured in the initialiser list, before the body changes
  // them.
  DesignNotes() : FPreviousDir(QDir::currentPath()), FPreviousTemp(qgetenv("TMPDIR")) {
    QDir::setCurrent(FCurrent.path());
    qputenv("TMPDIR", FTemp.path().toUtf8());
  }
  ~DesignNotes() override {
    QDir::setCurrent(FPreviousDir);
    qputenv("TMPDIR", FPreviousTemp);
    // German is restored, so every later test starts in the same language.
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }

  std::vector<QString> Errors() const {
    return FMessages.Texts(TScriptedMessageService::TKind::ERROR);
  }

  QString FPreviousDir;
  QByteArray FPreviousTemp;
  QTemporaryDir FCurrent;
  QTemporaryDir FTemp;
  TRecordingDesktopService FDesktop;
  // Each scope is declared after the service it installs, so it is destroyed first and the service
  // is uninstalled before it goes away.
  TScopedDesktopService FDesktopScope{FDesktop};
  TScriptedMessageService FMessages;
  TScopedMessageService FMessageScope{FMessages};
};

TEST_F(DesignNotes, TheNotesOfTheLanguageReplaceAnEarlierCopyAndAreOpened) {
  struct TCase {
    std::shared_ptr<IDictionary> Dictionary;
    const char* FileName;
    const char* Resource;
  };
  // The file name comes from the dictionary, and the resource picked differs by language, down to
  // the case of its name.
  const TCase cases[] = {
      {std::make_shared<TDictionaryEnglish>(), "TREVASK_VEK_NotesDesign.pdf", "notes_en.pdf"},
      {std::make_shared<TDictionaryGerman>(), "TREVASK_VEK_HinweiseBemessung.pdf", "NOTES_DE.pdf"},
  };
  for (const TCase& c : cases) {
    Language().SetDictionary(c.Dictionary);
    const QString path = QDir(FCurrent.path()).filePath(c.FileName);
    {
      // An earlier, longer copy: nothing of it may remain.
      QFile earlier(path);
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write(QByteArray(4096, 'x'));
    }
    // Writing twice shows that a repeat replaces the earlier copy. Two languages times two writes
    // give the four opened URLs.
    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(ShowDesignNotes(kFixtures), path);
      EXPECT_EQ(Read(path), Read(kFixtures + "/" + c.Resource)) << c.FileName;
    }
    EXPECT_EQ(FDesktop.Urls().back(), QUrl::fromLocalFile(path));
  }
  EXPECT_EQ(FDesktop.Urls().size(), 4U);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DesignNotes, ALinkNamedLikeTheNotesIsReplacedAndItsTargetKept) {
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  const QString target = QDir(FCurrent.path()).filePath("project.vek");
  {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
  }
  const QString path = QDir(FCurrent.path()).filePath("TREVASK_VEK_HinweiseBemessung.pdf");
  // The link's relative target lies in the same folder. The notes must replace the link itself,
  // not write through it into project.vek.
  ASSERT_TRUE(QFile::link(QStringLiteral("project.vek"), path));
  EXPECT_EQ(ShowDesignNotes(kFixtures), path);
  EXPECT_FALSE(QFileInfo(path).isSymLink());
  EXPECT_EQ(Read(path), Read(kFixtures + "/NOTES_DE.pdf"));
  EXPECT_EQ(Read(target), QByteArray("precious"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DesignNotes, GoToTheTemporaryFolderWhenTheCurrentDirectoryTakesNoFile) {
  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  // A current directory that no longer exists takes no file, whoever runs the test.
  ASSERT_TRUE(FCurrent.remove());
  const QString inTemp = QDir(FTemp.path()).filePath("TREVASK_VEK_NotesDesign.pdf");
  EXPECT_EQ(ShowDesignNotes(kFixtures), inTemp);
  EXPECT_EQ(Read(inTemp), Read(kFixtures + "/notes_en.pdf"));
  EXPECT_EQ(FDesktop.Urls(), std::vector<QUrl>{QUrl::fromLocalFile(inTemp)});

  // Nowhere to write: the error names both places and nothing is opened.
  FDesktop.Clear();
  // TMPDIR now names a folder that does not exist, so the fallback fails as well.
  qputenv("TMPDIR", QDir(FTemp.path()).filePath("gone").toUtf8());
  EXPECT_TRUE(ShowDesignNotes(kFixtures).isEmpty());
  EXPECT_TRUE(FDesktop.Urls().empty());
  ASSERT_EQ(Errors().size(), 1U);
  EXPECT_TRUE(Errors()[0].startsWith("The design notes could not be written"))
      << Errors()[0].toStdString();
  // Never the file system's root in place of the lost directory.
  EXPECT_FALSE(Errors()[0].contains(QDir::rootPath() + "TREVASK")) << Errors()[0].toStdString();
}

TEST_F(DesignNotes, TheMenuItemWritesTheNotesTheProgramCarries) {
  TVEKSettingsStore settings;
  TMainForm form(settings);
  // These cases use the program's own resources, not the fixtures, to check what the menu item
  // actually delivers.
  const struct {
    std::shared_ptr<IDictionary> Dictionary;
    const char* FileName;
    const char* Resource;
  } cases[] = {
      {std::make_shared<TDictionaryGerman>(), "TREVASK_VEK_HinweiseBemessung.pdf",
       ":/notes/NOTES_DE.pdf"},
      {std::make_shared<TDictionaryEnglish>(), "TREVASK_VEK_NotesDesign.pdf",
       ":/notes/NOTES_EN.pdf"},
  };
  for (const auto& c : cases) {
    Language().SetDictionary(c.Dictionary);
    // Triggering the menu action runs the same path as a user's click.
    form.MItemHeadDocs->trigger();
    const QString path = QDir(FCurrent.path()).filePath(c.FileName);
    EXPECT_TRUE(Read(path).startsWith("%PDF")) << c.FileName;
    EXPECT_EQ(Read(path), Read(c.Resource)) << c.FileName;
    EXPECT_EQ(FDesktop.Urls().back(), QUrl::fromLocalFile(path));
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DesignNotes, AMissingResourceIsReportedAndNothingIsOpened) {
  EXPECT_TRUE(ShowDesignNotes(QStringLiteral(":/no-notes")).isEmpty());
  EXPECT_EQ(Errors(),
            std::vector<QString>{QString::fromStdString(Language().PrintL("DesignNotesMissing"))});
  EXPECT_TRUE(FDesktop.Urls().empty());
  // Nothing is written to the current directory when the resource is missing.
  EXPECT_TRUE(QDir(FCurrent.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vek
