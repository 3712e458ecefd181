#pragma once
// A toggle that also reports every click: after the normal handling (the flip and its value
// change) it raises toggleClickEvent, so a list cell hears a click on the toggle that is already
// on in its group, which changes no value.
#include "engine/scene/CallbackList.h"
#include "engine/ui/Toggle.h"

namespace sky {

class Toggle_Self : public Toggle {
 public:
  CallbackList<> toggleClickEvent;

  /// Sets the state of a list cell's toggle and puts it into p_group, telling nobody: a reused
  /// cell going off is not refused as its group's last one on, and one coming on switches the
  /// group's others off.
  void SetOnInGroup(bool p_on, ToggleGroup* p_group);

  void OnPointerClick(const PointerEventData& p_event) override;
};

}  // namespace sky
