// The calculate command with its check of the required inputs, and the choice of
// another variant in the result selection dialog.
#include <new>
#include <string>
#include <vector>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "core/RegionalSettings.h"
#include "engine/VekInputTable.h"
#include "ui/controls/Expander.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/ResultSelectionForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/PanelInputs.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

namespace vek {

namespace {

// Line breaks of the message texts: line feed, then carriage return.
constexpr const char* kLineBreak = "\n\r";

}  // namespace

void TMainForm::OnClickCalculateVEK() {
  CalculateSelectedComponent();
  ShowResultState();
}

void TMainForm::CalculateSelectedComponent() {
  // The window's own checks judge what the boxes show and report it in its own words.
  const TInputCheck check = [this](TVek&) {
    return CheckInputsComplete(true) ? std::vector<std::string>{}
                                     : std::vector<std::string>{"FormValuesNotSet"};
  };
  if (FSession.SelectedVek() != nullptr && SelectedVek().GetState() == TVEKState::DEFAULT) {
    WriteChoicesToVek(SelectedVek());
  }
  TSessionResult result;
  try {
    result = FSession.Calculate(check);
  } catch (const std::bad_alloc& error) {
    result.Error = TSessionError::CalculationFailed;
    result.Reason = error.what();
  }
  switch (result.Error) {
    case TSessionError::None:
      break;
    case TSessionError::NoSelection:
    case TSessionError::InputsMissing:  // the check has reported it
      return;
    case TSessionError::AlreadyCalculated:
      MessageService().ShowInformation(Text(result.MessageKey.c_str()));
      return;
    case TSessionError::InputsOutOfRange:
      CheckInputsInRange(SelectedVek());
      return;
    case TSessionError::NoVariant:
      MessageService().ShowError(Text(result.MessageKey.c_str()) + QLatin1String(kLineBreak) +
                                 QString::fromStdString(result.Reason));
      break;
    default:
      // The engine stops at its first error; the window goes on, as after any error report.
      MessageService().ShowError(QString::fromStdString(result.Reason));
      break;
  }
  ShowResultState();
}

void TMainForm::OnClickShowResult() {
  TVek& vek = SelectedVek();
  if (vek.GetState() != TVEKState::ASSIGNED) {
    CalculateSelectedComponent();
    ShowResultState();
    return;
  }
  TForm2* form = ResultSelectionForm();
  form->SetVekModelResultDB(vek.GetVEKModelResultDB());
  form->SetDesignCase(&vek);
  form->OnShowForm();
  form->SetSelectionByString(QString::fromStdString(ShownVariantKey(vek.GetAssignedVek())));
  form->exec();
  // The table stays the design case's; the dialog keeps no reference to it.
  form->SetVekModelResultDB(nullptr);
  form->SetDesignCase(nullptr);
  const TSessionResult result =
      FSession.Assign(VariantKeyOf(form->GetSelectedVekStr().toStdString()));
  if (!result.IsOk()) {
    MessageService().ShowError(QString::fromStdString(result.Reason));
  }
  ShowResultState();
}

bool TMainForm::CheckInputsInRange(const TVek& vek) {
  const std::vector<TVekInputOutOfRange> outside = InputsOutOfRange(vek);
  if (outside.empty()) {
    return true;
  }
  // A stored value the boxes cannot show (from a file) is named, never brought into range.
  const TVekComponent* component = FSession.SelectedComponent();
  QString text =
      QString::fromStdString(component != nullptr ? component->GetPosition() : std::string()) +
      QLatin1Char(':');
  for (const TVekInputOutOfRange& input : outside) {
    text += QLatin1String(kLineBreak) + OutOfRangeLine(input);
  }
  MessageService().ShowError(text);
  return false;
}

QString TMainForm::OutOfRangeLine(const TVekInputOutOfRange& input) const {
  const std::string label(input.LabelKey);
  return Text(label.c_str()) + QStringLiteral(" \u2013 ") +
         QString::fromStdString(OutOfRangeName(input)) + QStringLiteral(" = ") +
         FormatNumberOrText(input.Value) + QStringLiteral(" \u2209 [") +
         FormatNumberOrText(input.Min) + QStringLiteral("; ") + FormatNumberOrText(input.Max) +
         QLatin1Char(']');
}

QString TMainForm::FormatNumberOrText(double value) {
  // Huge and tiny stored values in the exponent form, with the regional separator.
  QString text = QString::fromStdString(StoredValueText(value));
  return text.replace(QLatin1Char('.'),
                      QString::fromStdString(RegionalSettings().DecimalSeparator));
}

std::vector<TVekMissingInput> TMainForm::ShownMissingInputs() {
  // The engine's rule judges the case as the controls show it, so an emptied field counts
  // as missing even while the case still holds its earlier value.
  TVek shown(SelectedVek());
  CopyVekInputsAsTheyAre(SelectedVek(), shown);
  FAnchorPanel->WriteShownInputs(shown);
  FWallPanel->WriteShownInputs(shown);
  FSlabPanel->WriteShownInputs(shown);
  FLoadPanel->WriteShownInputs(shown);
  return MissingInputs(shown);
}

bool TMainForm::CheckInputsComplete(bool report) {
  const std::vector<TVekMissingInput> missing = ShownMissingInputs();
  const auto isMissing = [&missing](std::string_view input) {
    return std::any_of(missing.begin(), missing.end(),
                       [input](const TVekMissingInput& m) { return m.Name == input; });
  };

  // The special anchor's fields show which of its values are empty.
  for (const auto& [labelName, empty] : FAnchorPanel->MissingSpecialSizeLabels()) {
    if (auto* symbol = findChild<QLabel*>(labelName)) {
      SetLabelColor(symbol, empty ? kLabelColorCrimson : kLabelColorBlack);
    }
  }
  if (auto* version = findChild<QLabel*>(QStringLiteral("LblAnchorVersion"))) {
    SetLabelColor(version, kLabelColorBlack);
  }

  // Each caption turns crimson or black and a missing one is listed once under the title
  // of its group, in the order the panel shows them.
  const QString tabPrefix = ExpanderPSMWorkload->Text() + QStringLiteral(" - ");
  const auto tabTitle = [this, &tabPrefix](TLoadPanel::TTab tab) {
    return tabPrefix + FLoadPanel->TabText(tab);
  };
  const std::pair<QString, std::vector<TInputBinding>> groups[] = {
      {ExpanderPSMAnchor->Text(), FAnchorPanel->Bindings()},
      {ExpanderPSMWall->Text(), FWallPanel->Bindings()},
      {ExpanderPSMCeilingWall->Text(), FSlabPanel->Bindings()},
      {tabTitle(TLoadPanel::TTab::Wind), FLoadPanel->Bindings(TLoadPanel::TTab::Wind)},
      {tabTitle(TLoadPanel::TTab::Temperature),
       FLoadPanel->Bindings(TLoadPanel::TTab::Temperature)},
      {tabTitle(TLoadPanel::TTab::LiveLoads), FLoadPanel->Bindings(TLoadPanel::TTab::LiveLoads)},
  };
  const QString lineBreak = QLatin1String(kLineBreak);
  QString message = Text("FormValuesNotSet");
  std::vector<std::string_view> listed;
  for (const auto& [title, bindings] : groups) {
    QStringList captions;
    for (const TInputBinding& binding : bindings) {
      QLabel* caption = findChild<QLabel*>(QString::fromLatin1(binding.Caption));
      const bool captionMissing =
          std::any_of(bindings.begin(), bindings.end(), [&](const TInputBinding& other) {
            return std::string_view(other.Caption) == binding.Caption && isMissing(other.Input);
          });
      if (caption != nullptr) {
        SetLabelColor(caption, captionMissing ? kLabelColorCrimson : kLabelColorBlack);
      }
      if (isMissing(binding.Input)) {
        listed.push_back(binding.Input);
        const QString text = caption != nullptr ? caption->text() : QString();
        if (!captions.contains(text)) {
          captions.append(text);
        }
      }
    }
    if (!captions.isEmpty()) {
      message += lineBreak + lineBreak + title + QLatin1Char(':');
      for (const QString& caption : captions) {
        message += lineBreak + QStringLiteral("- ") + caption;
      }
    }
  }
  // An input no panel shows (a material value of a stored case) by its own caption.
  for (const TVekMissingInput& input : missing) {
    if (std::find(listed.begin(), listed.end(), input.Name) == listed.end()) {
      const std::string group(GroupKey(input.Group));
      const std::string caption(input.LabelKey);
      message += lineBreak + lineBreak + Text(group.c_str()) + QLatin1Char(':') + lineBreak +
                 QStringLiteral("- ") + Text(caption.c_str());
    }
  }
  if (!missing.empty() && report) {
    MessageService().ShowError(message);
  }
  return missing.empty();
}

}  // namespace vek
