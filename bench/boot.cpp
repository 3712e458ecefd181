// The boot of the game, step by step, to the first frame that takes input (every frame reads the
// input, so that is the first one stepped and drawn): component kinds registered, the scene
// built (managers, the player's record, the screens), the first frame stepped, then drawn
// offscreen, which loads the pictures and sets the labels the main screen shows. Pictures are
// cooked at build time, so nothing here cooks. Goal: 0.2 s in all. The window's own start (the
// display, the renderer) is not in here: `--stats` on the windowed game reports the time from
// the program's start to its first frame.
#include <benchmark/benchmark.h>

#include "bench/GameHarness.h"
#include "bench/Goal.h"
#include "bench/Stopwatch.h"
#include "engine/backend/OffscreenView.h"

namespace {

void BM_BootToFirstFrame(benchmark::State& p_state) {
  for (auto _ : p_state) {
    bench::Stopwatch watch;
    bench::GameHarness::BootSteps steps;
    // The harness plays the opening out after the first frame; that is not boot, so it is
    // left out of the sum.
    bench::GameHarness game(1, {}, false, &steps);
    watch.Lap();
    sky::OffscreenView view(540, 960);
    if (!view.ok()) {
      p_state.SkipWithError(view.error().c_str());
      return;
    }
    const double viewMade = watch.Lap();
    view.Render(game.scene());
    const double firstDraw = viewMade + watch.Lap();
    // The first draw, taken apart: the picture and the faces made ready, the pictures read and
    // uploaded, the labels set, and what is left, the drawing itself.
    const double pictures = view.painter().textures().loadSeconds();
    const double labels = view.painter().labels().setSeconds();
    const double total = steps.components + steps.scene + steps.firstFrame + firstDraw;
    p_state.counters["components_ms"] = steps.components * 1000.0;
    p_state.counters["scene_ms"] = steps.scene * 1000.0;
    p_state.counters["first_step_ms"] = steps.firstFrame * 1000.0;
    p_state.counters["first_draw_ms"] = firstDraw * 1000.0;
    std::printf("boot steps: components %.1f ms, scene %.1f ms, first step %.1f ms, first draw %.1f ms\n",
                steps.components * 1000.0, steps.scene * 1000.0, steps.firstFrame * 1000.0, firstDraw * 1000.0);
    std::printf("first draw: view and faces %.1f ms, pictures %.1f ms, labels %.1f ms (%d), drawing %.1f ms\n",
                viewMade * 1000.0, pictures * 1000.0, labels * 1000.0, view.painter().labels().rasterizations(),
                (firstDraw - viewMade - pictures - labels) * 1000.0);
    bench::Report("boot to the first frame that takes input", total, "s", bench::Goal::AtMost, 0.2);
  }
}
BENCHMARK(BM_BootToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
