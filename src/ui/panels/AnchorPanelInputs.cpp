// The anchor group's change handlers, and showing and writing back its values.
#include <algorithm>
#include <cmath>
#include <limits>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "engine/VekInputTable.h"
#include "ui/controls/NumValidation.h"
#include "ui/panels/AnchorPanel.h"

namespace vek {

namespace {

// Entry index of the special length in the length box; entry 0 is automatic.
constexpr int kSpecialLengthEntry = 1;
// One edit per stored value of the special anchor, in the stored order.
static_assert(kSpecialAnchorValueCount == TAnchorPanel::kSpecialSizeEditCount);

}  // namespace

void TAnchorPanel::OfferNonStandardSize(bool offered, const QString& text) {
  if (offered) {
    // A count below 10 means entry 9 is absent, so offering twice adds no duplicate. This relies
    // on the nine entries 0–8 being present.
    if (FCBoxAnchorSize->count() < kNonStandardSizeEntry + 1) {
      FCBoxAnchorSize->addItem(text);
    }
  } else if (FCBoxAnchorSize->count() > kNonStandardSizeEntry) {
    // Switching to entry 0 before removal fires OnChangeAnchorSize, which hides the special
    // section and marks the case automatic while entry 9 still exists.
    if (FCBoxAnchorSize->currentIndex() == kNonStandardSizeEntry) {
      FCBoxAnchorSize->setCurrentIndex(0);
    }
    FCBoxAnchorSize->removeItem(kNonStandardSizeEntry);
  }
}

void TAnchorPanel::TranslateNonStandardSize(const QString& text) {
  if (FCBoxAnchorSize->count() > kNonStandardSizeEntry) {
    FCBoxAnchorSize->setItemText(kNonStandardSizeEntry, text);
  }
}

int TAnchorPanel::LongestSpecialLength(bool adminMode) {
  // In admin mode the limit is the input table's maximum for ModelSpecialLength, truncated to int.
  return adminMode ? static_cast<int>(FindVekInput("ModelSpecialLength")->Max)
                   : kLongestStandardLength;
}

void TAnchorPanel::SetLongestSpecialLength(bool adminMode) {
  // Example: outside admin mode with 1200 shown, the maximum stays 1200 rather than dropping to
  // 950.
  FAnchorLengthNumBx->setMaximum(
      std::max(LongestSpecialLength(adminMode), FAnchorLengthNumBx->value()));
}

void TAnchorPanel::ShowSize(const TVek& vek, bool adminMode) {
  int size = 0;
  if (!vek.GetModelAutomatic()) {
    size = vek.GetModel();
    // A stored model beyond the box's entries, a negative one, or 9 outside admin mode all show as
    // automatic.
    if ((size == kNonStandardSizeEntry && !adminMode) || size < 0 ||
        size >= FCBoxAnchorSize->count()) {
      size = 0;
    }
  }
  // When the index changes, Qt emits currentIndexChanged, so OnChangeAnchorSize also runs and
  // writes to the host's input target.
  FCBoxAnchorSize->setCurrentIndex(size);
}

void TAnchorPanel::ShowInputs(const TVek& vek, bool adminMode) {
  ShowSize(vek, adminMode);

  // Only the text is cleared here; ShowSpecialAnchor later shows the stored length through the
  // bindings.
  FAnchorLengthNumBx->clear();
  // A stored length longer than the mode offers still shows as it is.
  int longest = LongestSpecialLength(adminMode);
  const double stored = vek.GetModelSpecialLength();
  // Example outside admin mode: a stored 1234.4 within the admin limit raises the maximum to 1235.
  // A NaN or a value above the admin limit keeps the mode's own limit.
  if (std::isfinite(stored) && stored > longest && stored <= LongestSpecialLength(true)) {
    longest = static_cast<int>(std::ceil(stored));
  }
  FAnchorLengthNumBx->setMaximum(longest);
  // The non-standard size always shows the automatic length entry, whatever method is stored. A
  // method other than the two handled leaves the box as it was.
  if (FCBoxAnchorSize->currentIndex() == kNonStandardSizeEntry) {
    FCBoxAnchorLength->setCurrentIndex(0);
  } else if (vek.GetModelLengthMethod() == TVEKModelLength::AUTOMATIC_MODEL_LENGTH) {
    FCBoxAnchorLength->setCurrentIndex(0);
  } else if (vek.GetModelLengthMethod() == TVEKModelLength::INPUT) {
    FCBoxAnchorLength->setCurrentIndex(kSpecialLengthEntry);
  }

  if (vek.GetAnchorVersion() == TVEKAnchorVersion::NORMAL) {
    FCBoxAnchorVersion->setCurrentIndex(0);
  } else if (vek.GetAnchorVersion() == TVEKAnchorVersion::ATTIKA) {
    FCBoxAnchorVersion->setCurrentIndex(1);
  }
  FCBoxAnchorAdjustable->setCurrentIndex(vek.GetModalityAdjustable() ? 1 : 0);
  FCBoxAnchorReinforcement->setCurrentIndex(vek.GetIsRebarNr() ? 1 : 0);

  ShowSpecialAnchor(vek);
}

void TAnchorPanel::ShowSpecialAnchor(const TVek& vek) {
  // Each edit shows the field at its own index through the table of member pointers. Bindings()
  // then shows the special length in its spin box.
  const TVEKSpecialAnchor special = vek.GetSpecialAnchor();
  for (int i = 0; i < kSpecialSizeEditCount; ++i) {
    FSpecialSizeEdits[static_cast<std::size_t>(i)]->setText(
        FormatInputNumber(special.*kSpecialAnchorStoredFields[static_cast<std::size_t>(i)]));
  }
  ShowBoundInputs(Bindings(), vek);
}

void TAnchorPanel::WriteInputs(TVek& vek, const TEditedCheck& edited) const {
  // An index of -1 (no current entry) writes nothing for the size.
  const int size = FCBoxAnchorSize->currentIndex();
  if (edited({FCBoxAnchorSize})) {
    if (size == 0) {
      vek.SetModelAutomatic(true);
    } else if (size > 0) {
      vek.SetModel(size);
      vek.SetModelAutomatic(false);
    }
  }
  const int length = FCBoxAnchorLength->currentIndex();
  if (edited({FCBoxAnchorLength})) {
    if (length == 0) {
      vek.SetModelLengthMethod(TVEKModelLength::AUTOMATIC_MODEL_LENGTH);
    } else if (length == kSpecialLengthEntry) {
      vek.SetModelLengthMethod(TVEKModelLength::INPUT);
    }
  }
  const int version = FCBoxAnchorVersion->currentIndex();
  if (edited({FCBoxAnchorVersion})) {
    if (version == 0) {
      vek.SetAnchorVersion(TVEKAnchorVersion::NORMAL);
    } else if (version == 1) {
      vek.SetAnchorVersion(TVEKAnchorVersion::ATTIKA);
    }
  }
  if (edited({FCBoxAnchorAdjustable})) {
    vek.SetModalityAdjustable(FCBoxAnchorAdjustable->currentIndex() == 1);
  }
  if (edited({FCBoxAnchorReinforcement})) {
    vek.SetIsRebarNr(FCBoxAnchorReinforcement->currentIndex() == 1);
  }

  // A dimension that is not positive becomes 1; a shown value such as the play of 0.5 mm
  // goes back unchanged.
  if (std::any_of(FSpecialSizeEdits.begin(), FSpecialSizeEdits.end(),
                  [&](const QLineEdit* edit) { return edited({edit}); })) {
    // Starts from a default record and overwrites all 34 fields, so one edited edit rewrites the
    // whole special anchor. An edit that shows no number stores 0.
    TVEKSpecialAnchor special;
    for (int i = 0; i < kSpecialSizeEditCount; ++i) {
      double value = 0;
      if (!ReadInputNumber(FSpecialSizeEdits[static_cast<std::size_t>(i)], value)) {
        value = 0;
      } else if (value <= 0) {
        value = 1;
      }
      special.*kSpecialAnchorStoredFields[static_cast<std::size_t>(i)] = value;
    }
    vek.SetSpecialAnchor(special);
  }
  // Runs when either the length box or the spin box was edited, but only while the special entry
  // is chosen. The stored length is at least 1.
  if (length == kSpecialLengthEntry && edited({FCBoxAnchorLength, FAnchorLengthNumBx})) {
    vek.SetModelLengthMethod(TVEKModelLength::INPUT);
    vek.SetModelSpecialLength(std::max(1, FAnchorLengthNumBx->value()));
  }
}

// The second binding's true marks OwnWriteBack, so WriteBoundInputs skips it and only WriteInputs
// writes it. The first binding has no control, so the panel shows and writes it itself.
std::vector<TInputBinding> TAnchorPanel::Bindings() const {
  // The special length goes back only with the length method that takes it.
  return {{"SpecialAnchor", "LblAnchorSpecialSize"},
          {"ModelSpecialLength", "LblAnchorSpecialLength", FAnchorLengthNumBx, true}};
}

void TAnchorPanel::WriteShownInputs(TVek& vek) const {
  // A check that always answers true writes every control.
  WriteInputs(vek, [](std::initializer_list<const QObject*>) { return true; });
  for (const TInputBinding& binding : Bindings()) {
    WriteShownInput(binding, vek);
  }
  // Fields whose edit shows no number become NaN, replacing the 0 that WriteInputs stored, so the
  // completeness check sees them as unset.
  TVEKSpecialAnchor special = vek.GetSpecialAnchor();
  for (std::size_t i = 0; i < FSpecialSizeEdits.size(); ++i) {
    if (!ShowsNumber(FSpecialSizeEdits[i])) {
      special.*kSpecialAnchorStoredFields[i] = std::numeric_limits<double>::quiet_NaN();
    }
  }
  vek.SetSpecialAnchor(special);
}

std::vector<std::pair<QString, bool>> TAnchorPanel::MissingSpecialSizeLabels() const {
  std::vector<std::pair<QString, bool>> labels;
  if (FCBoxAnchorSize->currentIndex() != kNonStandardSizeEntry) {
    return labels;
  }
  for (const QLineEdit* edit : FSpecialSizeEdits) {
    const bool missing = !ShowsNumber(edit);
    // Recovers the table's suffix from the name CreateSizeSections gave the edit. Each edit adds
    // two entries, so 68 in all.
    const QString suffix = edit->objectName().mid(QStringLiteral("EditAnchor").size());
    // The weld-seam length has labels of its own names.
    const bool isLws = suffix == QLatin1String("L_ws");
    labels.emplace_back(
        isLws ? QStringLiteral("Label2") : QStringLiteral("LblAnchor%1Symbol1").arg(suffix),
        missing);
    labels.emplace_back(
        isLws ? QStringLiteral("Label3") : QStringLiteral("LblAnchor%1Symbol2").arg(suffix),
        missing);
  }
  return labels;
}

bool TAnchorPanel::IsAttic() const {
  return FCBoxAnchorVersion->currentIndex() == 1;
}

void TAnchorPanel::OnSpecialSizeEdited(QLineEdit* edit) {
  FHost.InputChanged();
  TNumValidation::OnChangeNumValidation(edit, 0, 1, true);
  // The thickness also confirms the special length.
  if (edit == FEditAnchorT) {
    OnChangeAnchorSpecialLength();
  }
}

void TAnchorPanel::OnChangeAnchorSize() {
  FHost.InputChanged();
  const int entry = FCBoxAnchorSize->currentIndex();
  // Visibility changes before ResizeGroup so that the new height counts the section.
  FPanelAnchorSpecialSize->setVisible(entry == kNonStandardSizeEntry);
  ResizeGroup();
  if (entry == 0) {
    FHost.InputTarget().SetModelAutomatic(true);
  } else if (entry > 0) {
    FHost.InputTarget().SetModel(entry);
    FHost.InputTarget().SetModelAutomatic(false);
  }
}

void TAnchorPanel::OnChangeAnchorLength() {
  FHost.InputChanged();
  const int entry = FCBoxAnchorLength->currentIndex();
  // The layout places the special length below the special size when both show.
  FPanelAnchorSpecialLength->setVisible(entry == kSpecialLengthEntry);
  ResizeGroup();
  if (entry == 0) {
    FHost.InputTarget().SetModelLengthMethod(TVEKModelLength::AUTOMATIC_MODEL_LENGTH);
  } else if (entry == kSpecialLengthEntry) {
    FHost.InputTarget().SetModelLengthMethod(TVEKModelLength::INPUT);
  }
}

void TAnchorPanel::OnChangeAnchorSpecialLength() {
  FHost.InputChanged();
  if (FCBoxAnchorLength->currentIndex() == kSpecialLengthEntry) {
    TVek& vek = FHost.InputTarget();
    vek.SetModelLengthMethod(TVEKModelLength::INPUT);
    vek.SetModelSpecialLength(std::max(1, FAnchorLengthNumBx->value()));
  }
}

void TAnchorPanel::OnChangeAnchorVersion() {
  FHost.InputChanged();
  const int entry = FCBoxAnchorVersion->currentIndex();
  if (entry == 0) {
    FHost.InputTarget().SetAnchorVersion(TVEKAnchorVersion::NORMAL);
  } else if (entry == 1) {
    FHost.InputTarget().SetAnchorVersion(TVEKAnchorVersion::ATTIKA);
  }
  // The host is told only after the case holds the new version.
  FHost.AnchorStyleChanged();
}

void TAnchorPanel::OnChangeAnchorAdjustable() {
  FHost.InputChanged();
  FHost.InputTarget().SetModalityAdjustable(FCBoxAnchorAdjustable->currentIndex() == 1);
}

void TAnchorPanel::OnChangeAnchorRebar() {
  FHost.InputChanged();
  FHost.InputTarget().SetIsRebarNr(FCBoxAnchorReinforcement->currentIndex() != 0);
}

}  // namespace vek
