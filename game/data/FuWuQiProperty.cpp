#include "game/data/FuWuQiProperty.h"

#include <algorithm>

namespace sky {

FuWuQiProperty::FuWuQiProperty(int p_type, std::vector<int> p_hasProperty) {
  ReplaceAttackOfKind7(p_type, p_hasProperty);
  hasProperty = std::move(p_hasProperty);
  PROPERTY_TYPE = p_type;
}

void FuWuQiProperty::ReplaceAttackOfKind7(int p_type, std::vector<int>& p_hasProperty) {
  if (p_type != 7) return;
  const std::vector<int> held = p_hasProperty;
  const auto attack = std::find(held.begin(), held.end(), kAttack);
  if (attack == held.end()) return;
  const size_t at = static_cast<size_t>(attack - held.begin());
  // Every missing kind is written in turn against the unchanged copy, so the highest-numbered
  // missing kind is the one that stays.
  for (int kind : {kStrength, kCost, kEarnings}) {
    if (std::find(held.begin(), held.end(), kind) == held.end()) p_hasProperty[at] = kind;
  }
}

}  // namespace sky
