// The reward screens in the booted game: the lottery's prizes at the edges of its draw, paid and
// saved before they show; the reward activity from the attribution callback through both phases
// to its end, with the cap on the virtual balance; the share reward once a day and three times in
// all; the rate screen's store page and `rated`; and a look at every screen that shows the balance
// (their screenshots go to SKYSPLIT_SCREENSHOTS when it is set).
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/backend/Screenshot.h"
#include "engine/scene/SystemActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/GameSdksManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/activities/Earnings.h"
#include "game/ui/activities/Rank_grade_shareMgr.h"
#include "game/ui/activities/View_rateUs.h"
#include "game/ui/activities/View_lottery.h"
#include "game/ui/activities/View_money.h"
#include "game/ui/activities/View_yamaxun.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// The tests boot the game scene, press its buttons by path and read the outcome from the player's
// record, the texts on screen, the analytics file and a logging SystemActions that keeps the
// clipboard and the last address. Days pass by moving the device clock, which SetUp puts at a
// fixed noon. Calling Build again stands for a new launch: it reads the record back from disk, so
// what was not saved is lost. Changes to the record that the opening should see go between Build
// and RunOpening.
class ScreenActivitiesTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SystemActions::Install(std::make_unique<LoggedSystemActions>());
    DeviceClock::Set(*DateTime::Parse("2026-12-01T12:00:00"));
  }
  void TearDown() override {
    SystemActions::Install(nullptr);
    ScreenFixture::TearDown();
  }

  // The path must exist and carry a text component, since neither result is checked. The type is
  // written sky::Text because this method's own name hides it inside the class.
  std::string Text(const std::string& p_path) const { return Find(p_path)->GetComponent<sky::Text>()->text(); }
  // The cast is to a reference, so it throws std::bad_cast if anything but the logging actions is
  // installed.
  static const LoggedSystemActions& System() { return dynamic_cast<const LoggedSystemActions&>(SystemActions::Current()); }
  static int Count(const std::string& p_text, const std::string& p_part) {
    int count = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) ++count;
    return count;
  }
  static std::string Analytics() {
    std::ifstream in(AnalyticsManager::FilePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// The attribution service's answer, as it arrives by name.
  void Attribution(const std::string& p_data) { HostBridge::Receive("onConversionDataSuccess", p_data); }
  /// A seed whose next draw in [0, 100) is p_r.
  static uint64_t SeedDrawing(int p_r) {
    // Seeds are tried from 1 upwards with no upper limit, so p_r must lie in 0 to 99 or the loop
    // never ends. The successful try has used up the draw, so the caller has to seed again with
    // the result.
    for (uint64_t seed = 1;; ++seed) {
      Random::Seed(seed);
      if (Random::Range(0, 100) == p_r) return seed;
    }
  }
  /// Boots on the saved record moved to level p_level, and closes what a launch opens.
  void OpenMainAt(int p_level) {
    Build();
    // The level is set after Build has loaded the record and before the opening runs, so the main
    // screen opens with it.
    Record().UNLOCK_LEVEL_COUNT = p_level;
    RunOpening();
    if (Shown("Canvas/View_loginReward")) Click("Canvas/View_loginReward/panel/bt_close");
  }
  /// Writes a screenshot when SKYSPLIT_SCREENSHOTS names a folder.
  void Look(const std::string& p_name) {
    const char* dir = std::getenv("SKYSPLIT_SCREENSHOTS");
    if (!dir || !*dir) return;
    Frames(20);  // the panels' opening scale has settled
    std::string error;
    EXPECT_TRUE(SaveScreenshot(scene(), std::string(dir) + "/" + p_name, &error)) << error;
  }
};

TEST_F(ScreenActivitiesTest, TheLotterysPrizesAtTheEdgesOfTheDrawArePaidAndSavedBeforeTheyShow) {
  struct Case {
    int r;
    int index;
    int angle;
    int boxes;
    int minutes;
  };
  // The pairs 79/80 and 96/97 sit on either side of a border between two prizes. A prize is either
  // gold, given as minutes of earnings (480 is eight hours, 720 twelve), or boxes, and the other
  // column is 0.
  const Case cases[] = {{79, 1, 270, 0, 480}, {80, 2, 90, 0, 720}, {96, 0, 0, 1, 0}, {97, 3, 180, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    const View_lottery::Prize prize = View_lottery::PrizeOf(c.r);
    EXPECT_EQ(prize.index, c.index);
    EXPECT_EQ(prize.angle, c.angle);
    OpenMainAt(7);
    // Gold and boxes carry over from one case to the next through the save, so the checks compare
    // with the amounts held just before the spin.
    const BigInteger gold(Record().GOLD_COUNT());
    const int boxes = Record().BOX_COUNT();
    UIMananger::Show(&UIMananger::view_lottery, true);
    Frames(1);
    // SeedDrawing leaves the generator one draw further on; seeding again puts the wanted draw
    // back in front. This stands right before the click, as any other draw in between would use it
    // up.
    Random::Seed(SeedDrawing(c.r));
    ASSERT_TRUE(Click("Canvas/View_lottery/panel/bt_lottery"));
    View_lottery& wheel = scene().Service<View_lottery>();
    EXPECT_TRUE(wheel.lotterying());
    Seconds(5.3f);
    EXPECT_FALSE(wheel.lotterying());
    // The needle makes six full turns, 6 x 360 = 2160, before it stops at the prize: a draw of 80
    // ends at 90 + 2160 = 2250.
    EXPECT_NEAR(Find("Canvas/View_lottery/panel/wheel/zhen")->localRotation(), c.angle + 2160.0f, 0.01f);
    EXPECT_TRUE(Shown("Canvas/View_getWuQi"));
    // For the box prizes minutes is 0, so the same check shows that the gold did not change.
    const BigInteger won = Earnings::PerMinute() * c.minutes;
    EXPECT_EQ(Record().GOLD_COUNT(), (gold + won).ToString());
    EXPECT_EQ(Record().BOX_COUNT(), boxes + c.boxes);
    // The save on disk already holds the prize and the spin's time: a crash now pays nothing twice.
    Build();
    EXPECT_EQ(Record().GOLD_COUNT(), (gold + won).ToString());
    EXPECT_EQ(Record().BOX_COUNT(), boxes + c.boxes);
    EXPECT_FALSE(View_lottery::FreeSpinDue(Record().LOTTERY_TIME_FREE, DeviceClock::Now()));
    Record().LOTTERY_TIME_FREE = DateTime();  // the next case spins free again
    // The next case starts by building from disk, so without this save the cleared spin time would
    // be lost and its spin would not be free.
    GameDataManager::Instance()->Save();
  }
}

TEST_F(ScreenActivitiesTest, ANonOrganicInstallRunsTheActivityEightDaysWithTheBalanceCappedAndResetAtTheSwitch) {
  BootToMain();
  const DateTime start = DeviceClock::Now();
  Attribution(GameSdksManager::kOrganicData);
  EXPECT_FALSE(Record().ACTIVITE_MONEY_STATE()) << "an organic install never gets the activity";
  Attribution(GameSdksManager::kNonOrganicData);
  ASSERT_TRUE(Record().ACTIVITE_MONEY_STATE());
  EXPECT_EQ(Record().activiteType(), 0);
  // The tolerance is in days: 0.001 of a day is 86.4 seconds, enough for the time the test itself
  // takes.
  EXPECT_NEAR((Record().ACTIVITE_ENDTIME_MONEY - start).TotalDays(), 5.0, 1e-3);
  const DateTime end = Record().ACTIVITE_ENDTIME_MONEY;
  // The same answer arriving again must neither move the end nor write a second opening line to
  // analytics.
  Attribution(GameSdksManager::kNonOrganicData);
  EXPECT_EQ(Record().ACTIVITE_ENDTIME_MONEY, end) << "opened once";
  EXPECT_EQ(Count(Analytics(), "\"hb000\""), 1);

  // The balance grows up to its cap, never past it.
  for (int i = 0; i < 12; ++i) RewardActivity::AddToBalance(Record(), RewardActivity::kRateReward);
  // Twelve rewards are meant to add up to more than the limit, so the balance has to stand exactly
  // at it.
  EXPECT_FLOAT_EQ(Record().MONEY_COUNT(), Record().MONEY_COUNT_LIMIT());
  EXPECT_LT(Record().MONEY_COUNT(), 9.79f);
  View_money& cash = scene().Service<View_money>();
  cash.Show(false);
  EXPECT_EQ(Text("Canvas/View_money/panel/obj_normal/money"), ScreenWiring::Dollars(Record().MONEY_COUNT()));
  // Five days are 120 hours and the hours are not split into days, so a moment less than that
  // reads 119:59:59.
  EXPECT_EQ(Text("Canvas/View_money/panel/obj_normal/time"), "Time left: <color=#ffd33a>119:59:59</color>");
  EXPECT_FALSE(Find("Canvas/View_money/panel/bt_get")->GetComponent<Button>()->interactable());

  // Day 5: the first refresh switches to the code phase, with the balance back at 0.
  DeviceClock::Advance(5 * 86400.0);
  // Moving the clock runs no frames. The open money screen needs a little running time before it
  // notices that the end has passed.
  Seconds(1.1f);
  EXPECT_EQ(Record().activiteType(), 1);
  EXPECT_EQ(Record().MONEY_COUNT(), 0.0f);
  EXPECT_FALSE(Shown("Canvas/View_money/panel/obj_normal/time"));
  // The second phase gets its own end, three days counted from the switch, which makes 5 + 3 = 8
  // days in all.
  EXPECT_NEAR((Record().ACTIVITE_ENDTIME_MONEY - DeviceClock::Now()).TotalDays(), 3.0, 1e-3);
  EXPECT_EQ(RewardActivity::PhaseOf(Record(), DeviceClock::Now()), RewardActivity::Phase::Code);
  Build();
  EXPECT_EQ(Record().activiteType(), 1) << "the switch was saved";
  RunOpening();

  // Day 8: over for good; the code screen shows no time and switches nothing.
  DeviceClock::Advance(3 * 86400.0);
  scene().Service<View_yamaxun>().Show(false);
  EXPECT_FALSE(Shown("Canvas/View_yamaxun/panel/time"));
  EXPECT_EQ(RewardActivity::PhaseOf(Record(), DeviceClock::Now()), RewardActivity::Phase::Over);
  EXPECT_FALSE(RewardActivity::Running(Record(), DeviceClock::Now()));
  // The type stays at 1 after the end, so the type alone does not tell a running code phase from a
  // finished activity; PhaseOf also looks at the time.
  EXPECT_EQ(Record().activiteType(), 1);
}

TEST_F(ScreenActivitiesTest, TheInstallStatusSettingAnswersAtStartUpAndTheSocialLoginSaysNotLoggedIn) {
  // The setting has to be in place before the boot, because the answer is given during start-up.
  Settings::Instance().Set(GameSdksManager::kInstallSetting, "non-organic");
  BootToMain();
  ASSERT_TRUE(Record().ACTIVITE_MONEY_STATE()) << "opened by the start-up's conversion data";
  const DateTime end = Record().ACTIVITE_ENDTIME_MONEY;
  GameDataManager::Instance()->Save();
  // With the clock an hour on, an activity opened a second time would get a later end, so the
  // comparison below would catch it.
  DeviceClock::Advance(3600);
  Boot();
  EXPECT_EQ(Record().ACTIVITE_ENDTIME_MONEY, end) << "a later launch opens nothing again";
  EXPECT_EQ(Count(Analytics(), "\"hb000\""), 1);
  bool called = false;
  // The callback has to run before SocialLogin returns: called is checked right after it, with no
  // frames run in between.
  scene().Service<GameSdksManager>().SocialLogin([&](bool p_loggedIn, std::optional<std::string> p_id) {
    called = true;
    EXPECT_FALSE(p_loggedIn);
    EXPECT_FALSE(p_id);
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(scene().Service<GameSdksManager>().isSocialInit);
}

TEST_F(ScreenActivitiesTest, AnInstallStatusTheGameDoesNotKnowIsSaidOnceAndOpensNothing) {
  // Only the capital letter and the exclamation mark differ from the known value, so a near match
  // must be refused too.
  Settings::Instance().Set(GameSdksManager::kInstallSetting, "Non-organic!");
  BootToMain();
  EXPECT_FALSE(Record().ACTIVITE_MONEY_STATE());
  EXPECT_EQ(Count(log, "--install must be organic or non-organic"), 1) << log;
}

TEST_F(ScreenActivitiesTest, TheShareRewardOnceADayAndThreeTimesInAllIntoTheVirtualBalance) {
  BootToMain();
  Attribution(GameSdksManager::kNonOrganicData);
  int paid = 0;
  // Five days are tried against a limit of three: days 0, 1 and 2 pay and raise paid to 3, and on
  // days 3 and 4 the offer must be gone although a new day has begun.
  for (int day = 0; day < 5; ++day) {
    SCOPED_TRACE(day);
    const bool offered = RewardActivity::ShareRewardOffered(Record(), DeviceClock::Now());
    EXPECT_EQ(offered, paid < RewardActivity::kShareTimes);
    if (offered) {
      UIMananger::Show(&UIMananger::view_share, true);
      Frames(1);
      // The count is read before the presses, as the check is on its growth and not on its total
      // over the days.
      const int shares = scene().Service<Rank_grade_shareMgr>().shares();
      ASSERT_TRUE(Click("Canvas/View_share/panel/btShare"));
      ASSERT_TRUE(Click("Canvas/View_share/panel/btShare"));
      Seconds(0.5f);
      EXPECT_EQ(scene().Service<Rank_grade_shareMgr>().shares(), shares + 1) << "two quick presses, one share";
      EXPECT_EQ(System().clipboard(), Rank_grade_shareMgr::ShareText());
      EXPECT_NE(System().clipboard().find("https://"), std::string::npos);
      EXPECT_TRUE(Shown("Canvas/ShareNote/note"));
      EXPECT_EQ(Text("Canvas/ShareNote/note/text"), "Share text and link copied to the clipboard");
      if (day == 0) Look("share_note.png");
      Seconds(2.0f);
      ASSERT_TRUE(Click("Canvas/View_share/panel/btGet"));
      ++paid;
      // The expected balance grows by 0.33 a day, to 0.99 after the third; the tolerance takes up
      // the rounding of float sums.
      EXPECT_NEAR(Record().MONEY_COUNT(), 0.33f * paid, 1e-4);
      EXPECT_EQ(Record().SHARE_TIMES_MONEY, paid);
      EXPECT_FALSE(Shown("Canvas/View_share"));
      Click("Canvas/View_getWuQi");
      EXPECT_FALSE(RewardActivity::ShareRewardOffered(Record(), DeviceClock::Now())) << "once a day";
      // The clock put back a day offers no second share either.
      DeviceClock::Advance(-86400.0);
      EXPECT_FALSE(RewardActivity::ShareRewardOffered(Record(), DeviceClock::Now()));
      // This undoes the step back, so that the step at the end of the loop lands on the next day
      // and not on the same one.
      DeviceClock::Advance(86400.0);
    }
    DeviceClock::Advance(86400.0);
    Seconds(0.1f);
  }
  EXPECT_EQ(paid, 3);
}

TEST_F(ScreenActivitiesTest, RatingOpensTheStorePageSetsRatedAndItsVideoAddsToTheCappedBalance) {
  BootToMain();
  Attribution(GameSdksManager::kNonOrganicData);
  // The limit lies below 9.79, so 9.5 leaves less than 0.29 of room and the video's reward has to
  // be cut to fit.
  RewardActivity::AddToBalance(Record(), 9.5f);
  UIMananger::Show(&UIMananger::view_rate, true);
  Frames(1);
  // The reward button stays hidden until the store page has been opened, so the order of the two
  // clicks matters.
  EXPECT_FALSE(Shown("Canvas/View_rateUs/panel/btGet"));
  ASSERT_TRUE(Click("Canvas/View_rateUs/panel/btRate"));
  EXPECT_TRUE(Record().rated);
  EXPECT_EQ(System().lastUrl(), Settings::Instance().Get(View_rateUs::kStoreSetting));
  // No host is set in this test, so the video pays at once and the balance can be checked without
  // running frames.
  ASSERT_TRUE(Click("Canvas/View_rateUs/panel/btGet"));
  EXPECT_FLOAT_EQ(Record().MONEY_COUNT(), Record().MONEY_COUNT_LIMIT());
  EXPECT_FALSE(Shown("Canvas/View_rateUs"));
  Build();
  EXPECT_TRUE(Record().rated) << "saved";
}

TEST_F(ScreenActivitiesTest, AnAddressThatIsNotAWebPageIsNeverHandedToTheSystem) {
  // Refused are other schemes, an address with a space or a line break in it, and an empty one.
  for (const char* url : {"file:///etc/passwd", "https://x.example/a b", "javascript:alert(1)", "https://x\n.example", ""})
    EXPECT_FALSE(SystemActions::IsWebAddress(url)) << url;
  EXPECT_TRUE(SystemActions::IsWebAddress("https://play.google.com/store/apps/details?id=com.skysplit.game"));
  // This is a separate object, not the installed one, so lastUrl is empty unless the refused
  // address was recorded.
  LoggedSystemActions system;
  EXPECT_FALSE(system.OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(system.lastUrl(), "");
}

TEST_F(ScreenActivitiesTest, EveryScreenThatShowsTheBalanceOrTheCodeSaysItIsVirtual) {
  BootToMain();
  Attribution(GameSdksManager::kNonOrganicData);
  RewardActivity::AddToBalance(Record(), 4.56f);
  const std::string balance = God::Instance()->GetString(StringId::VIRTUAL_BALANCE);
  const std::string code = God::Instance()->GetString(StringId::IN_GAME_CODE);
  // The screens below are compared with these same strings, so the wording itself is checked
  // first; otherwise a changed text would pass everywhere.
  ASSERT_NE(balance.find("cannot be cashed out"), std::string::npos);
  ASSERT_NE(code.find("not a gift card"), std::string::npos);

  scene().Service<View_money>().Show(false);
  EXPECT_EQ(Text("Canvas/View_money/panel/obj_normal/notice/text"), balance);
  Look("money.png");
  Click("Canvas/View_money/panel/bt_close_");

  God::Instance()->CutActivite();
  // Added after the switch, since a balance from the first phase goes back to 0 there.
  RewardActivity::AddToBalance(Record(), 1.23f);
  scene().Service<View_yamaxun>().Show(false);
  EXPECT_EQ(Text("Canvas/View_yamaxun/panel/balanceNotice/text"), balance);
  EXPECT_EQ(Text("Canvas/View_yamaxun/panel/codeNotice/text"), code);
  EXPECT_EQ(Text("Canvas/View_yamaxun/panel/card/code"), Record().num_yamaxun);
  Look("code.png");
  Click("Canvas/View_yamaxun/panel/bt_close");

  // The result screen's money panel after a level that found event money.
  Record().teach[4] = 1;
  Record().UNLOCK_LEVEL_COUNT = 4;
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  // The level is not played out. Its counters are set by hand, 100 of 100 enemies dead and 0.25 of
  // money found, and this must come before ExitLevel, which leads to the result screen.
  Level().level_enemy_count_total = 100;
  Level().Setenemy_count_death(100);
  Level().Setget_money_count(0.25f);
  Level().ExitLevel(true, false);
  Frames(1);
  ASSERT_TRUE(Shown("Canvas/View_over/money_get_view"));
  EXPECT_NE(Text("Canvas/View_over/money_get_view/tip").find("virtual in-game balance"), std::string::npos);
  Look("result_money.png");
  UIMananger::Show(&UIMananger::view_over, false);
  // The level is cleared and the main screen brought back before the share and rate screens are
  // looked at.
  Level().ClearLevel();
  UIMananger::Show(&UIMananger::view_main, true);

  UIMananger::Show(&UIMananger::view_share, true);
  EXPECT_NE(Text("Canvas/View_share/panel/text").find("virtual in-game balance"), std::string::npos);
  Look("share.png");
  UIMananger::Show(&UIMananger::view_share, false);
  UIMananger::Show(&UIMananger::view_rate, true);
  EXPECT_NE(Text("Canvas/View_rateUs/panel/text").find("virtual in-game balance"), std::string::npos);
  Look("rate.png");
}

}  // namespace
}  // namespace sky::test
