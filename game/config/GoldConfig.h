#pragma once
// One level of a sub-weapon's cost and earnings properties: gold per destroyed enemy, income per
// minute and their upgrade prices.
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"
#include "game/config/ConfigTable.h"

namespace sky {

struct GoldConfig {
  static constexpr std::string_view kTableName = "GoldConfig";
  static std::span<const ConfigField<GoldConfig>> Fields();

  int id = 0;                // property level
  int glod_value = 0;        // gold released by each destroyed smallest enemy
  std::string value_expend;  // gold to raise the cost level from this one (decimal digits)
  int glod_gain = 0;         // income per minute of the earnings level
  std::string gain_expend;   // gold to raise the earnings level from this one
};

using GoldConfigManager = ConfigTable<GoldConfig>;

}  // namespace sky
