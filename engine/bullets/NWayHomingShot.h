#pragma once
// A fan whose bullets home: they leave as an n-way volley, fly straight for `homingDelay`
// seconds, then turn towards the target at up to `turnRate` degrees a second. A target that is
// hidden or gone leaves them flying straight on.
//
//   <NWayHomingShot bullet="Prop/jinbi" count="10" ways="10" angle="36" speed="8"
//                   target="../GoldCounter" homingDelay="0.15" turnRate="720"/>
#include "engine/bullets/NWayShot.h"

namespace sky {

class NWayHomingShot : public NWayShot {
 public:
  NWayHomingShot() : NWayShot(true) {}
};

}  // namespace sky
