#include "game/player/WuQi004.h"

#include "engine/io/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "game/fx/AudioManager.h"

namespace sky {

void WuQi004::Bind(Fields& p_fields) {
  WuQi::Bind(p_fields);
  p_fields.Ref("jiGuang", _beamCollider);
  if (p_fields.loading() && _beamCollider) jiGuang = _beamCollider->node();
}

void WuQi004::OnEnable() {
  _shrink.Kill();
  if (!jiGuang) return;
  jiGuang->SetLocalScale({0.0f, 1.0f});
  SetBeamLive(false);
}

void WuQi004::WuQiActive(bool p_active) {
  const StrengthTier tier = CurrentStrengthTier();
  _size = ByTier(kSize, tier);
  const float cd = ByTier(kShotCD, tier);
  if (cd > 0.0f) shotCD = cd;  // tier B keeps the interval it had
  activeState = p_active;
  if (p_active) RestartRoutine(Fire());
  else StopRoutine();
}

Task WuQi004::Fire() {
  while (activeState) {
    co_await Wait(shotCD);
    if (!activeState) break;
    Flash();
  }
}

void WuQi004::Flash() {
  if (!jiGuang) return;
  jiGuang->SetLocalScale({_size, 1.0f});
  SetBeamLive(true);
  scene().Service<AudioManager>().Play("Sound_laser");
  _shrink.Kill();
  // The beam's trigger goes out with it, so an enemy still on its line is hit again by the
  // next flash instead of staying "in contact" with a beam of no width.
  _shrink = Tween::Scale(jiGuang, Vec2{0.0f, 1.0f}, kShrinkSeconds)
                .SetEase(Ease::InBack)
                .OnComplete([this] { SetBeamLive(false); });
}

void WuQi004::SetBeamLive(bool p_live) {
  if (_beamCollider) _beamCollider->SetEnabled(p_live);
}

}  // namespace sky
