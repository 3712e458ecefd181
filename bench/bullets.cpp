// Cost of one frame with 5,000 bullets in flight: 20 n-way shots and 10 homing shots fire
// without pause, every bullet bursts back into its pool after 2 s, and 300 drifting circles
// take part in the contacts. Allocations are counted by a replaced global operator new, from
// the end of the warm-up on; the facility promises none.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/bullets/BulletBurstHandler.h"
#include "engine/bullets/BulletComponents.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/bullets/HomingShot.h"
#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Log.h"
#include "engine/physics/ContactSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Measures the frame cost of a scene of guns, bullets and optional drifting circles, once without
// colliders and once with them. Arena's constructor registers the component kinds, parses the
// templates, builds the nodes and runs the warm-up, so the benchmark loop times nothing but single
// steps of a scene already in motion. Burst and hit tallies run on from the warm-up, so
// BM_BulletFrame notes them beforehand and reports the differences, while live bullets and
// touching pairs are read once, after the last frame.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmupFrames = 240;  // 4 s: every pool has reached its steady size

struct CountingBursts : BulletBurstHandler {
  int effects = 0;
  void PlayBurstEffect(std::string_view, Vec2) override { ++effects; }
  void PlayBurstSound(std::string_view, Vec2) override {}
};

// Drifts sideways and bounces at the edges, like an enemy block.
struct Drift : Component {
  // The sign is the direction. The edge test follows the move, so a circle overshoots by at most
  // about one step (0.8 / 60 = 0.013) before it turns.
  float speed = 1.0f;
  void Update() override {
    Vec2 p = node()->position();
    p.x += speed * Time::deltaTime();
    if (p.x > 5.0f || p.x < -5.0f) speed = -speed;
    node()->SetPosition(p);
  }
};

// Counts the bullets that touch it.
struct HitCounter : Component {
  // Shared by every circle and never reset, so it carries over from one benchmark run to the next;
  // readers must take a difference.
  static inline long hits = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++hits; }
};

// Circles the arena so the homing bullets keep turning.
struct Orbit : Component {
  float phase = 0.0f;
  void Update() override {
    phase += Time::deltaTime();
    node()->SetPosition(Vec2{4.0f, 0.0f}.Rotated(phase * 40.0f) + Vec2{0.0f, 3.0f});
  }
};

class Arena {
 public:
  explicit Arena(bool p_contacts) {
    // Registration comes before the templates, which name these kinds as elements. Drift and Orbit
    // are added by type from code, so they are not registered here.
    RegisterCoreComponents();
    RegisterBulletComponents();
    ComponentRegistry::Instance().Add<HitCounter>("HitCounter");
    // Without contacts the bullets carry no collider and no circles are placed, which leaves the
    // cost of moving and recycling bullets.
    const char* collider = p_contacts ? R"(<CircleCollider2D radius="0.08"/>)" : "";
    _bullet = Parse(std::string(R"(<Node name="PlayerBullet"><Bullet burst="Spark" burstDistance="16"/>)") + collider +
                    "</Node>");
    _missile = Parse(std::string(R"(<Node name="WuQiBullet005"><Bullet burst="Spark" burstDistance="16"/>)") +
                     collider + "</Node>");
    const Template* circle = Parse(R"(<Node name="Enemy"><CircleCollider2D radius="0.3"/><HitCounter/></Node>)");
    _scene.System<BulletSystem>().SetBurstHandler(&_bursts);
    _ok = _bullet && _missile && circle;
    if (!_ok) return;

    if (p_contacts) {
      for (int i = 0; i < 300; ++i) {
        Node* enemy = _scene.Instantiate(circle);
        // Fifteen rows of 20: i = 27 is column 7 of row 1, at (-1.5, -1.3). Neighbours in a row
        // start in opposite directions.
        enemy->SetPosition({-5.0f + 0.5f * static_cast<float>(i % 20), -2.0f + 0.7f * static_cast<float>(i / 20)});
        enemy->AddComponent<Drift>()->speed = i % 2 ? 0.8f : -0.8f;
      }
    }
    Node* target = _scene.CreateNode("target");
    target->AddComponent<Orbit>();

    for (int i = 0; i < 20; ++i) {  // 10 bullets every 0.1 s each: 2,000 a second
      Node* gun = _scene.CreateNode("nway");
      gun->SetPosition({-5.0f + 0.5f * static_cast<float>(i), -9.0f});
      auto* shot = gun->AddComponent<NWayShot>();
      shot->SetBulletTemplate(_bullet);
      shot->SetBulletCount(10);
      shot->SetWays(10);
      shot->SetBetweenAngle(4.0f);
      shot->SetBulletSpeed(8.0f);
      Start(gun, shot);
    }
    for (int i = 0; i < 10; ++i) {  // 5 missiles every 0.1 s each: 500 a second
      Node* gun = _scene.CreateNode("homing");
      gun->SetPosition({-4.5f + static_cast<float>(i), -8.0f});
      auto* shot = gun->AddComponent<HomingShot>();
      shot->SetBulletTemplate(_missile);
      shot->SetBulletCount(5);
      // Five missiles 0.02 s apart take 0.08 s, which fits inside the 0.1 s between volleys.
      shot->SetInterval(0.02f);
      // Burst distance 16 at speed 8 gives the 2 s life; 2,500 bullets a second for 2 s makes the
      // 5,000 in flight. Changing any of these changes the load.
      shot->SetBulletSpeed(8.0f);
      shot->SetHomingTarget(target);
      shot->SetHomingDelay(0.2f);
      shot->SetTurnRate(180.0f);
      Start(gun, shot);
    }
    for (int i = 0; i < kWarmupFrames; ++i) _scene.Step(kFrame);
  }

  bool ok() const { return _ok; }
  void Frame() { _scene.Step(kFrame); }
  int live() { return _scene.System<BulletSystem>().liveCount(); }
  int bursts() const { return _bursts.effects; }
  size_t contacts() const {
    const auto* system = _scene.FindSystem<ContactSystem>();
    return system ? system->contactCount() : 0;
  }

 private:
  const Template* Parse(const std::string& p_xml) {
    std::string error;
    auto parsed = Template::Parse(p_xml, "Bench/Bullet", &error);
    if (!parsed) {
      Log::Error("bench template: {}", error);
      return nullptr;
    }
    // The vector owns the template through a pointer, so the returned address stays valid when
    // later templates make the vector grow.
    _templates.push_back(std::move(parsed));
    return _templates.back().get();
  }

  static void Start(Node* p_gun, BaseShot* p_shot) {
    auto* ctrl = p_gun->AddComponent<ShotController>();
    ctrl->AddEntry(p_shot, 0.1f);
    ctrl->StartShotRoutine();
  }

  std::vector<std::unique_ptr<Template>> _templates;
  CountingBursts _bursts;
  const Template* _bullet = nullptr;
  const Template* _missile = nullptr;
  bool _ok = false;
  // Declared last so it is destroyed first, while the templates and burst handler it was given
  // still exist.
  Scene _scene;
};

void BM_BulletFrame(benchmark::State& p_state) {
  const bool contacts = p_state.range(0) != 0;
  Arena arena(contacts);
  if (!arena.ok()) {
    p_state.SkipWithError("the bench templates did not parse (see the log)");
    return;
  }
  const long hitsBefore = HitCounter::hits;
  const int burstsBefore = arena.bursts();
  const size_t allocationsBefore = bench::g_allocations;
  int frames = 0;
  for (auto _ : p_state) {
    arena.Frame();
    ++frames;
  }
  const size_t allocations = bench::g_allocations - allocationsBefore;  // before the counters allocate
  p_state.counters["live_bullets"] = arena.live();
  p_state.counters["allocs_after_warmup"] = static_cast<double>(allocations);
  // In the steady state this should be near 2,500 / 60, about 42.
  p_state.counters["bursts_per_frame"] = static_cast<double>(arena.bursts() - burstsBefore) / frames;
  p_state.counters["pairs_touching"] = static_cast<double>(arena.contacts());
  p_state.counters["hits_per_frame"] = static_cast<double>(HitCounter::hits - hitsBefore) / frames;
}
BENCHMARK(BM_BulletFrame)->ArgName("contacts")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
