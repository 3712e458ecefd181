#pragma once
// An on/off switch: a click flips it (while interactable) and its value-changed callbacks run
// when the value really changes. Its check mark graphic shows only while on. In a toggle group at
// most one is on; a group that doesn't allow switching off keeps its last one on.
#include "engine/scene/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace sky {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  CallbackList<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool p_on) { Set(p_on, true); }
  void SetIsOnWithoutNotify(bool p_on) { Set(p_on, false); }

  ToggleGroup* group() const { return _group; }
  void SetGroup(ToggleGroup* p_group);
  Graphic* graphic() const { return _graphic; }
  void SetGraphic(Graphic* p_graphic);

  void OnPointerClick(const PointerEventData& p_event) override;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Bind(Fields& p_fields) override;

 private:
  friend class ToggleGroup;
  void Set(bool p_on, bool p_notify);
  void ShowGraphic();

  ToggleGroup* _group = nullptr;
  Graphic* _graphic = nullptr;
  Node* _graphicNode = nullptr;  // from a template, resolved on Awake
  bool _isOn = false;
};

}  // namespace sky
