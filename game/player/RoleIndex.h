#pragma once
// The seven playable roles, as stored in the record's CURRENT_ROLE, and the ship template of
// each under "Player/".
#include <string_view>

namespace sky {

enum class RoleIndex {
  Tom = 0,
  William = 1,
  Howard = 2,
  PinkAlice = 3,
  PeachCat = 4,
  FlashDog = 5,
  Quorrin = 6,
};

constexpr int kRoleCount = 7;

constexpr bool IsRoleIndex(int p_value) { return p_value >= 0 && p_value < kRoleCount; }

/// "Player_Role_Tom" ... "Player_Role_Quorrin"; empty for a value outside the seven roles.
constexpr std::string_view RoleShipTemplateName(int p_role) {
  constexpr std::string_view kNames[] = {"Player_Role_Tom",      "Player_Role_William", "Player_Role_Howard",
                                         "Player_Role_Alice",    "Player_Role_PeachCat", "Player_Role_FlashDog",
                                         "Player_Role_Quorrin"};
  return IsRoleIndex(p_role) ? kNames[p_role] : std::string_view();
}

}  // namespace sky
