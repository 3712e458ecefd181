// The device clock moved back and forth across hours and days, seeded, while a player claims
// every timed reward through its screen after each move: no reward pays twice for its period,
// none pays before its time, and no balance ever goes down. Each timed reward is one row of the
// table: what a player presses to claim it, how the record shows it was paid, and when it may be.
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "game/core/HostBridge.h"
#include "game/services/GameSdksManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/activities/View_lottery.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

class ClockGames : public ScreenFixture {
 public:
  // What the table's rows press and wait with.
  using ScreenFixture::Frames;
  using ScreenFixture::Record;
  using ScreenFixture::Seconds;
  /// Clicks p_path when it is shown; the reward screens pop the prize over themselves.
  void Press(const std::string& p_path) {
    if (Shown(p_path)) Click(p_path);
  }
  void TakePrize() {
    Seconds(0.2f);
    Press("Canvas/View_getWuQi");
  }
};

using Payouts = std::vector<DateTime>;

/// Earlier payouts on the local calendar day of p_now.
int SameDay(const Payouts& p_paid, DateTime p_now) {
  int n = 0;
  for (const DateTime& when : p_paid) n += when.Date() == p_now.Date();
  return n;
}
/// p_now is on a later day than every earlier payout: a daily reward.
bool LaterDay(const Payouts& p_paid, DateTime p_now) {
  for (const DateTime& when : p_paid)
    if (when.Date() >= p_now.Date()) return false;
  return true;
}

struct TimedReward {
  const char* name;
  std::function<void(ClockGames&)> claim;                     // what a player presses
  std::function<bool(const GameData&, const GameData&)> paid;  // before, after the presses
  std::function<bool(const Payouts&, DateTime)> may;          // may it pay now, after those
};

// Daily income comes as one more row once it exists.
const TimedReward kRewards[] = {
    {"the login reward",
     [](ClockGames& p_game) {
       p_game.Press("Canvas/View_main/entries/bt_loginReward");
       p_game.Press("Canvas/View_loginReward/panel/bt_get");
       p_game.TakePrize();
       p_game.Press("Canvas/View_loginReward/panel/bt_close");
     },
     [](const GameData& p_before, const GameData& p_after) {
       return p_after.DAY_GETED && (!p_before.DAY_GETED || p_after.TIME_DAY_LOGIN != p_before.TIME_DAY_LOGIN);
     },
     LaterDay},
    {"the lottery's free spin",
     [](ClockGames& p_game) {
       p_game.Press("Canvas/View_main/entries/bt_lottery");
       p_game.Press("Canvas/View_lottery/panel/bt_lottery");
       p_game.Seconds(5.5f);
       p_game.TakePrize();
     },
     [](const GameData& p_before, const GameData& p_after) {
       return p_after.LOTTERY_TIME_FREE != p_before.LOTTERY_TIME_FREE;
     },
     [](const Payouts& p_paid, DateTime p_now) {
       for (const DateTime& when : p_paid)
         if (p_now < when.AddHours(View_lottery::kFreeSpinHours)) return false;
       return true;
     }},
    {"the lottery's video spins",
     [](ClockGames& p_game) {
       p_game.Press("Canvas/View_main/entries/bt_lottery");
       p_game.Press("Canvas/View_lottery/panel/bt_lottery_free");
       p_game.Seconds(5.5f);
       p_game.TakePrize();
       p_game.Press("Canvas/View_lottery/panel/bt_close");
     },
     // A new day's count starting again is no spin; a spin leaves a count above nought that moved.
     [](const GameData& p_before, const GameData& p_after) {
       return p_after.LOTTERY_TIMES_FREE_ADS > 0 && (p_after.LOTTERY_TIMES_FREE_ADS != p_before.LOTTERY_TIMES_FREE_ADS ||
                                                      p_after.LOTTERY_TIME_FREE_ADS != p_before.LOTTERY_TIME_FREE_ADS);
     },
     [](const Payouts& p_paid, DateTime p_now) { return SameDay(p_paid, p_now) < View_lottery::kVideoSpinsPerDay; }},
    {"the share reward",
     [](ClockGames& p_game) {
       if (!RewardActivity::ShareRewardOffered(p_game.Record(), DeviceClock::Now())) return;
       UIMananger::Show(&UIMananger::view_share, true);
       p_game.Frames(1);
       p_game.Press("Canvas/View_share/panel/btShare");
       p_game.Seconds(2.0f);
       p_game.Press("Canvas/View_share/panel/btGet");
       p_game.TakePrize();
       p_game.Press("Canvas/View_share/panel/btClose");
     },
     [](const GameData& p_before, const GameData& p_after) {
       return p_after.SHARE_TIMES_MONEY != p_before.SHARE_TIMES_MONEY;
     },
     [](const Payouts& p_paid, DateTime p_now) {
       return LaterDay(p_paid, p_now) && static_cast<int>(p_paid.size()) < RewardActivity::kShareTimes;
     }},
};

TEST_F(ClockGames, TheClockMovedBackAndForthNeverPaysARewardTwiceOrBeforeItsTime) {
  DeviceClock::Freeze(true);
  DeviceClock::Set(*DateTime::Parse("2026-12-01T09:00:00"));
  Build();
  Record().UNLOCK_LEVEL_COUNT = 7;  // the lottery's entry shows from there
  RunOpening();
  Press("Canvas/View_loginReward/panel/bt_close");
  HostBridge::Receive("onConversionDataSuccess", GameSdksManager::kNonOrganicData);  // opens the activity
  Frames(2);
  Press("Canvas/View_money/panel/bt_close_");

  // Moves of a few minutes to a few days, across midnight and the six hours of the free spin;
  // back nearly as often as forward, so the clock keeps coming to days it has seen and to new ones.
  const double kMoves[] = {-3 * 86400.0, -86400.0, -13 * 3600.0, -6 * 3600.0, -3600.0, -600.0,     600.0,
                           3600.0,       21590.0,  6 * 3600.0,   13 * 3600.0, 86400.0, 2 * 86400.0, 86400.0};
  std::mt19937 random(17);
  std::map<std::string, Payouts> paid;
  std::map<std::string, int> refused;
  for (int step = 0; step < 80; ++step) {
    DeviceClock::Advance(kMoves[std::uniform_int_distribution<size_t>(0, std::size(kMoves) - 1)(random)]);
    Seconds(1.1f);  // the screens look at the clock once a second
    for (const TimedReward& reward : kRewards) {
      const DateTime now = DeviceClock::Now();
      const GameData before = Record();
      reward.claim(*this);
      const GameData& after = Record();
      SCOPED_TRACE(std::string(reward.name) + " at " + now.ToString() + ", step " + std::to_string(step));
      EXPECT_GE(BigInteger(after.GOLD_COUNT()), BigInteger(before.GOLD_COUNT())) << "gold went down";
      EXPECT_GE(after.MONEY_COUNT(), before.MONEY_COUNT()) << "the balance went down";
      EXPECT_GE(after.BOX_COUNT(), before.BOX_COUNT()) << "boxes went down";
      Payouts& earlier = paid[reward.name];
      const bool may = reward.may(earlier, now);
      if (!reward.paid(before, after)) {
        refused[reward.name] += may ? 0 : 1;
        continue;
      }
      EXPECT_TRUE(may) << "paid out of its time; earlier payouts: " << earlier.size();
      earlier.push_back(now);
    }
  }
  // The moves must have reached each reward both ways, or the table proves nothing.
  for (const TimedReward& reward : kRewards) {
    SCOPED_TRACE(reward.name);
    std::printf("clock games: %s paid %zu times, refused %d times when not due\n", reward.name,
                paid[reward.name].size(), refused[reward.name]);
    EXPECT_GE(paid[reward.name].size(), 2u);
    EXPECT_GE(refused[reward.name], 1);
  }
}

}  // namespace
}  // namespace sky::test
