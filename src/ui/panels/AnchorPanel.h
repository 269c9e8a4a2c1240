#pragma once

#include <array>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "engine/Vek.h"
#include "ui/panels/InputBinding.h"
#include "ui/panels/PanelInputs.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vek {

// The anchor group: the size (with the administrator's non-standard size and the section
// of its special anchor), the length (automatic or a special length), the style, whether
// the anchor is adjustable and the reinforcement steel.
class TAnchorPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSpecialSizeEditCount = 34;
  // The size entry of the non-standard anchor, offered in admin mode only.
  static constexpr int kNonStandardSizeEntry = 9;
  // The longest special length outside the admin mode, mm.
  static constexpr int kLongestStandardLength = 950;

  explicit TAnchorPanel(TInputHost& host, QWidget* parent = nullptr);

  // Offers the non-standard size or takes it away; taken away while chosen, the size
  // falls back to automatic.
  void OfferNonStandardSize(bool offered, const QString& text);
  void TranslateNonStandardSize(const QString& text);
  // The non-standard size and the special lengths above the standard ones show only in
  // admin mode.
  void ShowInputs(const TVek& vek, bool adminMode);
  // The size box's entry for the case; model 9 shows as automatic outside admin mode.
  void ShowSize(const TVek& vek, bool adminMode);
  // The special-length box reaches up to the longest length of the mode, or to the length
  // it shows when that is longer: a mode change never cuts a value the user did not touch.
  void SetLongestSpecialLength(bool adminMode);
  void ShowSpecialAnchor(const TVek& vek);
  void WriteInputs(TVek& vek, const TEditedCheck& edited) const;
  // The case as the controls show it: every value written, an empty field unset.
  void WriteShownInputs(TVek& vek) const;
  // The captions and their inputs, in the group's order.
  std::vector<TInputBinding> Bindings() const;
  // The names of the two labels beside each special-size edit with whether the edit
  // shows no number; empty unless the non-standard size is chosen.
  std::vector<std::pair<QString, bool>> MissingSpecialSizeLabels() const;
  bool IsAttic() const;
  // The edits of the special anchor's section, for the window's numeric editing.
  const std::array<QLineEdit*, kSpecialSizeEditCount>& SpecialSizeEdits() const {
    return FSpecialSizeEdits;
  }
  // A special-size edit was left with a new text.
  void OnSpecialSizeEdited(QLineEdit* edit);
  // The group's height follows the sections that show.
  void ResizeGroup();

 private:
  static int LongestSpecialLength(bool adminMode);
  void CreateSizeSections();
  void CreateLengthSections();
  void CreateKindSection();
  void OnChangeAnchorSize();
  void OnChangeAnchorLength();
  void OnChangeAnchorSpecialLength();
  void OnChangeAnchorVersion();
  void OnChangeAnchorAdjustable();
  void OnChangeAnchorRebar();

  TInputHost& FHost;
  QWidget* FPanelAnchorSpecialSize;
  QWidget* FPanelAnchorSpecialLength;
  QComboBox* FCBoxAnchorSize;
  std::array<QLineEdit*, kSpecialSizeEditCount> FSpecialSizeEdits{};
  QLineEdit* FEditAnchorT;
  QComboBox* FCBoxAnchorLength;
  QSpinBox* FAnchorLengthNumBx;
  QComboBox* FCBoxAnchorVersion;
  QComboBox* FCBoxAnchorAdjustable;
  QComboBox* FCBoxAnchorReinforcement;
};

}  // namespace vek
