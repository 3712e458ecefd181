/*
 * Works out each answer from the record's open flag, end time and type together with the p_now
 * passed in. Only Open and AddToBalance write to the record; the other rules can be asked at any
 * time without side effects. Running is the shared test behind SwitchDue and the share offer.
 */
#include "game/services/RewardActivity.h"

#include "engine/time/DeviceClock.h"
#include "game/data/GameData.h"

namespace sky {

RewardActivity::Phase RewardActivity::PhaseOf(const GameData& p_record, const DateTime& p_now) {
  if (!p_record.ACTIVITE_MONEY_STATE()) return Phase::NotOpened;
  const bool ended = p_record.ACTIVITE_ENDTIME_MONEY.IsUnset() || p_record.ACTIVITE_ENDTIME_MONEY <= p_now;
  // With type 0 an ended cash phase already reads as Code; with another type the same end time
  // separates Code from Over.
  if (p_record.activiteType() == 0) return ended ? Phase::Code : Phase::Cash;
  return ended ? Phase::Over : Phase::Code;
}

bool RewardActivity::Running(const GameData& p_record, const DateTime& p_now) {
  if (!p_record.ACTIVITE_MONEY_STATE() || p_record.ACTIVITE_ENDTIME_MONEY.IsUnset()) return false;
  return p_now < p_record.ACTIVITE_ENDTIME_MONEY;
}

bool RewardActivity::SwitchDue(const GameData& p_record, const DateTime& p_now) {
  return p_record.ACTIVITE_MONEY_STATE() && p_record.activiteType() == 0 && !Running(p_record, p_now);
}

bool RewardActivity::Open(GameData& p_record, const DateTime& p_now) {
  if (p_record.ACTIVITE_MONEY_STATE()) return false;
  p_record.ACTIVITE_ENDTIME_MONEY = p_now.AddDays(kCashDays);
  p_record.SetACTIVITE_MONEY_STATE(true);
  return true;
}

bool RewardActivity::ShareRewardOffered(const GameData& p_record, const DateTime& p_now) {
  // The sum must fit whole: at 9.80 under a limit of 10, 0.33 more is not offered.
  return Running(p_record, p_now) && p_record.SHARE_TIMES_MONEY < kShareTimes &&
         EarlierDay(p_record.SHARE_TIME, p_now) && p_record.MONEY_COUNT() + kShareReward <= p_record.MONEY_COUNT_LIMIT();
}

float RewardActivity::AddToBalance(GameData& p_record, float p_amount) {
  const float before = p_record.MONEY_COUNT();
  p_record.SetMONEY_COUNT(before + p_amount);
  // Reading back shows the cap: adding 0.99 to 9.50 under a limit of 10 returns 0.50.
  return p_record.MONEY_COUNT() - before;
}

bool RewardActivity::EarlierDay(const DateTime& p_stored, const DateTime& p_now) {
  if (p_stored.IsUnset()) return true;
  return DeviceClock::ToLocal(p_stored).IsEarlierDayThan(p_now);
}

}  // namespace sky
