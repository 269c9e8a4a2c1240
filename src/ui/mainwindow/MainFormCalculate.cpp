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
#include "ui/panels/WallPanel.h"

namespace vek {

namespace {

// Line breaks of the message texts: line feed, then carriage return.
constexpr const char* kLineBreak = "\n\r";

// The missing inputs of one group of the report.
struct TMissingGroup {
  QString Title;
  QStringList Labels;
};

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
      MessageService().ShowInformation(QString::fromStdString(result.Reason));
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
  form->OnShowForm();
  form->SetSelectionByString(QString::fromStdString(ShownVariantKey(vek.GetAssignedVek())));
  form->exec();
  // The table stays the design case's; the dialog keeps no reference to it.
  form->SetVekModelResultDB(nullptr);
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
    const std::string label(input.LabelKey);
    const QString name = QString::fromStdString(OutOfRangeName(input));
    text += QLatin1String(kLineBreak) + Text(label.c_str()) + QStringLiteral(" \u2013 ") + name +
            QStringLiteral(" = ") + FormatNumberOrText(input.Value) + QStringLiteral(" \u2209 [") +
            FormatNumberOrText(input.Min) + QStringLiteral("; ") + FormatNumberOrText(input.Max) +
            QLatin1Char(']');
  }
  MessageService().ShowError(text);
  return false;
}

QString TMainForm::FormatNumberOrText(double value) {
  // Huge and tiny stored values in the exponent form, with the regional separator.
  QString text = QString::fromStdString(StoredValueText(value));
  return text.replace(QLatin1Char('.'),
                      QString::fromStdString(RegionalSettings().DecimalSeparator));
}

bool TMainForm::CheckInputsComplete(bool report) {
  const auto label = [this](const QString& name) { return findChild<QLabel*>(name); };
  // Paints the label and answers whether the input is missing.
  const auto mark = [](QLabel* caption, bool missing) {
    if (caption != nullptr) {
      SetLabelColor(caption, missing ? kLabelColorCrimson : kLabelColorBlack);
    }
    return missing;
  };
  const auto captionText = [](const QLabel* caption) {
    return caption != nullptr ? caption->text() : QString();
  };
  const QString tabPrefix = ExpanderPSMWorkload->Text() + QStringLiteral(" - ");
  const auto tabTitle = [this, &tabPrefix](TLoadPanel::TTab tab) {
    return tabPrefix + FLoadPanel->TabText(tab);
  };
  TMissingGroup anchor{ExpanderPSMAnchor->Text(), {}};
  TMissingGroup wall{ExpanderPSMWall->Text(), {}};
  TMissingGroup wind{tabTitle(TLoadPanel::TTab::Wind), {}};
  TMissingGroup temperature{tabTitle(TLoadPanel::TTab::Temperature), {}};
  TMissingGroup liveLoads{tabTitle(TLoadPanel::TTab::LiveLoads), {}};
  const auto check = [&](TMissingGroup& group, const char* captionName, bool missing) {
    QLabel* caption = label(QString::fromLatin1(captionName));
    if (mark(caption, missing)) {
      group.Labels.append(captionText(caption));
    }
  };

  // Anchor: the section of the special anchor and the special length.
  for (const auto& [labelName, missing] : FAnchorPanel->MissingSpecialSizeLabels()) {
    mark(label(labelName), missing);
  }
  for (const auto& [captionName, missing] : FAnchorPanel->MissingInputs()) {
    check(anchor, captionName, missing);
  }
  mark(label(QStringLiteral("LblAnchorVersion")), false);

  // Façade panel.
  for (const auto& [captionName, missing] : FWallPanel->MissingInputs()) {
    check(wall, captionName, missing);
  }

  // Loads: wind, temperature and live loads, each under its tab's title.
  for (auto [group, tab] : {std::pair{&wind, TLoadPanel::TTab::Wind},
                            std::pair{&temperature, TLoadPanel::TTab::Temperature},
                            std::pair{&liveLoads, TLoadPanel::TTab::LiveLoads}}) {
    for (const auto& [captionName, missing] : FLoadPanel->MissingInputs(tab)) {
      check(*group, captionName, missing);
    }
  }

  const QString lineBreak = QLatin1String(kLineBreak);
  QString message = Text("FormValuesNotSet");
  bool isComplete = true;
  for (const TMissingGroup* group : {&anchor, &wall, &wind, &temperature, &liveLoads}) {
    if (group->Labels.isEmpty()) {
      continue;
    }
    isComplete = false;
    message += lineBreak + lineBreak + group->Title + QLatin1Char(':');
    for (const QString& caption : group->Labels) {
      message += lineBreak + QStringLiteral("- ") + caption;
    }
  }
  if (!isComplete && report) {
    MessageService().ShowError(message);
  }
  return isComplete;
}

}  // namespace vek
