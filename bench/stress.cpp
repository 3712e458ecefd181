// The heaviest battle the game can get into: a level of cloners left alone (the ship fires, no
// one steers, the revive shield keeps it in play) until 600 enemies, 3,000 bullets and 200 coins
// are alive at once, then 1,000 more frames timed one by one, with the three counts held there
// (extra clones are put away, bullets and coins are topped up where the ship's fire and the
// kills fall short). Reports the median and the worst frame (goal: median under a tenth of a
// 60 fps frame, 1.67 ms) and the heap allocations of those frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameHarness.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/NWayHomingShot.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Random.h"
#include "engine/scene/Scene.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/core/BigInteger.h"
#include "game/pickups/GoldAnimation.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace {

constexpr int kEnemies = 600;
constexpr int kBullets = 3000;
constexpr int kCoins = 200;
constexpr int kTimedFrames = 1000;

const char* kCloners =
    "<LevelConfig id=\"1\" blood_low=\"1000000000000\" blood_high=\"1000000000000\" foeid=\"7\" bossid=\"0\" "
    "blood_total=\"30000000000000\" Number=\"1\" Probability=\"0\"/>\n";

class Stress {
 public:
  Stress() {
    _ship = sky::PlayerManager::Instance()->player;
    sky::BulletSystem& bullets = sky::Scene::Current()->System<sky::BulletSystem>();
    _shipBullets = bullets.Pool(_ship->bulletType_normal);
    _coins = bullets.Pool(sky::GoldAnimation::Instance()->shot->bulletTemplate());
  }

  /// One frame of the stress: keep the ship shielded and the three counts at their marks.
  void Hold() {
    if (!_ship->wuAnimation->activeSelf()) _ship->Revive();
    sky::EnemyManager& enemies = *sky::EnemyManager::Instance();
    while (enemies.activeEnemyCount() > kEnemies) enemies.Recycle(enemies.activeEnemies().back());
    while (_shipBullets->liveCount() < kBullets) {
      // A fan of ten from somewhere along the bottom, up the screen, as more ships would fire.
      const sky::Vec2 from{sky::Random::Range(-5.0f, 5.0f), -8.0f};
      for (int i = 0; i < 10; ++i) _shipBullets->Fire({from, -22.5f + 5.0f * i, 22.0f});
    }
    if (_coins->liveCount() < kCoins)
      sky::GoldAnimation::Instance()->CreateGold({sky::Random::Range(-4.0f, 4.0f), 6.0f}, 10, sky::BigInteger(10));
  }

  int bullets() const { return _shipBullets->liveCount(); }
  int coins() const { return _coins->liveCount(); }

 private:
  sky::Player* _ship = nullptr;
  sky::BulletPool* _shipBullets = nullptr;
  sky::BulletPool* _coins = nullptr;
};

void BM_ClonerStress(benchmark::State& p_state) {
  for (auto _ : p_state) {
    bench::GameHarness game(1, {{"LevelConfig", kCloners}}, false);
    game.Enter(1);
    Stress stress;
    long frames = 0;
    while (sky::EnemyManager::Instance()->activeEnemyCount() < kEnemies && frames < 60 * 120) {
      stress.Hold();
      game.Step();
      ++frames;
    }
    for (int i = 0; i < 300; ++i) {  // pools and contact lists reach their size
      stress.Hold();
      game.Step();
    }
    std::vector<double> costs;
    costs.reserve(kTimedFrames);
    const size_t allocations = bench::g_allocations;
    for (int i = 0; i < kTimedFrames; ++i) {
      stress.Hold();
      const auto start = bench::Clock::now();
      game.Step();
      costs.push_back(bench::Seconds(bench::Clock::now() - start) * 1000.0);
    }
    const double allocationsPerFrame = static_cast<double>(bench::g_allocations - allocations) / kTimedFrames;
    std::sort(costs.begin(), costs.end());
    p_state.counters["median_ms"] = costs[costs.size() / 2];
    p_state.counters["worst_ms"] = costs.back();
    p_state.counters["enemies"] = sky::EnemyManager::Instance()->activeEnemyCount();
    p_state.counters["ship_bullets"] = stress.bullets();
    p_state.counters["coins"] = stress.coins();
    p_state.counters["all_bullets"] = game.scene().System<sky::BulletSystem>().liveCount();
    p_state.counters["allocs_per_frame"] = allocationsPerFrame;
    p_state.counters["frames_to_600"] = static_cast<double>(frames);
  }
}
BENCHMARK(BM_ClonerStress)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
