#pragma once
// One level: its regular enemies' hit points and kinds, its boss, the waves and the power-up
// chance.
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"

namespace sky {

struct LevelConfig {
  static constexpr std::string_view kTableName = "LevelConfig";
  static std::span<const ConfigField<LevelConfig>> Fields();

  int id = 0;               // level number
  std::string blood_low;    // least hit points of a regular enemy (decimal digits)
  std::string blood_high;   // most hit points of a regular enemy
  std::string foeid;        // comma-separated kinds 1-12 regular enemies are drawn from
  int bossid = 0;           // kind of the boss, 0 for none
  std::string blood_total;  // the regular enemies' hit points add up to at least this
  int Number = 0;           // the pool is released in this many waves (the last takes the rest)
  int Probability = 0;      // percent chance that a destroyed enemy drops a power-up
};

}  // namespace sky
