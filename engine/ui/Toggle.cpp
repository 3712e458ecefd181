/*
 * Keeps a toggle's value, its check mark and its group in step. Changes made by click or setter go
 * through Set, which asks the group before going off and tells it after coming on. The group acts
 * only while both it and the toggle are live.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace sky {

void Toggle::Set(bool p_on, bool p_notify) {
  if (_isOn == p_on) return;
  const bool grouped = _group && _group->isActiveAndEnabled() && isActiveAndEnabled();
  if (!p_on && grouped && !_group->MaySwitchOff(this)) return;
  _isOn = p_on;
  // The others go off, and their callbacks run, before this toggle's own callback.
  if (_isOn && grouped) _group->NotifyToggleOn(this, p_notify);
  ShowGraphic();
  if (p_notify) onValueChanged.Send(_isOn);
}

void Toggle::SetGroup(ToggleGroup* p_group) {
  if (_group == p_group) return;
  if (_group) _group->Leave(this);
  _group = p_group;
  if (!_group) return;
  _group->Join(this);
  // Joining while on makes this toggle the one that stays on.
  if (_isOn && isActiveAndEnabled() && _group->isActiveAndEnabled()) _group->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* p_graphic) {
  // The old graphic is shown again, since this toggle no longer controls it.
  if (_graphic) _graphic->SetShown(true);
  _graphic = p_graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (_graphic) _graphic->SetShown(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::Awake() {
  Selectable::Awake();
  if (_graphicNode && !_graphic) _graphic = _graphicNode->GetComponent<Graphic>();
  ShowGraphic();
}

void Toggle::OnEnable() {
  // A toggle coming back (a recycled list cell) doesn't switch the others off with a state
  // that is about to be set anew.
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (_group) _group->Leave(this);
  _group = nullptr;
}

void Toggle::Bind(Fields& p_fields) {
  Selectable::Bind(p_fields);
  // Written straight to the field, so loading runs no callbacks.
  p_fields.Value("isOn", _isOn, Fields::Shown);
  p_fields.Ref("graphic", _graphicNode, Fields::Optional);
  ToggleGroup* group = nullptr;
  p_fields.Ref("group", group, Fields::Optional);
  if (!group) return;
  _group = group;
  group->Join(this);
}

}  // namespace sky
