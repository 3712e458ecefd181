#pragma once
// The roles' fragments on the record: roles 1 to 5 each collect their own, the lowest locked one
// gets the next fragment, and FRAGMENT_QUORRIN counts 1 + the roles among them already unlocked,
// which is what unlocks role 6.
#include <optional>
#include <string>

namespace sky {

class GameData;

class RoleFragments {
 public:
  /// Roles 1 to 5 collect fragments; role 6 is unlocked by the five.
  static constexpr int kFirstCollecting = 1;
  static constexpr int kLastCollecting = 5;
  static constexpr int kQuorrinNeeds = 6;

  /// The fragment counter of role p_role (1 to 5), null for another role.
  static int* Field(GameData& p_record, int p_role);
  static const int* Field(const GameData& p_record, int p_role);
  static bool IsUnlocked(const GameData& p_record, int p_role);
  /// What the roles screen shows of p_role's fragments ("3/10", for role 6 "5/6"), or nothing
  /// for a role that needs none any more.
  static std::optional<std::string> Progress(const GameData& p_record, int p_role);
};

}  // namespace sky
