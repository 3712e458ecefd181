/*
 * Binds the ship table's six columns to the fields of a row.
 */
#include "game/config/PlayerConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<PlayerConfig>> PlayerConfig::Fields() {
  using R = PlayerConfig;
  // The size must match the entries: a larger one would leave blank fields at the end.
  static const std::array<ConfigField<R>, 6> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"shotSpeed", Column<&R::shotSpeed>::Assign},
      {"bulletCount", Column<&R::bulletCount>::Assign},
      {"shotPrice", Column<&R::shotPrice>::Assign},
      {"atk", Column<&R::atk>::Assign},
      {"atkPrice", Column<&R::atkPrice>::Assign},
  }};
  return kFields;
}

}  // namespace sky
