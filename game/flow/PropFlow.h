#pragma once
// The power-ups as the ship sees them: which run, the double shot's phase, starting one it
// collected and sending the escort away. The pickup manager implements it; the ship reaches the
// pickups through it and Collectable alone.
#include "game/flow/FlowSeam.h"
#include "game/flow/PropType.h"

namespace sky {

class PropFlow : public FlowSeam<PropFlow> {
 public:
  virtual ~PropFlow() = default;

  /// 1 during the first half of the double shot (volleys x 3), else 0 (x 2).
  int fanBei_count_shotSpeed = 0;

  virtual bool ContainProp(PropType p_type) const = 0;
  /// Starts (or restarts) a power-up for its full duration.
  virtual void GetProp(PropType p_type) = 0;
  /// Sends the escort away (it sinks for 3 s, then is recycled).
  virtual void ClearPlayer2() = 0;
};

}  // namespace sky
