// The main screen's frame: its counters follow the record, the level row and its markers, the
// banner while it is shown, the interstitial when it starts, and the start touch that works only
// once the opening has finished.
#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/battle/View_teach.h"
#include "game/ui/main/Button_upgrade.h"
#include "game/ui/main/FuWuQiBox.h"
#include "game/ui/main/MeiRiShouYi.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/core/RecordingHost.h"
#include "game/ui/main/View_main.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// Runs the whole scene through ScreenFixture and checks the main screen by node path. A test boots
// with BootToMain(), or with Build() and then RunOpening() when the record must be set before the
// opening, changes Record() or the device clock, clicks, and reads back texts and visibility.
// Amounts written through the record's setters reach the counters by themselves. Plain fields such
// as UNLOCK_LEVEL_COUNT do not announce a change, so tests follow them with a refresh call or hide
// and show the screen again.
class ScreenMainTest : public ScreenFixture {
 protected:
  std::string Text(const std::string& p_path) const {
    const Node* node = Find("Canvas/View_main/" + p_path);
    const sky::Text* text = node ? node->GetComponent<sky::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Neither the node nor the component is checked, so p_row must name an existing row of
  // viewPlane, such as "shot" or "atk".
  Button_upgrade& ShipButton(const char* p_row) const {
    return *Find(std::string("Canvas/View_main/viewPlane/") + p_row + "/bt_up")->GetComponent<Button_upgrade>();
  }
  RecordingHost host;
};

TEST_F(ScreenMainTest, TheStartTouchWaitsForTheOpeningThenEntersTheUnlockedLevel) {
  Build();
  Record().UNLOCK_LEVEL_COUNT = 7;
  // Half a second lands inside the opening, the time in which a start has to be refused.
  Seconds(0.5f);
  // The handler is called directly rather than through Click(), so the refusal has to come from
  // the handler itself and not from something covering the touch area.
  View_main::Instance()->ClickStart();
  EXPECT_FALSE(Level().leveling) << "no start before the opening has finished";
  EXPECT_TRUE(Shown("Canvas/View_main"));
  RunOpening();
  // The day's login reward may have opened over the main screen, and it has to be closed before
  // the start area is touched.
  if (Shown("Canvas/View_loginReward")) {
    ASSERT_TRUE(Click("Canvas/View_loginReward/panel/bt_close"));
  }
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  EXPECT_TRUE(Level().leveling);
  // The level entered is the unlocked one set in the record above, 7.
  EXPECT_EQ(Level().currentLevel(), 7);
  EXPECT_FALSE(Shown("Canvas/View_main"));
  EXPECT_TRUE(Shown("Canvas/View_game"));
}

TEST_F(ScreenMainTest, CountersFollowTheRecord) {
  BootToMain();
  EXPECT_EQ(Text("gold/text"), "500");
  // Amounts are decimal strings. The short form cuts off rather than rounds: 1999 shows as 1.9K,
  // not 2.0K, and 12345678 as 12.3M.
  Record().SetGOLD_COUNT("1999");
  Record().SetDIAMOND_COUNT("12345678");
  Record().SetTICKETS_COUNT("7");
  Record().SetMONEY_COUNT(0.5f);
  EXPECT_EQ(Text("gold/text"), "1.9K");
  EXPECT_EQ(Text("diamonds/text"), "12.3M");
  EXPECT_EQ(Text("tickets/text"), "7");
  EXPECT_EQ(Text("money/text"), "$0.50");
  // The opposite direction: the screen's own setter has to write the record as well as the
  // counter.
  View_main::Instance()->SetAccountGold("42");
  EXPECT_EQ(Record().GOLD_COUNT(), "42");
  EXPECT_EQ(Text("gold/text"), "42");
}

TEST_F(ScreenMainTest, TheLevelRowMarksBossesAndTheStarBox) {
  BootToMain();
  int bossLevel = 0;
  // Takes the first boss level that is neither a multiple of 50 nor the level just before one.
  // Those two also carry the star box, which would mix both markers in one case.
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
  // Level 1 has no level before it, so the "last" slot is hidden. At 49 the box tag stands over
  // the next level, at 50 over the current one; elsewhere it is hidden, written as a null boxOn.
  const Case cases[] = {{1, false, false, nullptr}, {bossLevel, true, true, nullptr},
                        {49, true, ConfigLoadManager::levelConfig.GetData(49)->bossid != 0, "levelRow/next/text"},
                        {50, true, ConfigLoadManager::levelConfig.GetData(50)->bossid != 0, "levelRow/current/text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Record().UNLOCK_LEVEL_COUNT = c.level;
    // UNLOCK_LEVEL_COUNT is a plain field, so the row has to be rebuilt by hand before it is read.
    View_main::Instance()->RefreshMainView();
    EXPECT_EQ(Text("levelRow/current/text"), std::to_string(c.level));
    EXPECT_EQ(Shown("Canvas/View_main/levelRow/last"), c.last);
    EXPECT_EQ(Shown("Canvas/View_main/levelRow/bossTag"), c.boss);
    EXPECT_EQ(Shown("Canvas/View_main/levelRow/boxTag"), c.boxOn != nullptr);
    if (c.boxOn) {
      // Only x is compared: the tag has to stand in the same column as the number it belongs to,
      // whatever its height.
      EXPECT_NEAR(Find("Canvas/View_main/levelRow/boxTag")->position().x,
                  Find(std::string("Canvas/View_main/") + c.boxOn)->position().x, 1e-4f);
    }
  }
}

TEST_F(ScreenMainTest, TheBannerShowsWithTheScreenAndTheFirstStartAsksForAnInterstitial) {
  // Installed before the boot, because the calls counted first are made on the way to the main
  // screen.
  HostBridge::SetHost(&host);
  BootToMain();
  EXPECT_EQ(host.CountOf("LoadInterstitial"), 1);
  // Counted before the start touch, so it is the arrival at the main screen that asks for the
  // interstitial.
  EXPECT_EQ(host.CountOf("CreateInterstitial"), 1);
  EXPECT_GE(host.CountOf("CreateAndloadBanner"), 1);
  // Forgets the boot's calls, so that front() below is the first call caused by the touch.
  host.Clear();
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  std::vector<std::string> calls;
  for (const auto& call : host.calls()) calls.push_back(call.Text());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "DestroyAndDetachBanner(\"banner\")") << "the main banner goes with the screen";
  // Leaves with the second argument true, which brings the main screen's banner back as the last
  // host call. The result screen tests pass false there to reach View_over.
  Level().ExitLevel(false, true);
  EXPECT_EQ(host.calls().back().Text(), "CreateAndloadBanner(\"banner\")");
}

TEST_F(ScreenMainTest, EntryButtonsOpenTheirScreensAndTheLotteryWaitsForLevelSix) {
  SkipMainTutorials();  // level 6 has its own lesson over the lottery
  BootToMain();
  EXPECT_FALSE(Shown("Canvas/View_main/entries/bt_lottery"));
  const std::pair<const char*, const char*> entries[] = {
      {"bt_set", "Canvas/View_set"}, {"bt_loginReward", "Canvas/View_loginReward"}, {"bt_timeLevel", "Canvas/View_timeLevel"}};
  for (const auto& [button, screen] : entries) {
    ASSERT_TRUE(Click(std::string("Canvas/View_main/entries/") + button)) << button;
    EXPECT_TRUE(Shown(screen)) << button;
    // Closes all three screens whichever one was opened, so that none lies over the next entry
    // button.
    UIMananger::Show(&UIMananger::view_set, false);
    UIMananger::Show(&UIMananger::view_loginReward, false);
    UIMananger::Show(&UIMananger::view_timeLevel, false);
  }
  EXPECT_FALSE(Shown("Canvas/View_set/panel/home")) << "no level to leave from the main screen";
  Record().UNLOCK_LEVEL_COUNT = 6;
  // Hiding and showing the screen makes it read the new level; the lottery entry appears from
  // that, with no new boot.
  UIMananger::Show(&UIMananger::view_main, false);
  UIMananger::Show(&UIMananger::view_main, true);
  ASSERT_TRUE(Click("Canvas/View_main/entries/bt_lottery"));
  EXPECT_TRUE(Shown("Canvas/View_lottery"));
  ASSERT_TRUE(Click("Canvas/View_lottery/panel/bt_close"));
  EXPECT_FALSE(Shown("Canvas/View_lottery"));
}

TEST_F(ScreenMainTest, LabelsComeFromTheStringTableInTheChosenLanguage) {
  // Headless, the input in use is the mouse: the start label says "Click".
  const std::pair<const char*, const char*> cases[] = {{"en", "Click to start"}, {"zh-Hans", "点击开始"}, {"zh-Hant", "點擊開始"}};
  for (const auto& [lang, text] : cases) {
    // The language is set before each Boot(), since the labels are filled while the scene comes
    // up.
    Settings::Instance().Set("lang", lang);
    Boot();
    EXPECT_EQ(Text("day_gold/text"), text) << lang;
  }
}

TEST_F(ScreenMainTest, ALanguageTheTableLacksStopsTheBootWithOneMessage) {
  Settings::Instance().Set("lang", "fr");
  Scene scene;
  // Boots a scene of its own to see the return value: an unknown language has to fail the boot
  // rather than fall back to another one.
  EXPECT_FALSE(BootScene(scene));
  EXPECT_NE(log.find("--lang must be en, zh-Hans or zh-Hant, not \"fr\""), std::string::npos) << log;
}

TEST_F(ScreenMainTest, TheUpgradeButtonPaysOffersTheVideoOrStandsAtTheTop) {
  BootToMain();
  const int rows = ConfigLoadManager::playerConfig.Count();
  const BigInteger price(ConfigLoadManager::playerConfig.GetData(1)->shotPrice);
  struct Case {
    const char* what;
    int level;
    BigInteger gold;
    int state;
  };
  // The price itself is enough, and one coin less turns the button to the video offer. The last
  // row's level has nothing left to buy however much gold there is, and a level beyond the table
  // is treated the same instead of looking up a row that does not exist.
  const Case cases[] = {{"exactly the price", 1, price, Button_upgrade::kPrice},
                        {"one short", 1, price - BigInteger(1), Button_upgrade::kFree},
                        {"at the top, rich", rows, BigInteger("999999999999999999999999"), Button_upgrade::kMax},
                        {"above the table", rows + 50, BigInteger(0), Button_upgrade::kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record().PLAYER_SHOTSPEED_LV = c.level;
    Record().PLAYER_ATK_LV = c.level;
    Record().SetGOLD_COUNT(c.gold.ToString());
    View_main::Instance()->RefreshPlaneView();
    EXPECT_EQ(ShipButton("shot").state(), c.state);
    // The state doubles as the child index, so kFree, kPrice and kMax have to keep the order of
    // kChildren. Exactly one of the three faces is active in each state.
    for (int child = 0; child < 3; ++child) {
      static const char* kChildren[] = {"Button_free", "Button_price", "Button_max"};
      EXPECT_EQ(Find(std::string("Canvas/View_main/viewPlane/shot/bt_up/") + kChildren[child])->activeSelf(), child == c.state);
    }
  }
  // The record still holds the last case, a level above the table, so the attack button has to
  // stand at the top too.
  EXPECT_EQ(ShipButton("atk").state(), Button_upgrade::kMax);
}

TEST_F(ScreenMainTest, AnAttackBoughtRaisesTheLevelAndAPurchaseTooDearDoesNothing) {
  BootToMain();
  const PlayerConfig& row = *ConfigLoadManager::playerConfig.GetData(1);
  // Five coins more than the first attack upgrade costs, so that the change left over shows the
  // exact price was taken.
  Record().SetGOLD_COUNT((BigInteger(row.atkPrice) + BigInteger(5)).ToString());
  ASSERT_TRUE(Click("Canvas/View_main/downBar/bt_plane"));
  View_main::Instance()->BuyAtk();
  EXPECT_EQ(Record().PLAYER_ATK_LV, 2);
  EXPECT_EQ(Record().GOLD_COUNT(), "5");
  EXPECT_EQ(Text("viewPlane/atk/text_atk_lv"), "Attack（Lv.2）");
  // The label shows the attack of row 2, the level just reached, not that of the row paid for.
  EXPECT_EQ(Text("viewPlane/atk/text_atk_count"), God::BigIntToString(BigInteger(ConfigLoadManager::playerConfig.GetData(2)->atk)));
  // The second try meets the price of level 2 with 5 gold. Neither the level nor the gold may
  // move.
  View_main::Instance()->BuyAtk();
  EXPECT_EQ(Record().PLAYER_ATK_LV, 2) << "5 gold buys nothing";
  EXPECT_EQ(Record().GOLD_COUNT(), "5");
}

TEST_F(ScreenMainTest, ThePanelsOpenByTheirTogglesAndCloseByTheFreeArea) {
  BootToMain();
  // The resting height is read from the scene, so the checks below measure only the shift of 480
  // and the way back.
  const float restY = Find("Canvas/View_main/levelRow")->localPosition().y;
  ASSERT_TRUE(Click("Canvas/View_main/downBar/bt_wuQi"));
  EXPECT_TRUE(Shown("Canvas/View_main/viewFuWuQi"));
  EXPECT_FALSE(Shown("Canvas/View_main/logo"));
  // Long enough for the slide to end; the row's height is not final before that.
  Seconds(1.1f);
  EXPECT_NEAR(Find("Canvas/View_main/levelRow")->localPosition().y, restY + 480.0f, 0.5f);
  // The start area is also the free area. With a panel open, a touch on it closes the panel and
  // switches its toggle off instead of starting a level.
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  EXPECT_FALSE(Shown("Canvas/View_main/viewFuWuQi"));
  EXPECT_TRUE(Shown("Canvas/View_main/logo"));
  EXPECT_FALSE(Find("Canvas/View_main/downBar/bt_wuQi")->GetComponent<Toggle>()->isOn());
  ASSERT_TRUE(Click("Canvas/View_main/downBar/bt_plane"));
  EXPECT_TRUE(Shown("Canvas/View_main/viewPlane"));
  EXPECT_FALSE(Shown("Canvas/View_main/riChangShouYi"));
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  EXPECT_FALSE(Shown("Canvas/View_main/viewPlane"));
  EXPECT_TRUE(Shown("Canvas/View_main/riChangShouYi"));
  EXPECT_FALSE(Level().leveling) << "closing a panel starts no level";
  Seconds(1.1f);
  EXPECT_NEAR(Find("Canvas/View_main/levelRow")->localPosition().y, restY, 0.5f);
}

TEST_F(ScreenMainTest, LevelFiveGivesItsBoxAndPageOncePerLevelNumber) {
  BootToMain();
  Record().UNLOCK_LEVEL_COUNT = 5;
  // Starts from no boxes, so that the count of 1 below is the gift alone.
  Record().SetBOX_COUNT(0);
  UIMananger::Show(&UIMananger::view_main, false);
  // The gift is given when the screen is shown, hence the hide and show after the level was set.
  UIMananger::Show(&UIMananger::view_main, true);
  EXPECT_EQ(Record().BOX_COUNT(), 1);
  EXPECT_TRUE(Shown("Canvas/View_teach"));
  // Page index 4 belongs to level 5.
  EXPECT_EQ(View_teach::Instance()->index(), 4);
  EXPECT_TRUE(Shown("Canvas/View_main/downBar/bt_wuQi/redPoint_wuQi")) << "the box's dot on the closed panel's toggle";
  UIMananger::Show(&UIMananger::view_teach, false);
  // Back to zero, so that a second gift would show as 1 again.
  Record().SetBOX_COUNT(0);
  UIMananger::Show(&UIMananger::view_main, false);
  UIMananger::Show(&UIMananger::view_main, true);
  EXPECT_EQ(Record().BOX_COUNT(), 0) << "the settings key keeps it from repeating";
  EXPECT_FALSE(Shown("Canvas/View_teach"));
}

TEST_F(ScreenMainTest, TheCashActivityCountsDownThenTheGiftCardPhaseShowsItsButton) {
  Build();
  Record().SetACTIVITE_MONEY_STATE(true);
  // Set between Build() and RunOpening(), so that the main screen comes up with the activity
  // already running. The three seconds left still read as "1 days" in the label below.
  Record().ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddSeconds(3);
  RunOpening();
  EXPECT_TRUE(Shown("Canvas/View_main/left/bt_money"));
  EXPECT_TRUE(Shown("Canvas/View_main/left/bt_money/obj_yaMaXun_lock"));
  EXPECT_EQ(Text("left/bt_money/obj_yaMaXun_lock/text_tip_yamaxun"), "Unlocks in 1 days");
  DeviceClock::Advance(4);
  // The clock was moved past the end first; this second of frames lets the countdown notice it.
  Seconds(1.1f);
  EXPECT_EQ(Record().activiteType(), 1) << "the ended cash phase moved on";
  EXPECT_TRUE(Shown("Canvas/View_main/left/bt_money/obj_yaMaXun_icon"));
  EXPECT_FALSE(Shown("Canvas/View_main/left/bt_money/obj_money_icon"));
  // The new phase lasts three days from the switch. The tolerance of 0.01 day, about 14 minutes,
  // covers the frames run since then.
  EXPECT_NEAR((Record().ACTIVITE_ENDTIME_MONEY - DeviceClock::Now()).TotalDays(), 3.0, 0.01);
  // A moment after the switch slightly less than 72 hours remain, so the whole hours read 71.
  EXPECT_EQ(Text("left/timeMoney/text_timeMoney").substr(0, 3), "71:");
}

TEST_F(ScreenMainTest, ACashActivityThatEndedWhileAwayMovesOnAtStart) {
  Build();
  Record().SetACTIVITE_MONEY_STATE(true);
  // The end lies two hours back before the opening runs, so the switch has to happen on entry,
  // without a countdown having run.
  Record().ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddHours(-2);
  RunOpening();
  EXPECT_EQ(Record().activiteType(), 1);
  EXPECT_TRUE(Shown("Canvas/View_main/left/bt_money"));
  EXPECT_TRUE(Shown("Canvas/View_main/left/bt_money/obj_yaMaXun_icon"));
}

TEST_F(ScreenMainTest, TheDailyIncomeOpensByItselfOnceALaunchAndOnlyWithSomethingToCollect) {
  BootToMain();
  MeiRiShouYi& income = *Find("Canvas/View_main")->GetComponent<MeiRiShouYi>();
  struct Case {
    const char* what;
    double hoursAway;
    bool first, opens;
  };
  // The first case has the flag set but no income, and still uses the flag up. The second has
  // income but no flag. Only both together open the panel.
  const Case cases[] = {{"nothing accrued", 0.0, true, false},
                        {"asked again in the launch", 2.0, false, false},
                        {"first time with income", 2.0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIMananger::Show(&UIMananger::view_main, true);
    // Closes what the opening or an earlier case may have left open, so that the check sees this
    // call alone.
    Find("Canvas/View_main/view_MeiRiShouYi")->SetActive(false);
    Record().TIME_GET_GOLD_LAST = DeviceClock::Now().AddHours(-c.hoursAway);
    UIMananger::Instance()->isFirst_auto_shouyi = c.first;
    View_main::Instance()->RiChangShow_auto();
    EXPECT_EQ(Shown("Canvas/View_main/view_MeiRiShouYi"), c.opens);
    EXPECT_FALSE(UIMananger::Instance()->isFirst_auto_shouyi);
  }
  // Opening the panel does not collect: the two hours of the last case are still owed.
  EXPECT_GT(income.CalcShouYiCount(), BigInteger(0));
}

TEST_F(ScreenMainTest, IncomeIsADaysWorthAtMostAndNoneForAClockSetBack) {
  BootToMain();
  // Income is counted in steps of ten seconds, six to a minute. The division is a whole-number one
  // made before multiplying, so its remainder is lost in each step.
  const int step = ConfigLoadManager::goldConfig.GetData(1)->glod_gain / 6;
  // One fixed moment is passed to every calculation, so the edges at 9 and 10 seconds do not
  // depend on how long the test takes.
  const DateTime now = DeviceClock::Now();
  struct Case {
    double secondsAway;
    long steps;
  };
  // Nine seconds are no full step and ten are one. 5400 / 10 gives 540 and a day 8640; thirty
  // hours stay at 8640. A last collect in the future, as after setting the clock back, gives 0 and
  // not a negative amount.
  const Case cases[] = {{9, 0}, {10, 1}, {5400, 540}, {86400, 8640}, {30 * 3600, 8640}, {-3600, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    Record().TIME_GET_GOLD_LAST = now.AddSeconds(-c.secondsAway);
    EXPECT_EQ(MeiRiShouYi::CalcShouYiCount(Record(), now), BigInteger(c.steps * step));
  }
  Record().TIME_GET_GOLD_LAST = now.AddSeconds(-5400);
  // 5400 seconds are 90 minutes, and 90 / 1440 is 0.0625 of a day.
  EXPECT_NEAR(MeiRiShouYi::Elapsed(Record(), now).TotalMinutes() / 1440.0, 0.0625, 1e-9);
  (*Record().FUWUQI_POOL)[static_cast<size_t>(Record().FUWUQI_ID)].PROPERTY_EARNINGS_LV = 1 << 20;
  EXPECT_EQ(MeiRiShouYi::CalcShouYiCount(Record(), now),
            BigInteger(540L * (ConfigLoadManager::goldConfig.rows().back().glod_gain / 6)))
      << "a level above the gold table earns at its last row's rate";
}

TEST_F(ScreenMainTest, BoxKindsAreDistinctAndAOneStarBoxCarriesAttack) {
  // The values on both sides of each limit: up to 59 one star, 60 to 94 two, from 95 three.
  EXPECT_EQ(FuWuQiBox::StarCount(0), 1);
  EXPECT_EQ(FuWuQiBox::StarCount(59), 1);
  EXPECT_EQ(FuWuQiBox::StarCount(60), 2);
  EXPECT_EQ(FuWuQiBox::StarCount(94), 2);
  EXPECT_EQ(FuWuQiBox::StarCount(95), 3);
  EXPECT_EQ(FuWuQiBox::DrawKinds(1), std::vector<int>{FuWuQiProperty::kAttack});
  for (int stars = 2; stars <= 3; ++stars) {
    // Repeated, because a single draw without a duplicate would prove little.
    for (int draw = 0; draw < 40; ++draw) {
      std::vector<int> kinds = FuWuQiBox::DrawKinds(stars);
      ASSERT_EQ(static_cast<int>(kinds.size()), stars);
      std::sort(kinds.begin(), kinds.end());
      // Sorting puts equal kinds side by side, so no equal neighbours means all are distinct. It
      // also puts the smallest and largest at the ends for the range check of 0 to 3.
      EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end());
      EXPECT_GE(kinds.front(), 0);
      EXPECT_LE(kinds.back(), 3);
    }
  }
}

TEST_F(ScreenMainTest, WithoutAThreeStarBoxItsButtonTellsWhereTheNextIsWon) {
  BootToMain();
  Record().UNLOCK_LEVEL_COUNT = 12;
  Record().SetBOX_COUNT_3STAR(0);
  ASSERT_TRUE(Click("Canvas/View_main/downBar/bt_wuQi"));
  EXPECT_TRUE(Shown("Canvas/View_main/viewFuWuQi/boxArea/box/bt_box_level/text_box_level_lock"));
  // With none in stock the button stays clickable, but opens the explanation instead of a box, and
  // the count stays 0.
  ASSERT_TRUE(Click("Canvas/View_main/viewFuWuQi/boxArea/box/bt_box_level"));
  EXPECT_TRUE(Shown("Canvas/View_main/viewFuWuQi/boxArea/box/box_level_abount"));
  EXPECT_EQ(Text("viewFuWuQi/boxArea/box/box_level_abount/text"), "Clear level 50 to win a 3-star box");
  EXPECT_EQ(Text("viewFuWuQi/boxArea/box/box_level_abount/row1/label"), "？？？？？？");
  EXPECT_EQ(Record().BOX_COUNT_3STAR(), 0);
}

TEST_F(ScreenMainTest, ClosingTheLaunchsLoginRewardOpensTheIncomeOnce) {
  struct Case {
    const char* what;
    double hoursAway;
    bool opens;
  };
  const Case cases[] = {{"income accrued", 2.0, true}, {"nothing accrued", 0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    // Written before the opening, so the time away is already in place when the login reward
    // closes.
    Record().TIME_GET_GOLD_LAST = DeviceClock::Now().AddHours(-c.hoursAway);
    RunOpening();
    ASSERT_TRUE(Shown("Canvas/View_loginReward")) << "a first launch offers the day's login reward";
    EXPECT_FALSE(Shown("Canvas/View_main/view_MeiRiShouYi"));
    ASSERT_TRUE(Click("Canvas/View_loginReward/panel/bt_close"));
    // The income panel is looked for a frame after the close, not in the same call.
    Frames(1);
    EXPECT_EQ(Shown("Canvas/View_main/view_MeiRiShouYi"), c.opens);
    Find("Canvas/View_main/view_MeiRiShouYi")->SetActive(false);
    // Gives the second closing income to show in both cases, so the panel staying shut can only
    // come from the limit of one opening a launch.
    Record().TIME_GET_GOLD_LAST = DeviceClock::Now().AddHours(-2);
    ASSERT_TRUE(Click("Canvas/View_main/entries/bt_loginReward"));
    ASSERT_TRUE(Click("Canvas/View_loginReward/panel/bt_close"));
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/View_main/view_MeiRiShouYi")) << "once a launch at most";
  }
}

}  // namespace
}  // namespace sky::test
