// Drawing a busy frame offscreen on the CPU (OffscreenView) at the game's 540 x 960: 2,000
// sprites (a tenth of them turned), 200 text labels on a screen canvas and a particle system
// holding 500 particles. Each iteration steps the scene (particles move, one label in ten changes
// its number every frame) and draws it: the draw list built from the tree, sorted and painted.
// Reported: frames per second, the share of a frame spent building the list, labels set per
// frame and allocations per frame once warm (C++ allocations; SDL's own mallocs are not counted).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/Goal.h"
#include "bench/Stopwatch.h"
#include "engine/backend/OffscreenView.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace sky;

constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr int kParticles = 500;
constexpr float kFrame = 1.0f / 60.0f;

/// Deterministic spread over the view: a simple LCG, so every run draws the same frame.
struct Spread {
  uint32_t state = 12345;
  float Next(float p_min, float p_max) {
    state = state * 1664525u + 1013904223u;
    return p_min + (p_max - p_min) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

struct BusyScene {
  Scene scene;
  std::vector<Text*> labels;
  std::vector<std::string> numbers;

  BusyScene() {
    Spread spread;
    const char* pictures[] = {"Demo/Block", "Demo/Ship", "Demo/Spark"};
    for (int i = 0; i < kSprites; ++i) {
      Node* node = scene.CreateNode("sprite");
      node->SetPosition({spread.Next(-5.4f, 5.4f), spread.Next(-9.6f, 9.6f)});
      node->SetLocalScale(spread.Next(0.25f, 0.6f));
      if (i % 10 == 0) node->SetLocalRotation(spread.Next(0, 360));
      auto* sprite = node->AddComponent<SpriteRenderer>();
      sprite->SetSprite(pictures[i % 3]);
      sprite->SetSortingOrder(i % 5);
      sprite->SetColor({spread.Next(0.5f, 1), spread.Next(0.5f, 1), spread.Next(0.5f, 1), 1});
    }
    Node* effect = scene.CreateNode("effect");
    effect->SetActive(false);
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->SetMaxParticles(kParticles);
    particles->SetLooping(true);
    particles->SetRate(kParticles * 2.0f);
    particles->SetStartColor({1, 0.8f, 0.3f, 1});
    effect->SetActive(true);
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(10);
    for (int i = 0; i < kLabels; ++i) {
      Node* node = scene.CreateNode("label", canvas);
      auto* rect = node->AddComponent<RectTransform>();
      rect->SetSizeDelta({220, 50});
      rect->SetAnchoredPosition({spread.Next(-430, 430), spread.Next(-920, 920)});
      Text* text = node->AddComponent<Text>();
      text->SetFontSize(36);
      text->SetText("HP " + std::to_string(i * 37));
      labels.push_back(text);
      numbers.push_back(text->text());
    }
  }
  /// One label in ten shows a new number: enemies being hit.
  void Hit(int p_frame) {
    for (int i = p_frame % 10; i < kLabels; i += 10) labels[static_cast<size_t>(i)]->SetText("HP " + std::to_string(p_frame * 1000 + i));
  }
};

void BM_RenderFrame(benchmark::State& p_state) {
  BusyScene busy;
  OffscreenView view(540, 960);
  if (!view.ok()) {
    p_state.SkipWithError(view.error().c_str());
    return;
  }
  int frame = 0;
  // Warm: pictures loaded, labels set, particle pool full, and changing labels have reached the
  // slots they take over from the numbers they showed before.
  for (; frame < 60; ++frame) {
    if (p_state.range(0)) busy.Hit(frame);
    busy.scene.Step(kFrame);
    view.Render(busy.scene);
  }
  const int setBefore = view.painter().labels().rasterizations();
  const size_t allocationsBefore = bench::g_allocations;
  double drawing = 0;
  for (auto _ : p_state) {
    if (p_state.range(0)) busy.Hit(frame);
    ++frame;
    busy.scene.Step(kFrame);
    const auto start = bench::Clock::now();
    view.Render(busy.scene);
    drawing += bench::Seconds(bench::Clock::now() - start);
  }
  const double frames = static_cast<double>(p_state.iterations());
  const bool changing = p_state.range(0) != 0;
  bench::Report(changing ? "drawing, labels changing" : "drawing", drawing * 1000.0 / frames, "ms per frame",
                bench::Goal::AtMost, 4.0);
  bench::Report(changing ? "draw calls, labels changing" : "draw calls", view.painter().drawCalls(), "per frame",
                bench::Goal::AtMost, 20.0);
  bench::Report(changing ? "allocations, labels changing" : "allocations",
                static_cast<double>(bench::g_allocations - allocationsBefore) / frames, "per frame", bench::Goal::AtMost, 0.0);
  p_state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  p_state.counters["labels_set/frame"] = (view.painter().labels().rasterizations() - setBefore) / frames;
  p_state.counters["allocs/frame"] = static_cast<double>(bench::g_allocations - allocationsBefore) / frames;
  p_state.counters["items"] = static_cast<double>(busy.scene.System<RenderSystem>().list().items().size());
  p_state.counters["draw_calls"] = view.painter().drawCalls();
}
// 0: every label unchanged (all reused); 1: twenty labels change every frame.
// A fixed count, so the goal lines come from one run.
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList(benchmark::State& p_state) {
  BusyScene busy;
  for (int i = 0; i < 60; ++i) busy.scene.Step(kFrame);
  RenderSystem& render = busy.scene.System<RenderSystem>();
  render.Build();
  const size_t allocationsBefore = bench::g_allocations;
  for (auto _ : p_state) benchmark::DoNotOptimize(render.Build().items().size());
  p_state.counters["allocs/frame"] =
      static_cast<double>(bench::g_allocations - allocationsBefore) / static_cast<double>(p_state.iterations());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
