#pragma once
// The formulas behind the tuning tables: tools/tablegen writes the shipped tables from them and
// the game makes the levels past the level table's last row with them. Every curve is computed
// in integers (fixed-point steps, BigInteger for hit points), so every machine gets the same
// numbers. tools/tablegen/README.md explains each formula and why it has its shape.
#include <string>
#include <vector>

#include "game/core/BigInteger.h"

namespace sky {

class Tuning {
 public:
  static constexpr int kLevels = 500;          // rows of the level table
  static constexpr int kShipLevels = 200;      // rows of the ship table (shot and attack levels)
  static constexpr int kGoldLevels = 100;      // rows of the gold table (cost and earnings levels)
  static constexpr int kArmsLevels = 100;      // rows of the arms table
  static constexpr int kStrengthHighest = 40;  // highest sub-weapon strength level (tier A from 32)
  static constexpr int kFirepowerHighest = 100;
  static constexpr int kWuQiKinds = 10;
  static constexpr int kEnemyKinds = 12;
  static constexpr int kBossEvery = 5;    // a boss closes every fifth level
  static constexpr int kStartGold = 500;  // a new record's gold

  // Ship table, by upgrade level 1..kShipLevels.
  static BigInteger ShipAtk(int p_level);
  static BigInteger AtkPrice(int p_level);
  static BigInteger ShotPrice(int p_level);
  /// Volleys per second in hundredths (500 = 5.00).
  static int ShotSpeedHundredths(int p_level);
  static int BulletCount(int p_level);

  // Gold table, by property level 1..kGoldLevels.
  static int GoldValue(int p_level);
  static int GoldGain(int p_level);
  static BigInteger ValueExpend(int p_level);
  static BigInteger GainExpend(int p_level);

  // Arms table, by sub-weapon level 1..kArmsLevels; kind 7 has no firepower.
  static BigInteger Strength(int p_kind, int p_level);
  static BigInteger StrengthExpend(int p_kind, int p_level);
  static BigInteger Firepower(int p_kind, int p_level);
  static BigInteger FirepowerExpend(int p_kind, int p_level);
  static int DropWeight(int p_kind);
  static int FragmentCount(int p_role);

  // The shape of level n (1..kLevels in the shipped table, any level past it).
  /// Regular enemies the pool is planned to hold. Many small entries in many waves pace a level
  /// by its spawns, so a strong ship finishes it no sooner than the waves come.
  static int PlannedEntries(int p_level);
  /// Seconds the planned player needs for the regular enemies.
  static int PlannedSeconds(int p_level);
  /// Waves the pool comes in (the table's `Number`).
  static int Waves(int p_level);
  static int PowerUpPercent(int p_level);
  static bool HasBoss(int p_level) { return p_level % kBossEvery == 0; }
  static int BossKind(int p_level);
  /// The kinds regular enemies are drawn from, a kind listed twice drawn twice as often.
  static std::vector<int> EnemyKinds(int p_level);
  /// The level at which kind p_kind (1..12) first appears.
  static int KindIntroduced(int p_kind);
  /// Gold a level pays a player at cost level 1: each smallest enemy pays the gold value, a
  /// regular entry makes 3.75 of them on average (sizes 1-4 drawn evenly) and the boss 16.
  static int PlannedGold(int p_level);

  /// p_value with all but its first p_digits digits set to zero (values of up to p_digits
  /// digits are kept), so the tables read as a designer would write them.
  static BigInteger RoundDigits(const BigInteger& p_value, int p_digits);
};

}  // namespace sky
