/*
 * Sets the same needle spread on both guns by tier, before the alternating loop starts.
 */
#include "game/player/WuQi007.h"

#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"

namespace sky {

namespace {

void SetSpread(ShotController* p_ctrl, float p_degrees) {
  if (!p_ctrl) return;
  // A first shot that is missing or not an NWayShot is left unchanged.
  if (auto* fan = dynamic_cast<NWayShot*>(p_ctrl->ShotAt(0))) fan->SetBetweenAngle(p_degrees);
}

}  // namespace

void WuQi007::ApplyTier(StrengthTier p_tier) {
  const float spread = ByTier(kSpread, p_tier);
  SetSpread(shotCtrl01, spread);
  SetSpread(shotCtrl02, spread);
}

}  // namespace sky
