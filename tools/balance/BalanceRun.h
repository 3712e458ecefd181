#pragma once
// The reference player's climb, measured: the real game booted headless into a throw-away data
// directory, a fresh record, the autoplay "full" playing the hub and steering through the
// levels; each level attempt noted as it ends. A level lost is tried again (as a player would),
// up to a limit, so one stuck level ends the climb rather than the report.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/BigInteger.h"

namespace sky::balance {

struct LevelResult {
  int level = 0;
  bool won = false;
  double seconds = 0.0;     // game seconds from the start touch to the win or the death
  BigInteger goldEarned;    // gold the level paid (its pickups) and the hub collected before it
  BigInteger goldSpent;     // gold spent on upgrades in the hub before it
  int atkLevel = 1;         // the ship as it entered the level
  int shotLevel = 1;
  int subWeaponLevel = 1;   // attack level of the equipped sub-weapon
  int revives = 0;
  bool boss = false;
};

struct RunOptions {
  int lastLevel = 30;
  uint64_t seed = 1;
  double maxLevelSeconds = 600.0;  // a level still running after this counts as lost
  int triesPerLevel = 3;
};

class BalanceRun {
 public:
  using Progress = std::function<void(const LevelResult&)>;

  /// Plays levels 1..lastLevel from a fresh record; one result per attempt, in order. Stops
  /// early when a level is lost triesPerLevel times in a row.
  static std::vector<LevelResult> Play(const RunOptions& p_options, const Progress& p_progress = {});
};

}  // namespace sky::balance
