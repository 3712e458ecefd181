#pragma once
// Sub-weapon kind 8: two lure magnets firing in turn; their orbs burst into a blast that lures
// the enemies it reaches upward for a second. They deal no damage. The strength tier sets the
// interval.
//
//   <WuQi008 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQiAlternating.h"

namespace sky {

class WuQi008 : public WuQiAlternating {
 public:
  static constexpr float kInterval[5] = {0.2f, 0.3f, 0.4f, 0.6f, 0.8f};

 protected:
  float IntervalFor(StrengthTier p_tier) const override { return ByTier(kInterval, p_tier); }
};

}  // namespace sky
