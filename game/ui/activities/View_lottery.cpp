/*
 * Runs the prize wheel, with a free spin on a timer and a daily allowance of spins for watching a
 * video. Both buttons lead to Lottery, which draws the prize first and then turns the pointer to
 * it; LotteryComplete plays the sounds and flashes, and Pay credits the prize, saves and shows it.
 * _lotterying is true from the draw until just before Pay and blocks new spins and closing. When
 * spins were used is kept in the game record, so the static queries work without the screen.
 */
#include "game/ui/activities/View_lottery.h"

#include <fmt/format.h>

#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/activities/Earnings.h"
#include "game/ui/main/View_getWuQi.h"

namespace sky {
namespace {

constexpr const char* kTickSound = "Sound_ui_01";
constexpr const char* kPrizeSound = "Sound_button_04";
constexpr const char* kAvailableLook = "Ui/ButtonBlue";
constexpr const char* kWaitingLook = "Ui/ButtonGrey";
constexpr int kInterstitialChance = 50;

// A row's first number must equal its position: Lottery stores it as _rewardIndex, and Pay uses
// that to find the row again. OnEnable and LotteryComplete also pick the prize's label by it.
constexpr std::array<View_lottery::Prize, View_lottery::kPrizes> kTable = {{
    {0, 0, 1, 0},
    {1, 270, 0, 480},
    {2, 90, 0, 720},
    {3, 180, 2, 0},
}};

}  // namespace

// Turns a draw from 0 to 99 into a prize: 0 to 79 gives row 1 (80%), 80 to 89 row 2 (10%), 90 to
// 96 row 0 (7%) and 97 to 99 row 3 (3%). The order of the tests matters, as row 0 takes what the
// others leave.
View_lottery::Prize View_lottery::PrizeOf(int p_r) {
  if (p_r < 80) return kTable[1];
  if (p_r < 90) return kTable[2];
  if (p_r > 96) return kTable[3];
  return kTable[0];
}

bool View_lottery::FreeSpinDue(const DateTime& p_last, const DateTime& p_now) {
  // A spin never taken is due at once.
  if (p_last.IsUnset()) return true;
  // The wait must be exceeded, not just reached. A last spin in the future gives a negative span,
  // so it isn't due either.
  return (p_now - DeviceClock::ToLocal(p_last)).TotalHours() > kFreeSpinHours;
}

bool View_lottery::SpinWaiting(const GameData& p_record, const DateTime& p_now) {
  if (FreeSpinDue(p_record.LOTTERY_TIME_FREE, p_now)) return true;
  return VideoSpinsLeft(p_record, p_now) > 0;
}

// Only reads the record; RefreshShow does the resetting. A count from an earlier day is ignored
// and gives the full allowance, one dated after today gives nothing, and one from today gives what
// is left, never below zero.
int View_lottery::VideoSpinsLeft(const GameData& p_record, const DateTime& p_now) {
  if (RewardActivity::EarlierDay(p_record.LOTTERY_TIME_FREE_ADS, p_now)) return kVideoSpinsPerDay;
  if (p_now.IsEarlierDayThan(DeviceClock::ToLocal(p_record.LOTTERY_TIME_FREE_ADS))) return 0;
  return std::max(kVideoSpinsPerDay - p_record.LOTTERY_TIMES_FREE_ADS, 0);
}

void View_lottery::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(bt_lottery, [this] { ClickLotteryCallback(); });
  ScreenWiring::OnClick(bt_lottery_free, [this] { ClickLotteryFreeCallback(); });
  ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); });
}

void View_lottery::OnEnable() {
  const BigInteger perMinute = Earnings::PerMinute();
  for (const Prize& prize : kTable) {
    const std::string label = prize.boxes > 0 ? fmt::format("x{}", prize.boxes)
                                              : God::BigIntToString(perMinute * prize.earningMinutes);
    counts[static_cast<size_t>(prize.index)]->SetText(label);
  }
  selected->SetActive(false);
  rays->SetActive(false);
  // OnDisable stops a running spin's coroutine, which would leave this flag set and both spin
  // buttons dead at the next opening.
  _lotterying = false;
  RefreshShow();
  _freeAvailable = false;  // the first TimeCalc draws either look
  TimeCalc();
  InvokeRepeating("TimeCalc", 1.0f, 1.0f, [this] { TimeCalc(); });
}

void View_lottery::OnDisable() {
  // Also ends the coroutine that pays a spin, which is why ClickCloseCallback refuses to close
  // during one.
  CancelInvoke("TimeCalc");
  StopAllCoroutines();
}

void View_lottery::RefreshShow() {
  GameData& record = scene().Service<GameDataManager>().gameData();
  const DateTime now = DeviceClock::Now();
  // A new day's count starts, and the day it belongs to moves with it: back on the old day the
  // clock finds the new one's, so it can't pay the old day again.
  if (RewardActivity::EarlierDay(record.LOTTERY_TIME_FREE_ADS, now)) {
    record.LOTTERY_TIMES_FREE_ADS = 0;
    record.LOTTERY_TIME_FREE_ADS = now;
  }
  // Read after the reset above, so on a new day the label starts with the full allowance.
  const int left = VideoSpinsLeft(record, now);
  bt_lottery_free->SetActive(left > 0);
  text_videoSpins->SetText(fmt::format("{}/{}", left, kVideoSpinsPerDay));
}

void View_lottery::TimeCalc() {
  const GameData& record = scene().Service<GameDataManager>().gameData();
  const DateTime now = DeviceClock::Now();
  if (FreeSpinDue(record.LOTTERY_TIME_FREE, now)) {
    // The available look is drawn once, when it changes; the waiting look below is redrawn at each
    // tick along with its countdown.
    if (!_freeAvailable) SetFreeLook(true);
    return;
  }
  SetFreeLook(false);
  // A last spin in the future (the clock went back) counts down from a full six hours.
  TimeSpan left = DeviceClock::ToLocal(record.LOTTERY_TIME_FREE).AddHours(kFreeSpinHours) - now;
  if (left > TimeSpan::FromHours(kFreeSpinHours)) left = TimeSpan::FromHours(kFreeSpinHours);
  time_lottery->SetText(fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
}

void View_lottery::SetFreeLook(bool p_available) {
  // TimeCalc compares against this flag, so it must change together with the sprite.
  _freeAvailable = p_available;
  image_lottery->SetSprite(p_available ? kAvailableLook : kWaitingLook);
  if (p_available) time_lottery->SetText(ScreenWiring::GetString(StringId::LOTTERY_FREE_NOW));
}

void View_lottery::ClickLotteryCallback() {
  ScreenWiring::PlayClick();
  GameData& record = scene().Service<GameDataManager>().gameData();
  // Asked of the clock now, not of the look drawn up to a second ago.
  if (_lotterying || !FreeSpinDue(record.LOTTERY_TIME_FREE, DeviceClock::Now())) return;
  Lottery();
  // Starts the new wait. The TimeCalc call below then shows the countdown at once instead of at
  // the next tick.
  record.LOTTERY_TIME_FREE = DeviceClock::Now();
  RefreshShow();
  TimeCalc();
}

void View_lottery::ClickLotteryFreeCallback() {
  ScreenWiring::PlayClick();
  // Checked before the video starts, so the player doesn't watch one for a spin that can't begin.
  // AdCloseCallback checks again, because things may have changed by the time the video ends.
  if (_lotterying) return;
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_lottery, [this] { AdCloseCallback(true); });
}

void View_lottery::AdCloseCallback(bool p_award) {
  if (!p_award || _lotterying) return;
  GameData& record = scene().Service<GameDataManager>().gameData();
  // The allowance of the day is counted before the spin: a video past the third pays nothing.
  RefreshShow();
  if (VideoSpinsLeft(record, DeviceClock::Now()) <= 0) return;
  Lottery();
  // The date and the count go together: VideoSpinsLeft trusts the count only for the date stored
  // beside it.
  record.LOTTERY_TIME_FREE_ADS = DeviceClock::Now();
  ++record.LOTTERY_TIMES_FREE_ADS;
  RefreshShow();
}

void View_lottery::Lottery() {
  if (_lotterying) return;
  selected->SetActive(false);
  rays->SetActive(false);
  // The result is fixed here, before anything moves; the animation just travels to it.
  const Prize prize = PrizeOf(Random::Range(0, 100));
  _lotterying = true;
  // Whole turns are added so the pointer goes round before it stops. They vanish in the % 360 that
  // places the highlight: prize 1 ends at 270 whatever the number of turns.
  _lotteryAngle = prize.angle + 360 * kTurns;
  _rewardIndex = prize.index;
  // Ends a turn still running, so two tweens don't pull the pointer to different angles.
  Tween::Kill(zhen);
  // The pointer starts from where it rests: only the turn's end is fixed.
  zhen->SetLocalRotation(static_cast<float>(static_cast<int>(zhen->localRotation()) % 360));
  Tween::LocalRotate(zhen, static_cast<float>(_lotteryAngle), kSpinSeconds).SetEase(Ease::OutQuint);
  StartCoroutine(LotteryComplete());
}

// Paced by its own waits, not by the end of the pointer's tween. Changing kSpinSeconds, kTicks,
// kTickGap or kSettle alone shifts the prize sound and highlight against the pointer's stop.
Task View_lottery::LotteryComplete() {
  for (int i = 0; i < kTicks; ++i) {
    ScreenWiring::PlaySound(kTickSound);
    co_await Wait(kTickGap);
  }
  co_await Wait(kSettle);
  ScreenWiring::PlaySound(kPrizeSound);
  selected->SetLocalRotation(static_cast<float>(_lotteryAngle % 360));
  rays->SetActive(true);
  rays->SetLocalScale(0.4f);
  Tween::Scale(rays, 1.0f, 0.4f).SetEase(Ease::OutBack);
  // Lasts as long as the flashing loop below, in which each of the kFlashes passes waits kFlash
  // twice. The shake uses the same length.
  Tween::LocalRotate(rays, 90.0f, kFlash * 2 * kFlashes).SetEase(Ease::Linear);
  // The won prize's icon and label jump while the sector flashes.
  Tween::ShakeScale(ScreenWiring::ParentOf(*counts[static_cast<size_t>(_rewardIndex)]), kFlash * 2 * kFlashes, {0.35f, 0.35f}, 6);
  // Each pass ends with the highlight on, so it stays visible after the last flash.
  for (int i = 0; i < kFlashes; ++i) {
    selected->SetActive(false);
    co_await Wait(kFlash);
    selected->SetActive(true);
    co_await Wait(kFlash);
  }
  // Cleared before Pay, so the wheel is already free when the reward screen appears.
  _lotterying = false;
  Pay();
}

void View_lottery::Pay() {
  GameDataManager& data = scene().Service<GameDataManager>();
  GameData& record = data.gameData();
  const Prize& prize = kTable[static_cast<size_t>(_rewardIndex)];
  // The earnings are read again: the sub-weapon may have changed since the screen opened.
  const BigInteger gold = Earnings::PerMinute() * prize.earningMinutes;
  // A prize pays boxes or gold, never both: with boxes in the row, its minutes of earnings are
  // ignored here and in the display below.
  if (prize.boxes > 0) record.SetBOX_COUNT(record.BOX_COUNT() + prize.boxes);
  else record.SetGOLD_COUNT((BigInteger(record.GOLD_COUNT()) + gold).ToString());
  // Saved before the prize shows: a crash now neither loses it nor pays it again.
  data.Save();
  View_getWuQi& reward = scene().Service<View_getWuQi>();
  if (prize.boxes > 0) reward.Set_box(prize.boxes, false);
  else reward.Set_gold(gold);
}

void View_lottery::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  // Closing mid-spin would stop the coroutine before Pay, and the spin already counted in the
  // record would bring nothing.
  if (_lotterying) return;
  node()->SetActive(false);
  if (Random::Range(0, 100) < kInterstitialChance) scene().Service<AdsManager>().ShowInterstitial(ADScene::table_overView);
}

void View_lottery::Bind(Fields& p_fields) {
  static constexpr std::array<const char*, kPrizes> kCountNames = {"count0", "count1", "count2", "count3"};
  p_fields.Ref("zhen", zhen);
  p_fields.Ref("selected", selected);
  p_fields.Ref("rays", rays);
  for (size_t i = 0; i < counts.size(); ++i) p_fields.Ref(kCountNames[i], counts[i]);
  p_fields.Ref("bt_lottery", bt_lottery);
  p_fields.Ref("bt_lottery_free", bt_lottery_free);
  p_fields.Ref("bt_close", bt_close);
  p_fields.Ref("time_lottery", time_lottery);
  p_fields.Ref("image_lottery", image_lottery);
  p_fields.Ref("text_videoSpins", text_videoSpins);
  p_fields.Show("lotterying", [this] { return _lotterying; });
  p_fields.Show("freeAvailable", [this] { return _freeAvailable; });
  p_fields.Show("rewardIndex", [this] { return _rewardIndex; });
  p_fields.Show("angle", [this] { return _lotteryAngle; });
  p_fields.Show("time", [this] { return time_lottery->text(); });
  // Counts the video spins used, not those left, and keeps the previous day's number until
  // RefreshShow resets it.
  p_fields.Show("videoSpins", [this] { return scene().Service<GameDataManager>().gameData().LOTTERY_TIMES_FREE_ADS; });
}

}  // namespace sky
