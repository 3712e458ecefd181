/*
 * Shared groundwork of the sub-weapons: following the ship, finding the strength tier and owning
 * the single firing routine. A kind's WuQiActive reads the tier, sets up its shots, sets
 * activeState and then hands its loop to RestartRoutine or calls StopRoutine. The shot and
 * animator helpers skip null pointers, so a kind works with parts left unbound.
 */
#include "game/player/WuQi.h"

#include "engine/bullets/BaseShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "game/data/FuWuQiProperty.h"
#include "game/player/PlayerManager.h"

namespace sky {

StrengthTier WuQi::CurrentStrengthTier() {
  const FuWuQiProperty* equipped = PlayerManager::EquippedWuQi();
  // With nothing equipped the level counts as 1, which falls below 8 and gives tier E.
  return StrengthTierOf(equipped ? equipped->PROPERTY_STRENGTH_LV : 1);
}

void WuQi::Update() {
  if (!followtarget) return;
  const Vec2 here = node()->position();
  // The step is a share of the remaining gap: at speed 20 and 60 frames a second, a third of it
  // per frame, so the sub-weapon trails and eases in.
  node()->SetPosition(Vec2::Lerp(here, followtarget->position(), _speed * Time::deltaTime()));
}

void WuQi::RestartRoutine(Task p_routine) {
  // The old loop must end first, or both would test the same activeState and fire side by side.
  StopRoutine();
  _routine = StartCoroutine(std::move(p_routine));
}

void WuQi::StopRoutine() {
  if (_routine.IsRunning()) StopCoroutine(_routine);
  _routine = {};
}

void WuQi::StartShot(ShotController* p_ctrl) {
  if (p_ctrl) p_ctrl->StartShotRoutine();
}

void WuQi::StopShot(ShotController* p_ctrl) {
  if (p_ctrl) p_ctrl->StopShotRoutine();
}

void WuQi::SetFirstShotSize(ShotController* p_ctrl, float p_size) {
  if (!p_ctrl) return;
  if (BaseShot* shot = p_ctrl->ShotAt(0)) shot->SetBulletSize(p_size);
}

void WuQi::SetAnimatorBool(Animator* p_animator, const char* p_name, bool p_value) {
  if (p_animator) p_animator->SetBool(p_name, p_value);
}

void WuQi::BindArms(Fields& p_fields, Animator*& p_left, Animator*& p_right, ShotController*& p_shotLeft,
                    ShotController*& p_shotRight) {
  p_fields.Ref("animatorLeft", p_left);
  p_fields.Ref("animatorRight", p_right);
  p_fields.Ref("shotCtrl01", p_shotLeft);
  p_fields.Ref("shotCtrl02", p_shotRight);
}

void WuQi::Bind(Fields& p_fields) {
  p_fields.Show("activeState", [this] { return activeState; });
  p_fields.Show("tier", [this] { return static_cast<int>(CurrentStrengthTier()); });
}

}  // namespace sky
