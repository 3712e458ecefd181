/*
 * Turns pointer events and the interactable flag into one tint on the target graphic. The handlers
 * only change flags; Refresh then picks the colour from all of them, so a release over the graphic
 * falls back to the highlight.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace sky {

void Selectable::SetInteractable(bool p_interactable) {
  _interactable = p_interactable;
  // Drops a press in progress, so switching interactable back on doesn't show the pressed tint.
  if (!_interactable) _pressed = false;
  Refresh();
}

void Selectable::SetTargetGraphic(Graphic* p_graphic) {
  // The old target goes back to white, or it would keep the tint of the last state.
  if (_target && _target != p_graphic) _target->SetTint(Color::White());
  _target = p_graphic;
  Refresh();
}

void Selectable::Refresh() {
  if (!_target) return;
  if (!_interactable) _target->SetTint(_disabled);
  else if (_pressed) _target->SetTint(_pressedTint);
  else if (_hovered) _target->SetTint(_highlighted);
  else _target->SetTint(_normal);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  _hovered = true;
  Refresh();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  _hovered = false;
  Refresh();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  Refresh();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  _pressed = false;
  Refresh();
}

void Selectable::Awake() {
  // A target set before Awake wins over the template's node.
  if (_target) return;
  Node* from = _targetNode ? _targetNode : node();
  _target = from->GetComponent<Graphic>();
}

void Selectable::OnEnable() { Refresh(); }

void Selectable::OnDisable() {
  _hovered = _pressed = false;
  Refresh();
}

void Selectable::Bind(Fields& p_fields) {
  p_fields.Value("interactable", _interactable, Fields::Shown);
  p_fields.Ref("target", _targetNode, Fields::Optional);
}

}  // namespace sky
