/*
 * Gives a node its shared pointer adapter, turns one click into two notifications, and answers
 * whether the node takes part in drags.
 */
#include "game/core/UiEventListener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "game/core/AdapterLookup.h"

namespace sky {

UiEventListener* UiEventListener::Get(Node* p_node) {
  return GetOrAddAdapter<UiEventListener>(p_node, "UiEventListener");
}

void UiEventListener::OnPointerClick(const PointerEventData& p_event) {
  onPointerClick.Send(p_event);
  onPointerClickNoParameter.Send();
}

// Only the four channels of a drag's source count; a node with just an onDrop listener answers
// false.
bool UiEventListener::HandlesDrag() const {
  return !onInitializePotentialDrag.empty() || !onBeginDrag.empty() || !onDrag.empty() ||
         !onEndDrag.empty();
}

void UiEventListener::Bind(Fields& p_fields) {
  p_fields.Show("clickListeners", [this] { return static_cast<int>(onPointerClick.Count() + onPointerClickNoParameter.Count()); });
}

}  // namespace sky
