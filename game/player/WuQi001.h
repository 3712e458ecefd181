#pragma once
// Sub-weapon kind 1: two ram-shell launchers firing in turn, each opening before it fires
// (animator bool "m_created"). Its shells push the enemies they hit upward and fly on. The
// strength tier sets the shell size.
//
//   <WuQi001 animatorLeft="left" animatorRight="right" shotCtrl01="left/shot" shotCtrl02="right/shot"/>
#include "game/player/WuQi.h"

namespace sky {

class WuQi001 : public WuQi {
 public:
  static constexpr const char* NAME_ANIMATOR_ACTIVE = "m_created";
  static constexpr float kBulletSize[5] = {1.0f, 0.9f, 0.8f, 0.6f, 0.4f};

  Animator* animatorLeft = nullptr;
  Animator* animatorRight = nullptr;
  ShotController* shotCtrl01 = nullptr;
  ShotController* shotCtrl02 = nullptr;

  void WuQiActive(bool p_active) override;
  void Bind(Fields& p_fields) override;

 private:
  Task Fire();
  Task Turn(Animator* p_launcher, ShotController* p_ctrl);
};

}  // namespace sky
