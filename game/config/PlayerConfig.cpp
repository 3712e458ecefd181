#include "game/config/PlayerConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<PlayerConfig>> PlayerConfig::Fields() {
  using R = PlayerConfig;
  static const std::array<ConfigField<R>, 6> kFields = {{
      {"id", &R::id},
      {"shotSpeed", &R::shotSpeed},
      {"bulletCount", &R::bulletCount},
      {"shotPrice", &R::shotPrice},
      {"atk", &R::atk},
      {"atkPrice", &R::atkPrice},
  }};
  return kFields;
}

}  // namespace sky
