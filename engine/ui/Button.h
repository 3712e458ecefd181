#pragma once
// A button: a click on it, while interactable, runs its click callbacks.
#include "engine/ui/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace sky {

class Button : public Selectable {
 public:
  Callbacks<> onClick;

  void OnPointerClick(const PointerEventData& p_event) override;
};

}  // namespace sky
