#include "game/config/LevelConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<LevelConfig>> LevelConfig::Fields() {
  using R = LevelConfig;
  static const std::array<ConfigField<R>, 8> kFields = {{
      {"id", &R::id},
      {"blood_low", &R::blood_low},
      {"blood_high", &R::blood_high},
      {"foeid", &R::foeid},
      {"bossid", &R::bossid},
      {"blood_total", &R::blood_total},
      {"Number", &R::Number},
      {"Probability", &R::Probability},
  }};
  return kFields;
}

}  // namespace sky
