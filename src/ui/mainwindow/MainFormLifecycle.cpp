// Show, activation, resize, paint, close, language switch and the keyboard.
#include <memory>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "ui/controls/Expander.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/HintCallout.h"
#include "ui/dialogs/ResultSelectionForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/ProjectPanel.h"

namespace vek {

namespace {

// Follows focusProxy links to the end of the chain. For example, a header whose proxy is a button
// whose own proxy is an edit yields the edit; a control without a proxy is returned as it is.
QWidget* DeepestFocusProxy(QWidget* control) {
  while (control->focusProxy() != nullptr) {
    control = control->focusProxy();
  }
  return control;
}

// The button that Enter presses; check boxes and group headers are inputs like others.
bool IsPressButton(const QWidget* widget) {
  // Every push button is pressed by Enter.
  if (qobject_cast<const QPushButton*>(widget) != nullptr) {
    return true;
  }
  // A tool button counts only when its parent is not a TExpander. The header buttons of the
  // expanders are therefore skipped by Enter like inputs instead of being clicked.
  return qobject_cast<const QToolButton*>(widget) != nullptr &&
         qobject_cast<const TExpander*>(widget->parentWidget()) == nullptr;
}

}  // namespace

// Callbacks are kept in the order they were added and are owned by the window; MainFormOnline adds
// the one that retranslates its dialogs.
void TMainForm::AddTranslationTarget(std::function<void()> translate) {
  FTranslationTargets.push_back(std::move(translate));
}

// Only a change from hidden to visible runs OnShowForm, and it runs before the window appears. On
// a first show that has a splash screen, the method returns and the window stays hidden. Hiding
// goes straight to QMainWindow.
void TMainForm::setVisible(bool visible) {
  if (visible && !isVisible()) {
    OnShowForm();
    if (FIsBehindSplash) {
      // The splash screen shows this window when its time is up.
      return;
    }
  }
  QMainWindow::setVisible(visible);
}

// Every show starts a new project and then translates the form. Only the first show, and only when
// a splash screen is set, is held behind the splash. The count makes later shows appear at once.
void TMainForm::OnShowForm() {
  ++FOnShowCount;
  FIsBehindSplash = FOnShowCount == 1 && FSplashScreen != nullptr;
  if (FIsBehindSplash) {
    FSplashScreen->show();
  }
  NewProject();
  TranslationToFormObjects();
}

// The base class handles the event first; only gaining activation, not losing it, reloads the
// settings.
void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    OnActivateForm();
  }
}

// The settings are read again on every activation, so changes made in other windows take effect
// when this one comes back to the front.
void TMainForm::OnActivateForm() {
  const TVEKSettings settings = FSettings.GetSetttings();
  // The expanders are touched only when the saved state differs from the current one and the
  // settings are initialised. Scrolling to the top before and after keeps the view from ending
  // part way down once the content's height changes.
  if (settings.IsExpander != FIsExpanderExpanded && settings.IsInit) {
    QScrollBar* bar = VertScrollBoxPSM->verticalScrollBar();
    bar->setValue(bar->minimum());
    FIsExpanderExpanded = settings.IsExpander;
    SetAllExpanders(FIsExpanderExpanded);
    bar->setValue(bar->minimum());
  }
  if (ResultSelectionForm()->IsCreateVekResultView()) {
    ShowResultState();
  }
  // Without the password setting the full print is disabled and the project print is hidden.
  MItemHeadPrint->setEnabled(settings.IsPassword);
  MItemHeadPrintProject->setVisible(settings.IsPassword);
  UpdateNonStandardSizeItem();
}

// All seven panels of the scroll box open or close together.
void TMainForm::SetAllExpanders(bool value) {
  for (TExpander* expander :
       {ExpanderPSMProject, ExpanderPSMAnchor, ExpanderPSMWall, ExpanderPSMFixtures,
        ExpanderPSMWorkload, ExpanderPSMResult, ExpanderPSMCeilingWall}) {
    expander->SetExpanded(value);
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  OnResizeForm();
}

// Each side is checked on its own. A window made 300 wide, when kMinWidth is larger, is widened to
// kMinWidth and keeps its height.
void TMainForm::OnResizeForm() {
  if (width() < kMinWidth) {
    resize(kMinWidth, height());
  }
  if (height() < kMinHeight) {
    resize(width(), kMinHeight);
  }
}

// The project texts are refreshed before each paint, so what is drawn matches the current project.
void TMainForm::paintEvent(QPaintEvent* event) {
  RefreshProjectTexts();
  QMainWindow::paintEvent(event);
}

// Accepting the close quits the whole application. When AskSaveChanges returns false the event is
// ignored and the window stays open.
void TMainForm::closeEvent(QCloseEvent* event) {
  if (OnFormClose()) {
    event->accept();
    QApplication::quit();
  } else {
    event->ignore();
  }
}

bool TMainForm::OnFormClose() {
  return AskSaveChanges();
}

// Any item other than MItemHeadLanguageEnglish selects German. The hints are told of the change
// before the form's own texts are translated.
void TMainForm::OnClickMenuChangeLanguage(QAction* item) {
  MItemHeadLanguage->setIcon(item->icon());
  if (item == MItemHeadLanguageEnglish) {
    Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  } else {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }
  FIsLanguageChange = true;
  HintCallout().OnLanguageChange();
  TranslationToFormObjects();
}

// Key presses are handled only at the focused widget of this window, so a key that passes several
// watched objects acts once. OnKeyDown's result decides whether the key is consumed. Every other
// event goes on to the base class.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      // Each key once, at the focused control of this window.
      if (widget != nullptr && widget == QApplication::focusWidget() && widget->window() == this) {
        return OnKeyDown(widget, static_cast<QKeyEvent*>(event));
      }
      break;
    }
    case QEvent::FocusOut:
      // Leaving an edit of the selected component takes its texts over.
      if (FProjectPanel->IsComponentEdit(watched)) {
        OnExitChangeVekComponent();
      }
      break;
    case QEvent::Paint:
      // Repaints of the scroll area's viewport refresh the texts too, so they are current when
      // only that area is redrawn.
      if (watched == VertScrollBoxPSM->viewport()) {
        RefreshProjectTexts();
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Returns 0 when nothing has focus. Otherwise it first takes the largest number among visible
// numbered controls whose proxy chain ends at the focus widget. Failing that, it takes the first
// numbered widget found by walking up from the focus widget. It returns 0 when neither finds a
// number.
int TMainForm::FocusedTabNumber() const {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) {
    return 0;
  }
  // A control that hands its focus to another (a group header, a tab page) counts.
  int number = 0;
  for (QWidget* control : findChildren<QWidget*>()) {
    const int controlNumber = TabNumber(control);
    if (controlNumber > 0 && control != focus && DeepestFocusProxy(control) == focus &&
        control->isVisibleTo(this)) {
      // When several numbered controls hand their focus to the same widget, the highest wins, so
      // Tab moves past all of them.
      number = std::max(number, controlNumber);
    }
  }
  if (number > 0) {
    return number;
  }
  for (QWidget* widget = focus; widget != nullptr && widget != this;
       widget = widget->parentWidget()) {
    if (TabNumber(widget) > 0) {
      return TabNumber(widget);
    }
  }
  return 0;
}

// Returns true when the key has been handled here. Shift+Tab and every other key return false and
// keep Qt's own handling.
bool TMainForm::OnKeyDown(QWidget* target, QKeyEvent* event) {
  const int key = event->key();
  // The keypad modifier is masked off, so Enter on the numeric keypad counts as a plain Enter.
  const bool noModifier = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (key == Qt::Key_Tab && noModifier) {
    FocusNextControl(this, FocusedTabNumber(), FMaxTabOrder);
    return true;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && noModifier) {
    if (IsPressButton(target)) {
      if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->click();
      }
      return true;
    }
    // In the component's name or position edit, Enter confirms the component first and then moves
    // focus on like Tab.
    if (FProjectPanel->IsNameOrPositionEdit(target)) {
      OnReturnVekComponent();
    }
    FocusNextControl(this, FocusedTabNumber(), FMaxTabOrder);
    return true;
  }
  const bool isArrow =
      key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
  // The selection of the project list changes only by mouse click.
  return isArrow && FProjectPanel->IsComponentList(target);
}

}  // namespace vek
