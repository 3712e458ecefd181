#include "game/config/GoldConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<GoldConfig>> GoldConfig::Fields() {
  using R = GoldConfig;
  static const std::array<ConfigField<R>, 5> kFields = {{
      {"id", &R::id},
      {"glod_value", &R::glod_value},
      {"value_expend", &R::value_expend},
      {"glod_gain", &R::glod_gain},
      {"gain_expend", &R::gain_expend},
  }};
  return kFields;
}

}  // namespace sky
