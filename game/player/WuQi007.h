#pragma once
// Sub-weapon kind 7: two triple needle guns firing in turn, each a tight fan of three needles.
// The strength tier sets the interval and how wide the fan opens.
//
// Its needles are of kind WuQi007: their hit rule (WuQiHitRule) deals the sub-weapon's attack and
// releases the needle, as for the kind-3 dashes.
//
//   <WuQi007 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQiAlternating.h"

namespace sky {

class WuQi007 : public WuQiAlternating {
 public:
  static constexpr float kInterval[5] = {0.25f, 0.35f, 0.45f, 0.6f, 0.8f};
  /// Degrees between the needles of a fan: tighter at the higher tiers.
  static constexpr float kSpread[5] = {4.0f, 5.0f, 6.0f, 8.0f, 10.0f};

 protected:
  float IntervalFor(StrengthTier p_tier) const override { return ByTier(kInterval, p_tier); }
  void ApplyTier(StrengthTier p_tier) override;
};

}  // namespace sky
