#pragma once
// What a sub-weapon sees of an enemy: its hit points, a way to hurt it and the vortex that may
// hold it. The battle's enemies implement it, so the sub-weapons aim at them without knowing them.
#include "game/core/BigInteger.h"
#include "game/core/HostBridge.h"

namespace sky {

class WuQiTarget : public HostBridge {
 public:
  /// Attractor set by a sub-weapon's vortex bullet: the enemy steers toward it.
  Node* blackHole = nullptr;

  virtual const BigInteger& hp() const = 0;
  /// Takes damage; at zero or below the enemy dies.
  virtual void Hurt(const BigInteger& p_hurt) = 0;
};

}  // namespace sky
