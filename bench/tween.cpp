// Cost of one frame of a busy menu-and-battle tween load: 2,000 nodes each run an endless chain
// of moves, scales, rotations and shakes (every completion starts the next tween of its node),
// beside 500 value tweens that restart the same way. About 250 tweens end and start per frame.
// Allocations are counted from the end of the warm-up on; the pool promises none.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/io/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kValues = 500;
constexpr float kFrame = 1.0f / 60.0f;

void NextMove(sky::Node* p_node) {
  const float seconds = sky::Random::Range(0.1f, 0.3f);
  sky::Tween tween;
  switch (sky::Random::Range(0, 4)) {
    case 0: tween = sky::Tween::LocalMove(p_node, {sky::Random::Range(-5.0f, 5.0f), sky::Random::Range(-9.0f, 9.0f)}, seconds); break;
    case 1: tween = sky::Tween::Scale(p_node, sky::Random::Range(0.5f, 2.0f), seconds).SetEase(sky::Ease::OutBack); break;
    case 2: tween = sky::Tween::LocalRotate(p_node, sky::Random::Range(0.0f, 720.0f), seconds).SetEase(sky::Ease::OutQuint); break;
    default: tween = sky::Tween::ShakePosition(p_node, seconds, {0.05f, 0.05f}); break;
  }
  tween.OnComplete([p_node] { NextMove(p_node); });
}

void NextValue(float* p_value) {
  sky::Tween::Float(*p_value, sky::Random::Range(0.0f, 100.0f), sky::Random::Range(0.2f, 0.5f),
                    [p_value](float p_v) { *p_value = p_v; })
      .OnComplete([p_value] { NextValue(p_value); });
}

void BM_TweenFrame(benchmark::State& p_state) {
  sky::Random::Seed(7);
  sky::Scene scene;
  for (int i = 0; i < kNodes; ++i) NextMove(scene.CreateNode("n"));
  std::vector<float> values(kValues, 0.0f);
  for (float& value : values) NextValue(&value);
  for (int i = 0; i < 120; ++i) scene.Step(kFrame);

  sky::TweenManager& tweens = scene.System<sky::TweenManager>();
  const size_t capacity = tweens.capacity();
  const size_t before = bench::g_allocations;
  int64_t frames = 0;
  for (auto _ : p_state) {
    scene.Step(kFrame);
    ++frames;
  }
  p_state.counters["live_tweens"] = static_cast<double>(tweens.liveCount());
  p_state.counters["allocs_per_frame"] = static_cast<double>(bench::g_allocations - before) / static_cast<double>(frames);
  p_state.counters["pool_growth"] = static_cast<double>(tweens.capacity() - capacity);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
