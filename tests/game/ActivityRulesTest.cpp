// The reward rules decided from the record and the clock, without a scene: the phases of the
// activity and their edges, the share reward's limits, and the daily and six-hourly timers when
// the stored time is unset, exactly at its edge, or in the future because the clock went back.
#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"
#include "game/data/GameData.h"
#include "game/services/RewardActivity.h"
#include "game/ui/activities/View_lottery.h"

namespace sky {
namespace {

DateTime At(const char* p_text) { return *DateTime::Parse(p_text); }

TEST(ActivityRules, ThePhasesFromTheOpeningToTheEnd) {
  GameData record;
  const DateTime day0 = At("2026-12-01T12:00:00");
  EXPECT_EQ(RewardActivity::PhaseOf(record, day0), RewardActivity::Phase::NotOpened);
  EXPECT_FALSE(RewardActivity::SwitchDue(record, day0));
  ASSERT_TRUE(RewardActivity::Open(record, day0));
  EXPECT_FALSE(RewardActivity::Open(record, day0.AddDays(1))) << "once in the record's life";
  const struct {
    double days;
    RewardActivity::Phase phase;
    bool running, switchDue;
  } cases[] = {
      {0, RewardActivity::Phase::Cash, true, false},
      {5.0 - 1.0 / 86400, RewardActivity::Phase::Cash, true, false},
      {5, RewardActivity::Phase::Code, false, true},
      // A clock put far back leaves the phase running: nothing is due before its time.
      {-400, RewardActivity::Phase::Cash, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    const DateTime now = day0.AddDays(c.days);
    EXPECT_EQ(RewardActivity::PhaseOf(record, now), c.phase);
    EXPECT_EQ(RewardActivity::Running(record, now), c.running);
    EXPECT_EQ(RewardActivity::SwitchDue(record, now), c.switchDue);
  }
  // An opened activity whose end time was lost is due for the switch at once.
  record.ACTIVITE_ENDTIME_MONEY = DateTime();
  EXPECT_TRUE(RewardActivity::SwitchDue(record, day0));
  record.SetactiviteType(1);
  record.ACTIVITE_ENDTIME_MONEY = day0.AddDays(3);
  EXPECT_EQ(RewardActivity::PhaseOf(record, day0.AddDays(2)), RewardActivity::Phase::Code);
  EXPECT_EQ(RewardActivity::PhaseOf(record, day0.AddDays(3)), RewardActivity::Phase::Over);
  EXPECT_FALSE(RewardActivity::SwitchDue(record, day0.AddDays(3)));
}

TEST(ActivityRules, TheShareRewardFitsUnderTheCapOncePerDayThreeTimesInAll) {
  GameData record;
  const DateTime now = At("2026-12-04T10:00:00");
  EXPECT_FALSE(RewardActivity::ShareRewardOffered(record, now)) << "no activity, no reward";
  RewardActivity::Open(record, now);
  EXPECT_TRUE(RewardActivity::ShareRewardOffered(record, now));
  // Below the cap by less than the reward: not offered (9.50 under a cap of 9.78 is 9.83 > 9.78).
  record.SetMONEY_COUNT(record.MONEY_COUNT_LIMIT() - 0.28f);
  EXPECT_FALSE(RewardActivity::ShareRewardOffered(record, now));
  record.SetMONEY_COUNT(record.MONEY_COUNT_LIMIT() - 0.34f);
  EXPECT_TRUE(RewardActivity::ShareRewardOffered(record, now));
  // The capped setter: what the balance really grew by.
  EXPECT_NEAR(RewardActivity::AddToBalance(record, RewardActivity::kRateReward), 0.34f, 1e-4);
  EXPECT_FLOAT_EQ(record.MONEY_COUNT(), record.MONEY_COUNT_LIMIT());
  EXPECT_FLOAT_EQ(RewardActivity::AddToBalance(record, RewardActivity::kShareReward), 0.0f);
  record.SetMONEY_COUNT(0);
  record.SHARE_TIME = now;
  EXPECT_FALSE(RewardActivity::ShareRewardOffered(record, now.AddHours(13))) << "the same day";
  EXPECT_TRUE(RewardActivity::ShareRewardOffered(record, now.AddHours(14)));
  EXPECT_FALSE(RewardActivity::ShareRewardOffered(record, now.AddDays(-1))) << "a clock moved back";
  record.SHARE_TIMES_MONEY = RewardActivity::kShareTimes;
  EXPECT_FALSE(RewardActivity::ShareRewardOffered(record, now.AddDays(2)));
}

TEST(ActivityRules, DailyAndSixHourTimersAtTheirEdgesUnsetAndInTheFuture) {
  const DateTime tenAm = At("2026-12-24T10:00:00");
  EXPECT_TRUE(View_lottery::FreeSpinDue(DateTime(), tenAm)) << "a fresh record spins at once";
  EXPECT_FALSE(View_lottery::FreeSpinDue(tenAm, tenAm.AddHours(6)));
  EXPECT_TRUE(View_lottery::FreeSpinDue(tenAm, tenAm.AddHours(6).AddSeconds(1)));
  EXPECT_FALSE(View_lottery::FreeSpinDue(tenAm.AddDays(30), tenAm)) << "a spin dated after now";
  EXPECT_TRUE(RewardActivity::EarlierDay(DateTime(), tenAm));
  EXPECT_FALSE(RewardActivity::EarlierDay(tenAm, At("2026-12-24T23:59:59")));
  EXPECT_TRUE(RewardActivity::EarlierDay(At("2026-12-23T23:59:59"), tenAm));
  EXPECT_FALSE(RewardActivity::EarlierDay(At("2026-12-25T00:00:01"), tenAm)) << "tomorrow's stamp, clock moved back";
}

TEST(ActivityRules, TheLotterysRedDotWhileAFreeOrAVideoSpinWaits) {
  GameData record;
  const DateTime now = At("2026-12-24T10:00:00");
  EXPECT_TRUE(View_lottery::SpinWaiting(record, now));
  record.LOTTERY_TIME_FREE = now;
  EXPECT_TRUE(View_lottery::SpinWaiting(record, now)) << "video spins are left";
  record.LOTTERY_TIME_FREE_ADS = now;
  record.LOTTERY_TIMES_FREE_ADS = View_lottery::kVideoSpinsPerDay;
  EXPECT_FALSE(View_lottery::SpinWaiting(record, now.AddHours(5)));
  EXPECT_TRUE(View_lottery::SpinWaiting(record, now.AddHours(6).AddSeconds(1)));
}

TEST(ActivityRules, TheLotteryPrizeOfEveryDrawFollowsTheOdds) {
  int counts[View_lottery::kPrizes] = {};
  for (int r = 0; r < 100; ++r) ++counts[View_lottery::PrizeOf(r).index];
  EXPECT_EQ(counts[0], 7);
  EXPECT_EQ(counts[1], 80);
  EXPECT_EQ(counts[2], 10);
  EXPECT_EQ(counts[3], 3);
}

}  // namespace
}  // namespace sky
