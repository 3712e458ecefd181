// The battle HUD: the level row and its box marker, the draining progress bar and its label, the
// money counter, the banners and their 3 s, the settings button that pauses only a running level,
// the power-up timer slots, and the slow-motion overlay when the finger lifts.
#include <climits>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "game/battle/EnemyManager.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigLoadManager.h"
#include "game/flow/PropType.h"
#include "game/fx/AudioManager.h"
#include "game/player/BuffTimer.h"
#include "game/player/PlayerManager.h"
#include "game/ui/LevelRow.h"
#include "game/ui/battle/View_buffTimer.h"
#include "game/ui/battle/View_game.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// The tests start on the main screen, enter a level through the real start button, feed values in
// through the level manager or the views, and read the labels and active flags back by node path.
// Play() therefore needs the main screen to be showing, and a test that plays twice leaves the
// first level before the second call. The time scale is shared by all of this: pause sets it to 0
// and a lifted finger to 0.15, while Seconds() counts game time and Frames() counts steps.
class ScreenHudTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    BootToMain();
  }
  /// Enters p_level as the start touch does, with its tutorial page already seen.
  void Play(int p_level) {
    // A level past the end of teach has no flag, and the bound keeps the write inside the array.
    if (p_level < static_cast<int>(Record().teach.size())) Record().teach[static_cast<size_t>(p_level)] = 1;
    // The start button enters the unlocked level, so the record must be set before the click.
    Record().UNLOCK_LEVEL_COUNT = p_level;
    ASSERT_TRUE(Click("Canvas/View_main/startObj"));
    ASSERT_TRUE(Level().leveling);
    Frames(1);
  }
  std::string Text(const std::string& p_path) const {
    const Node* node = Find("Canvas/View_game/" + p_path);
    const sky::Text* text = node ? node->GetComponent<sky::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool HudShown(const std::string& p_path) const { return Shown("Canvas/View_game/" + p_path); }
  // Counts the click sounds playing at this moment, not all clicks so far, so a test must let
  // earlier ones end first. No list counts as zero.
  static int ClickSounds() {
    const auto* playing = AudioManager::Instance()->playing("Sound_ui_dianji");
    return playing ? static_cast<int>(playing->size()) : 0;
  }
};

TEST_F(ScreenHudTest, TheLevelRowHidesWhatIsNotThereAndMarksTheStarBox) {
  struct Case {
    int level;
    bool last, next;
    const char* boxOn;  // the label the marker stands on, or null
  };
  const int count = ConfigLoadManager::levelConfig.Count();
  // The marker stands on the label of the box level itself: at 49 that is the next label, at 50
  // the current one. Level 1 has no level before it, so its last label must be hidden.
  const Case cases[] = {
      {1, false, true, nullptr}, {7, true, true, nullptr},   {49, true, true, "levelRow/next/text"},
      {50, true, true, "levelRow/current/text"}, {99, true, true, "levelRow/next/text"},
      // Past the table's last row the levels go on.
      {count, true, true, LevelRow::BoxOnCurrent(count) ? "levelRow/current/text" : nullptr},
      {count + 1, true, true, LevelRow::BoxOnCurrent(count + 1) ? "levelRow/current/text" : nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Record().UNLOCK_LEVEL_COUNT = c.level;
    // The view is shown after the record is set and hidden again at the end of the pass, so each
    // case goes through a fresh show.
    UIMananger::Show(&UIMananger::view_game, true);
    EXPECT_EQ(Text("levelRow/current/text"), std::to_string(c.level));
    // At level 1 this reads "0" from a label that is hidden; the text is filled in either way.
    EXPECT_EQ(Text("levelRow/last/text"), std::to_string(c.level - 1));
    EXPECT_EQ(HudShown("levelRow/last"), c.last);
    EXPECT_EQ(HudShown("levelRow/next"), c.next);
    EXPECT_EQ(HudShown("levelRow/boxTag"), c.boxOn != nullptr);
    if (c.boxOn) {
      const Vec2 marker = Find("Canvas/View_game/levelRow/boxTag")->position();
      const Vec2 label = Find(std::string("Canvas/View_game/") + c.boxOn)->position();
      EXPECT_NEAR(marker.x, label.x, 1e-4f);
      EXPECT_NEAR(marker.y, label.y, 1e-4f);
    }
    UIMananger::Show(&UIMananger::view_game, false);
  }
}

TEST_F(ScreenHudTest, TheHudDrawsAboveEveryBlockBulletAndEffectOfTheField) {
  Play(30);
  // Blocks of every kind right under the counters, the level row and the settings button.
  for (int kind = 1; kind <= 12; ++kind)
    EnemyManager::Instance()->Create(static_cast<EnemyType>(kind), {-5.0f + 0.8f * static_cast<float>(kind), 8.8f}, 5,
                                     BigInteger(1000000), {0.0f, -1.0f});
  Seconds(1.0f);
  // Keeps the lowest draw order found under the canvas and the highest found outside it. The start
  // values are the extremes, so the first visit on each side replaces them.
  struct Orders : DrawVisitor {
    int lowestUi = INT_MAX, highestField = INT_MIN;
    std::string highestWhat;
    Node* canvas = nullptr;
    void Visit(const DrawVisit& p_visit) override {
      Node* node = p_visit.component->node();
      if (node == canvas || node->IsChildOf(canvas)) {
        lowestUi = std::min(lowestUi, p_visit.order);
        return;
      }
      // Coins flying home to the counter may cross it.
      if (node->name().find("jinbi") != std::string::npos) return;
      // On a tie the first node found stays, and its path names the culprit when the test fails.
      if (p_visit.order <= highestField) return;
      highestField = p_visit.order;
      highestWhat = node->Path();
    }
  } orders;
  orders.canvas = Find("Canvas");
  scene().System<RenderSystem>().Walk(scene().root(), orders);
  // Had no UI node been visited, INT_MAX would still be here and the comparison below would pass
  // without testing anything.
  ASSERT_NE(orders.lowestUi, INT_MAX);
  EXPECT_GT(orders.lowestUi, orders.highestField) << orders.highestWhat;
}

TEST_F(ScreenHudTest, TheBarDrainsAndTheLabelCountsDownWhatIsLeft) {
  Play(4);
  EXPECT_EQ(Text("progress/text"), "Left: 100%");
  // The total goes in before the deaths, since the percentage is worked out from both: 37 of 100
  // dead leaves 63 percent and a fill of 0.63.
  Level().level_enemy_count_total = 100;
  Level().Setenemy_count_death(37);
  EXPECT_EQ(Level().levelProgress(), 37);
  EXPECT_NEAR(Find("Canvas/View_game/progress/fill")->GetComponent<Image>()->fillAmount(), 0.63f, 1e-5f);
  EXPECT_EQ(Text("progress/text"), "Left: 63%");
}

TEST_F(ScreenHudTest, TheMoneyCounterShowsOnlyOnceTheLevelHasMoney) {
  Play(4);
  EXPECT_FALSE(HudShown("money"));
  EXPECT_EQ(Text("money/text"), "");
  Level().Setget_money_count(0.37f);
  EXPECT_TRUE(HudShown("money"));
  EXPECT_EQ(Text("money/text"), "$0.37");
}

TEST_F(ScreenHudTest, GoldAndBoxesFollowTheLevelAndStartAtZeroEachLevel) {
  Play(4);
  Level().AddGold(BigInteger(1234));
  Level().AddBox();
  // 1234 is shown in thousands with one decimal, so the label reads 1.2K.
  EXPECT_EQ(Text("gold/text"), "1.2K");
  EXPECT_EQ(Text("box/text"), "1");
  // Leaves the level without a win, which brings back the start button that Play(5) has to click.
  Level().ExitLevel(false, true);
  Play(5);
  EXPECT_EQ(Text("gold/text"), "0");
  EXPECT_EQ(Text("box/text"), "0");
}

TEST_F(ScreenHudTest, ABannerSaysTheLastWaveOrTheBossForThreeSeconds) {
  Play(4);
  View_game::Instance()->ShowPrompt(true);
  EXPECT_TRUE(HudShown("bannerBoss"));
  EXPECT_FALSE(HudShown("bannerWave"));
  EXPECT_EQ(Text("bannerBoss/text"), "Boss incoming!");
  Seconds(2.9f);
  EXPECT_TRUE(HudShown("bannerBoss"));
  // The two waits bracket the limit: the banner is still up at 2.9 s and gone at 3.1 s.
  Seconds(0.2f);
  EXPECT_FALSE(HudShown("bannerBoss"));
  View_game::Instance()->ShowPrompt(false);
  EXPECT_TRUE(HudShown("bannerWave"));
  EXPECT_EQ(Text("bannerWave/text"), "Final wave!");
}

TEST_F(ScreenHudTest, SettingsPauseARunningLevelAndOnlyClickOtherwise) {
  Play(4);
  ASSERT_TRUE(Click("Canvas/View_game/bt_set"));
  EXPECT_TRUE(Shown("Canvas/View_set"));
  // Game time stands still from here, so only steps counted in frames can follow until the panel
  // closes.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown("Canvas/View_set/panel/home"));
  // ClickAt returns the node that took the touch, which shows that the full-screen background, not
  // the HUD behind it, received the tap that closes the panel.
  EXPECT_EQ(ClickAt({0.0f, 7.5f}), Find("Canvas/View_set/background")) << "beside the panel";
  EXPECT_FALSE(Shown("Canvas/View_set"));
  // The game runs again; the finger that tapped is lifted, so the slow motion takes over.
  EXPECT_TRUE(Shown("Canvas/View_gameblack"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  Level().leveling = false;  // as behind the revive screen or in the win sequence
  UIMananger::Show(&UIMananger::view_gameBlack, false);
  Seconds(2.0f);  // the earlier clicks have sounded
  // With nothing sounding beforehand, the one sound counted at the end must come from the next
  // click.
  ASSERT_EQ(ClickSounds(), 0);
  ASSERT_TRUE(Click("Canvas/View_game/bt_set"));
  EXPECT_FALSE(Shown("Canvas/View_set"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(ScreenHudTest, TheHomeButtonAbandonsTheLevelStraightToTheMainScreen) {
  Play(4);
  ASSERT_TRUE(Click("Canvas/View_game/bt_set"));
  ASSERT_TRUE(Click("Canvas/View_set/panel/home"));
  // Opening the settings had stopped time, so leaving by this button must also restore the normal
  // scale, or the main screen would stand still.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Level().leveling);
  EXPECT_FALSE(Shown("Canvas/View_game"));
  EXPECT_FALSE(Shown("Canvas/View_over"));
  EXPECT_TRUE(Shown("Canvas/View_main"));
}

TEST_F(ScreenHudTest, TimerBarsTakeTheFirstFreeSlotsAndARepeatRefillsInPlace) {
  Play(4);
  // The ship holds fire and the field is cleared every second: neither a dropped power-up nor a
  // hit on the ship may touch the bars while they run down.
  PlayerManager::Instance()->SetShot(false);
  const auto quietSeconds = [this](int p_seconds) {
    for (int second = 0; second < p_seconds; ++second) {
      EnemyManager::Instance()->ClearAllEnemy();
      Seconds(1.0f);
    }
  };
  View_buffTimer& strip = *View_buffTimer::Instance();
  strip.AddBuff(PropType::DianShiChengJin);
  strip.AddBuff(PropType::HuoLi_QiangHua);
  EXPECT_EQ(strip.buffBar[4]->node()->parent(), strip.pos[0]);
  EXPECT_EQ(strip.buffBar[0]->node()->parent(), strip.pos[1]);
  quietSeconds(4);
  strip.AddBuff(PropType::DianShiChengJin);
  EXPECT_EQ(strip.buffBar[4]->node()->parent(), strip.pos[0]);
  EXPECT_FLOAT_EQ(strip.buffBar[4]->fillAmount(), 1.0f);
  quietSeconds(7);  // the second bar ran out and left its slot
  strip.AddBuff(PropType::EnemyBodyx2);
  EXPECT_EQ(strip.buffBar[7]->node()->parent(), strip.pos[1]);
}

TEST_F(ScreenHudTest, LiftingTheFingerSlowsTheLevelAndTheNextTouchResumesIt) {
  Play(4);
  Input::Instance().Push({PointerEvent::Type::Down, {0.0f, -6.0f}});
  // Down and up are pushed on separate frames, so the game sees a held finger before it is lifted.
  Frames(2);
  Input::Instance().Push({PointerEvent::Type::Up, {0.0f, -6.0f}});
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/View_gameblack"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  Input::Instance().Push({PointerEvent::Type::Down, {0.0f, -6.0f}});
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/View_gameblack"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace sky::test
