/*
 * Lists the fragment table's two columns, pairing each column name with the setter for its field.
 */
#include "game/config/FragmentConfig.h"

#include <array>

namespace sky {

std::span<const ConfigField<FragmentConfig>> FragmentConfig::Fields() {
  using R = FragmentConfig;
  static const std::array<ConfigField<R>, 2> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"fcount", Column<&R::fcount>::Assign},
  }};
  return kFields;
}

}  // namespace sky
