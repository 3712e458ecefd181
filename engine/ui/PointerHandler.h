#pragma once
// What a component implements to receive pointer events. The UI's raycast finds the topmost
// raycast target under the pointer; the event goes to the handlers on that node, or, if it has
// none, on its nearest ancestor that has one. Drags go to the nearest node (from the target up)
// whose handler takes drags, so a drag that starts on a button inside a scroll list scrolls it;
// once a drag starts elsewhere, the pressed node gets its up and no click.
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
  /// A press that may become a drag, sent to the drag handler at the press.
  virtual void OnInitializePotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  /// A drag was released over this node.
  virtual void OnDrop(const PointerEventData&) {}
  virtual void OnSelect(const PointerEventData&) {}
  virtual void OnDeselect(const PointerEventData&) {}
  /// True for handlers that take drags (scroll lists); the others let drags pass to an ancestor.
  virtual bool HandlesDrag() const { return false; }
};

}  // namespace sky
