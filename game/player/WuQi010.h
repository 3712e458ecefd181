#pragma once
// Sub-weapon kind 10: a spinning blade drone. At an interval it throws a fan of spinning blades
// that cut through every enemy in their path. The strength tier sets the interval and the number
// of blades.
//
// Its blades are of kind WuQi010: their hit rule (WuQiHitRule) deals the sub-weapon's attack and
// keeps the blade flying (it pierces, like the kind-1 shells, without the push).
//
//   <WuQi010 shotCtrl01="shot" drone="drone"/>
#include "game/player/WuQi.h"

namespace sky {

class WuQi010 : public WuQi {
 public:
  static constexpr float kInterval[5] = {0.6f, 0.8f, 1.0f, 1.3f, 1.6f};
  static constexpr int kBlades[5] = {5, 4, 3, 3, 2};
  /// Degrees a second the drone turns.
  static constexpr float kSpinSpeed = 540.0f;

  ShotController* shotCtrl01 = nullptr;
  /// The drone's picture, spun while on.
  Node* drone = nullptr;

  float interval() const { return _interval; }

  void WuQiActive(bool p_active) override;
  void Bind(Fields& p_fields) override;
  void Update() override;

 private:
  Task Fire();

  float _interval = 0.6f;
};

}  // namespace sky
