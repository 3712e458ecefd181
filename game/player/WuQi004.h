#pragma once
// Sub-weapon kind 4: a laser emitter whose beam flashes up the screen at an interval and
// narrows away in 0.4 s; the beam hurts every enemy it sweeps into. The strength tier sets the
// beam width and the interval.
//
//   <WuQi004 jiGuang="beam"/>   (the beam node carries its box trigger and its WuQiBulletKind)
#include "engine/tween/Tween.h"
#include "game/player/WuQi.h"

namespace sky {

class Collider2D;

class WuQi004 : public WuQi {
 public:
  static constexpr float kSize[5] = {1.0f, 3.0f, 0.6f, 0.4f, 0.2f};
  /// Interval by tier; tier B keeps the interval it had (negative here).
  static constexpr float kShotCD[5] = {2.5f, -1.0f, 3.5f, 4.0f, 5.0f};
  static constexpr float kShrinkSeconds = 0.4f;

  /// The laser beam.
  Node* jiGuang = nullptr;
  /// Seconds between flashes.
  float shotCD = 2.5f;

  float size() const { return _size; }

  void WuQiActive(bool p_active) override;
  void Bind(Fields& p_fields) override;
  void OnEnable() override;

 private:
  Task Fire();
  void Flash();
  void SetBeamLive(bool p_live);

  float _size = 1.0f;
  Collider2D* _beamCollider = nullptr;
  Tween _shrink;
};

}  // namespace sky
