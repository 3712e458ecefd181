#include "game/config/LevelCurve.h"

#include <string>
#include <vector>

#include "game/config/PlannedPlayer.h"
#include "game/config/Tuning.h"

namespace sky {

namespace {

std::string Join(const std::vector<int>& p_values) {
  std::string text;
  for (int value : p_values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

}  // namespace

// The regular enemies of level n take the planned seconds at the planned player's fire: its
// damage per second is attack x volleys x bullets x one half (half the bullets miss or hit a
// piece that is already dying). Every entry is hit through all its split sizes, on average 2.5
// times its hit points, so the pool's total is damage x seconds / 2.5, shared by the planned
// entries. The draw low + (high - low) / d, d = 1..9, averages low + 0.314 (high - low), so
// low = 0.58 and high = 1.92 times the mean entry keep the mean where it was planned.
LevelCurve::HitPoints LevelCurve::Hp(int p_level) {
  const PlannedPlayer::Entering& player = PlannedPlayer::At(p_level);
  BigInteger volleyDamage = Tuning::ShipAtk(player.atkLevel) *
                            Tuning::ShotSpeedHundredths(player.shotLevel) *
                            Tuning::BulletCount(player.shotLevel);
  // Hundredths of volleys a second, one half, and / 2.5: / 500.
  BigInteger total = volleyDamage * Tuning::PlannedSeconds(p_level) / 500;
  BigInteger mean = total / Tuning::PlannedEntries(p_level);
  HitPoints hp;
  hp.low = Tuning::RoundDigits(mean * 58 / 100, 3);
  hp.high = Tuning::RoundDigits(mean * 192 / 100, 3);
  if (hp.low < 1) hp.low = 1;
  if (hp.high <= hp.low) hp.high = hp.low + 1;
  hp.total = Tuning::RoundDigits(total, 3);
  // Every entry has at most `high`, so this total makes at least one entry per wave.
  BigInteger least = hp.high * Tuning::Waves(p_level);
  if (hp.total < least) hp.total = least;
  return hp;
}

LevelConfig LevelCurve::Row(int p_level) {
  const HitPoints hp = Hp(p_level);
  LevelConfig row;
  row.id = p_level;
  row.blood_low = hp.low.ToString();
  row.blood_high = hp.high.ToString();
  row.foeid = Join(Tuning::EnemyKinds(p_level));
  row.bossid = Tuning::HasBoss(p_level) ? Tuning::BossKind(p_level) : 0;
  row.blood_total = hp.total.ToString();
  row.Number = Tuning::Waves(p_level);
  row.Probability = Tuning::PowerUpPercent(p_level);
  return row;
}

}  // namespace sky
