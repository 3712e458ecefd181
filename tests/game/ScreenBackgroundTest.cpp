// Backgrounds: the theme by level and its change after every tenth win, the opening sequence
// (the ship fires a moment, then the logo and the splash go and the start touch works), the
// fragment recount, each theme's music, and the two scrollers keeping their tiles seamless.
#include <algorithm>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/Bg.h"
#include "game/battle/BgManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/RecordingHost.h"
#include "game/fx/AudioManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// The tests boot the real game, set the unlocked level or the fragment counts in the record, step
// frames, and then read the result from the background manager, the music source and the node
// tree. Order matters in the launch tests: Build() creates the record without running a frame, the
// record is edited, and only then does RunOpening() step until isStart. Tests that look at the
// opening itself or at the first frame stop short of RunOpening() and step the time themselves.
// The last test needs no booted game and moves two hand-wired tiles in a Scene of its own.
class ScreenBackgroundTest : public ScreenFixture {
 protected:
  static BackgroundManager& Backgrounds() { return *BackgroundManager::Instance(); }
  /// Launches with the unlocked level p_level.
  void LaunchAt(int p_level) {
    Build();
    // Set after the boot has made the record and before the first frame runs, so the whole opening
    // already sees this level.
    Record().UNLOCK_LEVEL_COUNT = p_level;
    RunOpening();
  }
  // Counts the themes whose own active flag is set. A result of 1 proves that the previous theme
  // was switched off, which a check of the new theme alone would miss.
  static int ShownThemes() {
    int shown = 0;
    for (int i = 0; i < BackgroundManager::kThemeCount; ++i)
      shown += Backgrounds().ThemeNode(static_cast<BGScene>(i))->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ScreenBackgroundTest, TheThemeFollowsTheLevelTenAtATime) {
  // The expected themes fit (level - 1) / 10 % 4: level 20 gives 1, still ice, level 41 gives 4 %
  // 4 = 0, earth again, and level 71 gives 7 % 4 = 3, volcano.
  const std::pair<int, BGScene> cases[] = {
      {1, BGScene::EARTH},     {10, BGScene::EARTH},  {11, BGScene::ICEBOUNCE}, {20, BGScene::ICEBOUNCE},
      {21, BGScene::SPACE},    {31, BGScene::VOLCANO}, {41, BGScene::EARTH},   {71, BGScene::VOLCANO},
  };
  for (const auto& [level, theme] : cases) EXPECT_EQ(BackgroundManager::ThemeForLevel(level), theme) << level;
}

TEST_F(ScreenBackgroundTest, ALaunchShowsOnlyTheThemeOfTheUnlockedLevel) {
  LaunchAt(11);
  EXPECT_EQ(Backgrounds().current_bg, BGScene::ICEBOUNCE);
  EXPECT_TRUE(Backgrounds().bg_ice_bounce->activeSelf());
  EXPECT_EQ(ShownThemes(), 1);
  EXPECT_FALSE(Backgrounds().EnemyObjects->activeSelf());
}

TEST_F(ScreenBackgroundTest, EachThemePlaysItsOwnMusicFromTheLaunchAndAfterTheChange) {
  const std::pair<int, const char*> cases[] = {
      {1, "bgmusic"}, {11, "bgmusic_ice"}, {21, "bgmusic_space"}, {31, "bgmusic_volcano"}};
  std::set<std::string> heard;
  for (const auto& [level, music] : cases) {
    // Each pass builds a new scene, so the music source has to be fetched again and not kept from
    // the pass before.
    LaunchAt(level);
    const AudioSource* player = scene().Service<AudioManager>().musicSource();
    ASSERT_NE(player->clip(), nullptr) << level;
    EXPECT_EQ(player->clip()->name(), music) << level;
    EXPECT_GT(player->clip()->length(), 4.0f) << music << " did not load";
    EXPECT_TRUE(player->isPlaying()) << music;
    heard.insert(player->clip()->name());
  }
  EXPECT_EQ(heard.size(), 4u);
  // The loop ends on the volcano theme of level 31, so this change must wrap from the fourth theme
  // back to the first one and its music.
  Backgrounds().ChangeBackground();
  EXPECT_EQ(scene().Service<AudioManager>().musicSource()->clip()->name(), "bgmusic");
}

TEST_F(ScreenBackgroundTest, WinningLevelTwentySwitchesIceToSpace) {
  LaunchAt(20);
  Level().EnterLevel(20);
  // The win raises the unlocked level from 20 to 21, and (21 - 1) / 10 = 2 is the space theme. No
  // relaunch comes between, so the exit itself must switch the background.
  Level().ExitLevel(true, false);
  EXPECT_EQ(Record().UNLOCK_LEVEL_COUNT, 21);
  EXPECT_EQ(Backgrounds().current_bg, BGScene::SPACE);
  EXPECT_TRUE(Backgrounds().bg_space->activeSelf());
  EXPECT_EQ(ShownThemes(), 1);
}

TEST_F(ScreenBackgroundTest, TheOpeningFiresAMomentThenTakesTheSplashDownAfterAboutASecond) {
  RecordingHost host;
  HostBridge::SetHost(&host);
  Build();
  Player* ship = PlayerManager::Instance()->player;
  ASSERT_NE(ship, nullptr);
  // The waits add up to checks at about 0.3, 0.8 and 1.15 s: during the firing, after it but
  // before the splash goes, and after the start.
  Seconds(0.3f);
  EXPECT_TRUE(ship->firing()) << "the ship fires from 0.1 s";
  EXPECT_FALSE(Backgrounds().isStart);
  Seconds(0.5f);
  EXPECT_FALSE(ship->firing()) << "and stops at 0.6 s";
  EXPECT_FALSE(Backgrounds().isStart);
  EXPECT_TRUE(Shown("Canvas/LogoPanel"));
  EXPECT_EQ(host.CountOf("HideSplash"), 0);
  Seconds(0.35f);
  EXPECT_TRUE(Backgrounds().isStart);
  EXPECT_FALSE(Shown("Canvas/LogoPanel"));
  EXPECT_EQ(host.CountOf("HideSplash"), 1);
}

TEST_F(ScreenBackgroundTest, TheSeventhRoleCountsOneAndOneMorePerCompletedRole) {
  struct Case {
    int complete;
    int quorrin;
  };
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{5, 6}}) {
    Build();
    int* counters[] = {&Record().FRAGMENT_WILLIAM, &Record().FRAGMENT_HOWARD, &Record().FRAGMENT_ALICE,
                       &Record().FRAGMENT_CAT, &Record().FRAGMENT_DOG};
    for (int i = 0; i < 5; ++i) {
      // Counter i belongs to config row i + 1, so the order of the array matters. Roles that
      // should be incomplete get one fragment too few, which tests the exact limit.
      const int needed = ConfigLoadManager::fragmentConfig.GetData(i + 1)->fcount;
      *counters[i] = i < c.complete ? needed : needed - 1;
    }
    // Cleared so that the value read after one frame can only come from the recount: with two
    // roles complete it is 1 + 2 = 3.
    Record().FRAGMENT_QUORRIN = 0;
    Frames(1);
    EXPECT_EQ(Record().FRAGMENT_QUORRIN, c.quorrin) << c.complete << " complete";
  }
}

TEST_F(ScreenBackgroundTest, TilesStaySeamlessAndPiecesComeBackAboveTheScreen) {
  Boot();
  const BgManager* scroller = Backgrounds().bg_earth->GetComponentInChildren<BgManager>();
  ASSERT_NE(scroller, nullptr);
  ASSERT_EQ(scroller->tiles().size(), 3u);
  EXPECT_FLOAT_EQ(scroller->bgDownPos(), -5.0f - BgManager::kTileSpan);
  for (int second = 0; second < 40; ++second) {
    Seconds(1.0f);
    std::vector<float> ys;
    for (const Node* tile : scroller->tiles()) ys.push_back(tile->position().y);
    // Tiles change places as they scroll, so their order in the list says nothing about height.
    // Sorting makes neighbours comparable.
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[1] - ys[0], BgManager::kTileSpan, 1e-3f) << "after " << second + 1 << " s";
    EXPECT_NEAR(ys[2] - ys[1], BgManager::kTileSpan, 1e-3f) << "after " << second + 1 << " s";
    // Tiles are 15.5 high: the column covers the screen's 19.2 units from bottom to top.
    EXPECT_LE(ys[0] - BgManager::kTileSpan / 2, -9.6f) << "after " << second + 1 << " s";
    EXPECT_GE(ys[2] + BgManager::kTileSpan / 2, 9.6f) << "after " << second + 1 << " s";
    for (const Node* piece : scroller->pieces()) {
      ASSERT_NE(piece, nullptr);
      EXPECT_GE(piece->position().y, BgManager::kPieceBottom - 0.1f);
      EXPECT_LE(piece->position().y, 20.0f);
    }
  }
}

TEST_F(ScreenBackgroundTest, TwoPlainTilesLeapfrogEachOther) {
  Scene scene;
  Node* a = scene.CreateNode("a");
  Node* b = scene.CreateNode("b");
  b->SetLocalPosition({0.0f, 17.7f});
  Node* aTop = scene.CreateNode("top", a);
  aTop->SetLocalPosition({0.0f, 17.7f});
  Node* bTop = scene.CreateNode("top", b);
  bTop->SetLocalPosition({0.0f, 17.7f});
  Bg* tileA = a->AddComponent<Bg>();
  Bg* tileB = b->AddComponent<Bg>();
  tileA->lastBg = tileB;
  // Each tile's nextPos is the marker 17.7 above the other tile. The marker is a child of that
  // tile and moves with it, so the landing place stays right while both scroll.
  tileA->nextPos = bTop;
  tileB->lastBg = tileA;
  tileB->nextPos = aTop;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    scene.Step(kFrame);
    // Either tile can be the upper one, hence the absolute distance. The 0.2 tolerance is checked
    // on every one of the 1200 frames, so a gap cannot open for a moment unnoticed.
    const float gap = std::abs(b->position().y - a->position().y);
    ASSERT_NEAR(gap, 17.7f, 0.2f) << "frame " << frame;
  }
  EXPECT_GT(std::max(a->position().y, b->position().y), -0.1f) << "one of them is always up on the screen";
}

}  // namespace
}  // namespace sky::test
