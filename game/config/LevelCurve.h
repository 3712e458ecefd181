#pragma once
// A level table row made by the tuning formulas: the shipped table is these rows for levels
// 1..Tuning::kLevels, and a level past the table's last row is played with the row made here,
// so the game never runs out of levels.
#include "game/config/LevelConfig.h"
#include "game/core/BigInteger.h"

namespace sky {

class LevelCurve {
 public:
  struct HitPoints {
    BigInteger low;
    BigInteger high;
    BigInteger total;
  };

  /// The regular enemies' hit points of level p_level (1 or more).
  static HitPoints Hp(int p_level);
  /// The whole row of level p_level (1 or more).
  static LevelConfig Row(int p_level);
};

}  // namespace sky
