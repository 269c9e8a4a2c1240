// The window's documents: the print-outs created at start-up and the parts-list and
// tender-text commands that show their document in the print preview.
#include <exception>

#include <QAction>
#include <QStringList>

#include "documents/DocumentRows.h"
#include "documents/VekPrintOut.h"
#include "language/Language.h"
#include "report/ProjectDocument.h"
#include "report/Report.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/PrintPreviewForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/VekApplication.h"

namespace vek {

// The data sets and reports are made before the print-outs that point at them. The full print-out
// gets no report because its document is fetched or rendered elsewhere. Component index -1 holds
// until a command sets one.
void TMainForm::CreatePrintOuts() {
  frxUDSPartsList = std::make_unique<TReportDataSet>(CreatePartsListDataSet());
  frxUDSTenderText = std::make_unique<TReportDataSet>(CreateTenderTextDataSet());
  // The templates are loaded by the first build, which can report a failure.
  FrxPartsListPrint = std::make_unique<TReport>();
  FrxTenderTextPrint = std::make_unique<TReport>();
  // Each build reads the admin mode afresh from the settings.
  const TPrintContext context{&FSettings, {}};
  FVekFullPrintOut =
      std::make_unique<TVekPrintOut>(nullptr, TVEKPrintType::FULL_PRINT, nullptr, -1, context);
  FVekPartsListPrintOut = std::make_unique<TVekPrintOut>(
      FrxPartsListPrint.get(), TVEKPrintType::PARTS_LIST_PRINT, nullptr, -1, context);
  FVekTenderTextPrintOut = std::make_unique<TVekPrintOut>(
      FrxTenderTextPrint.get(), TVEKPrintType::TENDER_TEXT_PRINT, nullptr, -1, context);

  connect(MItemHeadPrint, &QAction::triggered, this, [this] { MItemHeadPrintFullClick(); });
  connect(MItemHeadPrintProject, &QAction::triggered, this,
          [this] { MItemHeadPrintProjectClick(); });
  connect(MItemHeadPrintPartsList, &QAction::triggered, this,
          [this] { MItemHeadPrintPartsListClick(); });
  connect(MItemHeadPrintTenderText, &QAction::triggered, this,
          [this] { MItemHeadPrintTenderTextClick(); });
}

// A form that is set is translated at once, so it opens in the current language.
void TMainForm::SetPrintPreviewForm(TFeroltFrxPrintPreviewForm* form) {
  FPrintPreviewForm = form;
  TranslatePrintPreview();
}

TFeroltFrxPrintPreviewForm* TMainForm::PrintPreviewForm() {
  if (FPrintPreviewForm == nullptr) {
    SetPrintPreviewForm(new TFeroltFrxPrintPreviewForm(this));
  }
  return FPrintPreviewForm;
}

// Before the preview exists there is nothing to translate; PrintPreviewForm translates it when it
// is created.
void TMainForm::TranslatePrintPreview() {
  if (FPrintPreviewForm == nullptr) {
    return;
  }
  TFeroltFrxPrintPreviewTranslation trans;
  trans.FormCaption = Text("FeroltFrxPrintPreviewForm");
  trans.TTipPrint = Text("TTipPrint");
  trans.TTipExportPDF = Text("TTipExportPDF");
  trans.TTipZoomPage = Text("TTipZoomPage");
  trans.TTipZoomPageWidth = Text("TTipZoomPageWidth");
  trans.TTipZoomPercent100 = Text("TTipZoomPercent100");
  trans.TTipPageBack = Text("TTipPageBack");
  trans.TTipPageNext = Text("TTipPageNext");
  FPrintPreviewForm->SetTranslation(trans);
}

void TMainForm::MItemHeadPrintPartsListClick() {
  ShowProjectDocument(*FVekPartsListPrintOut, *frxUDSPartsList, *FrxPartsListPrint);
}

void TMainForm::MItemHeadPrintTenderTextClick() {
  ShowProjectDocument(*FVekTenderTextPrintOut, *frxUDSTenderText, *FrxTenderTextPrint);
}

// An error while preparing is shown and no preview opens. With no project nothing happens and no
// message is shown.
void TMainForm::ShowProjectDocument(TVekPrintOut& printOut, TReportDataSet& dataSet,
                                    TReport& report) {
  // A position mark or quantity typed but not yet confirmed belongs in the document.
  CommitComponentEdits();
  const TVekProject* project = FSession.GetProject();
  if (project == nullptr) {
    return;
  }
  try {
    PrepareProjectDocument(printOut, dataSet, report, *project);
  } catch (...) {
    MessageService().ShowError(UncaughtErrorText(std::current_exception()));
    return;
  }
  // A list that lacks positions says so above its pages and asks before it leaves.
  QStringList named;
  QStringList listed;
  // For missing positions A (reason r1) and B (reason r2), the banner lists "A (r1), B (r2)". The
  // question gets the count 2 and one line per position, "A: r1" and "B: r2".
  for (const TMissingResult& missing : printOut.GetMissingResults()) {
    const QString position = QString::fromStdString(missing.Position);
    const QString reason = QString::fromStdString(missing.Reason);
    named << QStringLiteral("%1 (%2)").arg(position, reason);
    listed << QStringLiteral("%1: %2").arg(position, reason);
  }
  QString banner;
  QString question;
  if (!named.isEmpty()) {
    banner = QString::fromStdString(
        Language().PrintL("RNoResultBanner", {named.join(QStringLiteral(", ")).toStdString()}));
    question = QString::fromStdString(Language().PrintL(
        "RNoResultAsk",
        {std::to_string(named.size()), listed.join(QLatin1Char('\n')).toStdString()}));
  }
  // A project whose name is blank after trimming takes the document type's name as its title.
  QString name = QString::fromStdString(project->GetProject()).trimmed();
  if (name.isEmpty()) {
    name = Text(printOut.GetPrintType() == TVEKPrintType::PARTS_LIST_PRINT ? "RPartsList"
                                                                           : "RTenderText");
  }
  // When nothing is missing, the banner and the question stay empty.
  PrintPreviewForm()->SetDocument(name, banner, question);
  PrintPreviewForm()->ShowModal(&report);
}

}  // namespace vek
