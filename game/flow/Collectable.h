#pragma once
// A pickup as the ship finds it on contact: its kind, and taking it out of play. Pickups
// implement it, so the ship collects them without knowing their folder.
#include "game/flow/PropType.h"

namespace sky {

class Collectable {
 public:
  virtual ~Collectable() = default;

  PropType type = PropType::HuoLi_QiangHua;

  /// Collected: no expiry, no blink, back to the manager's pool.
  virtual void Recycle() = 0;
};

}  // namespace sky
