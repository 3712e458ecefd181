#pragma once
// A button: a click on it, while interactable, runs its click callbacks.
#include "engine/scene/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace sky {

class Button : public Selectable {
 public:
  CallbackList<> onClick;

  void OnPointerClick(const PointerEventData& p_event) override;
};

}  // namespace sky
