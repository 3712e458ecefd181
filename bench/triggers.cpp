// Trigger contacts on a busy arena, against Box2D 2.4 in the same run: 2,000 small circles of
// mixed sizes and 300 large "warning" circles bounce around the 10.8 x 19.2 arena; every frame
// each side moves everything and brings its contacts up to date (ours: the contact system with its
// enter / stay / exit delivery; Box2D: SetTransform on every body, then a world Step at 1/60 with
// a contact listener). The two contact counts must agree on every frame.
//
// Box2D never makes contacts between two kinematic bodies, so its bodies are dynamic ones with no
// gravity and no sleeping, placed by SetTransform each frame exactly as a kinematic body moved
// by the game would be. Motion is integer arithmetic from a fixed seed, so every run is the same.
// Positions sit on a 1/32 grid and radii at a quarter step off it, which keeps every pair's
// distance at least ~4e-5 away from the sum of the radii: no pair is ever close enough to
// touching for the two engines' rounding to disagree.
//
// Allocations in our frames after the warm-up are counted by a replaced global operator new.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactSystem.h"
#include "engine/scene/Scene.h"

namespace {

size_t g_allocations = 0;
bool g_counting = false;

}  // namespace

void* operator new(std::size_t p_size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(p_size ? p_size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t p_size) { return operator new(p_size); }
// The replacements pair malloc with free; GCC can't see that and warns at each one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p_block) noexcept { std::free(p_block); }
void operator delete[](void* p_block) noexcept { std::free(p_block); }
void operator delete(void* p_block, std::size_t) noexcept { std::free(p_block); }
void operator delete[](void* p_block, std::size_t) noexcept { std::free(p_block); }

namespace {

constexpr int kSmall = 2000;
constexpr int kWarnings = 300;
constexpr int kFrames = 3000;
constexpr int kWarmUpFrames = 120;
constexpr float kStep = 1.0f / 60.0f;
// Motion runs in 1/256 units; bodies are placed on the 1/32 grid below it.
constexpr int kSubSteps = 8;
constexpr float kGrid = 1.0f / 32.0f;
constexpr int32_t kHalfWidth = 1382;   // 5.4 units
constexpr int32_t kHalfHeight = 2457;  // 9.6 units

// A small fixed generator: the standard distributions differ between libraries.
struct SplitMix {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int32_t Range(int32_t p_lo, int32_t p_hi) {  // both ends included
    return p_lo + static_cast<int32_t>(Next() % static_cast<uint64_t>(p_hi - p_lo + 1));
  }
};

struct Mover {
  int32_t x, y, vx, vy;
  float radius;
};

int32_t Speed(SplitMix& p_random, int32_t p_lo, int32_t p_hi) {
  const int32_t speed = p_random.Range(p_lo, p_hi);
  return p_random.Next() & 1 ? speed : -speed;
}

std::vector<Mover> MakeMovers() {
  SplitMix random{20240611};
  std::vector<Mover> movers;
  for (int i = 0; i < kSmall + kWarnings; ++i) {
    const bool warning = i >= kSmall;
    // Bullets, coins and blocks from 0.04 to 0.33; warning rings from 1.0 to 1.6.
    const int32_t steps = warning ? random.Range(32, 52) : random.Range(1, 10);
    Mover m{random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight),
            warning ? Speed(random, 1, 5) : Speed(random, 2, 13), warning ? Speed(random, 1, 5) : Speed(random, 2, 13),
            (static_cast<float>(steps) + 0.25f) * kGrid};
    movers.push_back(m);
  }
  return movers;
}

void Bounce(int32_t& p_at, int32_t& p_speed, int32_t p_half) {
  p_at += p_speed;
  if (p_at > p_half) {
    p_at = 2 * p_half - p_at;
    p_speed = -p_speed;
  } else if (p_at < -p_half) {
    p_at = -2 * p_half - p_at;
    p_speed = -p_speed;
  }
}

void Move(std::vector<Mover>& p_movers) {
  for (Mover& m : p_movers) {
    Bounce(m.x, m.vx, kHalfWidth);
    Bounce(m.y, m.vy, kHalfHeight);
  }
}

float Placed(int32_t p_at) { return static_cast<float>(p_at >> 3) * kGrid; }
static_assert(1 << 3 == kSubSteps);

struct Outcome {
  std::vector<int> counts;  // contacts after each frame
  size_t allocations = 0;   // in our frames after the warm-up
};
std::map<std::string, Outcome> g_outcomes;

void Record(benchmark::State& p_state, const char* p_name, Outcome p_outcome) {
  double total = 0;
  for (int c : p_outcome.counts) total += c;
  p_state.counters["contacts/frame"] = total / static_cast<double>(p_outcome.counts.size());
  g_outcomes[p_name] = std::move(p_outcome);
}

void BM_SkysplitContacts(benchmark::State& p_state) {
  sky::Scene scene;
  sky::Node* arena = scene.CreateNode("Arena");
  std::vector<Mover> movers = MakeMovers();
  std::vector<sky::Node*> nodes;
  for (const Mover& m : movers) {
    sky::Node* node = scene.CreateNode("Circle", arena);
    node->SetPosition({Placed(m.x), Placed(m.y)});
    node->AddComponent<sky::CircleCollider2D>()->SetRadius(m.radius);
    nodes.push_back(node);
  }
  sky::ContactSystem& contacts = scene.System<sky::ContactSystem>();
  Outcome outcome;
  outcome.counts.reserve(kFrames);
  g_allocations = 0;
  for (auto _ : p_state) {
    g_counting = outcome.counts.size() >= kWarmUpFrames;
    Move(movers);
    for (size_t i = 0; i < movers.size(); ++i) nodes[i]->SetPosition({Placed(movers[i].x), Placed(movers[i].y)});
    contacts.Run(sky::FramePhase::Contacts);
    outcome.counts.push_back(static_cast<int>(contacts.contactCount()));
  }
  g_counting = false;
  outcome.allocations = g_allocations;
  p_state.counters["allocs_after_warmup"] = static_cast<double>(g_allocations);
  Record(p_state, "skysplit", std::move(outcome));
}

// Keeps the number of touching sensor pairs, as a game listening to Box2D would.
class TouchCounter : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { ++touching; }
  void EndContact(b2Contact*) override { --touching; }
  int touching = 0;
};

void BM_Box2DStep(benchmark::State& p_state) {
  b2World world(b2Vec2(0.0f, 0.0f));
  world.SetAllowSleeping(false);
  world.SetContinuousPhysics(false);  // sensors never need it; spares Box2D its TOI pass
  TouchCounter counter;
  world.SetContactListener(&counter);
  std::vector<Mover> movers = MakeMovers();
  std::vector<b2Body*> bodies;
  for (const Mover& m : movers) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(Placed(m.x), Placed(m.y));
    def.gravityScale = 0.0f;
    def.fixedRotation = true;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = m.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    fixture.density = 1.0f;
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }
  Outcome outcome;
  outcome.counts.reserve(kFrames);
  for (auto _ : p_state) {
    Move(movers);
    for (size_t i = 0; i < movers.size(); ++i) bodies[i]->SetTransform(b2Vec2(Placed(movers[i].x), Placed(movers[i].y)), 0.0f);
    world.Step(kStep, 8, 3);
    outcome.counts.push_back(counter.touching);
  }
  Record(p_state, "box2d", std::move(outcome));
}

BENCHMARK(BM_SkysplitContacts)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DStep)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Prints what the console shows and keeps each run's time per frame for the comparison.
class Keeper : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& p_runs) override {
    for (const Run& run : p_runs) perFrame[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(p_runs);
  }
  /// Time per frame of the run whose name starts with p_prefix, or 0.
  double Find(const std::string& p_prefix) const {
    for (const auto& [name, time] : perFrame)
      if (name.rfind(p_prefix, 0) == 0) return time;
    return 0;
  }
  std::map<std::string, double> perFrame;
};

// Both engines saw the same frames; their counts must agree frame by frame.
int Compare(const Keeper& p_keeper) {
  const auto ours = g_outcomes.find("skysplit"), theirs = g_outcomes.find("box2d");
  if (ours == g_outcomes.end() || theirs == g_outcomes.end()) return 0;  // filtered to one side
  const std::vector<int>& a = ours->second.counts;
  const std::vector<int>& b = theirs->second.counts;
  long long totalA = 0, totalB = 0;
  for (int c : a) totalA += c;
  for (int c : b) totalB += c;
  std::printf("contacts over %zu frames: skysplit %lld, box2d %lld\n", a.size(), totalA, totalB);
  if (a.size() != b.size()) {
    std::fprintf(stderr, "FAIL: the two runs saw %zu and %zu frames\n", a.size(), b.size());
    return 1;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    std::fprintf(stderr, "FAIL: frame %zu has %d contacts here and %d in Box2D\n", i, a[i], b[i]);
    return 1;
  }
  const double usOurs = p_keeper.Find("BM_SkysplitContacts"), usTheirs = p_keeper.Find("BM_Box2DStep");
  if (usOurs > 0 && usTheirs > 0) {
    std::printf("per frame: skysplit %.1f us, box2d %.1f us\n", usOurs, usTheirs);
    bench::Report("contacts, box2d time over ours", usTheirs / usOurs, "x", bench::Goal::AtLeast, 50.0);
  }
  bench::Report("contacts, allocations after the warm-up", static_cast<double>(ours->second.allocations), "in all",
                bench::Goal::AtMost, 0.0);
  return ours->second.allocations == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  const int status = Compare(keeper);
  benchmark::Shutdown();
  return status;
}
