/*
 * Keeps the member list behind the exclusive rule. Toggles add and remove themselves through Join
 * and Leave, and Toggle::Set calls MaySwitchOff and NotifyToggleOn around a change.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace sky {

void ToggleGroup::Join(Toggle* p_toggle) {
  // Joining twice keeps one entry.
  if (std::find(_members.begin(), _members.end(), p_toggle) == _members.end()) _members.push_back(p_toggle);
}

void ToggleGroup::Leave(Toggle* p_toggle) { std::erase(_members, p_toggle); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_members.begin(), _members.end(),
                     [](const Toggle* t) { return t->isActiveAndEnabled() && t->isOn(); });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& p_out) const {
  for (Toggle* t : _members)
    if (t->isActiveAndEnabled() && t->isOn()) p_out.push_back(t);
}

bool ToggleGroup::MaySwitchOff(const Toggle* p_toggle) const {
  if (_allowSwitchOff) return true;
  return std::any_of(_members.begin(), _members.end(),
                     [p_toggle](const Toggle* t) { return t != p_toggle && t->isActiveAndEnabled() && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* p_toggle, bool p_notify) {
  // A callback may change the group: walk a copy.
  const std::vector<Toggle*> members = _members;
  for (Toggle* t : members) {
    // Tested at each step, as an earlier callback may already have switched this one off.
    if (t == p_toggle || !t->isActiveAndEnabled() || !t->isOn()) continue;
    // Written directly rather than through Set, so the group isn't asked again.
    t->_isOn = false;
    t->ShowGraphic();
    if (p_notify) t->onValueChanged.Send(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool p_notify) {
  const bool allowed = _allowSwitchOff;
  // Lifts the rule for the loop; otherwise MaySwitchOff would refuse the last toggle that is on.
  _allowSwitchOff = true;
  const std::vector<Toggle*> members = _members;
  for (Toggle* t : members)
    if (t->isActiveAndEnabled()) t->Set(false, p_notify);
  _allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
  if (_allowSwitchOff || AnyTogglesOn()) return;
  // Picks the first live toggle in joining order, and its callbacks run.
  for (Toggle* t : _members)
    if (t->isActiveAndEnabled()) {
      t->SetIsOn(true);
      return;
    }
}

void ToggleGroup::OnDestroy() {
  // Clears the back pointers, so a toggle destroyed later doesn't call Leave on a dead group.
  for (Toggle* t : _members) t->_group = nullptr;
  _members.clear();
}

void ToggleGroup::Bind(Fields& p_fields) { p_fields.Value("allowSwitchOff", _allowSwitchOff); }

}  // namespace sky
