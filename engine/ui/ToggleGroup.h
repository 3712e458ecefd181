#pragma once
// Makes its toggles exclusive: switching one on switches the others off. Only live toggles take
// part. Unless switching off is allowed, the group keeps one on: it turns its first toggle on at
// start when none is, and refuses to turn its last one off.
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool p_allow) { _allowSwitchOff = p_allow; }

  bool AnyTogglesOn() const;
  /// The live toggles that are on.
  void ActiveToggles(std::vector<Toggle*>& p_out) const;
  void SetAllTogglesOff(bool p_notify = true);
  /// Switches every other live toggle off (p_toggle has just come on).
  void NotifyToggleOn(Toggle* p_toggle, bool p_notify = true);

  void Start() override;
  void OnDestroy() override;
  void Bind(Fields& p_fields) override;

 private:
  friend class Toggle;
  void Join(Toggle* p_toggle);
  void Leave(Toggle* p_toggle);
  /// True when p_toggle may go off: switching off is allowed or another live toggle is on.
  bool MaySwitchOff(const Toggle* p_toggle) const;

  std::vector<Toggle*> _members;  // every toggle pointing here, live or not
  bool _allowSwitchOff = false;
};

}  // namespace sky
