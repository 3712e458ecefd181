#pragma once
// The five strength tiers a sub-weapon's strength level falls into; each kind picks its cadence
// or bullet size from the tier when it is switched on.
namespace sky {

enum class StrengthTier {
  A = 0,  // 32 and above
  B = 1,  // 24 to 31
  C = 2,  // 16 to 23
  D = 3,  // 8 to 15
  E = 4,  // below 8
};

constexpr StrengthTier StrengthTierOf(int p_strengthLv) {
  if (p_strengthLv >= 32) return StrengthTier::A;
  if (p_strengthLv >= 24) return StrengthTier::B;
  if (p_strengthLv >= 16) return StrengthTier::C;
  if (p_strengthLv >= 8) return StrengthTier::D;
  return StrengthTier::E;
}

/// The entry of a five-value table (A first) for p_tier.
template <typename T>
constexpr T ByTier(const T (&p_values)[5], StrengthTier p_tier) {
  return p_values[static_cast<int>(p_tier)];
}

}  // namespace sky
