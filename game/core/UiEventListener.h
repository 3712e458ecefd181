#pragma once
// Lets code subscribe callbacks to the pointer events of any UI node without writing a component
// for it: the screens hang their button clicks here. One per node, shared by all subscribers.
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/scene/CallbackList.h"

namespace sky {

class Report;

class UiEventListener : public Component, public PointerHandler {
 public:
  using PointerList = CallbackList<const PointerEventData&>;

  /// The node's adapter, attached on first use; null (logged) without a node.
  static UiEventListener* Get(Node* p_node);

  PointerList onPointerEnter;
  PointerList onPointerExit;
  PointerList onPointerDown;
  PointerList onPointerUp;
  PointerList onPointerClick;
  CallbackList<> onPointerClickNoParameter;  // after onPointerClick, for callers that need no event
  PointerList onInitializePotentialDrag;
  PointerList onBeginDrag;
  PointerList onDrag;
  PointerList onEndDrag;
  PointerList onDrop;
  PointerList onSelect;
  PointerList onDeselect;

  void OnPointerEnter(const PointerEventData& p_event) override { onPointerEnter.Send(p_event); }
  void OnPointerExit(const PointerEventData& p_event) override { onPointerExit.Send(p_event); }
  void OnPointerDown(const PointerEventData& p_event) override { onPointerDown.Send(p_event); }
  void OnPointerUp(const PointerEventData& p_event) override { onPointerUp.Send(p_event); }
  void OnPointerClick(const PointerEventData& p_event) override;
  void OnInitializePotentialDrag(const PointerEventData& p_event) override {
    onInitializePotentialDrag.Send(p_event);
  }
  void OnBeginDrag(const PointerEventData& p_event) override { onBeginDrag.Send(p_event); }
  void OnDrag(const PointerEventData& p_event) override { onDrag.Send(p_event); }
  void OnEndDrag(const PointerEventData& p_event) override { onEndDrag.Send(p_event); }
  void OnDrop(const PointerEventData& p_event) override { onDrop.Send(p_event); }
  void OnSelect(const PointerEventData& p_event) override { onSelect.Send(p_event); }
  void OnDeselect(const PointerEventData& p_event) override { onDeselect.Send(p_event); }

  /// Only when someone listens for drags: a plain button inside a scroll list must let the drag
  /// pass on to the list.
  bool HandlesDrag() const override;

  void Bind(Fields& p_fields) override;
};

}  // namespace sky
