#pragma once

#include <functional>

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QToolButton;

namespace vek {

class TReport;
class TReportPreview;

// A document's name as a file name without its extension: characters that no file system
// takes become '_'; an empty name becomes "document".
QString DocumentFileName(QString name);

// The texts the main window's translation step hands the preview.
struct TFeroltFrxPrintPreviewTranslation {
  QString FormCaption;
  QString TTipPrint;
  QString TTipExportPDF;
  QString TTipZoomPage;
  QString TTipZoomPageWidth;
  QString TTipZoomPercent100;
  QString TTipPageBack;
  QString TTipPageNext;
};

// The print preview of a prepared report: a toolbar to print, zoom and move between the
// pages above the pages themselves. Created once and shown modally for each document.
class TFeroltFrxPrintPreviewForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 860;
  static constexpr int kClientHeight = 660;

  // Sets up the printer and answers whether to print; the platform's print dialog unless
  // replaced (tests answer without one).
  using TPrintDialog = std::function<bool(QPrinter& printer, QWidget* parent, int pageCount)>;
  // Shows the dialog modally and answers its result; exec() unless replaced.
  using TModalRun = std::function<int(TFeroltFrxPrintPreviewForm& form)>;
  // Asks where to export the PDF, proposing a file name; an empty answer cancels. The
  // platform's save dialog unless replaced.
  using TSaveDialog = std::function<QString(QWidget* parent, const QString& proposed)>;

  explicit TFeroltFrxPrintPreviewForm(QWidget* parent = nullptr);

  // Binds the report when one is given (not owned; it must stay prepared while bound),
  // loads it and shows the dialog modally.
  int ShowModal(TReport* report);
  void SetTranslation(const TFeroltFrxPrintPreviewTranslation& trans);
  // Shows the bound report from its first page; without pages the toolbar is disabled.
  void Load();

  // The name the document is printed and exported under (the project's name), and, for a
  // list that lacks positions, the banner that names them and the question asked before
  // the list leaves the program; empty texts for a complete list.
  void SetDocument(const QString& name, const QString& banner, const QString& question);

  void SetPrintDialog(TPrintDialog dialog) { FPrintDialog = std::move(dialog); }
  void SetSaveDialog(TSaveDialog dialog) { FSaveDialog = std::move(dialog); }
  void SetModalRun(TModalRun run) { FModalRun = std::move(run); }
  TReport* Report() const { return FReport; }
  bool IsSetReport() const { return FIsSetReport; }

  // --- Handlers ---
  void OnClickPrint();
  // Writes the document as a PDF where the save dialog says.
  void OnClickExportPDF();
  void OnClickZoomPage();
  void OnClickZoomPageWidth();
  void OnClickZoomPercent100();
  void OnChangeZoomPercent();
  void OnResizePreview();
  void OnClickPageBack();
  void OnClickPageNext();
  void OnChangePageNumber();
  // Selects the whole text of a clicked edit, so that typing replaces it.
  void OnClickEditSelectAll(QLineEdit* edit);
  // Writes the zoom the preview uses as "150 %".
  void ShowZoomText();

  QFrame* PanelHeadMenu;
  QToolButton* BtPrint;
  QToolButton* BtExportPDF;
  QFrame* LineSeparator1;
  QToolButton* BtZoomPage;
  QToolButton* BtZoomPageWidth;
  QToolButton* BtZoomPercent100;
  QLineEdit* EditZoomPercent;
  QFrame* LineSeparator2;
  QToolButton* BtPageBack;
  QToolButton* BtPageNext;
  QLineEdit* EditPageNumber;
  QLabel* LblPageMax;
  QLabel* LblIncomplete;  // the banner naming the positions a list lacks
  QFrame* PanelPreview;
  TReportPreview* FPreview;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* MakeButton(const char* name, const char* icon, int x);
  QLineEdit* MakeEdit(const char* name, int x, int width, const QString& text);
  // Whether the user wants a list that lacks positions to leave the program.
  bool ConfirmIncomplete();

  TReport* FReport = nullptr;
  // True while a report with at least one page is loaded; the zoom and page handlers act
  // only then.
  bool FIsSetReport = false;
  // The page count of the loaded document: the label and the page edit's upper bound.
  int FPageMax = 0;
  TPrintDialog FPrintDialog;
  TModalRun FModalRun;
  TSaveDialog FSaveDialog;
  QString FDocumentName;
  QString FIncompleteQuestion;
};

}  // namespace vek
