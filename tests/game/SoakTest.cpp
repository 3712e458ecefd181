// Level after level through the real screens with the autoplay: no state the game forbids, and
// the resident memory stays flat once warm. A few levels here; tools/soak.sh runs 200 under the
// sanitizers (SKYSPLIT_SOAK_LEVELS) and prints the memory curve.
#include <cstdio>
#include <vector>

#include "tests/game/PlayDriver.h"

namespace sky::test {
namespace {

class Soak : public PlayDriver {};

TEST_F(Soak, LevelAfterLevelThroughTheScreensKeepsTheGameSoundAndItsMemoryFlat) {
  const long levels = EnvNumber("SKYSPLIT_SOAK_LEVELS", 3);
  Settings::Instance().Set("autoplay", "true");
  BootToMain();
  std::vector<long> resident;
  int won = 0, gaveUp = 0;
  for (long n = 1; n <= levels; ++n) {
    const int before = Record().UNLOCK_LEVEL_COUNT;
    std::string why;
    bool left = false;
    ASSERT_TRUE(PlayOneLevel(why, left)) << "run " << n << " (level " << before << "): " << why;
    const bool up = Record().UNLOCK_LEVEL_COUNT > before;
    won += up;
    gaveUp += left;
    resident.push_back(ResidentKb());
    std::printf("soak: run %ld level %d %s rss %ld kB\n", n, before, up ? "won" : left ? "given up" : "lost",
                resident.back());
  }
  std::printf("soak: %ld runs, %d won, %d given up, reached level %d\n", levels, won, gaveUp, Record().UNLOCK_LEVEL_COUNT);
  EXPECT_GT(won, 0) << "the autoplay never won: the loop did not go through the win";
  // Flat after warm-up: the last quarter of the runs holds no more than the second quarter did,
  // within 4 MB (the allocator keeps some pages in hand). Only a long run says anything.
  if (levels < 20) return;
  const size_t quarter = resident.size() / 4;
  long warm = 0, last = 0;
  for (size_t i = quarter; i < 2 * quarter; ++i) warm = std::max(warm, resident[i]);
  for (size_t i = resident.size() - quarter; i < resident.size(); ++i) last = std::max(last, resident[i]);
  std::printf("soak: resident after warm-up %ld kB, at the end %ld kB\n", warm, last);
  EXPECT_LE(last, warm + 4096) << "the resident memory grows level after level";
}

}  // namespace
}  // namespace sky::test
