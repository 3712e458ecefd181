#pragma once
// Sub-weapon kind 2: two grenade cannons firing in turn; the grenades burst on the first enemy
// they hit. The strength tier sets the interval.
//
//   <WuQi002 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQiAlternating.h"

namespace sky {

class WuQi002 : public WuQiAlternating {
 public:
  static constexpr float kInterval[5] = {0.2f, 0.3f, 0.4f, 0.6f, 0.8f};

 protected:
  float IntervalFor(StrengthTier p_tier) const override { return ByTier(kInterval, p_tier); }
};

}  // namespace sky
