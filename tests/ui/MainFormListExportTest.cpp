// The window's exports of the parts list and the tender texts as CSV and XLSX, read back
// with the system's Python as a spreadsheet would read them.
#include <QDir>
#include <QFile>
#include <QProcess>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainFormCommandsFixture.h"
#include "RegionalSeparatorScope.h"
#include "documents/VekPrintOut.h"
#include "language/DictionaryEnglish.h"
#include "ui/dialogs/PrintPreviewForm.h"

namespace vek {
namespace {

// The file's rows as JSON (a CSV read with the csv module and `separator`; an XLSX with
// openpyxl, with its sheet's frozen cell and the header's boldness).
nlohmann::json ReadBack(const QString& path, const QString& separator) {
  // Runs the Python named by VEK_PYTHON with an inline script; CSVs are opened as utf-8-sig so a
  // leading byte-order mark is not read into the first cell, and newline='' is what the csv module
  // needs to keep line breaks inside fields intact.
  QProcess python;
  python.start(QStringLiteral(VEK_PYTHON),
               {"-c",
                "import csv,json,sys\n"
                "path, sep = sys.argv[1], sys.argv[2]\n"
                "if path.endswith('.csv'):\n"
                "  with open(path, encoding='utf-8-sig', newline='') as f:\n"
                "    print(json.dumps({'rows': list(csv.reader(f, delimiter=sep))}))\n"
                "else:\n"
                "  import openpyxl\n"
                "  ws = openpyxl.load_workbook(path).active\n"
                "  print(json.dumps({'freeze': ws.freeze_panes, 'bold': ws['A1'].font.b,\n"
                "    'rows': [[c.value for c in r] for r in ws.iter_rows()]}))\n",
                path, separator});
  // These are expectations and not assertions, so parsing still runs; if the script fails, its
  // stderr appears in the message, and parsing the empty output then throws.
  EXPECT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return nlohmann::json::parse(python.readAllStandardOutput().toStdString());
}

// Replaces the export file dialog with a lambda that records each proposed path and answers with
// FAnswerExport; an empty answer acts as a cancelled dialog.
class TMainFormListExportTest : public TMainFormCommandsTest {
 protected:
  TMainFormListExportTest() {
    FForm->SetExportFileDialog([this](const QString& proposed) {
      FProposed.push_back(proposed);
      return FAnswerExport;
    });
    // The preview returns at once instead of running modally, so print commands finish inside the
    // test.
    FForm->PrintPreviewForm()->SetModalRun([](TFeroltFrxPrintPreviewForm&) { return 0; });
  }

  // The sample with a position added and not calculated, which the lists name.
  void OpenSample() {
    // Adding a new, uncalculated component gives both lists a position they cannot cover, so every
    // export first asks for confirmation.
    FForm->OpenProject(QStringLiteral(VEK_EXAMPLES_DIR "/several-positions.vek"));
    ASSERT_TRUE(Errors().empty());
    FForm->OnClickNewProjectComponent();
  }

  // The rows the preview of that list shows, header first, as texts.
  std::vector<std::vector<std::string>> PreviewRows(TVEKPrintType type) {
    std::vector<std::vector<std::string>> rows;
    const auto title = [](const char* key) { return Language().PrintL(key); };
    if (type == TVEKPrintType::PARTS_LIST_PRINT) {
      FForm->MItemHeadPrintPartsList->trigger();
      rows.push_back({title("RNumber"), title("RPosition"), title("RCountVek"), title("RUnit"),
                      title("RVek")});
      for (const TVEKPartsListItem& row : FForm->VekPartsListPrintOut().GetPartsList()) {
        rows.push_back({row.Number, row.Position, row.CountVek, row.Unit, row.Vek});
      }
    } else {
      FForm->MItemHeadPrintTenderText->trigger();
      rows.push_back({title("RMatPos"), title("RCount"), title("RUnit"), title("RDescription")});
      for (const TVEKTenderTextItem& row : FForm->VekTenderTextPrintOut().GetTenderText()) {
        rows.push_back({row.MatPos, row.Count, row.Unit, row.Description});
      }
    }
    return rows;
  }

  std::vector<QString> FProposed;
  QString FAnswerExport;
};

TEST_F(TMainFormListExportTest, ExportsBothListsAsCsvAndXlsxWithEveryRowThePreviewShows) {
  // With the regional separator set to a comma, the files are still read back below with a
  // semicolon delimiter.
  const TRegionalSeparatorScope regional(",");
  OpenSample();
  const struct {
    QAction* Action;
    TVEKPrintType Type;
    const char* File;
    // Marks the XLSX columns whose data cells must be numbers; it is empty for CSV, where every
    // cell is text.
    std::vector<bool> Numeric;
  } cases[] = {
      {FForm->MItemHeadExportPartsListCsv, TVEKPrintType::PARTS_LIST_PRINT, "parts.csv", {}},
      {FForm->MItemHeadExportPartsListXlsx,
       TVEKPrintType::PARTS_LIST_PRINT,
       "parts.xlsx",
       {true, false, true, false, false}},
      {FForm->MItemHeadExportTenderTextCsv, TVEKPrintType::TENDER_TEXT_PRINT, "tender.csv", {}},
      {FForm->MItemHeadExportTenderTextXlsx,
       TVEKPrintType::TENDER_TEXT_PRINT,
       "tender.xlsx",
       {true, true, false, false}},
  };
  // Runs all four exports in German and then again after switching to English; the switch stays in
  // force for all later iterations.
  for (const bool english : {false, true}) {
    if (english) {
      FForm->OnClickMenuChangeLanguage(FForm->MItemHeadLanguageEnglish);
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.File) + (english ? " en" : " de"));
      FMessages.Clear();
      FProposed.clear();
      // One queued answer serves the single confirmation that is expected.
      FMessages.PushAnswer(TMessageBoxAction::mbaYes);  // export despite the missing ones
      FAnswerExport = InDir(c.File);
      c.Action->trigger();
      ASSERT_TRUE(Errors().empty()) << Errors()[0].toStdString();
      EXPECT_EQ(FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION).size(), 1U);
      // Named after the project, beside its file.
      ASSERT_EQ(FProposed.size(), 1U);
      // The proposal sits in the sample's folder, is named DocumentFileName of the project name,
      // and carries the suffix of the chosen format.
      EXPECT_EQ(QFileInfo(FProposed[0]).dir(), QDir(VEK_EXAMPLES_DIR));
      EXPECT_EQ(QFileInfo(FProposed[0]).completeBaseName(),
                DocumentFileName(QString::fromStdString(FForm->VekProject()->GetProject())));
      EXPECT_EQ(QFileInfo(FProposed[0]).suffix(), QFileInfo(c.File).suffix());
      // Says where the file went.
      ASSERT_EQ(Informations().size(), 1U);
      // The information text ends with a line holding the file's native path.
      EXPECT_TRUE(Informations()[0].endsWith("\n" + QDir::toNativeSeparators(InDir(c.File))))
          << Informations()[0].toStdString();

      // Built after the export, so it reflects the same project and language as the file.
      const std::vector<std::vector<std::string>> expected = PreviewRows(c.Type);
      const nlohmann::json file = ReadBack(InDir(c.File), QStringLiteral(";"));
      // Only XLSX files report a frozen pane and header font.
      if (!c.Numeric.empty()) {
        EXPECT_EQ(file["freeze"], "A2") << "the header row is frozen";
        EXPECT_EQ(file["bold"], true);
      }
      const nlohmann::json& rows = file["rows"];
      ASSERT_EQ(rows.size(), expected.size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(rows[r].size(), expected[r].size()) << "row " << r;
        for (std::size_t f = 0; f < expected[r].size(); ++f) {
          const nlohmann::json& cell = rows[r][f];
          // In XLSX data rows, numeric columns with a non-empty expected text must hold numbers
          // whose integer text matches, so "14" must be stored as 14; header rows are always
          // compared as text.
          if (r > 0 && !c.Numeric.empty() && c.Numeric[f] && !expected[r][f].empty()) {
            ASSERT_TRUE(cell.is_number()) << "row " << r << " column " << f << ": " << cell;
            EXPECT_EQ(std::to_string(cell.get<long long>()), expected[r][f]);
          } else if (cell.is_null()) {
            EXPECT_EQ(expected[r][f], "") << "row " << r << " column " << f;
          } else {
            EXPECT_EQ(cell, expected[r][f]) << "row " << r << " column " << f;
          }
        }
      }
    }
  }
}

// Both No and Cancel end the command before any file dialog, so nothing is proposed or written.
TEST_F(TMainFormListExportTest, AListLackingPositionsIsExportedOnlyWhenTheUserAgrees) {
  OpenSample();
  FAnswerExport = InDir("parts.xlsx");
  for (const TMessageBoxAction answer : {TMessageBoxAction::mbaNo, TMessageBoxAction::mbaCancel}) {
    FMessages.Clear();
    FMessages.PushAnswer(answer);
    FForm->MItemHeadExportPartsListXlsx->trigger();
    const std::vector<QString> questions =
        FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION);
    ASSERT_EQ(questions.size(), 1U);
    // The question is in German because the window starts in German.
    EXPECT_TRUE(questions[0].endsWith("Trotzdem exportieren?")) << questions[0].toStdString();
    EXPECT_TRUE(FProposed.empty()) << "no file dialog after a no";
    EXPECT_FALSE(QFile::exists(FAnswerExport));
  }
  // Yes, then the dialog cancelled: nothing written, nothing said.
  FMessages.Clear();
  FMessages.PushAnswer(TMessageBoxAction::mbaYes);
  // An empty answer stands for a cancelled dialog: the path is proposed once, but nothing is
  // written and no message follows.
  FAnswerExport.clear();
  FForm->MItemHeadExportPartsListXlsx->trigger();
  EXPECT_EQ(FProposed.size(), 1U);
  EXPECT_TRUE(Informations().empty());
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(QDir(FDir.path()).isEmpty());
}

// Two unwritable targets, a folder bearing the file's name and a path in a folder that does not
// exist, must each give one error naming the path, the list's title and the German reason.
TEST_F(TMainFormListExportTest, AFailedWriteSaysWhatAndWhereAndLeavesWhatWasThere) {
  OpenSample();
  // A folder stands where the file should go, and a folder that does not exist.
  ASSERT_TRUE(QDir(FDir.path()).mkpath(QStringLiteral("taken.csv/inside")));
  const std::pair<QString, QString> cases[] = {
      {InDir("taken.csv"), QStringLiteral("Es ist ein Ordner.")},
      {InDir("missing/parts.xlsx"), QStringLiteral("Der Ordner existiert nicht.")}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    FMessages.Clear();
    FMessages.PushAnswer(TMessageBoxAction::mbaYes);
    FAnswerExport = path;
    (path.endsWith(".csv") ? FForm->MItemHeadExportPartsListCsv
                           : FForm->MItemHeadExportPartsListXlsx)
        ->trigger();
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_TRUE(Errors()[0].contains(QDir::toNativeSeparators(path))) << Errors()[0].toStdString();
    EXPECT_TRUE(Errors()[0].contains(QString::fromStdString(Language().PrintL("RPartsList"))));
    EXPECT_TRUE(Errors()[0].contains(reason)) << Errors()[0].toStdString();
    EXPECT_TRUE(Informations().empty());
  }
  EXPECT_TRUE(QFileInfo(InDir("taken.csv/inside")).isDir());
  // The folder holds only taken.csv afterwards, so neither failed export left a file or created
  // the missing folder.
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"taken.csv"})
      << "no half-written file is left";
}

}  // namespace
}  // namespace vek
