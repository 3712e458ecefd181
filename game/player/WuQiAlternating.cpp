/*
 * Switching on takes the interval and shot values from the derived kind, then starts the loop;
 * switching off ends the loop before SwitchedOff runs, so the loop cannot start a gun after that
 * cleanup.
 */
#include "game/player/WuQiAlternating.h"

#include "engine/bullets/ShotController.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"

namespace sky {

void WuQiAlternating::Bind(Fields& p_fields) {
  WuQi::Bind(p_fields);
  p_fields.Ref("shotCtrl01", shotCtrl01);
  p_fields.Ref("shotCtrl02", shotCtrl02);
}

void WuQiAlternating::WuQiActive(bool p_active) {
  const StrengthTier tier = CurrentStrengthTier();
  _shotSpeed = IntervalFor(tier);
  ApplyTier(tier);
  activeState = p_active;
  if (p_active) {
    RestartRoutine(Alternate());
    return;
  }
  StopRoutine();
  SwitchedOff();
}

Task WuQiAlternating::Alternate() {
  while (activeState) {
    StartShot(shotCtrl01);
    // An interval of 0.8 puts 0.4 s between the guns, and each gun fires every 0.8 s.
    co_await Wait(_shotSpeed * 0.5f);
    if (!activeState) break;
    StartShot(shotCtrl02);
    co_await Wait(_shotSpeed * 0.5f);
  }
}

}  // namespace sky
