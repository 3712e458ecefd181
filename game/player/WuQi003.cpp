/*
 * Runs two activities side by side: the Fire coroutine cycles through rest, unfolding and burst,
 * while Update aims the turrets. They meet in the left animator's bool, which Fire sets and Update
 * reads to know whether to track. The warning zone supplies the candidates and reports those that
 * leave. _target and _targetEnemy describe the same enemy and are set and cleared together.
 */
#include "game/player/WuQi003.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/bullets/ShotController.h"
#include "engine/io/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "game/player/WuQiTarget.h"

namespace sky {

namespace {

// An enemy can be out of play with hit points left, when its node or a parent is inactive, so both
// are tested.
bool Gone(const WuQiTarget* p_enemy) { return p_enemy->hp() <= 0 || !p_enemy->node()->activeInHierarchy(); }

}  // namespace

void WuQi003::Bind(Fields& p_fields) {
  WuQi::Bind(p_fields);
  BindArms(p_fields, animatorLeft, animatorRight, shotCtrl01, shotCtrl02);
  p_fields.Ref("shotCtrl03", shotCtrl03);
  p_fields.Ref("shotCtrl04", shotCtrl04);
  p_fields.Ref("warningRange", warningRange);
  p_fields.Refs("wuqis", wuqis);
}

void WuQi003::Start() {
  _warningEnemy.Watch(warningRange, [this](WuQiTarget* p_enemy) { OnWarningLeft(p_enemy); });
}

void WuQi003::ForEachCtrl(void (*p_fn)(ShotController*)) {
  p_fn(shotCtrl01);
  p_fn(shotCtrl02);
  p_fn(shotCtrl03);
  p_fn(shotCtrl04);
}

void WuQi003::WuQiActive(bool p_active) {
  const StrengthTier tier = CurrentStrengthTier();
  // Fire reads the rest at the start of each cycle. At tier A a cycle lasts 2 + 1 + 10 = 13 s, at
  // tier E 5 + 1 + 10 = 16 s.
  _atkCD = ByTier(kRest, tier);
  const float gap = ByTier(kShotGap, tier);
  for (ShotController* ctrl : {shotCtrl01, shotCtrl02, shotCtrl03, shotCtrl04})
    if (ctrl && ctrl->entryCount() > 0) ctrl->SetAfterDelay(0, gap);
  activeState = p_active;
  if (p_active) {
    RestartRoutine(Fire());
    return;
  }
  StopRoutine();
  _warningEnemy.Clear();
  _target = nullptr;
  _targetEnemy = nullptr;
  // Stopping the routine only ends the loop; a burst it already started is halted here, and the
  // turrets are folded and straightened, since the loop no longer reaches its own reset.
  ForEachCtrl(&StopShot);
  SetAnimatorBool(animatorLeft, NAME_ANIMATOR_ACTIVE, false);
  SetAnimatorBool(animatorRight, NAME_ANIMATOR_ACTIVE, false);
  ResetTurrets();
}

Task WuQi003::Fire() {
  while (activeState) {
    // Each cycle begins folded and without a target, so after the rest the turrets choose afresh
    // among the enemies then in the zone.
    _target = nullptr;
    _targetEnemy = nullptr;
    ResetTurrets();
    SetAnimatorBool(animatorLeft, NAME_ANIMATOR_ACTIVE, false);
    SetAnimatorBool(animatorRight, NAME_ANIMATOR_ACTIVE, false);
    ForEachCtrl(&StopShot);
    co_await Wait(_atkCD);
    // The flag may have been cleared during the wait; leaving here keeps a switched-off weapon
    // from unfolding.
    if (!activeState) break;
    SetAnimatorBool(animatorLeft, NAME_ANIMATOR_ACTIVE, true);
    SetAnimatorBool(animatorRight, NAME_ANIMATOR_ACTIVE, true);
    co_await Wait(kUnfoldSeconds);
    if (!activeState) break;
    ForEachCtrl(&StartShot);
    co_await Wait(kBurstSeconds);
  }
}

void WuQi003::Update() {
  WuQi::Update();
  // The turrets track only while unfolded.
  if (!animatorLeft || !animatorLeft->GetBool(NAME_ANIMATOR_ACTIVE)) return;
  if (_target) TrackTarget();
  else FindTarget();
}

void WuQi003::TrackTarget() {
  // A lost target is only dropped here. The turrets hold their angle for this frame, and the next
  // Update searches again.
  if (!_targetEnemy || Gone(_targetEnemy)) {
    _target = nullptr;
    _targetEnemy = nullptr;
    return;
  }
  AimTurrets(_target->position());
}

void WuQi003::FindTarget() {
  float best = kSearchDistance;
  const Vec2 here = node()->position();
  std::vector<WuQiTarget*>& zone = _warningEnemy.enemies();
  // Walking backwards lets a dead enemy be erased without shifting the entries still to be
  // visited.
  for (size_t i = zone.size(); i-- > 0;) {
    WuQiTarget* enemy = zone[i];
    if (enemy->hp() <= 0) {
      zone.erase(zone.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float distance = Vec2::Distance(enemy->node()->position(), here);
    // best shrinks with each closer enemy, so the last one stored is the nearest. An enemy at
    // exactly 100 is already too far, and of two at equal distance the one met first stays.
    if (distance >= best) continue;
    best = distance;
    _targetEnemy = enemy;
    _target = enemy->node();
  }
  // With nobody in reach the turrets point straight up instead of keeping the last angle.
  if (!_target) ResetTurrets();
}

void WuQi003::AimTurrets(Vec2 p_at) {
  // Each turret aims from its own position, so the two sides converge on the target. Straight
  // above gives 90 - 90 = 0 degrees, directly to the right 0 - 90 = -90.
  for (Node* turret : wuqis) {
    const Vec2 to = p_at - turret->position();
    // The turret's up side points at the target.
    float angle = std::atan2(to.y, to.x) * 57.29578f - 90.0f;
    if (angle > 180.0f) angle -= 360.0f;
    turret->SetRotation(angle);
  }
}

void WuQi003::ResetTurrets() {
  for (Node* turret : wuqis) turret->SetRotation(0.0f);
}

void WuQi003::OnWarningLeft(WuQiTarget* p_enemy) {
  // Other enemies may leave freely; only the loss of the current target forces a new search.
  if (p_enemy != _targetEnemy) return;
  _target = nullptr;
  _targetEnemy = nullptr;
}

}  // namespace sky
