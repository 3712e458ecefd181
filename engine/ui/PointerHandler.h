#pragma once
// What a component implements to receive pointer events. The UI's raycast finds the topmost
// raycast target under the pointer; the event goes to the handlers on that node, or, if it has
// none, on its nearest ancestor that has one.
#include "engine/scene/Vec2.h"

namespace sky {

class Node;

struct PointerEventData {
  Vec2 world;            // where the pointer is, world units
  Vec2 delta;            // movement since the last event, world units
  Vec2 pressWorld;       // where the press began
  Node* target = nullptr;  // the raycast target hit
  bool dragging = false;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnSelect(const PointerEventData&) {}
  virtual void OnDeselect(const PointerEventData&) {}
};

}  // namespace sky
