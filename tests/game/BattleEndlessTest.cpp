// A record past the level table's last row: the start touch enters a level made by the table's
// formulas, whose enemies come out and which ends like any other.
#include "engine/ui/Text.h"
#include "engine/io/Settings.h"
#include "game/battle/EnemyManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/config/PlannedPlayer.h"
#include "game/flow/SettleType.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

class BattleEndlessTest : public ScreenFixture {};

TEST_F(BattleEndlessTest, LevelFiveHundredAndOneSpawnsAndEnds) {
  constexpr int kLevel = 501;
  ASSERT_LT(ConfigLoadManager::levelConfig.Count(), kLevel) << "the level must lie past the table";
  Settings::Instance().Set("autoplay", "true");
  Build();
  // The ship the formulas plan for this level, so the level is won in its planned time.
  const PlannedPlayer::Entering& planned = PlannedPlayer::At(kLevel);
  Record().UNLOCK_LEVEL_COUNT = kLevel;
  Record().PLAYER_ATK_LV = planned.atkLevel;
  Record().PLAYER_SHOTSPEED_LV = planned.shotLevel;
  RunOpening();
  if (Shown("Canvas/View_loginReward")) {
    ASSERT_TRUE(Click("Canvas/View_loginReward/panel/bt_close"));
  }
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  ASSERT_TRUE(Level().leveling);
  EXPECT_EQ(Level().currentLevel(), kLevel);
  EXPECT_GT(Level().level_enemy_count_total, 0);
  EXPECT_EQ(Find("Canvas/View_game/progress/text")->GetComponent<sky::Text>()->text(), "Left: 100%");
  ASSERT_TRUE(RunUntil([] { return Level().levelSettle != SettleType::Null; }, 400.0f));
  EXPECT_GT(EnemyManager::Instance()->createdCount(), 0);
  EXPECT_EQ(Level().levelSettle, SettleType::Win);
}

}  // namespace
}  // namespace sky::test
