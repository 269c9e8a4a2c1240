/*
 * Builds the named controls of the main window's panels and the grid rows that hold them. Spin
 * boxes are TClampingBox instances. These keep an out-of-range number while it is typed and clamp
 * it to the nearest limit when it is committed. They also show empty text while the
 * kUnsetValueProperty flag is set, and the first non-blank typed text clears that flag. Input
 * grids use the columns caption, symbol, field and unit. Each Add*Row call places its widgets at
 * grid->rowCount(), so rows appear in call order.
 */
#include "ui/mainwindow/MainFormBuild.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/panels/PanelInputs.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QValidator>

#include "ui/controls/NumValidation.h"
#include "ui/controls/VekIDListBoxItem.h"

namespace vek::mainform {

namespace {

// Maps a box type to the value type its textFromValue takes: double by default, int for QSpinBox.
// This lets one template override match either base signature.
template <class TBox>
struct TValue {
  using Type = double;
};
template <>
struct TValue<QSpinBox> {
  using Type = int;
};

// A number typed beyond the range stays while typing and ends at the nearest limit when
// it is committed, as with a value below the range.
template <class TBox>
class TClampingBox : public TBox {
 public:
  using TBox::TBox;

  // Clears the unset flag first, which needs const_cast because validate is const. Only text the
  // base validator rejects is reconsidered. For example, with a range of 0 to 100, typing 150 is
  // Invalid for the base and becomes Intermediate here, so the text stays.
  QValidator::State validate(QString& text, int& pos) const override {
    if (!text.trimmed().isEmpty() && this->property(kUnsetValueProperty).toBool()) {
      // The user types a value into a box that showed an unset one.
      const_cast<TClampingBox*>(this)->setProperty(kUnsetValueProperty, false);
    }
    const QValidator::State state = TBox::validate(text, pos);
    if (state != QValidator::Invalid) {
      return state;
    }
    bool ok = false;
    // Parses with the box's own locale, so the decimal separator matches what the box displays.
    const double value = this->locale().toDouble(text.trimmed(), &ok);
    return ok && (value > this->maximum() || value < this->minimum()) ? QValidator::Intermediate
                                                                      : state;
  }

  // An unset value stays an empty box whenever the box shows its value anew.
  QString textFromValue(typename TValue<TBox>::Type value) const override {
    // While the unset flag holds, any redisplay, such as after setValue or a step, keeps the field
    // blank.
    return this->property(kUnsetValueProperty).toBool() ? QString() : TBox::textFromValue(value);
  }

  // Runs on commit of Intermediate text. A parseable number is clamped, so 150 in 0 to 100 becomes
  // the text for 100. Text that does not parse goes to the base fixup unchanged.
  void fixup(QString& text) const override {
    bool ok = false;
    const double value = this->locale().toDouble(text.trimmed(), &ok);
    if (!ok) {
      TBox::fixup(text);
      return;
    }
    const double bounded = std::clamp(value, static_cast<double>(this->minimum()),
                                      static_cast<double>(this->maximum()));
    // An int box rounds the clamped value, so 7.6 becomes 8.
    if constexpr (std::is_same_v<TBox, QSpinBox>) {
      text = this->textFromValue(static_cast<int>(std::lround(bounded)));
    } else {
      text = this->textFromValue(bounded);
    }
  }
};

}  // namespace

// The stored size is returned by both size hints, so layouts give the panel exactly this size.
TFixedPanel::TFixedPanel(const QString& name, QSize size, QWidget* parent)
    : QWidget(parent), FSize(size) {
  setObjectName(name);
}

QWidget* MakePanel(QWidget* parent, const QString& name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  // Expanding horizontally lets a wrapping caption use the spare width of its grid column.
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return label;
}

QLabel* MakeHeading(QWidget* parent, const QString& name) {
  QLabel* label = MakeLabel(parent, name);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* MakeSymbol(QWidget* parent, const QString& name, const QString& symbol) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setText(symbol);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setFixedWidth(kSymbolWidth);
  return label;
}

QLabel* MakeUnit(QWidget* parent, const QString& name, const QString& unit) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setText(unit);
  label->setFixedWidth(kUnitWidth);
  return label;
}

QLabel* MakeIconLabel(QWidget* parent, const QString& name, const QString& iconPath) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setPixmap(QIcon(iconPath).pixmap(kIconSize, kIconSize));
  // The label is 4 pixels larger than the pixmap, leaving a margin around the centred icon.
  label->setFixedSize(kIconSize + 4, kIconSize + 4);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QToolButton* MakeIconButton(QWidget* parent, const QString& name, const QString& iconPath) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(QIcon(iconPath));
  button->setIconSize(QSize(kIconSize, kIconSize));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

TVekRadioButton* MakeRadioButton(QWidget* owner, const char* name, bool checked, int width,
                                 QPoint position) {
  auto* button = new TVekRadioButton(owner, checked);
  button->setObjectName(QString::fromLatin1(name));
  // The height is fixed at 19 and the name doubles as the text key.
  TVekRadioButton::SetRadioButtonData(button, owner, QString::fromLatin1(name), width, 19,
                                      position);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QSpinBox* MakeSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int value) {
  auto* box = new TClampingBox<QSpinBox>(parent);
  box->setObjectName(name);
  TNumBoxKeyFilter::Install(box);
  // The range is set before the value. QSpinBox starts with a range of 0 to 99, so setting 500
  // first would clamp it to 99.
  box->setRange(minimum, maximum);
  box->setValue(value);
  // With tracking off, valueChanged fires only when editing ends, not per keystroke.
  box->setKeyboardTracking(false);
  // A typed value outside the range ends at the nearest limit.
  box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(kFieldWidth);
  box->setFocusPolicy(Qt::StrongFocus);
  return box;
}

QDoubleSpinBox* MakeDoubleSpinBox(QWidget* parent, const QString& name, int decimals,
                                  double minimum, double maximum, double value) {
  auto* box = new TClampingBox<QDoubleSpinBox>(parent);
  box->setObjectName(name);
  TNumBoxKeyFilter::Install(box);
  // Decimals come before range and value because QDoubleSpinBox rounds both to the current decimal
  // count.
  box->setDecimals(decimals);
  box->setRange(minimum, maximum);
  box->setValue(value);
  // Two or more decimals step by 0.1; zero or one decimal steps by 1.0.
  box->setSingleStep(decimals >= 2 ? 0.1 : 1.0);
  box->setKeyboardTracking(false);
  box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(kFieldWidth);
  box->setFocusPolicy(Qt::StrongFocus);
  return box;
}

QLineEdit* MakeNumberEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(kFieldWidth);
  return edit;
}

QLineEdit* MakeTextEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QComboBox* MakeComboBox(QWidget* parent, const QString& name, std::initializer_list<QString> texts,
                        int current) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (const QString& text : texts) {
    combo->addItem(text);
  }
  // The index is applied after the items exist, so it refers to an added entry.
  combo->setCurrentIndex(current);
  combo->setFixedWidth(kWideFieldWidth);
  combo->setFocusPolicy(Qt::StrongFocus);
  return combo;
}

void SetItemNames(QComboBox* combo, std::initializer_list<QString> itemNames) {
  int row = 0;
  for (const QString& name : itemNames) {
    // An empty name leaves its entry without item data. The row still advances, so names stay
    // matched to entries by position.
    if (!name.isEmpty()) {
      combo->setItemData(row, name, kItemNameRole);
    }
    ++row;
  }
}

QGridLayout* MakeInputGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(kRowSpacing);
  grid->setVerticalSpacing(4);
  // Column 0 takes all spare width, keeping symbol, field and unit columns at their fixed widths
  // on the right.
  grid->setColumnStretch(0, 1);
  return grid;
}

void AddInputRow(QGridLayout* grid, QLabel* label, QLabel* symbol, QWidget* field, QLabel* unit) {
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  // A null symbol or unit leaves its cell empty while the field stays in column 2.
  if (symbol != nullptr) {
    grid->addWidget(symbol, row, 1);
  }
  grid->addWidget(field, row, 2);
  if (unit != nullptr) {
    grid->addWidget(unit, row, 3);
  }
}

void AddComboRow(QGridLayout* grid, QLabel* label, QComboBox* combo) {
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  // The combo spans columns 1 to 3, the width kWideFieldWidth is sized for.
  grid->addWidget(combo, row, 1, 1, 3);
}

void AddWideRow(QGridLayout* grid, QWidget* widget) {
  // Spans all four columns of the input grid.
  grid->addWidget(widget, grid->rowCount(), 0, 1, 4);
}

}  // namespace vek::mainform
