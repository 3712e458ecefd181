#pragma once
// The player the level curve is tuned for: collects each level's gold once (no videos, no daily
// income, no better cost level than the first) and spends it between levels, seven tenths on the
// cheaper of the two ship upgrades and the rest on the attack of the sub-weapon. Enemy hit
// points of level n follow what this player fires when entering it, so anyone who spends at
// least as well climbs steadily, and whoever earns more (videos, income, cost upgrades) faster.
#include <vector>

#include "game/core/BigInteger.h"

namespace sky::tablegen {

class ReferencePlayer {
 public:
  struct Entering {
    int atkLevel = 1;
    int shotLevel = 1;
    int subWeaponLevel = 1;
    BigInteger goldEarned;  // all gold so far, the start gold included
  };

  /// The player's state when entering each level 1..Tuning::kLevels (index 0 is level 1).
  static const std::vector<Entering>& Plan();
};

}  // namespace sky::tablegen
