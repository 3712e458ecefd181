#pragma once
// Sub-weapon kind 6: a vortex projector. Every 3 s one of its two controllers sends out a slow
// vortex that captures the enemies it touches, pulls them in and hurts them once a second
// (WuQiBullet006). The strength tier sets the vortex size.
//
//   <WuQi006 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQi.h"

namespace sky {

class WuQi006 : public WuQi {
 public:
  static constexpr const char* NAME_ANIMATOR_ACTIVE = "m_created";  // kept with the family; unused
  static constexpr float kBulletSize[5] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
  static constexpr float kInterval = 6.0f;

  ShotController* shotCtrl01 = nullptr;
  ShotController* shotCtrl02 = nullptr;

  void WuQiActive(bool p_active) override;
  void Load(const Props& p_props) override;
};

}  // namespace sky
