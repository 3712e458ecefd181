/*
 * Fires two launchers strictly in turn, with the shell size taken from the tier at each switch.
 * Fire waits for a whole Turn of one launcher before it begins the other's.
 */
#include "game/player/WuQi001.h"

#include "engine/bullets/ShotController.h"
#include "engine/render/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"

namespace sky {

namespace {

constexpr float kArmSeconds = 0.02f;
constexpr float kHalfCycle = 1.5f;

}  // namespace

void WuQi001::Bind(Fields& p_fields) {
  WuQi::Bind(p_fields);
  BindArms(p_fields, animatorLeft, animatorRight, shotCtrl01, shotCtrl02);
}

void WuQi001::WuQiActive(bool p_active) {
  const float size = ByTier(kBulletSize, CurrentStrengthTier());
  SetFirstShotSize(shotCtrl01, size);
  SetFirstShotSize(shotCtrl02, size);
  activeState = p_active;
  // Fire tests activeState before its first turn, so the flag is set before the routine starts.
  if (p_active) RestartRoutine(Fire());
  else StopRoutine();
}

Task WuQi001::Fire() {
  // The launchers take turns: each is armed (bool false), fires, and rests (bool true) for the
  // other one's turn.
  while (activeState) {
    // One turn lasts 0.02 + 1.5 + 1.5 = 3.02 s, so each launcher fires every 6.04 s.
    co_await Turn(animatorLeft, shotCtrl01);
    co_await Turn(animatorRight, shotCtrl02);
  }
}

Task WuQi001::Turn(Animator* p_launcher, ShotController* p_ctrl) {
  SetAnimatorBool(p_launcher, NAME_ANIMATOR_ACTIVE, false);
  co_await Wait(kArmSeconds);
  StartShot(p_ctrl);
  co_await Wait(kHalfCycle);
  SetAnimatorBool(p_launcher, NAME_ANIMATOR_ACTIVE, true);
  co_await Wait(kHalfCycle);
}

}  // namespace sky
