#pragma once
// Homing bullets one after another along the shot's direction, `interval` seconds apart; each
// flies straight for `homingDelay` seconds, then turns towards the target at up to `turnRate`
// degrees a second. A target that is hidden or gone leaves them flying straight on.
//
//   <HomingShot bullet="WuQi/Missile005" count="1" speed="9" homingDelay="0.2" turnRate="240"/>
#include "engine/bullets/BaseShot.h"

namespace sky {

class HomingShot : public BaseShot {
 public:
  HomingShot() : BaseShot(true) {}

  float interval() const { return _interval; }
  void SetInterval(float p_seconds) { _interval = p_seconds; }

  void Bind(Fields& p_fields) override;

 protected:
  Layout VolleyLayout() const override { return {1, 0.0f, _interval}; }

 private:
  float _interval = 0.1f;
};

}  // namespace sky
