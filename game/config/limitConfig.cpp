/*
 * Binds the table's column names to the members they fill.
 */
#include "game/config/limitConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<limitConfig>> limitConfig::Fields() {
  using R = limitConfig;
  // Static because the returned span only points at the array; a local one would dangle. With
  // fewer than six entries listed, the rest would be empty.
  static const std::array<ConfigField<R>, 6> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"drop_probability", Column<&R::drop_probability>::Assign},
      {"arealv_highest", Column<&R::arealv_highest>::Assign},
      {"frequency_highest", Column<&R::frequency_highest>::Assign},
      {"strength_highest", Column<&R::strength_highest>::Assign},
      {"firepower_highest", Column<&R::firepower_highest>::Assign},
  }};
  return kFields;
}

}  // namespace sky
