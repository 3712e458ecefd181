#pragma once
// Sub-weapon kind 5: two missile pods that open and launch in turn; the missiles home on an enemy
// picked at random in its warning zone and burst into a blast that hurts every enemy it reaches.
// The strength tier sets the cadence.
//
//   <WuQi005 animatorLeft="left" animatorRight="right" shotCtrl01="left/shot" shotCtrl02="right/shot"
//            warningRange="warning"/>
#include <vector>

#include "game/player/WuQi.h"
#include "game/player/WuQiWarningZone.h"

namespace sky {

class WuQiTarget;

class WuQi005 : public WuQi {
 public:
  static constexpr const char* NAME_ANIMATOR_ACTIVE = "m_created";
  static constexpr float kShotCd[5] = {0.1f, 0.5f, 1.0f, 1.5f, 2.0f};
  /// How long a pod stays open before it launches.
  static constexpr float kOpenSeconds = 0.8f;

  Animator* animatorLeft = nullptr;
  Animator* animatorRight = nullptr;
  ShotController* shotCtrl01 = nullptr;
  ShotController* shotCtrl02 = nullptr;
  Node* warningRange = nullptr;

  float shotCd() const { return _shotCd; }
  const std::vector<WuQiTarget*>& warningEnemy() const { return _warningEnemy.enemies(); }
  Node* target() const { return _target; }

  void WuQiActive(bool p_active) override;
  void Bind(Fields& p_fields) override;
  void Start() override;
  void Update() override;

 private:
  Task Fire();
  void UpdateTarget();
  void SetHomingTarget(Node* p_target);
  void OnWarningLeft(WuQiTarget* p_enemy);
  void DropTarget();

  WuQiWarningZone _warningEnemy;
  Node* _target = nullptr;
  WuQiTarget* _targetEnemy = nullptr;
  float _shotCd = 0.7f;
};

}  // namespace sky
