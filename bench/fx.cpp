// Cost of the sounds and effects of a busy battle frame: every frame a bullet hit (its slash and
// its sound), and every sixth frame an enemy explosion (its burst and "bome3"), played by name
// through the pooled managers with the shipped clips and effect templates. Allocations are
// counted from the end of the warm-up on; once every pool has its steady size there are none.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/bullets/BulletComponents.h"
#include "engine/io/Log.h"
#include "engine/render/PresentationComponents.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"
#include "game/fx/FxComponents.h"

namespace sky {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmupFrames = 600;  // 10 s: longer than any clip or effect, so the pools are full

class Battlefield {
 public:
  Battlefield() {
    RegisterCoreComponents();
    RegisterPresentationComponents();
    RegisterBulletComponents();
    RegisterFxComponents();
    Log::SetQuiet(true);
    Node* god = _scene.CreateNode("God");
    _audio = god->AddComponent<AudioManager>();
    _effects = god->AddComponent<EffectManager>();
    for (int i = 0; i < kWarmupFrames; ++i) Frame();
  }

  void Frame() {
    const float x = static_cast<float>(_frame % 11) - 5.0f;
    _effects->Play("MagicSwordHitBlue", {x, 2.0f});
    _audio->Play("Laser_Shoot2_", 0.1f);
    if (_frame % 6 == 0) {
      _effects->Play("bombLv2_beiF", {-x, 4.0f});
      _audio->Play("bome3", 0.3f);
    }
    _scene.Step(kFrame);
    ++_frame;
  }
  int children() const { return _audio->node()->childCount(); }

 private:
  Scene _scene;
  AudioManager* _audio = nullptr;
  EffectManager* _effects = nullptr;
  int _frame = 0;
};

void BM_FxFrame(benchmark::State& p_state) {
  Battlefield field;
  const int objectsBefore = field.children();
  const size_t allocationsBefore = bench::g_allocations;
  for (auto _ : p_state) field.Frame();
  const size_t allocations = bench::g_allocations - allocationsBefore;  // before the counters allocate
  p_state.counters["allocs_after_warmup"] = static_cast<double>(allocations);
  p_state.counters["objects_built_after_warmup"] = field.children() - objectsBefore;
  p_state.counters["pooled_objects"] = field.children();
}
BENCHMARK(BM_FxFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
