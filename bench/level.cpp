// Whole levels played headless by the autoplay, as fast as the machine goes: the ratio of game
// time simulated to wall time spent (the goal for level 20 is 2,000 times real time), the outcome,
// and, over 50 levels in a row, the process's resident memory and the enemy objects made after
// the first level (pools should make that zero unless a kind runs short).
#include <benchmark/benchmark.h>

#include "bench/GameHarness.h"
#include "bench/Goal.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/data/GameDataManager.h"
#include "game/flow/SettleType.h"
#include "game/config/PlannedPlayer.h"

namespace {

/// The ship and sub-weapon the tables are tuned for at p_level: the planned player's upgrades.
void EquipAsPlanned(int p_level) {
  const auto& entering = sky::PlannedPlayer::At(p_level);
  sky::GameData& record = sky::GameDataManager::Instance()->gameData();
  record.PLAYER_ATK_LV = entering.atkLevel;
  record.PLAYER_SHOTSPEED_LV = entering.shotLevel;
  if (record.FUWUQI_POOL && !record.FUWUQI_POOL->empty())
    (*record.FUWUQI_POOL)[record.FUWUQI_ID].PROPERTY_ATK_LV = entering.subWeaponLevel;
}

void BM_Level(benchmark::State& p_state) {
  const int level = static_cast<int>(p_state.range(0));
  bench::GameHarness game;
  double simulated = 0, wall = 0;
  int wins = 0, plays = 0;
  for (auto _ : p_state) {
    EquipAsPlanned(level);
    game.Enter(level);
    const auto start = bench::Clock::now();
    simulated += game.PlayOut();
    wall += bench::Seconds(bench::Clock::now() - start);
    wins += sky::LevelManager::Instance()->levelSettle == sky::SettleType::Win ? 1 : 0;
    ++plays;
    game.Leave();
  }
  p_state.counters["game_s_per_level"] = simulated / plays;
  p_state.counters["x_real_time"] = simulated / wall;
  p_state.counters["wins"] = wins;
  p_state.counters["plays"] = plays;
  if (level == 20) bench::Report("level 20, game time over wall time", simulated / wall, "x", bench::Goal::AtLeast, 2000.0);
}
BENCHMARK(BM_Level)->Arg(1)->Arg(5)->Arg(20)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FiftyLevelsInARow(benchmark::State& p_state) {
  for (auto _ : p_state) {
    bench::GameHarness game;
    long rssAfterFirst = 0, rssAfterHalf = 0;
    int madeAfterFirst = 0, madeAfterHalf = 0;
    int wins = 0;
    double simulated = 0;
    const auto start = bench::Clock::now();
    for (int i = 1; i <= 50; ++i) {
      // Each level of the table in turn, from 11 on so every kind is in play.
      EquipAsPlanned(10 + i);
      game.Enter(10 + i);
      simulated += game.PlayOut();
      wins += sky::LevelManager::Instance()->levelSettle == sky::SettleType::Win ? 1 : 0;
      game.Leave();
      if (i == 1) {
        rssAfterFirst = bench::GameHarness::ResidentKb();
        madeAfterFirst = sky::EnemyManager::Instance()->createdCount();
      }
      if (i == 25) {
        rssAfterHalf = bench::GameHarness::ResidentKb();
        madeAfterHalf = sky::EnemyManager::Instance()->createdCount();
      }
    }
    const double wall = bench::Seconds(bench::Clock::now() - start);
    p_state.counters["rss_after_1_kB"] = static_cast<double>(rssAfterFirst);
    p_state.counters["rss_after_25_kB"] = static_cast<double>(rssAfterHalf);
    p_state.counters["enemies_made_26_to_50"] =
        static_cast<double>(sky::EnemyManager::Instance()->createdCount() - madeAfterHalf);
    p_state.counters["rss_after_50_kB"] = static_cast<double>(bench::GameHarness::ResidentKb());
    p_state.counters["peak_rss_kB"] = static_cast<double>(bench::GameHarness::ResidentKb("VmHWM:"));
    p_state.counters["enemies_made_after_1"] =
        static_cast<double>(sky::EnemyManager::Instance()->createdCount() - madeAfterFirst);
    p_state.counters["wins"] = wins;
    p_state.counters["x_real_time"] = simulated / wall;
  }
}
BENCHMARK(BM_FiftyLevelsInARow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
