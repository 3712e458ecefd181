#pragma once
// Sub-weapon kind 2: two grenade cannons firing in turn; the grenades burst on the first enemy
// they hit. The strength tier sets the interval.
//
//   <WuQi002 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQi.h"

namespace sky {

class WuQi002 : public WuQi {
 public:
  static constexpr float kInterval[5] = {0.2f, 0.3f, 0.4f, 0.6f, 0.8f};

  ShotController* shotCtrl01 = nullptr;
  ShotController* shotCtrl02 = nullptr;

  float shotSpeed() const { return _shotSpeed; }

  void WuQiActive(bool p_active) override;
  void Load(const Props& p_props) override;

 private:
  float _shotSpeed = 0.2f;
};

}  // namespace sky
