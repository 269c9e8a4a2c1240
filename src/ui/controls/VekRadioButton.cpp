/*
 * Turns check boxes into radio groups that share one member list through a shared pointer.
 * AddGroupMember moves a button out of its old list and points every member at the merged list.
 * The toggled handler unchecks the previously checked members and rechecks the sender when nothing
 * would stay checked, while nextCheckState refuses a click that would uncheck the only checked
 * member.
 */
#include "ui/controls/VekRadioButton.h"

#include <algorithm>

#include "ui/controls/VekCheckBox.h"

namespace vek {

TVekRadioButton::TVekRadioButton(QWidget* owner)
    : QCheckBox(owner), FGroupMemberList(std::make_shared<TGroupList>(TGroupList{this})) {
  connect(this, &QCheckBox::toggled, this, &TVekRadioButton::OnChangeGroup);
}

TVekRadioButton::TVekRadioButton(QWidget* owner, bool isChecked) : TVekRadioButton(owner) {
  setChecked(isChecked);
  FIsCheckedOldValue = isChecked;
}

TVekRadioButton::~TVekRadioButton() {
  LeaveGroup();
}

void TVekRadioButton::LeaveGroup() {
  // Only this pointer is erased; the list itself lives on while any member still holds it.
  std::erase(*FGroupMemberList, this);
}

void TVekRadioButton::AddGroupMember(TVekRadioButton* groupMember) {
  if (groupMember == nullptr || groupMember == this ||
      std::ranges::find(*FGroupMemberList, groupMember) != FGroupMemberList->end()) {
    return;
  }
  // The joining button leaves its old list first, so that list never keeps a pointer to a member
  // of another group.
  groupMember->LeaveGroup();
  FGroupMemberList->push_back(groupMember);
  for (TVekRadioButton* member : *FGroupMemberList) {
    member->FGroupMemberList = FGroupMemberList;
  }
}

void TVekRadioButton::nextCheckState() {
  if (isChecked()) {
    const bool otherChecked = std::ranges::any_of(
        *FGroupMemberList, [this](TVekRadioButton* m) { return m != this && m->isChecked(); });
    if (!otherChecked) {
      return;
    }
  }
  QCheckBox::nextCheckState();
}

void TVekRadioButton::OnChangeGroup() {
  // Unchecking a member re-enters here for that member; the list is copied
  // because the handling must not depend on the list staying untouched.
  const TGroupList members = *FGroupMemberList;
  for (TVekRadioButton* member : members) {
    if (member != this) {
      // A member that was checked before this toggle is unchecked; one checked since its last
      // handling stays as it is.
      member->setChecked(!member->FIsCheckedOldValue && member->isChecked());
    }
  }
  const bool anyChecked =
      std::ranges::any_of(members, [](TVekRadioButton* m) { return m->isChecked(); });
  if (!anyChecked) {
    // When nothing is left checked, this button is checked again, which undoes unchecking the last
    // checked member from the program.
    setChecked(true);
  }
  FIsCheckedOldValue = isChecked();
}

void TVekRadioButton::SetRadioButtonData(TVekRadioButton* radioButton, QWidget* owner,
                                         const QString& text, int width, int height,
                                         QPoint position) {
  TVekCheckBox::SetCheckBoxData(radioButton, owner, text, width, height, position);
}

}  // namespace vek
