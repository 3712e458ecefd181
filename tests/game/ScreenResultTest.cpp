// The result screen: the loss message and bar, the three-star box every fiftieth level, the money
// panel and its video, the 2 s delay of the plain collect, the collect paths (coins to the main
// counter, the interstitial after level 5, the tripled gold by video), the row moving on by one,
// the activity countdown and the rate screen after every third level with money.
#include <filesystem>

#include "engine/scene/Input.h"
#include "engine/scene/InputTape.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RecordingHost.h"
#include "game/ui/battle/View_over.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// Plays levels to their end without fighting: Finish() starts one from the main screen, writes
// kills, money and gold into the level, exits it and waits for View_over. Tests then let time
// pass, click the collect buttons or report a finished video through HostBridge, and compare the
// record and the nodes. Because Finish() begins with a click on the main screen, a test that runs
// several levels has to return there in between.
class ScreenResultTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The host is installed before the boot and cleared after it, so a test counts only the calls
    // it causes itself.
    HostBridge::SetHost(&host);
    SkipMainTutorials();
    BootToMain();
    host.Clear();
  }
  /// Plays level p_level (its tutorial page seen) and ends it at p_progress percent, with
  /// p_money picked up and p_gold collected.
  void Finish(int p_level, bool p_win, int p_progress = 100, float p_money = 0.0f, int p_gold = 120) {
    // Only low levels have a tutorial entry. The size check keeps levels such as 49 from writing
    // past the end.
    if (p_level < static_cast<int>(Record().teach.size())) Record().teach[static_cast<size_t>(p_level)] = 1;
    Record().UNLOCK_LEVEL_COUNT = p_level;
    ASSERT_TRUE(Click("Canvas/View_main/startObj"));
    // With a total of 100 the number of deaths is the percentage. These values are written after
    // the start click, once the level is running.
    Level().level_enemy_count_total = 100;
    Level().Setenemy_count_death(p_progress);
    Level().Setget_money_count(p_money);
    Level().AddGold(BigInteger(p_gold));
    Level().ExitLevel(p_win, false);
    Frames(1);
    ASSERT_TRUE(Shown("Canvas/View_over"));
  }
  std::string Text(const std::string& p_path) const {
    const Node* node = Find(p_path);
    const sky::Text* text = node ? node->GetComponent<sky::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Unlike Text() this does not check for a missing node or Image, so the path must be right.
  float Fill(const std::string& p_path) const { return Find(p_path)->GetComponent<Image>()->fillAmount(); }
  /// Runs until the coins of a main-screen collect have landed.
  bool CoinsBooked(const std::string& p_gold) {
    // The gold is booked when the flying coins arrive, not at the click, so the balance is polled
    // for up to five seconds.
    return RunUntil([&] { return Record().GOLD_COUNT() == p_gold; }, 5.0f);
  }

  RecordingHost host;
};

TEST_F(ScreenResultTest, ALossSaysHowMuchWasLeftAndMovesNothing) {
  Finish(4, false, 37);
  EXPECT_FALSE(Shown("Canvas/View_over/panel/win"));
  // 37 of 100 enemies died, so 63 are left; the bar shows the same share as 0.63.
  EXPECT_EQ(Text("Canvas/View_over/panel/fail"), "63% of the enemies were left. Try again!");
  EXPECT_NEAR(Fill("Canvas/View_over/panel/progress/fill"), 0.63f, 1e-5f);
  EXPECT_FALSE(Shown("Canvas/View_over/money_get_view"));
  const View_over& screen = *View_over::Instance();
  // Waits well past the moment when a win would have stamped the level and moved the row.
  Seconds(3.0f);
  EXPECT_FALSE(Shown("Canvas/View_over/panel/row/level002_obj/level_X"));
  for (size_t i = 1; i < View_over::kRowSlots; ++i)
    EXPECT_EQ(screen.levelObjs[i]->localPosition(), screen.levelPos()[i]) << "slot " << i;
  // The slot shows the unlocked level less one. A loss at 4 leaves 4 unlocked, hence 3; the win in
  // the next test unlocks 5, hence 4.
  EXPECT_EQ(Text("Canvas/View_over/panel/row/level002_obj/text"), "3");
}

TEST_F(ScreenResultTest, AWinMovesTheRowOnByOneUnderTheStamp) {
  Finish(4, true);
  const View_over& screen = *View_over::Instance();
  EXPECT_EQ(Text("Canvas/View_over/panel/row/level002_obj/text"), "4");
  EXPECT_EQ(Text("Canvas/View_over/panel/row/level003_obj/text"), "5");
  // The stamp comes with a delay: at 0.9 seconds it is not there yet.
  Seconds(0.9f);
  EXPECT_FALSE(Shown("Canvas/View_over/panel/row/level002_obj/level_X"));
  Seconds(3.0f);
  EXPECT_TRUE(Shown("Canvas/View_over/panel/row/level002_obj/level_X"));
  for (size_t i = 1; i < View_over::kRowSlots; ++i) {
    // Each object ends where its left neighbour started, which is the move by one slot.
    EXPECT_NEAR(screen.levelObjs[i]->localPosition().x, screen.levelPos()[i - 1].x, 1e-3f) << "slot " << i;
  }
  EXPECT_FLOAT_EQ(screen.levelObjs[3]->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(screen.levelObjs[2]->localScale().x, 0.55f);
}

TEST_F(ScreenResultTest, TheRowShowsOnlyRealLevelsLeftOfTheFocus) {
  struct Case {
    int level;
    bool win;
    bool last, current;
  };
  // Level 1 won unlocks 2, so the slots hold 0 and 1 and only the second is shown. Level 1 lost
  // gives -1 and 0, and both are hidden. Level 2 won gives 1 and 2, and both are shown.
  const Case cases[] = {{1, true, false, true}, {1, false, false, false}, {2, false, false, true}, {2, true, true, true}};
  for (const Case& c : cases) {
    Finish(c.level, c.win);
    EXPECT_EQ(Shown("Canvas/View_over/panel/row/level001_obj"), c.last) << "level " << c.level << " win " << c.win;
    EXPECT_EQ(Shown("Canvas/View_over/panel/row/level002_obj"), c.current) << "level " << c.level << " win " << c.win;
    // Clears the level and returns to the main screen without collecting, ready for the next
    // Finish().
    Level().ClearLevel();
    UIMananger::Show(&UIMananger::view_over, false);
    UIMananger::Show(&UIMananger::view_main, true);
  }
}

TEST_F(ScreenResultTest, WinningLevelFortyNineGivesTheThreeStarBoxAndFiftyDoesNot) {
  Finish(49, true);
  EXPECT_EQ(Record().UNLOCK_LEVEL_COUNT, 50);
  EXPECT_EQ(Record().BOX_COUNT_3STAR(), 1);
  EXPECT_TRUE(Shown("Canvas/View_getWuQi/obj_goods"));
  EXPECT_TRUE(Shown("Canvas/View_getWuQi/obj_goods/star3"));
  EXPECT_EQ(Text("Canvas/View_getWuQi/obj_goods/count"), "x1");
  // The prize pop-up lies over the result screen and has to be closed before the collect button is
  // used.
  ASSERT_TRUE(Click("Canvas/View_getWuQi"));
  Seconds(2.1f);
  ASSERT_TRUE(Click("Canvas/View_over/panel/bt_get"));
  Finish(50, true);
  // Still the one box from level 49.
  EXPECT_EQ(Record().BOX_COUNT_3STAR(), 1);
  EXPECT_FALSE(Shown("Canvas/View_getWuQi"));
}

TEST_F(ScreenResultTest, ThePlainCollectComesAfterTwoSecondsAndTheTripleAtOnce) {
  Finish(4, true);
  EXPECT_TRUE(Shown("Canvas/View_over/panel/bt_get_double"));
  EXPECT_EQ(Text("Canvas/View_over/panel/gold/text"), "120");
  EXPECT_EQ(Text("Canvas/View_over/panel/bt_get_double/gold"), "360");
  // 1.9 and then 0.2 seconds put the two checks on either side of the two-second delay.
  Seconds(1.9f);
  EXPECT_FALSE(Shown("Canvas/View_over/panel/bt_get"));
  Seconds(0.2f);
  EXPECT_TRUE(Shown("Canvas/View_over/panel/bt_get"));
}

TEST_F(ScreenResultTest, CollectingOnceFliesTheGoldHomeWithAnInterstitialOnlyAfterLevelFive) {
  struct Case {
    int level;
    bool win;
    bool interstitial;
  };
  // Level 5 is the first with an interstitial, and level 6 shows that a loss brings one too.
  for (const Case c : {Case{4, true, false}, Case{5, true, true}, Case{6, false, true}}) {
    SCOPED_TRACE(c.level);
    // Read anew in each round, because the gold of the rounds before is already in the balance.
    const BigInteger before(Record().GOLD_COUNT());
    Finish(c.level, c.win);
    Seconds(2.1f);
    // Leaves only the calls of the collect click to be counted.
    host.Clear();
    ASSERT_TRUE(Click("Canvas/View_over/panel/bt_get"));
    EXPECT_FALSE(Shown("Canvas/View_over"));
    EXPECT_TRUE(Shown("Canvas/View_main"));
    EXPECT_EQ(host.CountOf("CreateInterstitial"), c.interstitial ? 1 : 0);
    EXPECT_EQ(host.CountOf("DestroyAndDetachBanner"), 1);
    EXPECT_TRUE(CoinsBooked((before + 120).ToString())) << Record().GOLD_COUNT();
  }
}

TEST_F(ScreenResultTest, TheTripleCollectPaysOnlyAfterTheVideo) {
  Finish(4, true);
  const BigInteger before(Record().GOLD_COUNT());
  ASSERT_TRUE(Click("Canvas/View_over/panel/bt_get_double"));
  EXPECT_EQ(host.CountOf("CreateRewardVideo"), 1);
  Seconds(1.0f);
  EXPECT_TRUE(Shown("Canvas/View_over")) << "nothing before the host's report";
  // Stands in for the platform reporting a watched video. Only this closes the screen and pays 3 x
  // 120 = 360.
  HostBridge::Receive("RewardVideoFinish");
  EXPECT_FALSE(Shown("Canvas/View_over"));
  // A player who has just watched a video gets no interstitial on top.
  EXPECT_EQ(host.CountOf("CreateInterstitial"), 0);
  EXPECT_TRUE(CoinsBooked((before + 360).ToString())) << Record().GOLD_COUNT();
}

TEST_F(ScreenResultTest, TheMoneyPanelBanksTheLevelsCashOnlyByTheVideo) {
  // An end date in the future keeps the activity running, which the money panel needs.
  Record().ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddDays(2);
  Record().SetMONEY_COUNT(1.0f);
  Finish(4, true, 100, 0.25f);
  ASSERT_TRUE(Shown("Canvas/View_over/money_get_view"));
  EXPECT_EQ(Text("Canvas/View_over/money_get_view/count"), "$0.25");
  EXPECT_EQ(Text("Canvas/View_over/money_get_view/tip"),
            "Event money from this level, for your virtual in-game balance (not real money)");
  ASSERT_TRUE(Click("Canvas/View_over/money_get_view/bt_money_get"));
  EXPECT_EQ(host.calls().back().Text(), "CreateRewardVideo(\"dollar\")");
  // Asking for the video banks nothing yet; the report below adds 0.25 to 1.00.
  EXPECT_FLOAT_EQ(Record().MONEY_COUNT(), 1.0f);
  HostBridge::Receive("RewardVideoFinish");
  EXPECT_FLOAT_EQ(Record().MONEY_COUNT(), 1.25f);
  EXPECT_FALSE(Shown("Canvas/View_over/money_get_view"));
  EXPECT_EQ(Text("Canvas/View_getWuQi/obj_goods/count"), "$0.25");
}

TEST_F(ScreenResultTest, ClosingTheMoneyPanelBanksNothingAndTheBalanceStaysUnderItsLimit) {
  Record().ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddDays(2);
  Record().SetMONEY_COUNT(1.0f);
  Finish(4, true, 100, 0.25f);
  ASSERT_TRUE(Click("Canvas/View_over/money_get_view/bt_money_close"));
  EXPECT_FALSE(Shown("Canvas/View_over/money_get_view"));
  EXPECT_FLOAT_EQ(Record().MONEY_COUNT(), 1.0f);
  // Only 0.1 of room is left for the level's 0.25, so the sum has to stop at the limit instead of
  // passing it by 0.15.
  Record().SetMONEY_COUNT(Record().MONEY_COUNT_LIMIT() - 0.1f);
  // Called directly, since the panel with its button is already closed.
  View_over::Instance()->ADfinish_GetMoney_Callback();
  EXPECT_FLOAT_EQ(Record().MONEY_COUNT(), Record().MONEY_COUNT_LIMIT());
}

TEST_F(ScreenResultTest, TheActivityCountdownShowsWholeHoursAndGoesWhenItEnds) {
  // The extra half second keeps the text at 9 seconds even if a little time passes before it is
  // read. Minutes and seconds are written without leading zeros.
  Record().ACTIVITE_ENDTIME_MONEY = DeviceClock::Now() + TimeSpan::FromSeconds(71 * 3600 + 5 * 60 + 9.5);
  Finish(4, true, 100, 0.25f);
  EXPECT_EQ(Text("Canvas/View_over/panel/timeMoney"), "71:5:9");
  // Moves the clock half a second past the end; the frames that follow let the countdown see it.
  DeviceClock::Advance(71 * 3600 + 5 * 60 + 10);
  Seconds(1.1f);
  EXPECT_FALSE(Shown("Canvas/View_over/money_get_view"));
  EXPECT_FALSE(Shown("Canvas/View_over/panel/timeMoney"));
}

TEST_F(ScreenResultTest, TheRateOfferFollowsEveryThirdLevelWonWithMoney) {
  struct Case {
    int level;
    bool win;
    float money;
    bool rated;
    bool offer;
  };
  // The offer needs a win, a level divisible by three, money picked up and no rating given yet.
  // Each of the last four cases breaks just one of these.
  const Case cases[] = {{3, true, 0.2f, false, true},  {6, true, 0.2f, false, true}, {4, true, 0.2f, false, false},
                        {3, false, 0.2f, false, false}, {3, true, 0.0f, false, false}, {9, true, 0.2f, true, false}};
  Record().ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddDays(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.win ? " won" : " lost") << ", money " << c.money);
    Record().rated = c.rated;
    Finish(c.level, c.win, 100, c.money);
    Seconds(2.1f);
    ASSERT_TRUE(Click("Canvas/View_over/panel/bt_get"));
    EXPECT_EQ(Shown("Canvas/View_rateUs"), c.offer);
    // Puts the offer away, so it does not cover the start area in the next round.
    UIMananger::Show(&UIMananger::view_rate, false);
  }
}

TEST_F(ScreenResultTest, TheRecordIsSavedWhenTheResultScreenGoes) {
  Finish(4, true);
  // Removes any earlier save, so the file found afterwards was written by leaving the screen.
  std::filesystem::remove(GameDataManager::SavePath());
  Seconds(2.1f);
  ASSERT_TRUE(Click("Canvas/View_over/panel/bt_get"));
  EXPECT_TRUE(std::filesystem::exists(GameDataManager::SavePath()));
}

}  // namespace
}  // namespace sky::test

namespace sky::test {
namespace {

// Separate from ScreenResultTest because recording has to begin before the boot, which that
// fixture already does in its SetUp().
class ScreenResultReplayTest : public ScreenFixture {
 protected:
  // Detaches the tape even when a failed ASSERT left the test early, since the tape is a local of
  // the test and is gone by now.
  void TearDown() override {
    Input::Instance().Record(nullptr);
    ScreenFixture::TearDown();
  }
};

// The screen keeps the run as it stood when it came up; "save replay" writes that into the data
// directory, where it reads back as a replay of the run up to the result. Without a recording
// there is nothing to save and no button.
TEST_F(ScreenResultReplayTest, SaveReplayWritesTheRunUpToTheResultIntoTheDataDirectory) {
  InputTape tape;
  tape.SetHeader("version", "test");
  // Switched on before the boot, so that the start touch lands on the tape.
  Input::Instance().Record(&tape);
  SkipMainTutorials();
  BootToMain();
  // Marks the level's tutorial page as seen, so it does not interrupt the run.
  Record().teach[3] = 1;
  Record().UNLOCK_LEVEL_COUNT = 3;
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  Seconds(2.0f);
  Level().ExitLevel(false, false);
  Frames(1);
  ASSERT_TRUE(Shown("Canvas/View_over/panel/bt_replay"));
  // Taken before the extra frames, which go on being recorded on the live tape but must not reach
  // the saved one.
  const long framesAtResult = tape.frameCount();
  Frames(30);  // what comes after the screen showed is not the level's replay
  const auto path = View_over::Instance()->Click_SaveReplay_Callback();
  ASSERT_TRUE(path.has_value()) << log;
  EXPECT_EQ(std::filesystem::path(*path).parent_path(), std::filesystem::path(dir()) / "replays");
  EXPECT_FALSE(Shown("Canvas/View_over/panel/bt_replay")) << "saved once";
  InputTape saved;
  std::string error;
  ASSERT_TRUE(saved.Load(*path, &error)) << error;
  EXPECT_EQ(saved.Header("version"), "test");
  // The screen came up within the last counted frame, so its copy may hold that frame or end one
  // before it. The 30 later frames would break the upper limit.
  EXPECT_GE(saved.frameCount(), framesAtResult - 1);
  EXPECT_LE(saved.frameCount(), framesAtResult);
  EXPECT_FALSE(saved.frames().empty()) << "the start touch is on it";
  Input::Instance().Record(nullptr);
  ASSERT_TRUE(Click("Canvas/View_over/panel/bt_get_double"));
}

TEST_F(ScreenResultReplayTest, WithoutARecordingThereIsNoReplayToSave) {
  SkipMainTutorials();
  BootToMain();
  Record().teach[3] = 1;
  Record().UNLOCK_LEVEL_COUNT = 3;
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  Level().ExitLevel(false, false);
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/View_over/panel/bt_replay"));
  // Even when called without its button, the save returns no path instead of writing an empty
  // replay.
  EXPECT_EQ(View_over::Instance()->Click_SaveReplay_Callback(), std::nullopt);
}

}  // namespace
}  // namespace sky::test
