/*
 * Drops clicks that arrive while the button is not interactable; others reach onClick.
 */
#include "engine/ui/Button.h"

namespace sky {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Send();
}

}  // namespace sky
