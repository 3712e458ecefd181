/*
 * Binds the level table's eight columns to the fields of a row, hit points going into strings and
 * the other numbers into ints.
 */
#include "game/config/LevelConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<LevelConfig>> LevelConfig::Fields() {
  using R = LevelConfig;
  static const std::array<ConfigField<R>, 8> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"blood_low", Column<&R::blood_low>::Assign},
      {"blood_high", Column<&R::blood_high>::Assign},
      {"foeid", Column<&R::foeid>::Assign},
      {"bossid", Column<&R::bossid>::Assign},
      {"blood_total", Column<&R::blood_total>::Assign},
      {"Number", Column<&R::Number>::Assign},
      {"Probability", Column<&R::Probability>::Assign},
  }};
  // The span points into the static array, so it stays valid after the return.
  return kFields;
}

}  // namespace sky
