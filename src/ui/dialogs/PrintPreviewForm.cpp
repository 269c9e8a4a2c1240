/*
 * Shows a report page by page in a modal window, with a toolbar for printing, PDF export, zoom and
 * page navigation. ShowModal stores the report, and Load resets the zoom and enables the toolbar
 * only when the report has pages. The run function, exec by default, then shows the window. The
 * printer dialog, save dialog and modal run are replaceable functions. SetDocument supplies the
 * file name, an optional warning banner and a question that must be answered Yes before printing
 * or exporting, while the zoom and page edits follow the preview through ShowZoomText and the
 * preview's page signal.
 */
#include "ui/dialogs/PrintPreviewForm.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "report/Report.h"
#include "ui/controls/HintCallout.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/ReportPreview.h"
#include "ui/dialogs/MessageService.h"

// The dialog's icons live in the static window library.
static void InitPreviewIcons() {
  // Q_INIT_RESOURCE cannot be used inside a namespace, hence this function outside vek. The
  // constructor calls it before any button loads an icon from the :/preview resources.
  Q_INIT_RESOURCE(PreviewIcons);
}

namespace vek {
namespace {

constexpr int kToolbarHeight = 40;
constexpr int kPreviewTop = 50;
// Toolbar buttons sit at fixed x positions, 40 pixels apart, in the 40-pixel-high toolbar.
constexpr int kButtonSize = 40;
constexpr int kIconSize = 32;
constexpr int kEditTop = 8;
constexpr int kEditHeight = 22;
const QColor kFormColor(0xC3, 0xC3, 0xC3);

// The zoom a new preview opens at.
constexpr double kDefaultZoom = 1.0;

QString AskPdfPath(QWidget* parent, const QString& proposed) {
  return QFileDialog::getSaveFileName(parent, QString(), proposed, QStringLiteral("PDF (*.pdf)"));
}

// The dialog offers pages 1 to pageCount and lets the user choose a range or print to a file. The
// choices stay in printer, and the result is true only when the dialog is accepted.
bool AskPrinter(QPrinter& printer, QWidget* parent, int pageCount) {
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, pageCount);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
}

QFrame* MakeSeparator(QWidget* parent, const char* name, int x) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  // Inset 4 pixels at the top and bottom, which gives a 32-pixel line in the 40-pixel toolbar.
  line->setGeometry(x, 4, 2, kToolbarHeight - 8);
  return line;
}

}  // namespace

QString DocumentFileName(QString name) {
  // Replaces backslash, slash, colon, asterisk, question mark, double quote, angle brackets, pipe
  // and control characters with underscores, then trims. Worked: Wall A/B: 1 becomes Wall A_B_ 1.
  // A tab is replaced before trimming, so it stays as an underscore, and a name that is empty or
  // only spaces gives document.
  static const QRegularExpression kForbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
  name.replace(kForbidden, QStringLiteral("_"));
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("document") : name;
}

TFeroltFrxPrintPreviewForm::TFeroltFrxPrintPreviewForm(QWidget* parent)
    : QDialog(parent),
      FPrintDialog(AskPrinter),
      FModalRun([](TFeroltFrxPrintPreviewForm& form) { return form.exec(); }),
      FSaveDialog(AskPdfPath) {
  InitPreviewIcons();
  setObjectName(QStringLiteral("FeroltFrxPrintPreviewForm"));
  setWindowTitle(QStringLiteral("Print Preview"));
  setModal(true);
  resize(kClientWidth, kClientHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kFormColor);
  setPalette(palette);
  setAutoFillBackground(true);

  // The edits and the label keep the window's own font: the toolbar's typeface of the
  // original design is not installed here.
  PanelHeadMenu = new QFrame(this);
  PanelHeadMenu->setObjectName(QStringLiteral("PanelHeadMenu"));
  PanelHeadMenu->setFixedHeight(kToolbarHeight);
  SetPanelStyle(PanelHeadMenu, QString::fromLatin1(kPanelHeadStyleWhite));
  BtPrint = MakeButton("BtPrint", "print", 0);
  BtExportPDF = MakeButton("BtExportPDF", "exportpdf", 40);
  LineSeparator1 = MakeSeparator(PanelHeadMenu, "LineSeparator1", 85);
  BtZoomPage = MakeButton("BtZoomPage", "zoompage", 90);
  BtZoomPageWidth = MakeButton("BtZoomPageWidth", "zoompagewidth", 130);
  BtZoomPercent100 = MakeButton("BtZoomPercent100", "zoompercent100", 170);
  // The edits start with placeholder texts that Load and ShowZoomText overwrite.
  EditZoomPercent = MakeEdit("EditZoomPercent", 215, 50, QStringLiteral("100 %"));
  LineSeparator2 = MakeSeparator(PanelHeadMenu, "LineSeparator2", 270);
  BtPageBack = MakeButton("BtPageBack", "pageback", 275);
  BtPageNext = MakeButton("BtPageNext", "pagenext", 315);
  EditPageNumber = MakeEdit("EditPageNumber", 360, 25, QStringLiteral("0"));
  LblPageMax = new QLabel(QStringLiteral(" / 0"), PanelHeadMenu);
  LblPageMax->setObjectName(QStringLiteral("LblPageMax"));
  // Placed just after the page edit (360 + 25) as the page count.
  LblPageMax->setGeometry(387, kEditTop, 35, kEditHeight);
  // Nothing to export until a document is loaded.
  BtExportPDF->setEnabled(false);

  LblIncomplete = new QLabel(this);
  LblIncomplete->setObjectName(QStringLiteral("LblIncomplete"));
  // Position marks are the user's text: never markup.
  LblIncomplete->setTextFormat(Qt::PlainText);
  LblIncomplete->setWordWrap(true);
  LblIncomplete->setMargin(6);
  LblIncomplete->setStyleSheet(
      QStringLiteral("QLabel { background: #fde8e8; color: #8b0000; font-weight: bold; }"));
  // Hidden until SetDocument gives a banner.
  LblIncomplete->hide();

  PanelPreview = new QFrame(this);
  PanelPreview->setObjectName(QStringLiteral("PanelPreview"));
  SetPanelStyle(PanelPreview, QString::fromLatin1(kPanelHeadStyleWhite));
  FPreview = new TReportPreview(PanelPreview);
  auto* previewLayout = new QVBoxLayout(PanelPreview);
  previewLayout->setContentsMargins(1, 1, 1, 1);
  previewLayout->addWidget(FPreview);
  // Resizes of the panel reach eventFilter, which refreshes the zoom text after each one.
  PanelPreview->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // 50 - 40 = 10 pixels between the toolbar, the banner and the preview.
  layout->setSpacing(kPreviewTop - kToolbarHeight);
  layout->addWidget(PanelHeadMenu);
  layout->addWidget(LblIncomplete);
  layout->addWidget(PanelPreview, 1);

  connect(BtPrint, &QToolButton::clicked, this, &TFeroltFrxPrintPreviewForm::OnClickPrint);
  connect(BtExportPDF, &QToolButton::clicked, this, &TFeroltFrxPrintPreviewForm::OnClickExportPDF);
  connect(BtZoomPage, &QToolButton::clicked, this, &TFeroltFrxPrintPreviewForm::OnClickZoomPage);
  connect(BtZoomPageWidth, &QToolButton::clicked, this,
          &TFeroltFrxPrintPreviewForm::OnClickZoomPageWidth);
  connect(BtZoomPercent100, &QToolButton::clicked, this,
          &TFeroltFrxPrintPreviewForm::OnClickZoomPercent100);
  connect(BtPageBack, &QToolButton::clicked, this, &TFeroltFrxPrintPreviewForm::OnClickPageBack);
  connect(BtPageNext, &QToolButton::clicked, this, &TFeroltFrxPrintPreviewForm::OnClickPageNext);
  // Return or leaving the edit commits it.
  connect(EditZoomPercent, &QLineEdit::editingFinished, this,
          &TFeroltFrxPrintPreviewForm::OnChangeZoomPercent);
  connect(EditPageNumber, &QLineEdit::editingFinished, this,
          &TFeroltFrxPrintPreviewForm::OnChangePageNumber);
  // Validation tracks every keystroke in the page edit, and TNumKeyFilter filters its keys.
  // OnChangePageNumber validates again on commit.
  connect(EditPageNumber, &QLineEdit::textEdited, this,
          [this] { TNumValidation::OnChangeTrackingNumValidation(EditPageNumber); });
  TNumKeyFilter::Install(EditPageNumber, true);
  // Zoom changes made inside the preview also update the edit.
  connect(FPreview, &TReportPreview::ZoomChanged, this, &TFeroltFrxPrintPreviewForm::ShowZoomText);
  connect(FPreview, &TReportPreview::CurrentPageChanged, this,
          [this](int page) { EditPageNumber->setText(QString::number(page)); });
}

QToolButton* TFeroltFrxPrintPreviewForm::MakeButton(const char* name, const char* icon, int x) {
  auto* button = new QToolButton(PanelHeadMenu);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(QIcon(QStringLiteral(":/preview/%1.svg").arg(QLatin1String(icon))));
  button->setIconSize(QSize(kIconSize, kIconSize));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, 0, kButtonSize, kButtonSize);
  return button;
}

QLineEdit* TFeroltFrxPrintPreviewForm::MakeEdit(const char* name, int x, int width,
                                                const QString& text) {
  auto* edit = new QLineEdit(text, PanelHeadMenu);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAlignment(Qt::AlignCenter);
  edit->setGeometry(x, kEditTop, width, kEditHeight);
  // The filter selects the whole text after a click; see eventFilter.
  edit->installEventFilter(this);
  return edit;
}

int TFeroltFrxPrintPreviewForm::ShowModal(TReport* report) {
  // A null report keeps the earlier one. Load runs either way, so the toolbar matches whatever is
  // set.
  if (report != nullptr) {
    FReport = report;
  }
  Load();
  // Returns whatever the run function returns, which by default is the exec result.
  return FModalRun(*this);
}

void TFeroltFrxPrintPreviewForm::SetTranslation(const TFeroltFrxPrintPreviewTranslation& trans) {
  setWindowTitle(trans.FormCaption);
  THintCallout& hints = HintCallout();
  hints.RegisterText(BtPrint, trans.TTipPrint);
  hints.RegisterText(BtExportPDF, trans.TTipExportPDF);
  hints.RegisterText(BtZoomPage, trans.TTipZoomPage);
  hints.RegisterText(BtZoomPageWidth, trans.TTipZoomPageWidth);
  hints.RegisterText(BtZoomPercent100, trans.TTipZoomPercent100);
  hints.RegisterText(BtPageBack, trans.TTipPageBack);
  hints.RegisterText(BtPageNext, trans.TTipPageNext);
}

void TFeroltFrxPrintPreviewForm::SetDocument(const QString& name, const QString& banner,
                                             const QString& question) {
  FDocumentName = name;
  LblIncomplete->setText(banner);
  // An empty banner hides the label, so a complete document shows no banner.
  LblIncomplete->setVisible(!banner.isEmpty());
  FIncompleteQuestion = question;
}

bool TFeroltFrxPrintPreviewForm::ConfirmIncomplete() {
  // An empty question lets printing and export go ahead without asking. Otherwise only Yes lets
  // them go ahead, and both No and Cancel stop them.
  return FIncompleteQuestion.isEmpty() ||
         MessageService().Confirm(FIncompleteQuestion) == TMessageBoxAction::mbaYes;
}

void TFeroltFrxPrintPreviewForm::Load() {
  // Every document opens at the default zoom, whatever the last one was left at.
  FPreview->SetZoom(kDefaultZoom);
  // Worked: a 3-page report sets FPageMax to 3, shows / 3 and starts at page 1. A null report, or
  // one without pages, disables the whole toolbar and the export.
  if (FReport != nullptr && FReport->PageCount() > 0) {
    FPageMax = FReport->PageCount();
    LblPageMax->setText(QStringLiteral(" / %1").arg(FPageMax));
    EditPageNumber->setText(QStringLiteral("1"));
    PanelHeadMenu->setEnabled(true);
    FIsSetReport = true;
    FPreview->SetReport(FReport);
    ShowZoomText();
  } else {
    // Pages of an earlier report would no longer match anything the toolbar says.
    FPreview->SetReport(nullptr);
    PanelHeadMenu->setEnabled(false);
    FIsSetReport = false;
    FPageMax = 0;
  }
  BtExportPDF->setEnabled(FIsSetReport);
  ShowZoomText();
}

void TFeroltFrxPrintPreviewForm::OnClickPrint() {
  if (!FIsSetReport) {
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  // The pages carry their own margins: the paper's corner is the pages' origin.
  printer.setFullPage(true);
  // Printing to a file proposes the document's name.
  printer.setDocName(DocumentFileName(FDocumentName));
  // The confirmation comes first, so a No never opens the printer dialog.
  if (!ConfirmIncomplete() || !FPrintDialog(printer, this, FPageMax)) {
    return;
  }
  int from = 1;
  int to = FPageMax;
  // All pages unless the dialog chose a range or the current page; the current page is the one the
  // preview shows.
  if (printer.printRange() == QPrinter::PageRange) {
    from = printer.fromPage();
    to = printer.toPage();
  } else if (printer.printRange() == QPrinter::CurrentPage) {
    from = to = FPreview->CurrentPage();
  }
  // A report failure shows its message in an error box and does not leave the handler.
  try {
    FReport->Print(printer, from, to);
  } catch (const std::exception& failure) {
    MessageService().ShowError(QString::fromUtf8(failure.what()));
  }
}

void TFeroltFrxPrintPreviewForm::OnClickExportPDF() {
  if (!FIsSetReport || !ConfirmIncomplete()) {
    return;
  }
  // Proposes the cleaned document name with .pdf. An empty path means the dialog was cancelled.
  const QString path = FSaveDialog(this, DocumentFileName(FDocumentName) + QStringLiteral(".pdf"));
  if (path.isEmpty()) {
    return;
  }
  try {
    FReport->SavePdf(path);
  } catch (const std::exception& failure) {
    MessageService().ShowError(QString::fromUtf8(failure.what()));
  }
}

void TFeroltFrxPrintPreviewForm::OnClickZoomPage() {
  FPreview->SetZoomMode(TReportPreview::TZoomMode::WHOLE_PAGE);
  ShowZoomText();
}

void TFeroltFrxPrintPreviewForm::OnClickZoomPageWidth() {
  FPreview->SetZoomMode(TReportPreview::TZoomMode::PAGE_WIDTH);
  ShowZoomText();
}

void TFeroltFrxPrintPreviewForm::OnClickZoomPercent100() {
  // 1.0 is 100 percent.
  FPreview->SetZoom(1.0);
  ShowZoomText();
}

void TFeroltFrxPrintPreviewForm::OnChangeZoomPercent() {
  if (!FIsSetReport) {
    return;
  }
  QString text = EditZoomPercent->text();
  // Worked: 150 % becomes 150, which gives zoom 1.5. Text that is not a whole number, such as abc
  // or 12.5, leaves the zoom unchanged, and ShowZoomText then writes back the current value.
  text.removeIf([](QChar c) { return c.isSpace() || c == QLatin1Char('%'); });
  bool isNumber = false;
  const qlonglong percent = text.toLongLong(&isNumber);
  if (isNumber) {
    FPreview->SetZoom(static_cast<double>(percent) / 100.0);
  }
  ShowZoomText();
}

void TFeroltFrxPrintPreviewForm::OnResizePreview() {
  ShowZoomText();
}

void TFeroltFrxPrintPreviewForm::OnClickPageBack() {
  if (!FIsSetReport) {
    return;
  }
  // The preview decides what happens at the first or last page, and the edit shows whatever page
  // it then holds.
  FPreview->PriorPage();
  EditPageNumber->setText(QString::number(FPreview->CurrentPage()));
}

void TFeroltFrxPrintPreviewForm::OnClickPageNext() {
  if (!FIsSetReport) {
    return;
  }
  FPreview->NextPage();
  EditPageNumber->setText(QString::number(FPreview->CurrentPage()));
}

void TFeroltFrxPrintPreviewForm::OnChangePageNumber() {
  if (!FIsSetReport) {
    return;
  }
  // Validation corrects the text first. ReadRegionalNumber then gives nothing when no number
  // remains.
  TNumValidation::OnChangeNumValidation(EditPageNumber, 0, 1, true);
  const std::optional<double> number = ReadRegionalNumber(EditPageNumber->text());
  if (!number) {
    // Nothing typed: the page on screen stays and its number shows again.
    EditPageNumber->setText(QString::number(FPreview->CurrentPage()));
    return;
  }
  // Clamped to 1 to FPageMax. Worked with 5 pages: 7 gives 5, 0 gives 1, and a value read as 2.6
  // rounds to 3.
  int page = FPageMax;
  if (*number < FPageMax) {
    page = static_cast<int>(std::lround(std::max(*number, 1.0)));
  }
  EditPageNumber->setText(QString::number(page));
  FPreview->SetCurrentPage(page);
}

void TFeroltFrxPrintPreviewForm::OnClickEditSelectAll(QLineEdit* edit) {
  edit->selectAll();
}

void TFeroltFrxPrintPreviewForm::ShowZoomText() {
  // Worked: a zoom of 0.666 shows as 67 %.
  EditZoomPercent->setText(QStringLiteral("%1 %").arg(std::lround(FPreview->Zoom() * 100.0)));
}

bool TFeroltFrxPrintPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PanelPreview && event->type() == QEvent::Resize) {
    OnResizePreview();
  } else if (event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // After the edit's own handling of the click, which would move the caret over the
    // selection; typing then replaces the whole text.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      QMetaObject::invokeMethod(
          edit, [this, edit] { OnClickEditSelectAll(edit); }, Qt::QueuedConnection);
    }
  }
  // Never consumes the event, so the edit and the panel still handle it themselves.
  return QDialog::eventFilter(watched, event);
}

}  // namespace vek
