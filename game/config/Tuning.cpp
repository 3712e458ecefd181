#include "game/config/Tuning.h"

#include <algorithm>
#include <array>

namespace sky {

namespace {

// v(1) = p_start and v(k + 1) = v(k) * p_num / p_den, carried with p_scale extra precision and
// truncated at every step (integers only: the same result everywhere).
std::vector<BigInteger> Geometric(int p_count, int64_t p_start, int p_num, int p_den,
                                  int64_t p_scale) {
  std::vector<BigInteger> values;
  values.reserve(p_count);
  BigInteger scaled = BigInteger(p_start) * p_scale;
  for (int i = 0; i < p_count; ++i) {
    values.push_back((scaled + p_scale / 2) / p_scale);
    scaled = scaled * p_num / p_den;
  }
  return values;
}

const BigInteger& At(const std::vector<BigInteger>& p_values, int p_level) {
  return p_values[std::clamp(p_level, 1, static_cast<int>(p_values.size())) - 1];
}

// First appearance of the enemy kinds 1-12: one new kind every two or three levels.
constexpr std::array<int, Tuning::kEnemyKinds> kIntroduced = {1,  3,  5,  8,  10, 13,
                                                              15, 18, 21, 24, 27, 30};

// Damage per hit of each sub-weapon kind, in percent of the ship's attack at the matching level:
// slow or single-target kinds hit harder than the rapid ones. Kind 7 only pushes.
constexpr std::array<int, Tuning::kWuQiKinds> kFirepowerPercent = {150, 60,  80, 400, 120,
                                                                   100, 100, 0,  90,  100};

// How often each kind comes out of a box; kinds 6 and 9 have no firing pattern of their own.
constexpr std::array<int, Tuning::kWuQiKinds> kDropWeight = {14, 14, 14, 10, 14, 10, 4, 8, 8, 4};

constexpr std::array<int, 5> kFragments = {10, 15, 20, 25, 30};

}  // namespace

BigInteger Tuning::RoundDigits(const BigInteger& p_value, int p_digits) {
  std::string digits = p_value.ToString();
  if (static_cast<int>(digits.size()) <= p_digits) return p_value;
  std::fill(digits.begin() + p_digits, digits.end(), '0');
  return BigInteger(std::string_view(digits));
}

BigInteger Tuning::ShipAtk(int p_level) {
  // +29 % per level: ten at level 1, about 10^23 at level 200.
  static const std::vector<BigInteger> kAtk = Geometric(kShipLevels, 10, 129, 100, 1000000);
  return RoundDigits(At(kAtk, p_level), 3);
}

BigInteger Tuning::AtkPrice(int p_level) {
  // Quadratic: an upgrade costs one to three levels' gold all the way up.
  int64_t price = 100 + 20 * int64_t{p_level} + int64_t{p_level} * p_level / 20;
  return RoundDigits(BigInteger(price), 2);
}

BigInteger Tuning::ShotPrice(int p_level) {
  // Half the attack price: past five bullets a shot level adds only a little cadence.
  return RoundDigits(AtkPrice(p_level) / 2, 2);
}

int Tuning::ShotSpeedHundredths(int p_level) {
  // From 5 volleys a second towards 12, half way at level 61.
  int step = std::clamp(p_level, 1, kShipLevels) - 1;
  return 500 + 700 * step / (step + 60);
}

int Tuning::BulletCount(int p_level) { return std::min(5, 1 + (std::max(p_level, 1) - 1) / 4); }

int Tuning::GoldValue(int p_level) {
  // +4.8 % per level: 10 at level 1, about a thousand at level 100 (a few digits, as the gold
  // skill's multiplication expects).
  static const std::vector<BigInteger> kValue = Geometric(kGoldLevels, 10, 1048, 1000, 1000);
  return static_cast<int>(At(kValue, p_level).ToInt64());
}

int Tuning::GoldGain(int p_level) {
  // A multiple of six, because income is paid as a sixth of it every ten seconds.
  return 6 * std::clamp(p_level, 1, kGoldLevels);
}

BigInteger Tuning::ValueExpend(int p_level) {
  static const std::vector<BigInteger> kPrice = Geometric(kGoldLevels, 500, 106, 100, 1000);
  return RoundDigits(At(kPrice, p_level), 2);
}

BigInteger Tuning::GainExpend(int p_level) {
  static const std::vector<BigInteger> kPrice = Geometric(kGoldLevels, 800, 106, 100, 1000);
  return RoundDigits(At(kPrice, p_level), 2);
}

BigInteger Tuning::Strength(int /*p_kind*/, int p_level) { return BigInteger(10 * p_level); }

BigInteger Tuning::StrengthExpend(int /*p_kind*/, int p_level) {
  // Forty strength levels span the ship's two hundred price levels.
  return RoundDigits(AtkPrice(std::min(5 * p_level, kShipLevels)) * 2, 2);
}

BigInteger Tuning::Firepower(int p_kind, int p_level) {
  // A sub-weapon level is worth two ship attack levels, so level 100 meets the ship's last.
  BigInteger base = ShipAtk(std::min(2 * p_level - 1, kShipLevels));
  return RoundDigits(base * kFirepowerPercent[p_kind] / 100, 3);
}

BigInteger Tuning::FirepowerExpend(int /*p_kind*/, int p_level) {
  int ship = std::min(2 * p_level - 1, kShipLevels);
  return AtkPrice(ship) + AtkPrice(std::min(ship + 1, kShipLevels));
}

int Tuning::DropWeight(int p_kind) { return kDropWeight[p_kind]; }

int Tuning::FragmentCount(int p_role) { return kFragments[p_role - 1]; }

int Tuning::PlannedEntries(int p_level) { return std::min(80, 40 + p_level / 10); }

int Tuning::PlannedSeconds(int p_level) { return 20 + std::min(p_level, 200) / 5; }

int Tuning::Waves(int /*p_level*/) { return 8; }

int Tuning::PowerUpPercent(int p_level) { return std::max(3, 8 - p_level / 20); }

int Tuning::KindIntroduced(int p_kind) { return kIntroduced[p_kind - 1]; }

namespace {

std::vector<int> Unlocked(int p_level) {
  std::vector<int> kinds;
  for (int kind = 1; kind <= Tuning::kEnemyKinds; ++kind) {
    if (Tuning::KindIntroduced(kind) <= p_level) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

std::vector<int> Tuning::EnemyKinds(int p_level) {
  std::vector<int> unlocked = Unlocked(p_level);
  const int count = static_cast<int>(unlocked.size());
  const int newest = unlocked.back();
  std::vector<int> picked;
  if (p_level - KindIntroduced(newest) < 3) {
    // A new kind is shown off for three levels, among the two kinds met just before it.
    picked = {newest, newest};
    for (int i = count - 2; i >= 0 && i >= count - 3; --i) picked.push_back(unlocked[i]);
    return picked;
  }
  // Otherwise four kinds from a window that moves through everything met so far; the first
  // of them is drawn twice as often.
  for (int i = 0; i < 4 && i < count; ++i) {
    int kind = unlocked[(p_level + 5 * i) % count];
    if (std::find(picked.begin(), picked.end(), kind) == picked.end()) picked.push_back(kind);
  }
  picked.insert(picked.begin(), picked.front());
  return picked;
}

int Tuning::BossKind(int p_level) {
  std::vector<int> unlocked = Unlocked(p_level);
  return unlocked[(p_level / kBossEvery - 1) % unlocked.size()];
}

int Tuning::PlannedGold(int p_level) {
  int smallest = PlannedEntries(p_level) * 375 / 100 + (HasBoss(p_level) ? 16 : 0);
  return GoldValue(1) * smallest;
}

}  // namespace sky
