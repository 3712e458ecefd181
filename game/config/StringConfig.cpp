/*
 * Binds the text table's id and its three language columns to the fields of a row.
 */
#include "game/config/StringConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<StringConfig>> StringConfig::Fields() {
  using R = StringConfig;
  // Static, because the caller gets only a view of it.
  static const std::array<ConfigField<R>, 4> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"chinese_text", Column<&R::chinese_text>::Assign},
      {"english_text", Column<&R::english_text>::Assign},
      {"traditionalchinese_text", Column<&R::traditionalchinese_text>::Assign},
  }};
  return kFields;
}

}  // namespace sky
