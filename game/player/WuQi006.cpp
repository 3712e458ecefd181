/*
 * Sizes both guns' vortices by tier and stops both controllers once the alternating loop has
 * ended.
 */
#include "game/player/WuQi006.h"

namespace sky {

void WuQi006::ApplyTier(StrengthTier p_tier) {
  const float size = ByTier(kBulletSize, p_tier);
  SetFirstShotSize(shotCtrl01, size);
  SetFirstShotSize(shotCtrl02, size);
}

void WuQi006::SwitchedOff() {
  StopShot(shotCtrl01);
  StopShot(shotCtrl02);
}

}  // namespace sky
