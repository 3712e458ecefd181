// The shipped tables, played: the reference player (the autoplay "full", from a fresh record)
// wins every one of the first thirty levels in order, each lasting between 20 and 120 game
// seconds, the boss levels taking longer than the others; and the report's CSV holds what the
// run measured.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRun.h"

namespace sky::balance {
namespace {

constexpr int kLevels = 30;

const std::vector<LevelResult>& Climb() {
  static const std::vector<LevelResult> kResults = [] {
    RunOptions options;
    options.lastLevel = kLevels;
    options.seed = 3;
    return BalanceRun::Play(options);
  }();
  return kResults;
}

TEST(BalanceTest, TheReferencePlayerWinsTheFirstThirtyLevelsInOrderInTwentySecondsToTwoMinutesEach) {
  const auto& results = Climb();
  ASSERT_FALSE(results.empty());
  int lastWon = 0, losses = 0;
  double boss = 0, plain = 0;
  int bosses = 0, plains = 0;
  for (const LevelResult& r : results) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    if (!r.won) {
      ++losses;
      continue;
    }
    EXPECT_EQ(r.level, lastWon + 1) << "levels are won in order";
    lastWon = r.level;
    EXPECT_GE(r.seconds, BalanceReport::kShortest);
    EXPECT_LE(r.seconds, BalanceReport::kLongest);
    (r.boss ? boss : plain) += r.seconds;
    (r.boss ? bosses : plains) += 1;
  }
  EXPECT_EQ(lastWon, kLevels) << BalanceReport::Summary(results);
  // A touch now and then is part of playing; losing often is not.
  EXPECT_LE(losses, 3) << BalanceReport::Summary(results);
  ASSERT_GT(bosses, 0);
  EXPECT_GT(boss / bosses, plain / plains) << "boss levels last longer";
}

TEST(BalanceTest, TheClimbRepeatsAndTheReportCarriesEveryAttemptWithItsGoldAndShip) {
  const auto& results = Climb();
  ASSERT_FALSE(results.empty());
  std::istringstream csv(BalanceReport::Csv(results));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "level,won,seconds,boss,gold_earned,gold_spent,atk_level,shot_level,sub_weapon_level,revives");
  size_t rows = 0;
  while (std::getline(csv, line)) ++rows;
  EXPECT_EQ(rows, results.size());
  // The player earns and spends: its ship grows over the climb.
  EXPECT_GT(results.back().atkLevel + results.back().shotLevel, results.front().atkLevel + results.front().shotLevel);
  const BigInteger spent = std::accumulate(results.begin(), results.end(), BigInteger(0),
                                           [](BigInteger p_sum, const LevelResult& r) { return p_sum + r.goldSpent; });
  EXPECT_GT(spent, BigInteger(0));
  // The device clock moves with the frames: the same seed climbs the same way.
  RunOptions options;
  options.lastLevel = 3;
  options.seed = 3;
  const auto again = BalanceRun::Play(options);
  ASSERT_GE(again.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(again[i].seconds, results[i].seconds) << "level " << results[i].level;
}

}  // namespace
}  // namespace sky::balance
