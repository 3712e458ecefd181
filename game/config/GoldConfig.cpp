/*
 * Binds the gold table's five columns to the fields of a row.
 */
#include "game/config/GoldConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<GoldConfig>> GoldConfig::Fields() {
  using R = GoldConfig;
  // Built once on the first call; being static, it outlives the returned span.
  static const std::array<ConfigField<R>, 5> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"glod_value", Column<&R::glod_value>::Assign},
      {"value_expend", Column<&R::value_expend>::Assign},
      {"glod_gain", Column<&R::glod_gain>::Assign},
      {"gain_expend", Column<&R::gain_expend>::Assign},
  }};
  return kFields;
}

}  // namespace sky
