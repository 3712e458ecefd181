#include "game/ui/widgets/Toggle_Self.h"

namespace sky {

void Toggle_Self::OnPointerClick(const PointerEventData& p_event) {
  // A toggle that takes no input ignores the click, and so does its click event.
  if (!IsInteractable()) return;
  Toggle::OnPointerClick(p_event);
  toggleClickEvent.Send();
}

void Toggle_Self::SetOnInGroup(bool p_on, ToggleGroup* p_group) {
  SetGroup(nullptr);
  SetIsOnWithoutNotify(p_on);
  SetGroup(p_group);
}

}  // namespace sky
