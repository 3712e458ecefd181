/*
 * Answers whether a role is unlocked and how far its fragments are, from the counters on the
 * record. FRAGMENT_QUORRIN is both the progress of role 6 and the bound below which the collecting
 * roles count as unlocked. IsUnlocked looks only at that bound, while Progress compares a role's
 * own counter with its config row.
 */
#include "game/ui/main/RoleFragments.h"

#include <fmt/format.h>

#include "game/config/ConfigLoadManager.h"
#include "game/data/GameData.h"
#include "game/player/RoleIndex.h"

namespace sky {
namespace {

/// The counter of p_role, const or not as p_record is.
template <typename R> auto FieldOf(R& p_record, int p_role) -> decltype(&p_record.FRAGMENT_WILLIAM) {
  switch (static_cast<RoleIndex>(p_role)) {
    case RoleIndex::William: return &p_record.FRAGMENT_WILLIAM;
    case RoleIndex::Howard: return &p_record.FRAGMENT_HOWARD;
    case RoleIndex::PinkAlice: return &p_record.FRAGMENT_ALICE;
    case RoleIndex::PeachCat: return &p_record.FRAGMENT_CAT;
    case RoleIndex::FlashDog: return &p_record.FRAGMENT_DOG;
    default: return nullptr;
  }
}

}  // namespace

int* RoleFragments::Field(GameData& p_record, int p_role) { return FieldOf(p_record, p_role); }

const int* RoleFragments::Field(const GameData& p_record, int p_role) { return FieldOf(p_record, p_role); }

bool RoleFragments::IsUnlocked(const GameData& p_record, int p_role) {
  // The first role is everyone's, also on a record whose count has not been made yet.
  if (p_role == static_cast<int>(RoleIndex::Tom)) return true;
  // Role 6 needs its own test: at a count of 6 the general rule below would ask 6 < 6 and keep it
  // locked.
  if (p_role == static_cast<int>(RoleIndex::Quorrin)) return p_record.FRAGMENT_QUORRIN >= kQuorrinNeeds;
  // With FRAGMENT_QUORRIN at 3, roles 1 and 2 pass and role 3 is still locked.
  return p_role >= 0 && p_role < p_record.FRAGMENT_QUORRIN && IsRoleIndex(p_role);
}

std::optional<std::string> RoleFragments::Progress(const GameData& p_record, int p_role) {
  if (p_role == static_cast<int>(RoleIndex::Quorrin)) {
    if (p_record.FRAGMENT_QUORRIN >= kQuorrinNeeds) return std::nullopt;
    return fmt::format("{}/{}", p_record.FRAGMENT_QUORRIN, kQuorrinNeeds);
  }
  const int* held = Field(p_record, p_role);
  const FragmentConfig* row = ConfigLoadManager::fragmentConfig.GetData(p_role);
  // The null tests come before the dereferences, so a role without a counter or a config row
  // simply shows no progress.
  if (!held || !row || *held >= row->fcount) return std::nullopt;
  return fmt::format("{}/{}", *held, row->fcount);
}

}  // namespace sky
