// The heaviest battle the game can get into: a level of cloners left alone (the ship and its
// sub-weapon fire, no one steers, the revive shield keeps the ship in play) until 600 enemies,
// 3,000 bullets and 200 coins are alive at once, then 1,000 more frames timed one by one with the
// three counts held there: extra clones are put away; the bullets beyond the ship's own are a
// rain of enemy bullets from the top (they cross the enemies, as a bullet-hell pattern would,
// and leave at the bottom border); coins are launched where fewer than 200 fly. Reports the
// median and the worst frame (goals: 1 ms and 3 ms) and the heap allocations of those frames
// (goal: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameHarness.h"
#include "bench/Goal.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/NWayHomingShot.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Log.h"
#include "engine/physics/ContactSystem.h"
#include "engine/io/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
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

// 400 cloners nothing can shoot down; each clones once, 8 s after it appears.
const char* kCloners =
    "<LevelConfig id=\"1\" blood_low=\"1000000000000\" blood_high=\"1000000000000\" foeid=\"7\" bossid=\"0\" "
    "blood_total=\"400000000000000\" Number=\"1\" Probability=\"0\"/>\n";
const char* kEnemyBullet =
    "<Node name=\"EnemyBullet\"><Bullet upright=\"true\"/><CircleCollider2D radius=\"0.12\" layer=\"EnemyBullet\" meets=\"\"/>"
    "<SpriteRenderer sprite=\"Bullet/EnemyBullet\" sortingOrder=\"300\"/></Node>";

class Stress {
 public:
  Stress() {
    _ship = sky::PlayerManager::Instance()->player;
    sky::BulletSystem& bullets = sky::Scene::Current()->System<sky::BulletSystem>();
    std::string error;
    _rainTemplate = sky::Template::Parse(kEnemyBullet, "bench/EnemyBullet", &error);
    if (!_rainTemplate) sky::Log::Error("enemy bullet: {}", error);
    _rain = bullets.Pool(_rainTemplate.get());
    _coins = bullets.Pool(sky::GoldAnimation::Instance()->shot->bulletTemplate());
    _bullets = &bullets;
  }

  /// One frame of the stress: keep the ship shielded and the three counts at their marks.
  void Hold() {
    if (!_ship->wuAnimation->activeSelf()) _ship->Revive();
    sky::EnemyManager& enemies = *sky::EnemyManager::Instance();
    while (enemies.activeEnemyCount() > kEnemies) enemies.Recycle(enemies.activeEnemies().back());
    for (int missing = kBullets - bullets(); missing > 0; --missing)
      _rain->Fire({{sky::Random::Range(-5.2f, 5.2f), 9.3f}, sky::Random::Range(160.0f, 200.0f), 6.0f});
    if (coins() < kCoins)
      sky::GoldAnimation::Instance()->CreateGold({sky::Random::Range(-4.0f, 4.0f), 6.0f}, 10, sky::BigInteger(10));
  }

  /// Bullets in flight, coins not counted.
  int bullets() const { return _bullets->liveCount() - coins(); }
  int coins() const { return _coins->liveCount(); }

 private:
  sky::Player* _ship = nullptr;
  std::unique_ptr<sky::Template> _rainTemplate;
  sky::BulletPool* _rain = nullptr;
  sky::BulletPool* _coins = nullptr;
  sky::BulletSystem* _bullets = nullptr;
};

void BM_ClonerStress(benchmark::State& p_state) {
  for (auto _ : p_state) {
    bench::GameHarness game(1, {{"LevelConfig", kCloners}}, false);
    game.Enter(1);
    Stress stress;
    long frames = 0;
    while (sky::EnemyManager::Instance()->activeEnemyCount() < kEnemies && frames < 60 * 300) {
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
    const sky::ContactSystem& contacts = game.scene().System<sky::ContactSystem>();
    p_state.counters["contacts"] = static_cast<double>(contacts.contactCount());
    p_state.counters["colliders"] = static_cast<double>(contacts.colliderCount());
    p_state.counters["bullets"] = stress.bullets();
    p_state.counters["coins"] = stress.coins();
    p_state.counters["allocs_per_frame"] = allocationsPerFrame;
    p_state.counters["frames_to_600"] = static_cast<double>(frames);
    bench::Report("stress frame, median", costs[costs.size() / 2], "ms", bench::Goal::AtMost, 1.0);
    bench::Report("stress frame, worst", costs.back(), "ms", bench::Goal::AtMost, 3.0);
    bench::Report("stress frame, allocations", allocationsPerFrame, "per frame", bench::Goal::AtMost, 0.0);
  }
}
BENCHMARK(BM_ClonerStress)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
