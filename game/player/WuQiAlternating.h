#pragma once
// The sub-weapon kinds with two guns that fire in turn: start shotCtrl01, wait half the
// interval, start shotCtrl02, wait half the interval, again while on. A kind gives its interval
// by strength tier and may set its shots from the tier too.
#include "game/player/WuQi.h"

namespace sky {

class WuQiAlternating : public WuQi {
 public:
  ShotController* shotCtrl01 = nullptr;
  ShotController* shotCtrl02 = nullptr;

  /// Seconds between two shots of the same gun.
  float shotSpeed() const { return _shotSpeed; }

  void WuQiActive(bool p_active) override;
  void Bind(Fields& p_fields) override;

 protected:
  virtual float IntervalFor(StrengthTier p_tier) const = 0;
  /// Shot values the kind takes from the tier when switched on.
  virtual void ApplyTier(StrengthTier /*p_tier*/) {}
  virtual void SwitchedOff() {}

  float _shotSpeed = 0.2f;

 private:
  Task Alternate();
};

}  // namespace sky
