// Calculate all: every uncalculated component side by side, the ones left out named in
// one message; and the breakdown of the assigned variant's proofs.
#include <new>
#include <string>
#include <vector>

#include <QAction>

#include "engine/ProofBreakdown.h"
#include "session/CalculateAll.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/ProofBreakdownForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/OpenProgress.h"
#include "ui/panels/ProjectPanel.h"
#include "ui/panels/ResultPanel.h"

namespace vek {

namespace {

// Line breaks of the message texts: line feed, then carriage return.
constexpr const char* kLineBreak = "\n\r";

}  // namespace

// The lambdas call back into this form, and the form is passed as the connection context, so Qt
// drops both connections when the form is destroyed.
void TMainForm::ConnectCalculateAll() {
  connect(MItemHeadCalculateAll, &QAction::triggered, this, [this] { OnClickCalculateAll(); });
  connect(FResultPanel, &TResultPanel::BreakdownClicked, this,
          [this] { OnClickShowProofBreakdown(); });
}

// The dialog is created on first use and then reused for every later call; it is parented to this
// window, so Qt deletes it along with the window.
TProofBreakdownForm* TMainForm::ProofBreakdownForm() {
  if (FProofBreakdownForm == nullptr) {
    FProofBreakdownForm = new TProofBreakdownForm(this);
  }
  return FProofBreakdownForm;
}

// Nothing opens unless the selected case is ASSIGNED and its selected result is not empty. The
// texts are translated again before each show, so a language switch reaches a dialog that already
// exists. exec blocks until the dialog closes.
void TMainForm::OnClickShowProofBreakdown() {
  const TVek& vek = SelectedVek();
  if (vek.GetState() != TVEKState::ASSIGNED || TVek::IsVEKResultEmpty(vek.GetSelectedVEKResult())) {
    return;
  }
  TProofBreakdownForm* form = ProofBreakdownForm();
  form->TranslationToFormObjects();
  form->ShowVariant(ProofBreakdown(vek.GetSelectedVEKResult()));
  form->exec();
}

void TMainForm::OnClickCalculateAll() {
  if (FSession.GetProject() == nullptr) {
    return;
  }
  // The index is read once, before the calculation, so both the missing-inputs callback and the
  // skipped loop compare against the component that was selected when the command started.
  const int selected = FSession.GetSelectedIndex();
  // The selected case is judged as its boxes show it, its choices written back first, as
  // the calculate command does.
  if (FSession.SelectedVek() != nullptr && SelectedVek().GetState() == TVEKState::DEFAULT) {
    WriteChoicesToVek(SelectedVek());
  }
  // For the selected component, the missing inputs come from what its boxes show. Every other
  // component is judged from its stored case.
  const TMissingInputsOf missingOf = [this, selected](int index, const TVek& vek) {
    return index == selected ? ShownMissingInputs() : MissingInputs(vek);
  };
  // The catch does not return, so the project panel and result state are refreshed after an
  // out-of-memory error too. In that case outcome keeps only what it held before the call.
  TCalculateAllResult outcome;
  try {
    // The busy cursor and the progress window live only inside the try block, so both are gone
    // before any error box or skipped message appears.
    const TBusyCursor busy;
    TOpenProgress progress(this, Text("CalculateAllProgress"), Text("BtCancel"));
    outcome = CalculateAll(FSession, progress.Progress(), TOpenProgress::kInterval, missingOf);
  } catch (const std::bad_alloc&) {
    MessageService().ShowError(QStringLiteral("out of memory"));
  }
  FProjectPanel->RefreshTypes();
  ShowResultState();
  if (outcome.Skipped.empty()) {
    return;
  }
  // The selected component's missing captions turn crimson as after calculate.
  for (const TSkippedComponent& skipped : outcome.Skipped) {
    if (skipped.Index == selected && !skipped.Missing.empty()) {
      CheckInputsComplete(false);
    }
  }
  MessageService().ShowError(SkippedComponentsText("CalculateAllSkipped", outcome.Skipped));
}

// Layout: the heading text, then for each component a blank line, "position:", and its missing,
// out-of-range and error lines. For example, a component "W2" with one missing input adds
// "\n\r\n\rW2:\n\r" + FormValuesNotSet + "\n\r- caption (group)".
QString TMainForm::SkippedComponentsText(const char* headingKey,
                                         const std::vector<TSkippedComponent>& skipped) const {
  const QString lineBreak = QLatin1String(kLineBreak);
  QString message = Text(headingKey);
  for (const TSkippedComponent& component : skipped) {
    message +=
        lineBreak + lineBreak + QString::fromStdString(component.Position) + QLatin1Char(':');
    if (!component.Missing.empty()) {
      message += lineBreak + Text("FormValuesNotSet");
    }
    QStringList captions;
    for (const TVekMissingInput& input : component.Missing) {
      // Both keys are held in std::string so that Text receives a zero-terminated pointer for
      // each.
      const std::string group(GroupKey(input.Group));
      const std::string caption(input.LabelKey);
      const QString line =
          Text(caption.c_str()) + QStringLiteral(" (") + Text(group.c_str()) + QLatin1Char(')');
      // The check compares the whole "caption (group)" line, so the same caption under two
      // different groups is still listed twice.
      if (!captions.contains(line)) {  // a pair of boxes shares its caption
        captions.append(line);
        message += lineBreak + QStringLiteral("- ") + line;
      }
    }
    if (!component.OutOfRange.empty()) {
      message += lineBreak + Text("CalculateAllOutOfRange");
    }
    for (const TVekInputOutOfRange& input : component.OutOfRange) {
      message += lineBreak + QStringLiteral("- ") + OutOfRangeLine(input);
    }
    // Only NoVariant and CalculationFailed add an error line. The first gets a fixed text, the
    // second the engine's reason as given. Any other error adds nothing.
    if (component.Error == TSessionError::NoVariant) {
      message += lineBreak + QStringLiteral("- ") + Text("UnknowErrorInCalculation");
    } else if (component.Error == TSessionError::CalculationFailed) {
      message += lineBreak + QStringLiteral("- ") + QString::fromStdString(component.Reason);
    }
  }
  return message;
}

}  // namespace vek
