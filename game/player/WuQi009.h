#pragma once
// Sub-weapon kind 9: two tesla coils firing in turn; their orbs burst into a blast that hurts and
// stops the enemies it reaches for half a second. The strength tier sets the interval.
//
//   <WuQi009 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQiAlternating.h"

namespace sky {

class WuQi009 : public WuQiAlternating {
 public:
  static constexpr float kInterval[5] = {0.2f, 0.3f, 0.4f, 0.6f, 0.8f};

 protected:
  float IntervalFor(StrengthTier p_tier) const override { return ByTier(kInterval, p_tier); }
};

}  // namespace sky
