#pragma once
// Sub-weapon kind 8: two lure magnets firing in turn; their orbs burst into a blast that lures
// the enemies it reaches upward for a second. They deal no damage. The strength tier sets the
// interval.
//
//   <WuQi008 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQi.h"

namespace sky {

class WuQi008 : public WuQi {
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
