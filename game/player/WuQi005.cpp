/*
 * Opens and launches two missile pods in turn, while Update separately keeps one random enemy from
 * the warning zone as the homing target of both. The target is held until it dies, becomes
 * inactive or leaves the zone. Targeting does not depend on activeState, so it also goes on while
 * the weapon is off.
 */
#include "game/player/WuQi005.h"

#include "engine/bullets/BaseShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Random.h"
#include "engine/render/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "game/player/WuQiTarget.h"

namespace sky {

void WuQi005::Bind(Fields& p_fields) {
  WuQi::Bind(p_fields);
  BindArms(p_fields, animatorLeft, animatorRight, shotCtrl01, shotCtrl02);
  p_fields.Ref("warningRange", warningRange);
}

void WuQi005::Start() {
  _warningEnemy.Watch(warningRange, [this](WuQiTarget* p_enemy) { OnWarningLeft(p_enemy); });
}

void WuQi005::WuQiActive(bool p_active) {
  _shotCd = ByTier(kShotCd, CurrentStrengthTier());
  activeState = p_active;
  if (p_active) RestartRoutine(Fire());
  else StopRoutine();
}

Task WuQi005::Fire() {
  while (activeState) {
    SetAnimatorBool(animatorLeft, NAME_ANIMATOR_ACTIVE, true);
    // Each pod takes half the cadence plus 0.8 s open, so a full cycle is _shotCd + 1.6 s: 1.7 s
    // at tier A, 3.6 s at tier E.
    co_await Wait(_shotCd * 0.5f);
    SetAnimatorBool(animatorLeft, NAME_ANIMATOR_ACTIVE, false);
    co_await Wait(kOpenSeconds);
    StartShot(shotCtrl01);
    SetAnimatorBool(animatorRight, NAME_ANIMATOR_ACTIVE, true);
    co_await Wait(_shotCd * 0.5f);
    SetAnimatorBool(animatorRight, NAME_ANIMATOR_ACTIVE, false);
    co_await Wait(kOpenSeconds);
    StartShot(shotCtrl02);
  }
}

void WuQi005::Update() {
  WuQi::Update();
  UpdateTarget();
}

void WuQi005::UpdateTarget() {
  if (_targetEnemy) {
    if (_targetEnemy->hp() > 0 && _targetEnemy->node()->activeInHierarchy()) return;
    // The lost enemy is taken off the list before the target is dropped, so the next frame's draw
    // cannot pick it again.
    _warningEnemy.Remove(_targetEnemy);
    DropTarget();
    return;
  }
  const std::vector<WuQiTarget*>& zone = _warningEnemy.enemies();
  if (zone.empty()) return;
  _targetEnemy = zone[Random::Range(0, static_cast<int>(zone.size()))];
  _target = _targetEnemy->node();
  SetHomingTarget(_target);
}

void WuQi005::DropTarget() {
  _target = nullptr;
  _targetEnemy = nullptr;
  // The shots hold the target's node themselves, so it must be cleared there as well as in the
  // fields here.
  SetHomingTarget(nullptr);
}

void WuQi005::SetHomingTarget(Node* p_target) {
  for (ShotController* ctrl : {shotCtrl01, shotCtrl02}) {
    if (!ctrl) continue;
    BaseShot* shot = ctrl->ShotAt(0);
    // Only a first shot that homes is given the target; other shots are left alone.
    if (shot && shot->homes()) shot->SetHomingTarget(p_target);
  }
}

void WuQi005::OnWarningLeft(WuQiTarget* p_enemy) {
  // Missiles never chase an enemy outside the zone.
  if (p_enemy == _targetEnemy) DropTarget();
}

}  // namespace sky
