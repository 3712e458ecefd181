#pragma once
// Sub-weapon kind 3: deploying turrets. It rests, unfolds its turrets (animator bool "m_active"),
// fires a ten-second burst from four shot controllers while the turrets track the nearest enemy
// in its warning zone, folds away and rests again. The strength tier sets the rest and the gap
// between shots of a burst.
//
//   <WuQi003 animatorLeft="left" animatorRight="right" wuqis="left/turret,right/turret"
//            shotCtrl01="..." shotCtrl02="..." shotCtrl03="..." shotCtrl04="..." warningRange="warning"/>
#include <vector>

#include "game/player/WuQi.h"
#include "game/player/WuQiWarningZone.h"

namespace sky {

class WuQiTarget;

class WuQi003 : public WuQi {
 public:
  static constexpr const char* NAME_ANIMATOR_ACTIVE = "m_active";
  static constexpr float kRest[5] = {2.0f, 2.5f, 3.0f, 4.0f, 5.0f};
  static constexpr float kShotGap[5] = {0.3f, 0.5f, 0.7f, 0.9f, 1.1f};
  static constexpr float kUnfoldSeconds = 1.0f;
  static constexpr float kBurstSeconds = 10.0f;
  /// Targets farther than this are never taken.
  static constexpr float kSearchDistance = 100.0f;

  Animator* animatorLeft = nullptr;
  Animator* animatorRight = nullptr;
  std::vector<Node*> wuqis;
  ShotController* shotCtrl01 = nullptr;
  ShotController* shotCtrl02 = nullptr;
  ShotController* shotCtrl03 = nullptr;
  ShotController* shotCtrl04 = nullptr;
  /// The trigger zone whose enemies the turrets may aim at.
  Node* warningRange = nullptr;

  float atkCD() const { return _atkCD; }
  const std::vector<WuQiTarget*>& warningEnemy() const { return _warningEnemy.enemies(); }
  Node* target() const { return _target; }

  void WuQiActive(bool p_active) override;
  void Bind(Fields& p_fields) override;
  void Start() override;
  void Update() override;

 private:
  Task Fire();
  void ForEachCtrl(void (*p_fn)(ShotController*));
  void TrackTarget();
  void FindTarget();
  void AimTurrets(Vec2 p_at);
  void ResetTurrets();
  void OnWarningLeft(WuQiTarget* p_enemy);

  float _atkCD = 0.0f;
  WuQiWarningZone _warningEnemy;
  Node* _target = nullptr;
  WuQiTarget* _targetEnemy = nullptr;
};

}  // namespace sky
