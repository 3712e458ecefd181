#pragma once
// Sub-weapon kind 6: a vortex projector. Every 3 s one of its two controllers sends out a slow
// vortex that captures the enemies it touches, pulls them in and hurts them once a second
// (WuQiBullet006). The strength tier sets the vortex size.
//
//   <WuQi006 shotCtrl01="left" shotCtrl02="right"/>
#include "game/player/WuQiAlternating.h"

namespace sky {

class WuQi006 : public WuQiAlternating {
 public:
  static constexpr const char* NAME_ANIMATOR_ACTIVE = "m_created";  // kept with the family; unused
  static constexpr float kBulletSize[5] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
  static constexpr float kInterval = 6.0f;

 protected:
  float IntervalFor(StrengthTier /*p_tier*/) const override { return kInterval; }
  void ApplyTier(StrengthTier p_tier) override;
  void SwitchedOff() override;
};

}  // namespace sky
