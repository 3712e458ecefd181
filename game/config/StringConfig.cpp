#include "game/config/StringConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<StringConfig>> StringConfig::Fields() {
  using R = StringConfig;
  static const std::array<ConfigField<R>, 4> kFields = {{
      {"id", &R::id},
      {"chinese_text", &R::chinese_text},
      {"english_text", &R::english_text},
      {"traditionalchinese_text", &R::traditionalchinese_text},
  }};
  return kFields;
}

}  // namespace sky
