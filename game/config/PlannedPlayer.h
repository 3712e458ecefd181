#pragma once
// The player the level curve is tuned for: collects each level's gold once (no videos, no daily
// income, no better cost level than the first) and spends it between levels, seven tenths on the
// cheaper of the two ship upgrades and the rest on the attack of the sub-weapon. Enemy hit
// points of level n follow what this player fires when entering it, so anyone who spends at
// least as well climbs steadily, and whoever earns more (videos, income, cost upgrades) faster.
#include <vector>

#include "game/core/BigInteger.h"

namespace sky {

class PlannedPlayer {
 public:
  struct Entering {
    int atkLevel = 1;
    int shotLevel = 1;
    int subWeaponLevel = 1;
    BigInteger goldEarned;  // all gold so far, the start gold included
  };

  /// Levels planned ahead. By then the ship and the sub-weapon are long complete, so a later
  /// level meets the same player (only its gold keeps growing, which the curve does not read).
  static constexpr int kPlannedLevels = 1000;

  /// The player's state when entering each level 1..kPlannedLevels (index 0 is level 1).
  static const std::vector<Entering>& Plan();
  /// The player entering level p_level (any level from 1 on).
  static const Entering& At(int p_level);
};

}  // namespace sky
