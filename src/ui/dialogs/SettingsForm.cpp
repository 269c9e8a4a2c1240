// The settings dialog's controls: where each sits, its texts and its keyboard order. The
// fields follow the settings inputs of the design case's input table; the table below
// only places them.
#include "ui/dialogs/SettingsForm.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "engine/Vek.h"
#include "engine/VekInputTable.h"
#include "language/Language.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"

namespace vek {
namespace {

// Looks up the translation of a language key; fromStdString reads the returned std::string as
// UTF-8.
QString Text(const char* key) {
  return QString::fromStdString(Language().PrintL(key));
}

// Where a settings input shows. Names with %1 are one control per size, 1 to 8.
struct TFieldPlace {
  std::string_view Input;  // its row of the input table
  const char* Heading;     // key of its group's heading; the report groups by it
  const char* Edit;        // object name of the edit
  const char* Label;       // object name and key of its caption; null: the input's caption
  const char* Symbol;      // object name of the symbol label
  const char* SymbolText;  // rich text
  // Selects the entry of kColumns that gives the x positions of every control on the row.
  int Column;              // 0 left, 1 right
  // Counted in steps of kRowHeight below kAdminTop by RowY, and the group heading sits one row
  // above. Size n of a length per size takes row Row + n - 1, so the Lws sizes 1 to 8 fill rows 10
  // to 17 of the right column.
  int Row;                 // the first size's row for a length per size
};

// clang-format off
constexpr TFieldPlace kFieldPlaces[] = {
    {"F_yk", "LblCharacteristicYieldStrength", "EditYSConcreteSteel", nullptr, "LblYSConcreteSteelSymbol", "f<sub>y,k</sub>", 0, 1},
    {"F_ysk", "LblCharacteristicYieldStrength", "EditYSSteel", nullptr, "LblYSSteelSymbol", "f<sub>y,s,k</sub>", 0, 2},
    {"F_yck", "LblCharacteristicYieldStrength", "EditYSCastSteel", nullptr, "LblYSCastSteelSymbol", "f<sub>y,c,k</sub>", 0, 3},
    {"F_ywk", "LblCharacteristicYieldStrength", "EditYSSteelWeldedJoints", nullptr, "LblYSSteelWeldedJointsSymbol", "f<sub>y,w,k</sub>", 0, 4},
    {"Redf_ybk", "LblCharacteristicYieldStrength", "EditYSRedf_ybk", nullptr, "LblYSRedf_ybkSymbol", "red f<sub>y,b,k</sub>", 0, 5},
    {"F_ytk", "LblCharacteristicYieldStrength", "EditYSF_ytk", nullptr, "LblYSF_ytkSymbol", "f<sub>y,t,k</sub>", 0, 6},
    {"F_usk", "LblCharacteristicTensileStrength", "EditTSSteel", nullptr, "LblTSSteelSymbol", "f<sub>u,s,k</sub>", 0, 8},
    {"F_uck", "LblCharacteristicTensileStrength", "EditTSCastSteel", nullptr, "LblTSCastSteelSymbol", "f<sub>u,c,k</sub>", 0, 9},
    {"L_l_thrustBearingToFontEdge", "LblFrontThrustBearing", "EditFTBThrustBearingToFontEdge", nullptr, "LblFTBThrustBearingToFontEdgeSymbol", "a<sub>l</sub>", 0, 11},
    {"L_l", "LblRearTensionBearing", "EditRTBL_l", nullptr, "LblRTBL_lSymbol", "\u00B1", 0, 13},
    {"G_t", "LblZLine", "EditZLBacklash", nullptr, "LblZLBacklashSymbol", "g<sub>t</sub>", 0, 17},
    {"F_t_", "LblZLine", "EditF_t_", nullptr, "LblF_t_Symbol", "f<sub>T</sub>*", 0, 18},
    {"LVek", "LblToleranceRangeAdjustmentScrew", "EditTRASvek%1L", "LblTRASvek%1", "LblTRASvek%1LSymbol1", "l", 1, 1},
    {"Lws", "LblWeldingSeamLength", "EditWas%1", "LblWas%1", "LblWasSym%1", "l<sub>w</sub>", 1, 10},
};
// clang-format on

// The X-washer's choice: its heading's group, and the rows of its two radio buttons.
constexpr const char* kWasherChoiceInput = "ZLineStandard";
// The heading of the X-washer's group goes on row 14, one above these rows, and G_t follows on row
// 17.
constexpr int kCustomBuildRow = 15;
constexpr int kStandardRow = 16;

// Geometry of the admin area: below the view option, above the button bar.
constexpr int kAdminTop = 74;
// Each control is kRowHeight - 4 = 22 px high, which leaves 4 px between rows; RowY(1) = 74 + 26 =
// 100.
constexpr int kRowHeight = 26;
// The separator sits 10 px above kAdminTop.
constexpr int kLineY = 64;
// The x positions of each kind of control in one column of the admin area.
struct TColumn {
  int Heading;
  int Label;
  int LabelWidth;
  int Symbol;
  int Edit;
  int Unit;
};
// In the left column a caption runs from 20 to 325, just short of its symbol at 330; the right
// column's captions get 55 px.
constexpr TColumn kColumns[] = {{10, 20, 305, 330, 388, 452}, {512, 522, 55, 580, 600, 664}};
constexpr int kSymbolWidth = 56;
constexpr int kEditWidth = 60;
constexpr int kUnitWidth = 45;
// The tolerance compensation beside each screw length.
constexpr int kCompensationSymbol = 700;
// Used only on the rows of the LVek sizes, to the right of the right column.
constexpr int kCompensationEdit = 722;
constexpr int kCompensationUnit = 786;
// The run-time controls.
constexpr int kRadioX = 277;
// Wider than the labels' column leaves it, so that the German texts show whole.
constexpr int kRadioWidth = 240;
// Sizes of the expander check box and the two radio buttons.
constexpr int kCheckBoxWidth = 415;
constexpr int kControlHeight = 19;

// A linear search by input name. An input that has a settings slot but no entry here throws, and
// so does the constructor, so each new settings input needs a row in kFieldPlaces.
const TFieldPlace& PlaceOf(std::string_view input) {
  for (const TFieldPlace& place : kFieldPlaces) {
    if (place.Input == input) {
      return place;
    }
  }
  throw std::logic_error("the settings dialog has no place for " + std::string(input));
}

// Fills %1 with the size index: "EditWas%1" with 3 gives "EditWas3". Index 0 returns the pattern
// unchanged, so a single field's name is used as it stands.
QString SizeName(const char* pattern, int sizeIndex) {
  const QString name = QString::fromLatin1(pattern);
  return sizeIndex > 0 ? name.arg(sizeIndex) : name;
}

// Gives the top of a row: RowY(15) = 74 + 15 * 26 = 464.
int RowY(int row) {
  return kAdminTop + row * kRowHeight;
}

}  // namespace

TSettingsForm::TSettingsForm(TVEKSettingsStore& store, QWidget* parent)
    : QDialog(parent), FSettings(store) {
  setObjectName(QStringLiteral("SettingsForm"));
  // Removes the title bar's context-help button.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // Opened beside the main window, which stays usable.
  setModal(false);
  FLblView = AddLabel(QStringLiteral("LblView"), QString(), 10, 8, 415);
  QFont bold = FLblView->font();
  bold.setBold(true);
  FLblView->setFont(bold);
  FLineAdminSettings = new QFrame(this);
  FLineAdminSettings->setObjectName(QStringLiteral("LineAdminSettings"));
  FLineAdminSettings->setFrameShape(QFrame::HLine);
  FLineAdminSettings->setFrameShadow(QFrame::Sunken);
  // Spans 840 px of the 860 px admin width. It is added to the admin controls, so it hides with
  // them.
  FLineAdminSettings->setGeometry(10, kLineY, kAdminWidth - 20, 2);
  FAdminControls.push_back(FLineAdminSettings);

  // SetClientSize places the bar and its buttons; the three buttons are its children, so their
  // geometry is relative to the bar.
  FButtonBar = new QWidget(this);
  FButtonBar->setObjectName(QStringLiteral("PanelButtons"));
  const auto button = [this](const char* name) {
    auto* bt = new QPushButton(FButtonBar);
    bt->setObjectName(QString::fromLatin1(name));
    // With auto-default off, a button that takes the focus does not become the dialog's default,
    // so Enter is left to the dialog's own key handling.
    bt->setAutoDefault(false);
    return bt;
  };
  BtStandardValue = button("BtStandardValue");
  BtOK = button("BtOK");
  BtCancel = button("BtCancel");
  connect(BtOK, &QPushButton::clicked, this, &TSettingsForm::OnClickOK);
  connect(BtCancel, &QPushButton::clicked, this, &TSettingsForm::OnClickCancel);
  connect(BtStandardValue, &QPushButton::clicked, this, &TSettingsForm::OnClickStandardValue);

  // Must run before CreateSettingsControls: the radio buttons take the y of the captions made
  // here, and the tab order walks FFields.
  CreateAdminControls();

  // Creation handler.
  TVEKSettings settings = FSettings.GetSetttings();
  // The flag is cleared in the store itself, so each new dialog starts outside the admin mode and
  // IsAdminMode reports false.
  settings.IsPassword = false;
  FSettings.SetSettings(settings);
  CreateSettingsControls();
  ShowAdminSettings(false);
  SetClientSize(kNormalWidth, kNormalHeight);
  // Runs after every control exists, because it finds the controls by object name.
  TranslationToFormObjects();
  FDefaultVek = std::make_unique<TVek>();
  // Only the children that exist at this point get the filter; every control of the dialog has
  // been created above.
  for (QWidget* child : findChildren<QWidget*>()) {
    child->installEventFilter(this);
  }
}

TSettingsForm::~TSettingsForm() {
  // ~QDialog hides the window, and the focused field then reports editingFinished; by then
  // the fields are gone, so nothing of the dialog may answer a signal or an event any more.
  blockSignals(true);
  // For each child this removes the filter and cuts every connection whose receiver or context is
  // the dialog. That includes the editingFinished lambdas that index FFields.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    child->disconnect(this);
  }
}

QLabel* TSettingsForm::AddLabel(const QString& name, const QString& text, int x, int y, int width) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setGeometry(x, y, width, kRowHeight - 4);
  return label;
}

QLabel* TSettingsForm::AddHeading(const QString& name, int x, int y) {
  // A left-column heading ends where the right column's headings begin. At x 10 it is 512 - 10 - 4
  // = 498 px wide; at x 512 it is 860 - 512 - 4 = 344 px wide.
  const int right = x < kColumns[1].Heading ? kColumns[1].Heading : kAdminWidth;
  QLabel* heading = AddLabel(name, QString(), x, y, right - x - 4);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  return heading;
}

void TSettingsForm::CreateAdminControls() {
  // Only inputs with a settings slot (SettingsSlot >= 0) appear in the dialog.
  std::vector<const TVekInput*> inputs;
  for (const TVekInput& input : VekInputs()) {
    if (input.SettingsSlot >= 0) {
      inputs.push_back(&input);
    }
  }
  // The record's order is the keyboard's and the report's order.
  std::sort(inputs.begin(), inputs.end(), [](const TVekInput* a, const TVekInput* b) {
    return a->SettingsSlot < b->SettingsSlot;
  });
  // A heading label is added only when the group changes. The inputs of one group must follow each
  // other in slot order, or their heading is created again.
  QString lastHeading;
  for (const TVekInput* input : inputs) {
    // The X-washer's choice has no edit and gets no entry in FFields. Only its heading and two
    // captions are made here; the radio buttons follow in CreateSettingsControls.
    if (input->Name == kWasherChoiceInput) {
      const TColumn& column = kColumns[0];
      // The X-washer's heading stands above its choice, which comes first in its group.
      lastHeading = QString::fromLatin1(PlaceOf("G_t").Heading);
      FAdminControls.push_back(AddHeading(lastHeading, column.Heading, RowY(kCustomBuildRow - 1)));
      // The caption is 277 - 20 = 257 px wide and ends where its radio button starts.
      FLblZLCustomBuild = AddLabel(QStringLiteral("LblZLCustomBuild"), QString(), column.Label,
                                   RowY(kCustomBuildRow), kRadioX - column.Label);
      FLblZLStandard = AddLabel(QStringLiteral("LblZLStandard"), QString(), column.Label,
                                RowY(kStandardRow), kRadioX - column.Label);
      FAdminControls.push_back(FLblZLCustomBuild);
      FAdminControls.push_back(FLblZLStandard);
      continue;
    }
    const TFieldPlace& place = PlaceOf(input->Name);
    const TColumn& column = kColumns[place.Column];
    const QString heading = QString::fromLatin1(place.Heading);
    const bool perSize = std::holds_alternative<TSizeLengthsAccess>(input->Access);
    if (heading != lastHeading) {
      FAdminControls.push_back(AddHeading(heading, column.Heading, RowY(place.Row - 1)));
      lastHeading = heading;
    }
    // A length per size runs sizes 1 to kSizeCount; any other input makes one pass with size 0.
    for (int size = perSize ? 1 : 0; size <= (perSize ? kSizeCount : 0); ++size) {
      // Size 0 and size 1 both land on place.Row.
      const int y = RowY(place.Row + std::max(0, size - 1));
      TField field{input, size, new QLineEdit(this), nullptr, nullptr, heading};
      field.Edit->setObjectName(SizeName(place.Edit, size));
      field.Edit->setAlignment(Qt::AlignRight);
      field.Edit->setGeometry(column.Edit, y, kEditWidth, kRowHeight - 4);
      // Without a name of its own, the caption is named after the input's LabelKey.
      // TranslationToFormObjects uses that name as the translation key.
      const QString labelName =
          place.Label != nullptr
              ? SizeName(place.Label, size)
              : QString::fromLatin1(input->LabelKey.data(), input->LabelKey.size());
      field.Label = AddLabel(labelName, QString(), column.Label, y, column.LabelWidth);
      field.Symbol = AddLabel(SizeName(place.Symbol, size), QString::fromUtf8(place.SymbolText),
                              column.Symbol, y, kSymbolWidth);
      field.Symbol->setTextFormat(Qt::RichText);
      // Named after the edit plus "Unit". Its text comes straight from the input table and is not
      // translated.
      QLabel* unit =
          AddLabel(field.Edit->objectName() + QStringLiteral("Unit"),
                   QString::fromUtf8(input->Unit.data(), static_cast<int>(input->Unit.size())),
                   column.Unit, y, kUnitWidth);
      TNumKeyFilter::Install(field.Edit, input->Decimals <= 0);
      // textEdited fires only on the user's typing, not when the code sets the text.
      connect(field.Edit, &QLineEdit::textEdited, this,
              [edit = field.Edit] { TNumValidation::OnChangeTrackingNumValidation(edit); });
      // The lambda keeps an index, not a reference: the push_back below may reallocate FFields,
      // and the field is looked up when the signal fires. The index equals the field's position
      // because it is taken before that push_back.
      const std::size_t index = FFields.size();
      connect(field.Edit, &QLineEdit::editingFinished, this,
              [this, index] { OnChangeField(FFields[index]); });
      // Every admin control hides, not only behind the small window: a hidden field must
      // not take the focus by Tab.
      for (QWidget* control :
           {static_cast<QWidget*>(field.Edit), static_cast<QWidget*>(field.Label),
            static_cast<QWidget*>(field.Symbol), static_cast<QWidget*>(unit)}) {
        FAdminControls.push_back(control);
      }
      // Indexes with size - 1, which relies on LVek being a length per size so that size is 1 to
      // 8.
      if (input->Name == "LVek") {
        auto* compensation = new QLineEdit(this);
        compensation->setObjectName(QStringLiteral("EditTRASvek%1Ue").arg(size));
        compensation->setAlignment(Qt::AlignRight);
        // Only shows a value; the user cannot type into it.
        compensation->setEnabled(false);
        compensation->setGeometry(kCompensationEdit, y, kEditWidth, kRowHeight - 4);
        FToleranceCompensation[static_cast<std::size_t>(size - 1)] = compensation;
        QLabel* symbol = AddLabel(QStringLiteral("LblTRASvek%1UeSymbol1").arg(size),
                                  QStringLiteral("\u00FC"), kCompensationSymbol, y, 25);
        QLabel* compensationUnit = AddLabel(QStringLiteral("LblTRASvek%1UeUnit").arg(size),
                                            QStringLiteral("mm"), kCompensationUnit, y, 30);
        for (QWidget* control : {static_cast<QWidget*>(compensation), static_cast<QWidget*>(symbol),
                                 static_cast<QWidget*>(compensationUnit)}) {
          FAdminControls.push_back(control);
        }
      }
      FFields.push_back(field);
    }
  }
}

void TSettingsForm::CreateSettingsControls() {
  ChBoxExpander = new TVekCheckBox(this);
  ChBoxExpander->setObjectName(QStringLiteral("ChBoxExpander"));
  TVekCheckBox::SetCheckBoxData(ChBoxExpander, this, QStringLiteral("ChBoxExpander"),
                                kCheckBoxWidth, kControlHeight, QPoint(10, 32));
  RadioBtZLCustomBuild = new TVekRadioButton(this);
  RadioBtZLCustomBuild->setObjectName(QStringLiteral("RadioBtZLCustomBuild"));
  // AddGroupMember below ties the two buttons into one choice.
  RadioBtZLStandard = new TVekRadioButton(this, true);
  RadioBtZLStandard->setObjectName(QStringLiteral("RadioBtZLStandard"));
  TVekRadioButton::SetRadioButtonData(RadioBtZLCustomBuild, this,
                                      QStringLiteral("RadioBtZLCustomBuild"), kRadioWidth,
                                      kControlHeight, QPoint(kRadioX, FLblZLCustomBuild->y()));
  TVekRadioButton::SetRadioButtonData(RadioBtZLStandard, this, QStringLiteral("RadioBtZLStandard"),
                                      kRadioWidth, kControlHeight,
                                      QPoint(kRadioX, FLblZLStandard->y()));
  RadioBtZLStandard->AddGroupMember(RadioBtZLCustomBuild);
  // The radio buttons hide with the admin controls; the expander check box stays in both modes.
  FAdminControls.push_back(RadioBtZLCustomBuild);
  FAdminControls.push_back(RadioBtZLStandard);
  SetSettingsTabOrder();
}

// Numbers the checkbox 1, then the edits in FFields order, then OK, Cancel and the standard-value
// button. If every place of kFieldPlaces has a field, 1 + 28 edits + 2 radio buttons + 3 buttons
// gives 34.
void TSettingsForm::SetSettingsTabOrder() {
  int number = 1;
  SetTabNumber(ChBoxExpander, number++);
  for (const TField& field : FFields) {
    // The X-washer's choice sits between the rear bearing and the play.
    if (field.Input->Name == "G_t") {
      SetTabNumber(RadioBtZLCustomBuild, number++);
      SetTabNumber(RadioBtZLStandard, number++);
    }
    SetTabNumber(field.Edit, number++);
  }
  for (QWidget* button : {BtOK, BtCancel, BtStandardValue}) {
    SetTabNumber(button, number++);
  }
  FMaxTabOrder = number - 1;
}

void TSettingsForm::TranslationToFormObjects() {
  setWindowTitle(Text("SettingsForm"));
  for (const char* name :
       {"LblView", "ChBoxExpander", "RadioBtZLCustomBuild", "RadioBtZLStandard", "LblZLCustomBuild",
        "LblZLStandard", "BtStandardValue", "BtOK", "BtCancel"}) {
    // Each fixed name is tried first as a button, then as a label; the name is also its
    // translation key.
    if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name))) {
      button->setText(Text(name));
    } else if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) {
      label->setText(Text(name));
    }
  }
  for (const TField& field : FFields) {
    // A caption's object name is its translation key, for example the per-size names made by
    // SizeName.
    field.Label->setText(Text(field.Label->objectName().toLatin1().constData()));
    // findChild returns the first label with the heading's name.
    if (auto* heading = findChild<QLabel*>(field.Heading)) {
      heading->setText(Text(field.Heading.toLatin1().constData()));
    }
  }
}

// Only the listed controls change; the view label, the expander and the button bar stay visible.
void TSettingsForm::ShowAdminSettings(bool visible) {
  for (QWidget* control : FAdminControls) {
    control->setVisible(visible);
  }
}

// With width 430 the buttons sit at y (40 - 28) / 2 = 6: the standard-value button at x 8 and 140
// px wide, OK at 430 - 236 = 194, and Cancel at 430 - 8 - 110 = 312.
void TSettingsForm::SetClientSize(int width, int height) {
  setFixedSize(width, height);
  FButtonBar->setGeometry(0, height - kButtonBarHeight, width, kButtonBarHeight);
  constexpr int kButtonWidth = 110;
  constexpr int kButtonHeight = 28;
  constexpr int kGap = 8;
  const int y = (kButtonBarHeight - kButtonHeight) / 2;
  BtStandardValue->setGeometry(kGap, y, kButtonWidth + 30, kButtonHeight);
  BtCancel->setGeometry(width - kGap - kButtonWidth, y, kButtonWidth, kButtonHeight);
  BtOK->setGeometry(width - 2 * (kGap + kButtonWidth), y, kButtonWidth, kButtonHeight);
}

void TSettingsForm::KeepOnScreen() {
  const QScreen* display = screen();
  if (display == nullptr) {
    return;
  }
  const QRect available = display->availableGeometry();
  // The frame includes the title bar, so the whole window is kept inside the screen's available
  // area.
  QRect frame = frameGeometry();
  if (available.contains(frame)) {
    return;
  }
  // The upper bound is the last left edge that still fits. If the frame is wider than the area,
  // max pins it to the left edge. With an area from 0 to 1919 and a frame 860 wide at 1500, the
  // bound is 1919 - 860 + 1 = 1060, and the frame moves to 1060.
  frame.moveLeft(std::clamp(frame.left(), available.left(),
                            std::max(available.left(), available.right() - frame.width() + 1)));
  frame.moveTop(std::clamp(frame.top(), available.top(),
                           std::max(available.top(), available.bottom() - frame.height() + 1)));
  move(frame.topLeft());
}

// A linear search over FFields. It returns null when no field matches, for example a length per
// size asked for with size 0.
QLineEdit* TSettingsForm::Edit(const char* input, int sizeIndex) const {
  for (const TField& field : FFields) {
    if (field.Input->Name == input && field.SizeIndex == sizeIndex) {
      return field.Edit;
    }
  }
  return nullptr;
}

QLineEdit* TSettingsForm::ToleranceCompensationEdit(int sizeIndex) const {
  // at() throws std::out_of_range for an index outside 1 to 8; size 0 wraps to a huge index and
  // throws too. Sizes that got no edit stay null.
  return FToleranceCompensation.at(static_cast<std::size_t>(sizeIndex - 1));
}

}  // namespace vek
