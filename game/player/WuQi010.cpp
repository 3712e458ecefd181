/*
 * Throws a fan of blades at a fixed interval from a single controller, while Update spins the
 * drone's picture independently of the shots.
 */
#include "game/player/WuQi010.h"

#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/time/Time.h"

namespace sky {

void WuQi010::Bind(Fields& p_fields) {
  WuQi::Bind(p_fields);
  p_fields.Ref("shotCtrl01", shotCtrl01);
  p_fields.Ref("drone", drone);
}

void WuQi010::WuQiActive(bool p_active) {
  const StrengthTier tier = CurrentStrengthTier();
  _interval = ByTier(kInterval, tier);
  if (shotCtrl01) {
    if (auto* fan = dynamic_cast<NWayShot*>(shotCtrl01->ShotAt(0))) {
      // Count and ways get the same number, so that each way carries one blade: five at tier A,
      // two at tier E.
      fan->SetBulletCount(ByTier(kBlades, tier));
      fan->SetWays(ByTier(kBlades, tier));
    }
  }
  activeState = p_active;
  if (p_active) RestartRoutine(Fire());
  else StopRoutine();
}

Task WuQi010::Fire() {
  while (activeState) {
    StartShot(shotCtrl01);
    co_await Wait(_interval);
  }
}

void WuQi010::Update() {
  WuQi::Update();
  // Scaling by frame time keeps the spin even: 9 degrees a frame at 60 frames a second.
  if (activeState && drone) drone->SetLocalRotation(drone->localRotation() - kSpinSpeed * Time::deltaTime());
}

}  // namespace sky
