#pragma once
// Sub-weapon kind 9: two tesla coils firing in turn; their orbs burst into a blast that hurts and
// stops the enemies it reaches for half a second. The strength tier sets the interval.
//
//   <WuQi009 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQi.h"

namespace sky {

class WuQi009 : public WuQi {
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
