#pragma once
// What buttons and toggles share: whether they take input (interactable), and a colour tint on
// their target graphic that shows the pointer's state (normal, highlighted, pressed, disabled).
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace sky {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return _interactable; }
  void SetInteractable(bool p_interactable);
  /// The graphic tinted; by default the first graphic on the node.
  Graphic* targetGraphic() const { return _target; }
  void SetTargetGraphic(Graphic* p_graphic);
  /// Live and interactable: what a pointer click needs to do anything.
  bool IsInteractable() const { return _interactable && isActiveAndEnabled(); }

  void OnPointerEnter(const PointerEventData& p_event) override;
  void OnPointerExit(const PointerEventData& p_event) override;
  void OnPointerDown(const PointerEventData& p_event) override;
  void OnPointerUp(const PointerEventData& p_event) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  void Refresh();

  Graphic* _target = nullptr;
  Node* _targetNode = nullptr;  // from a template, resolved on Awake
  Color _normal{1, 1, 1, 1};
  Color _highlighted{0.94f, 0.94f, 0.94f, 1};
  Color _pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color _disabled{0.7f, 0.7f, 0.7f, 0.55f};
  bool _interactable = true;
  bool _hovered = false;
  bool _pressed = false;
};

}  // namespace sky
