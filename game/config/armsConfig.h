#pragma once
// One sub-weapon upgrade level: for each of the ten kinds n its strength value, the price of the
// next strength level, its attack (damage per hit) and the price of the next attack level. Kind 7
// deals no damage and has no attack columns. All values are decimal digit strings.
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"
#include "game/config/ConfigTable.h"

namespace sky {

struct armsConfig {
  static constexpr std::string_view kTableName = "armsConfig";
  static constexpr int kKindCount = 10;
  static std::span<const ConfigField<armsConfig>> Fields();

  // The columns of kind p_kind; null for a kind outside 0-9 and for kind 7's attack columns.
  const std::string* Strength(int p_kind) const;
  const std::string* StrengthExpend(int p_kind) const;
  const std::string* Firepower(int p_kind) const;
  const std::string* FirepowerExpend(int p_kind) const;

  int id = 0;  // upgrade level
  std::string strength0;
  std::string strength_expend0;
  std::string firepower0;
  std::string firepower_expend0;
  std::string strength1;
  std::string strength_expend1;
  std::string firepower1;
  std::string firepower_expend1;
  std::string strength2;
  std::string strength_expend2;
  std::string firepower2;
  std::string firepower_expend2;
  std::string strength3;
  std::string strength_expend3;
  std::string firepower3;
  std::string firepower_expend3;
  std::string strength4;
  std::string strength_expend4;
  std::string firepower4;
  std::string firepower_expend4;
  std::string strength5;
  std::string strength_expend5;
  std::string firepower5;
  std::string firepower_expend5;
  std::string strength6;
  std::string strength_expend6;
  std::string firepower6;
  std::string firepower_expend6;
  std::string strength7;
  std::string strength_expend7;
  std::string strength8;
  std::string strength_expend8;
  std::string firepower8;
  std::string firepower_expend8;
  std::string strength9;
  std::string strength_expend9;
  std::string firepower9;
  std::string firepower_expend9;
};

using armsConfigManager = ConfigTable<armsConfig>;

}  // namespace sky
