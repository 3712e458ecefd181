/*
 * Offers and pays the reward of the current day in the login cycle. OnEnable brings the record up
 * to date with the clock, then Draw shows it; ClickGetCallback pays, marks the day collected,
 * saves, hides the screen and passes the prize to View_getWuQi. The state lives in the game
 * record: DAY_LOGIN is the day on offer, DAY_GETED tells whether it was collected, and
 * TIME_DAY_LOGIN is the date a new day is measured against.
 */
#include "game/ui/activities/View_loginReward.h"

#include <fmt/format.h>

#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/activities/Earnings.h"
#include "game/ui/main/View_getWuQi.h"
#include "game/ui/main/WuQiIcon.h"

namespace sky {
namespace {

// One row per day from 1 to 6, as boxes and minutes of earnings. Day 1 pays 720 minutes, which is
// 12 hours of earnings; day 3 pays one box and no gold. Day 7 has no row because its prize is kept
// in the record.
constexpr std::array<View_loginReward::DayReward, View_loginReward::kDays - 1> kRewards = {{
    {0, 720}, {0, 1440}, {1, 0}, {0, 2880}, {2, 0}, {0, 4320},
}};
constexpr int kDay7Kinds = 3;

}  // namespace

// Valid for days 1 to 6. Day 7 would index past the end of the table, so callers must handle it
// before they get here.
View_loginReward::DayReward View_loginReward::RewardOf(int p_day) { return kRewards[static_cast<size_t>(p_day - 1)]; }

void View_loginReward::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(bt_get, [this] { ClickGetCallback(); });
  ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); });
}

void View_loginReward::OnEnable() {
  GameData& record = scene().Service<GameDataManager>().gameData();
  const DateTime now = DeviceClock::Now();
  // Repairs a day outside 1 to 7, such as the zero of a fresh record, before it is used for
  // comparisons and table lookups.
  if (record.DAY_LOGIN <= 0 || record.DAY_LOGIN > kDays) record.DAY_LOGIN = 1;
  // A last collection dated after today (the clock went back) makes no day due: nothing pays twice.
  const bool newDate = RewardActivity::EarlierDay(record.TIME_DAY_LOGIN, now);
  if (record.DAY_LOGIN == 1 && newDate) DrawDay7Prize();
  // Both conditions are needed: an uncollected day stays on offer however many dates pass, and a
  // collected one waits for the next date.
  if (newDate && record.DAY_GETED) {
    record.DAY_GETED = false;
    record.TIME_DAY_LOGIN = now;
    // Moves to the next day and wraps after the last: 3 % 7 + 1 gives 4, and 7 % 7 + 1 gives 1.
    record.DAY_LOGIN = record.DAY_LOGIN % kDays + 1;
  }
  Draw();
}

void View_loginReward::DrawDay7Prize() {
  GameDataManager& data = scene().Service<GameDataManager>();
  std::vector<int> left = {0, 1, 2, 3};
  std::vector<int> kinds;
  // Draws without putting back, so the kinds can't repeat. If the first draw picks position 1,
  // kind 1 leaves {0, 2, 3}; position 1 again then picks kind 2.
  for (int i = 0; i < kDay7Kinds; ++i) {
    const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
    kinds.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  data.gameData().REWARD_DAY7_WUQI = FuWuQiProperty(static_cast<int>(PlayerManager::RandomGetWuQi()), kinds);
  // Saved at once, so the sub-weapon shown in advance is still the same one after a restart.
  data.Save();
}

void View_loginReward::Draw() {
  const GameData& record = scene().Service<GameDataManager>().gameData();
  const int today = record.DAY_LOGIN;
  for (int i = 0; i < kDays; ++i) {
    // Marks today's toggle without raising its change event, since this is a redraw and not a
    // press by the player.
    days[static_cast<size_t>(i)]->SetIsOnWithoutNotify(today == i + 1);
    // Earlier days count as taken, today only once collected. On day 3 the marks read 1100000
    // before collecting and 1110000 after.
    const bool taken = i < today - 1 || (i == today - 1 && record.DAY_GETED);
    tag_get[static_cast<size_t>(i)]->SetActive(taken);
  }
  const BigInteger perMinute = Earnings::PerMinute();
  for (int day = 1; day < kDays; ++day) {
    const DayReward reward = RewardOf(day);
    // Boxes are shown as a count, gold as the amount at the present earnings: at 50 per minute,
    // day 1 shows 720 * 50 = 36000, in the format BigIntToString gives it.
    counts[static_cast<size_t>(day - 1)]->SetText(reward.boxes > 0 ? fmt::format("x{}", reward.boxes)
                                                                   : God::BigIntToString(perMinute * reward.earningMinutes));
  }
  if (record.REWARD_DAY7_WUQI) icon_day7->SetIcon(record.REWARD_DAY7_WUQI->PROPERTY_TYPE);
  bt_get->SetActive(!record.DAY_GETED);
}

void View_loginReward::ClickGetCallback() {
  GameDataManager& data = scene().Service<GameDataManager>();
  GameData& record = data.gameData();
  ScreenWiring::PlayClick();
  // Reads the record rather than the button's look, so a repeated press can't pay the day twice.
  if (record.DAY_GETED) return;
  const int day = record.DAY_LOGIN;
  BigInteger gold;
  int boxes = 0;
  std::optional<FuWuQiProperty> wuQi;
  if (day == kDays) {
    wuQi = record.REWARD_DAY7_WUQI;
    if (!wuQi) Log::Error("login reward: day 7 has no sub-weapon drawn");
  } else {
    const DayReward reward = RewardOf(day);
    boxes = reward.boxes;
    gold = Earnings::PerMinute() * reward.earningMinutes;
  }
  // Gold is the fallback when there are neither boxes nor a sub-weapon. On day 7 with nothing
  // drawn it adds zero, and the day is still marked collected below.
  if (boxes > 0) record.SetBOX_COUNT(record.BOX_COUNT() + boxes);
  else if (!wuQi) record.SetGOLD_COUNT((BigInteger(record.GOLD_COUNT()) + gold).ToString());
  if (wuQi) {
    // The pool is optional in the record and is created with the first sub-weapon that goes into
    // it.
    if (!record.FUWUQI_POOL) record.FUWUQI_POOL.emplace();
    record.FUWUQI_POOL->push_back(*wuQi);
    // Remembers the new entry by its position in the pool: added to four others, it is number 4.
    // These indexes hold only while the entries before them stay in place.
    record.FUWUQI_NEW_POOL.push_back(static_cast<int>(record.FUWUQI_POOL->size()) - 1);
  }
  record.DAY_GETED = true;
  record.TIME_DAY_LOGIN = DeviceClock::Now();
  // Saved before anything shows: a crash now can't offer the day again.
  data.Save();
  node()->SetActive(false);
  View_getWuQi& shown = scene().Service<View_getWuQi>();
  if (wuQi) shown.Set_fuWuQi(*wuQi);
  else if (boxes > 0) shown.Set_box(boxes, false);
  else shown.Set_gold(gold);
}

void View_loginReward::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_loginReward::OnDisable() {
  // Hiding during scene teardown isn't the player closing the screen, so listeners aren't told.
  if (scene().closing()) return;
  event_hidden.SendEvent();
}

void View_loginReward::Bind(Fields& p_fields) {
  static constexpr std::array<const char*, kDays> kDayNames = {"day1", "day2", "day3", "day4", "day5", "day6", "day7"};
  static constexpr std::array<const char*, kDays> kTagNames = {"tag_get1", "tag_get2", "tag_get3", "tag_get4",
                                                               "tag_get5", "tag_get6", "tag_get7"};
  for (size_t i = 0; i < days.size(); ++i) {
    p_fields.Ref(kDayNames[i], days[i]);
    p_fields.Ref(kTagNames[i], tag_get[i]);
  }
  static constexpr std::array<const char*, kDays - 1> kCountNames = {"count1", "count2", "count3",
                                                                     "count4", "count5", "count6"};
  for (size_t i = 0; i < counts.size(); ++i) p_fields.Ref(kCountNames[i], counts[i]);
  p_fields.Ref("icon_day7", icon_day7);
  p_fields.Ref("bt_get", bt_get);
  p_fields.Ref("bt_close", bt_close);
  p_fields.Show("DAY_LOGIN", [this] { return scene().Service<GameDataManager>().gameData().DAY_LOGIN; });
  p_fields.Show("DAY_GETED", [this] { return scene().Service<GameDataManager>().gameData().DAY_GETED; });
  p_fields.Show("getShown", [this] { return bt_get->activeSelf(); });
  // Seven characters, one per day from day 1, with 1 where the collected mark is visible.
  p_fields.Show("taken", [this] {
    std::string marks;
    for (Node* tag : tag_get) marks += tag->activeSelf() ? '1' : '0';
    return marks;
  });
}

}  // namespace sky
