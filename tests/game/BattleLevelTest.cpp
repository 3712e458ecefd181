// The level flow on the real boot: waves, progress, the money-level rhythm, the win, the hit
// and the exits.
#include <string>

#include "engine/ui/Text.h"
#include "game/config/LevelConfig.h"
#include "game/flow/SettleType.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/battle/View_game.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {
namespace {

class BattleLevel : public BattleFixture {
 protected:
  /// Level 1 made of p_entries enemies of kind 1 that the ship's fire can't bring down in a
  /// test's time (a billion hit points each), in p_waves waves.
  void OneKindLevel(int p_entries, int p_waves, int p_boss = 0) {
    const long long hp = 1000000000;
    WriteTable("LevelConfig", "<LevelConfig id=\"1\" blood_low=\"" + std::to_string(hp) + "\" blood_high=\"" +
                                  std::to_string(hp) + "\" foeid=\"1\" bossid=\"" + std::to_string(p_boss) +
                                  "\" blood_total=\"" + std::to_string(hp * p_entries) +
                                  "\" Number=\"" + std::to_string(p_waves) + "\" Probability=\"0\"/>\n");
  }
  /// Takes every enemy out of the battle at once, as if all were shot down.
  static void Sweep() { Enemies().ClearAllEnemy(); }
  /// Waits until the wave being released is out.
  bool WaveOut(float p_seconds = 30.0f) {
    return RunUntil([] { return Level().enemyCreateIndex() == Level().enemyCreateTargetIndex() && !Level().createEnemying(); },
                    p_seconds);
  }
  static bool BannerShown() {
    View_game* hud = View_game::Instance();
    return hud && hud->text_prompt_wave && hud->text_prompt_wave->node()->parent()->activeSelf();
  }
};

TEST_F(BattleLevel, TwentyEntriesInFourWavesComeOutAsFiveFiveAndTenWithTheBannerOnTheThird) {
  OneKindLevel(20, 4);
  Boot();
  Enter(1);
  ASSERT_EQ(Level().enemy_init_pool().size(), 20u);
  EXPECT_EQ(Level().enemyCreateTargetIndex(), 5);
  EXPECT_FALSE(BannerShown());
  ASSERT_TRUE(WaveOut());
  EXPECT_EQ(Enemies().activeEnemyCount(), 5);
  Sweep();
  EXPECT_EQ(Level().enemyCreateTargetIndex(), 10);
  EXPECT_FALSE(BannerShown());
  ASSERT_TRUE(WaveOut());
  EXPECT_EQ(Enemies().activeEnemyCount(), 5);
  Sweep();
  EXPECT_EQ(Level().enemyCreateTargetIndex(), 20);
  EXPECT_TRUE(BannerShown());
  ASSERT_TRUE(WaveOut());
  EXPECT_EQ(Enemies().activeEnemyCount(), 10);
  EXPECT_EQ(Level().levelSettle, SettleType::Null);
  Sweep();
  EXPECT_EQ(Level().levelProgress(), 100);
  EXPECT_EQ(Level().levelSettle, SettleType::Win);
  EXPECT_FALSE(Level().leveling);
}

TEST_F(BattleLevel, OneWaveWaitsTwoSecondsThenComesInQuickSuccession) {
  OneKindLevel(6, 1);
  Boot();
  Enter(1);
  EXPECT_EQ(Level().enemyCreateTargetIndex(), 6);
  Seconds(1.9f);
  EXPECT_EQ(Enemies().activeEnemyCount(), 0);
  // Six gaps of 0.1 to 0.2 s after the pause.
  Seconds(0.1f + 6 * 0.2f + 0.05f);
  EXPECT_EQ(Enemies().activeEnemyCount(), 6);
}

TEST_F(BattleLevel, TheBossComesLastAtSizeFiveWithAHundredTimesTheAttack) {
  OneKindLevel(8, 2, 9);
  Boot();
  Enter(1);
  const auto& pool = Level().enemy_init_pool();
  ASSERT_EQ(pool.size(), 9u);
  EXPECT_EQ(pool.back().type, EnemyType::Enemy09);
  EXPECT_EQ(pool.back().bigLv, 5);
  EXPECT_EQ(pool.back().hp, Level().orgin_player_atk() * 100);
  int total = 0;
  for (const auto& entry : pool) {
    EXPECT_GE(entry.bigLv, 1);
    EXPECT_LE(entry.bigLv, 5);
    total += LevelManager::SplitCount(entry.bigLv);
  }
  EXPECT_EQ(Level().level_enemy_count_total, total);
}

TEST_F(BattleLevel, ProgressIsTheLargestPercentWhoseShareOfTheTotalIsDestroyed) {
  OneKindLevel(4, 1);
  Boot();
  Enter(1);
  int sent = 0;
  Level().event_level_progress.AddListener([&sent] { ++sent; });
  const struct {
    int total, destroyed, progress;
  } cases[] = {{3, 1, 33}, {3, 2, 66}, {3, 3, 100}, {3, 0, 0}, {7, 1, 14}, {100, 37, 37}, {0, 0, 100}};
  for (const auto& c : cases) {
    Level().level_enemy_count_total = c.total;
    Level().Setenemy_count_death(c.destroyed);
    EXPECT_EQ(Level().levelProgress(), c.progress) << c.destroyed << " of " << c.total;
  }
  EXPECT_EQ(sent, static_cast<int>(std::size(cases)));
}

TEST_F(BattleLevel, NoMoreThanTwoLevelsInARowWithoutMoney) {
  OneKindLevel(4, 1);
  Boot();
  God& god = *God::Instance();
  god.noMoneylevel = 2;
  Enter(1);
  EXPECT_TRUE(god.isMoneyLevel);
  EXPECT_EQ(god.noMoneylevel, 0);
  int dry = 0, money = 0;
  for (int i = 0; i < 60; ++i) {
    Level().ExitLevel(false, true);
    Enter(1);
    dry = god.isMoneyLevel ? 0 : dry + 1;
    money += god.isMoneyLevel ? 1 : 0;
    ASSERT_LE(dry, 2);
    EXPECT_EQ(god.noMoneylevel, dry);
  }
  EXPECT_GT(money, 20);  // both outcomes of the draw come up
  EXPECT_LT(money, 60);
}

TEST_F(BattleLevel, LeavingByTheHomeButtonBanksNothingAndClearsTheField) {
  OneKindLevel(4, 1);
  Boot();
  const int boxes = Record().BOX_COUNT();
  const int unlocked = Record().UNLOCK_LEVEL_COUNT;
  Enter(1);
  Level().AddBox();
  ASSERT_TRUE(RunUntil([] { return Enemies().activeEnemyCount() > 0; }, 5.0f));
  Level().ExitLevel(false, true);
  EXPECT_EQ(Level().levelSettle, SettleType::Fail);
  EXPECT_EQ(Record().BOX_COUNT(), boxes);
  EXPECT_EQ(Record().UNLOCK_LEVEL_COUNT, unlocked);
  EXPECT_EQ(Enemies().activeEnemyCount(), 0);
  EXPECT_TRUE(UIMananger::Instance()->view_main->activeSelf());
  EXPECT_FALSE(UIMananger::Instance()->view_over->activeSelf());
  Seconds(1.5f);
  EXPECT_NEAR(PlayerManager::Instance()->player->node()->position().y, -3.0f, 0.01f)
      << "the main screen flies the ship back in";
}

TEST_F(BattleLevel, AWinUnlocksTheNextLevelBanksTheBoxAndShowsTheResult) {
  OneKindLevel(2, 1);
  Boot();
  const int boxes = Record().BOX_COUNT();
  const int unlocked = Record().UNLOCK_LEVEL_COUNT;
  Enter(1);
  Level().AddBox();
  ASSERT_TRUE(WaveOut());
  Sweep();
  EXPECT_EQ(Level().levelSettle, SettleType::Win);
  // One second to the ship's flight off the top, two more to the result.
  Seconds(2.9f);
  EXPECT_FALSE(UIMananger::Instance()->view_over->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(UIMananger::Instance()->view_over->activeSelf());
  EXPECT_EQ(Record().UNLOCK_LEVEL_COUNT, unlocked + 1);
  EXPECT_EQ(Record().BOX_COUNT(), boxes + 1);
}

TEST_F(BattleLevel, ASecondTouchAfterABoughtReviveEndsTheRun) {
  OneKindLevel(4, 1);
  Boot();
  Enter(1);
  Level().HitPlayer();
  EXPECT_FALSE(Level().leveling);
  // The offer comes 2 s later; its countdown runs in real time while game time stands still.
  ASSERT_TRUE(RunUntil([] { return UIMananger::Instance()->view_revive->activeSelf(); }, 2.1f));
  EXPECT_GE(Time::time(), 2.0);
  UIMananger::Instance()->view_revive->SetActive(false);
  Level().Revive(false);
  EXPECT_TRUE(Level().leveling);
  EXPECT_EQ(Level().reviveTimes, 1);
  Level().HitPlayer();
  // The death sequence: no revive offer, the result after 2.2 s.
  Seconds(2.3f);
  EXPECT_FALSE(UIMananger::Instance()->view_revive->activeSelf());
  EXPECT_EQ(Level().levelSettle, SettleType::Fail);
  EXPECT_TRUE(UIMananger::Instance()->view_over->activeSelf());
}

}  // namespace
}  // namespace sky::test
