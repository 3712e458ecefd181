#include "game/config/limitConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<limitConfig>> limitConfig::Fields() {
  using R = limitConfig;
  static const std::array<ConfigField<R>, 6> kFields = {{
      {"id", &R::id},
      {"drop_probability", &R::drop_probability},
      {"arealv_highest", &R::arealv_highest},
      {"frequency_highest", &R::frequency_highest},
      {"strength_highest", &R::strength_highest},
      {"firepower_highest", &R::firepower_highest},
  }};
  return kFields;
}

}  // namespace sky
