// The main screen's frame: its counters follow the record, the level row and its markers, the
// banner while it is shown, the interstitial when it starts, and the start touch that works only
// once the opening has finished.
#include "engine/ui/Text.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/RecordingHost.h"
#include "game/ui/main/View_main.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

class ScreenMainTest : public ScreenFixture {
 protected:
  std::string Text(const std::string& p_path) const {
    const Node* node = Find("Canvas/View_main/" + p_path);
    const sky::Text* text = node ? node->GetComponent<sky::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  RecordingHost host;
};

TEST_F(ScreenMainTest, TheStartTouchWaitsForTheOpeningThenEntersTheUnlockedLevel) {
  Build();
  Record().UNLOCK_LEVEL_COUNT = 7;
  Seconds(0.5f);
  View_main::Instance()->ClickStart();
  EXPECT_FALSE(Level().leveling) << "no start before the opening has finished";
  EXPECT_TRUE(Shown("Canvas/View_main"));
  RunOpening();
  if (Shown("Canvas/View_loginReward")) {
    ASSERT_TRUE(Click("Canvas/View_loginReward/panel/bt_close"));
  }
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  EXPECT_TRUE(Level().leveling);
  EXPECT_EQ(Level().currentLevel(), 7);
  EXPECT_FALSE(Shown("Canvas/View_main"));
  EXPECT_TRUE(Shown("Canvas/View_game"));
}

TEST_F(ScreenMainTest, CountersFollowTheRecord) {
  BootToMain();
  EXPECT_EQ(Text("gold/text"), "500");
  Record().SetGOLD_COUNT("1999");
  Record().SetDIAMOND_COUNT("12345678");
  Record().SetTICKETS_COUNT("7");
  Record().SetMONEY_COUNT(0.5f);
  EXPECT_EQ(Text("gold/text"), "1.9K");
  EXPECT_EQ(Text("diamonds/text"), "12.3M");
  EXPECT_EQ(Text("tickets/text"), "7");
  EXPECT_EQ(Text("money/text"), "$0.50");
  View_main::Instance()->SetAccountGold("42");
  EXPECT_EQ(Record().GOLD_COUNT(), "42");
  EXPECT_EQ(Text("gold/text"), "42");
}

TEST_F(ScreenMainTest, TheLevelRowMarksBossesAndTheStarBox) {
  BootToMain();
  int bossLevel = 0;
  for (const LevelConfig& row : ConfigLoadManager::levelConfig.rows())
    if (row.bossid != 0 && row.id % 50 != 0 && row.id % 50 != 49) {
      bossLevel = row.id;
      break;
    }
  ASSERT_GT(bossLevel, 0) << "the table has a boss level";
  struct Case {
    int level;
    bool last, boss;
    const char* boxOn;
  };
  const Case cases[] = {{1, false, false, nullptr}, {bossLevel, true, true, nullptr},
                        {49, true, ConfigLoadManager::levelConfig.GetData(49)->bossid != 0, "levelRow/next/text"},
                        {50, true, ConfigLoadManager::levelConfig.GetData(50)->bossid != 0, "levelRow/current/text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Record().UNLOCK_LEVEL_COUNT = c.level;
    View_main::Instance()->RefreshMainView();
    EXPECT_EQ(Text("levelRow/current/text"), std::to_string(c.level));
    EXPECT_EQ(Shown("Canvas/View_main/levelRow/last"), c.last);
    EXPECT_EQ(Shown("Canvas/View_main/levelRow/bossTag"), c.boss);
    EXPECT_EQ(Shown("Canvas/View_main/levelRow/boxTag"), c.boxOn != nullptr);
    if (c.boxOn) {
      EXPECT_NEAR(Find("Canvas/View_main/levelRow/boxTag")->position().x,
                  Find(std::string("Canvas/View_main/") + c.boxOn)->position().x, 1e-4f);
    }
  }
}

TEST_F(ScreenMainTest, TheBannerShowsWithTheScreenAndTheFirstStartAsksForAnInterstitial) {
  HostBridge::SetHost(&host);
  BootToMain();
  EXPECT_EQ(host.CountOf("LoadInterstitial"), 1);
  EXPECT_EQ(host.CountOf("CreateInterstitial"), 1);
  EXPECT_GE(host.CountOf("CreateAndloadBanner"), 1);
  host.Clear();
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  std::vector<std::string> calls;
  for (const auto& call : host.calls()) calls.push_back(call.Text());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "DestroyAndDetachBanner(\"banner\")") << "the main banner goes with the screen";
  Level().ExitLevel(false, true);
  EXPECT_EQ(host.calls().back().Text(), "CreateAndloadBanner(\"banner\")");
}

TEST_F(ScreenMainTest, EntryButtonsOpenTheirScreensAndTheLotteryWaitsForLevelSix) {
  BootToMain();
  EXPECT_FALSE(Shown("Canvas/View_main/entries/bt_lottery"));
  const std::pair<const char*, const char*> entries[] = {
      {"bt_set", "Canvas/View_set"}, {"bt_loginReward", "Canvas/View_loginReward"}, {"bt_timeLevel", "Canvas/View_timeLevel"}};
  for (const auto& [button, screen] : entries) {
    ASSERT_TRUE(Click(std::string("Canvas/View_main/entries/") + button)) << button;
    EXPECT_TRUE(Shown(screen)) << button;
    UIMananger::Show(&UIMananger::view_set, false);
    UIMananger::Show(&UIMananger::view_loginReward, false);
    UIMananger::Show(&UIMananger::view_timeLevel, false);
  }
  EXPECT_FALSE(Shown("Canvas/View_set/panel/home")) << "no level to leave from the main screen";
  Record().UNLOCK_LEVEL_COUNT = 6;
  UIMananger::Show(&UIMananger::view_main, false);
  UIMananger::Show(&UIMananger::view_main, true);
  ASSERT_TRUE(Click("Canvas/View_main/entries/bt_lottery"));
  EXPECT_TRUE(Shown("Canvas/View_lottery"));
  ASSERT_TRUE(Click("Canvas/View_lottery/panel/bt_close"));
  EXPECT_FALSE(Shown("Canvas/View_lottery"));
}

TEST_F(ScreenMainTest, LabelsComeFromTheStringTableInTheChosenLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"en", "Tap to start"}, {"zh-Hans", "点击开始"}, {"zh-Hant", "點擊開始"}};
  for (const auto& [lang, text] : cases) {
    Settings::Instance().Set("lang", lang);
    Boot();
    EXPECT_EQ(Text("day_gold/text"), text) << lang;
  }
}

TEST_F(ScreenMainTest, ALanguageTheTableLacksStopsTheBootWithOneMessage) {
  Settings::Instance().Set("lang", "fr");
  Scene scene;
  EXPECT_FALSE(BootScene(scene));
  EXPECT_NE(log.find("--lang must be en, zh-Hans or zh-Hant, not \"fr\""), std::string::npos) << log;
}

}  // namespace
}  // namespace sky::test
