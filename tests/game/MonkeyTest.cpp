// A seeded random finger over the booted game: it taps whatever the UI would take a touch on
// (every raycast target drawn now, so screens added later are covered without a list), taps free
// areas and drags across the arena, while the autoplay flies the levels. After every touch the
// game must be in a state it allows. A couple of minutes here; tools/monkey.sh runs 30 minutes
// of game time (SKYSPLIT_MONKEY_MINUTES, SKYSPLIT_MONKEY_SEED) and prints its figures.
#include <cstdio>
#include <random>
#include <set>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/services/GameSdksManager.h"
#include "tests/game/PlayDriver.h"

namespace sky::test {
namespace {

class Monkey : public PlayDriver {
 protected:
  static std::string PathOf(const Node* p_node) {
    std::string path = p_node->name();
    for (const Node* n = p_node->parent(); n && n->parent(); n = n->parent()) path = n->name() + "/" + path;
    return path;
  }

  /// A point inside p_node's rect (its click point when it has none).
  Vec2 PointIn(const Node* p_node) {
    const auto* rect = p_node->GetComponent<RectTransform>();
    if (!rect) return RectTransform::ClickPoint(p_node);
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    std::uniform_real_distribution<float> u(0.05f, 0.95f);
    return {corners[0].x + (corners[2].x - corners[0].x) * u(_random),
            corners[0].y + (corners[2].y - corners[0].y) * u(_random)};
  }

  void Tap(Vec2 p_at) {
    Input::Instance().Push({PointerEvent::Type::Down, p_at});
    Frames(1);
    Input::Instance().Push({PointerEvent::Type::Up, p_at});
  }

  void Drag(Vec2 p_from, Vec2 p_to, int p_frames) {
    Input::Instance().Push({PointerEvent::Type::Down, p_from});
    for (int i = 1; i <= p_frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(p_frames);
      Input::Instance().Push({PointerEvent::Type::Move, p_from + (p_to - p_from) * t});
      Frames(1);
    }
    Input::Instance().Push({PointerEvent::Type::Up, p_to});
  }

  /// The screens of the canvas shown now, by name.
  void NoteScreens(std::set<std::string>& p_seen) const {
    const Node* canvas = Find("Canvas");
    for (int i = 0; i < canvas->childCount(); ++i)
      if (canvas->GetChild(i)->activeInHierarchy()) p_seen.insert(canvas->GetChild(i)->name());
  }

  /// Touches at random for the minutes of game time in the environment (a couple by default).
  void Wander();
  void SetUp() override {
    PlayDriver::SetUp();
    Settings::Instance().Set("autoplay", "true");
    Settings::Instance().Set("host", "simulated");
  }

  std::mt19937 _random;
};

void Monkey::Wander() {
  const long minutes = EnvNumber("SKYSPLIT_MONKEY_MINUTES", 2);
  const long seed = EnvNumber("SKYSPLIT_MONKEY_SEED", 1);
  _random.seed(static_cast<unsigned>(seed));
  std::uniform_real_distribution<float> x(-5.3f, 5.3f), y(-9.5f, 9.5f), chance(0.0f, 1.0f);
  std::uniform_int_distribution<int> pause(2, 40);
  std::set<std::string> tapped, screens;
  long taps = 0, free = 0, drags = 0, levels = 0;
  bool wasLeveling = false;
  // Game time is the budget; a cap in frames ends a run whose game stands still (a pause screen
  // left open, slow motion) instead of hanging: the still time is part of what is tried.
  const double end = Time::time() + static_cast<double>(minutes) * 60.0;
  const long cap = minutes * 60 * 60 * 8;
  long frames = 0;
  for (; Time::time() < end && frames < cap; ++frames) {
    // In a level the finger comes seldom, so that levels get to their end and the result.
    const int wait = Level().leveling ? pause(_random) * 20 : pause(_random);
    Frames(wait);
    frames += wait;
    const std::vector<Node*> targets = scene().System<UiInput>().Targets();
    std::string what;
    const float roll = chance(_random);
    if (roll < 0.75f && !targets.empty()) {
      const Node* target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(_random)];
      what = "a tap on " + PathOf(target);
      tapped.insert(PathOf(target));
      Tap(PointIn(target));
      ++taps;
    } else if (roll < 0.92f) {
      what = "a tap on a free area";
      Tap({x(_random), y(_random)});
      ++free;
    } else {
      what = "a drag";
      Drag({x(_random), y(_random)}, {x(_random), y(_random)}, pause(_random));
      ++drags;
    }
    NoteScreens(screens);
    if (Level().leveling && !wasLeveling) ++levels;
    wasLeveling = Level().leveling;
    const std::string why = Forbidden();
    log.clear();  // read by Forbidden(); kept, it would grow with the touches
    ASSERT_TRUE(why.empty()) << why << " after " << what << " (seed " << seed << ", touch " << taps + free + drags
                             << ", game time " << Time::time() << " s)";
  }
  if (std::getenv("SKYSPLIT_MONKEY_LIST"))
    for (const auto& path : tapped) std::printf("monkey: tapped %s\n", path.c_str());
  std::string shown;
  for (const auto& name : screens) shown += " " + name;
  std::printf("monkey: seed %ld, %.0f s of game time in %ld frames: %ld taps on %zu distinct targets, %ld on free "
              "areas, %ld drags; %ld levels entered, reached level %d; gold %s\nmonkey: screens seen:%s\n",
              seed, Time::time(), frames, taps, tapped.size(), free, drags, levels, Record().UNLOCK_LEVEL_COUNT,
              Record().GOLD_COUNT().c_str(), shown.c_str());
  EXPECT_GE(screens.size(), 4u) << "the monkey never got past the first screens:" << shown;
}

TEST_F(Monkey, RandomTouchesFromAFirstLaunchLeaveNoForbiddenState) {
  Boot();
  Wander();
}

// Far enough for every entry of the main screen (the lottery from level 7), with the reward
// activity open (a non-organic install) and gold to spend.
TEST_F(Monkey, RandomTouchesOnAnAdvancedRecordWithTheActivityOpenLeaveNoForbiddenState) {
  Build();
  Record().UNLOCK_LEVEL_COUNT = 12;
  Record().SetGOLD_COUNT("5000000");
  RunOpening();
  HostBridge::Receive("onConversionDataSuccess", GameSdksManager::kNonOrganicData);
  Wander();
}

}  // namespace
}  // namespace sky::test
