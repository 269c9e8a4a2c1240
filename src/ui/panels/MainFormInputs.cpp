// Change handlers of the input controls: each writes one input of the selected design
// case through its setter, after the EDIT signal and the result refresh.
#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include "engine/VekInputRules.h"
#include "language/Language.h"
#include "ui/controls/Expander.h"
#include "ui/controls/NumValidation.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

namespace vek {

namespace {

// The text a field held when it took the focus; leaving it with the same text is no edit.
constexpr const char* kTextAtFocusIn = "vekTextAtFocusIn";

class TFocusTextRecorder : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        edit->setProperty(kTextAtFocusIn, edit->text());
      }
    }
    return false;
  }
};

}  // namespace

void TMainForm::ConnectTypedEdit(QLineEdit* edit, std::function<void()> normalise,
                                 std::function<void()> handler) {
  static TFocusTextRecorder* const recorder = new TFocusTextRecorder(qApp);
  edit->installEventFilter(recorder);
  connect(edit, &QLineEdit::editingFinished, this, [edit, normalise, handler] {
    // Typed into since the program last set the text; the normalising below resets it.
    const bool typed = edit->isModified();
    if (normalise) {
      normalise();
    }
    const QVariant before = edit->property(kTextAtFocusIn);
    if (!typed || (before.isValid() && before.toString() == edit->text())) {
      return;
    }
    // Enter and then leaving the field is one edit.
    edit->setModified(false);
    edit->setProperty(kTextAtFocusIn, edit->text());
    handler();
  });
}

void TMainForm::ConnectInputHandlers() {
  // A field left with the text it had sends no EDIT: focusing it keeps the calculation.
  const auto wholeMillimetres = [](QLineEdit* edit) {
    return [edit] { TNumValidation::OnChangeNumValidation(edit, 0, 1, true); };
  };
  // The anchor group's special-size edits share the window's numeric editing.
  for (QLineEdit* edit : FAnchorPanel->SpecialSizeEdits()) {
    AttachNumericEdit(edit, true);
    ConnectTypedEdit(edit, wholeMillimetres(edit),
                     [this, edit] { FAnchorPanel->OnSpecialSizeEdited(edit); });
  }

  connect(FWallPanel, &TWallPanel::Entered, this, [this] { OnEnterWallInput(); });

  // The slab group reaches the design case with WriteInputsToVek.
  connect(FSlabPanel, &TSlabPanel::Changed, this, [this] { OnChangeValue(); });
  connect(FSlabPanel, &TSlabPanel::Entered, this, [this] { OnEnterWallInput(); });
  // The project and slab groups' edit fields share the window's numeric editing.
  const auto panelEdit = [this](const char* name) {
    return findChild<QLineEdit*>(QString::fromLatin1(name));
  };
  QLineEdit* thickness = panelEdit("EditCeilingWallConcreteThickness");
  AttachNumericEdit(thickness, true);
  ConnectTypedEdit(thickness, wholeMillimetres(thickness),
                   [this, thickness] { OnChangeNumValidationMinValueForMM(thickness); });
  // Name, mark and quantity describe the component and enter no proof: they are taken over
  // with the component (CommitComponentEdits) and keep its result and chosen variant.
  QLineEdit* quantity = panelEdit("EditSelectedProjectComponentQuantity");
  AttachNumericEdit(quantity, true);
  ConnectTypedEdit(quantity, wholeMillimetres(quantity), [] {});
  // So do the load group's edit fields.
  for (QLineEdit* edit : FLoadPanel->MetreEdits()) {
    AttachNumericEdit(edit, false);
    ConnectTypedEdit(
        edit, [edit] { TNumValidation::OnChangeNumValidation(edit, 2, 0.001, true); },
        [this, edit] { OnChangeNumValidationMinValueForM(edit); });
  }
  QLineEdit* pressure = FLoadPanel->PressureEdit();
  AttachNumericEdit(pressure, false);
  ConnectTypedEdit(
      pressure, [pressure] { TNumValidation::OnChangeNumValidation(pressure, 2); },
      [this] { FLoadPanel->OnPressureEdited(); });
}

void TMainForm::TrackEditedInputs() {
  // Every input control of the side panel, found rather than listed, so none is missed.
  for (QWidget* control : VertScrollBoxPSM->widget()->findChildren<QWidget*>()) {
    const auto mark = [this, control] {
      if (!FIsFillingPanels) {
        FEditedInputs.insert(control);
        FSession.MarkChanged();
      }
    };
    // The project group's edits are taken over with the component (CommitComponentEdits).
    if (ExpanderPSMProject->isAncestorOf(control)) {
      continue;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      connect(combo, &QComboBox::currentIndexChanged, this, mark);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      connect(spin, &QSpinBox::valueChanged, this, mark);
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
      connect(real, &QDoubleSpinBox::valueChanged, this, mark);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      connect(edit, &QLineEdit::textChanged, this, mark);
    } else if (qobject_cast<QCheckBox*>(control) != nullptr ||
               qobject_cast<QRadioButton*>(control) != nullptr) {
      // Not the group headers, whose expanding changes no input.
      connect(static_cast<QAbstractButton*>(control), &QAbstractButton::toggled, this, mark);
    }
  }
}

bool TMainForm::IsEdited(std::initializer_list<const QObject*> controls) const {
  for (const QObject* control : controls) {
    if (FEditedInputs.count(control) != 0) {
      return true;
    }
  }
  return false;
}

TVek& TMainForm::InputTarget() {
  // While the panels show a case, the handlers' writes go nowhere: a box that cannot show
  // a stored value (out of its range) must not bring it into range behind the user's back.
  if (FIsFillingPanels) {
    if (FFillScratch == nullptr) {
      FFillScratch = std::make_unique<TVek>();
    }
    return *FFillScratch;
  }
  return SelectedVek();
}

void TMainForm::InputChanged() {
  OnChangeValue();
}

void TMainForm::OnChangeValue() {
  SelectedVek().SetState(TVEKSignal::EDIT);
  ShowResultState();
}

void TMainForm::ShowInputError(const char* key) {
  if (!FIsFillingPanels) {
    MessageService().ShowError(Text(key));
  }
}

void TMainForm::ShowInputInformation(const char* key) {
  if (!FIsFillingPanels) {
    MessageService().ShowInformation(Text(key));
  }
}

void TMainForm::OnChangeNumValidationMinValueForMM(QLineEdit* edit) {
  OnChangeValue();
  TNumValidation::OnChangeNumValidation(edit, 0, 1, true);
}

void TMainForm::OnChangeNumValidationMinValueForM(QLineEdit* edit) {
  OnChangeValue();
  TNumValidation::OnChangeNumValidation(edit, 2, 0.001, true);
}

void TMainForm::OnChangeTrackingNumValidation(QLineEdit* edit) {
  // Only the live check: the edit counts once the field is left with another value.
  TNumValidation::OnChangeTrackingNumValidation(edit);
}

}  // namespace vek
