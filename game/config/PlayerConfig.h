#pragma once
// One ship upgrade level: the shot columns are read at the shot-speed level, the attack columns at
// the attack level.
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"
#include "game/config/ConfigTable.h"

namespace sky {

struct PlayerConfig {
  static constexpr std::string_view kTableName = "PlayerConfig";
  static std::span<const ConfigField<PlayerConfig>> Fields();

  int id = 0;             // upgrade level
  float shotSpeed = 0;    // volleys per second
  int bulletCount = 0;    // bullets per volley
  std::string shotPrice;  // gold to raise the shot-speed level from this one (decimal digits)
  std::string atk;        // damage of one ship bullet
  std::string atkPrice;   // gold to raise the attack level from this one
};

using PlayerConfigManager = ConfigTable<PlayerConfig>;

}  // namespace sky
