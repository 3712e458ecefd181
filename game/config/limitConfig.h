#pragma once
// The limits of one sub-weapon kind (ids 0-9): its weight when a kind is awarded at random and its
// highest levels.
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"
#include "game/config/ConfigTable.h"

namespace sky {

struct limitConfig {
  static constexpr std::string_view kTableName = "limitConfig";
  static std::span<const ConfigField<limitConfig>> Fields();

  int id = 0;                 // sub-weapon kind
  int drop_probability = 0;   // weight of this kind in a random award
  int arealv_highest = 0;     // kept from the file; the game does not use it
  int frequency_highest = 0;  // kept from the file; the game does not use it
  int strength_highest = 0;   // highest strength level
  int firepower_highest = 0;  // highest attack level
};

using limitConfigManager = ConfigTable<limitConfig>;

}  // namespace sky
