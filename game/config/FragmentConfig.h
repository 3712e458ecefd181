#pragma once
// How many fragments unlock one role (ids 1-5, the role index).
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"
#include "game/config/ConfigTable.h"

namespace sky {

struct FragmentConfig {
  static constexpr std::string_view kTableName = "FragmentConfig";
  static std::span<const ConfigField<FragmentConfig>> Fields();

  int id = 0;      // role index
  int fcount = 0;  // fragments that unlock the role
};

using FragmentConfigManager = ConfigTable<FragmentConfig>;

}  // namespace sky
