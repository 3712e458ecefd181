/*
 * Pays gold for the time since TIME_GET_GOLD_LAST at a rate set by the equipped sub-weapon's
 * earnings level. The static methods compute the amount from a record and a time, while the member
 * CalcShouYiCount feeds them the live record and the device clock. A coroutine redraws the panel
 * as long as it is enabled, and the pop-up offers the amount for collection. Collect pays and
 * restarts the period by moving the timestamp. Update opens the pop-up by itself once the login
 * reward screen has been shown and closed.
 */
#include "game/ui/main/MeiRiShouYi.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/pickups/GoldAnimation.h"
#include "game/pickups/gold_bar_animation.h"
#include "game/player/PlayerManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/UIMananger.h"
#include "game/ui/main/View_main.h"

namespace sky {
namespace {

/// The equipped sub-weapon's earnings level, or none with nothing equipped.
int EarningsLevel(const GameData& p_record) {
  // No pool, or an id outside it, gives level 0, for which Rate returns 0: without an equipped
  // sub-weapon nothing accrues.
  if (!p_record.FUWUQI_POOL) return 0;
  const auto& pool = *p_record.FUWUQI_POOL;
  if (p_record.FUWUQI_ID < 0 || p_record.FUWUQI_ID >= static_cast<int>(pool.size())) return 0;
  return pool[p_record.FUWUQI_ID].PROPERTY_EARNINGS_LV;
}

}  // namespace

TimeSpan MeiRiShouYi::Elapsed(const GameData& p_record, const DateTime& p_now) {
  const TimeSpan elapsed = p_now - p_record.TIME_GET_GOLD_LAST;
  // A clock behind the last collection counts as no time at all, and waiting longer than kFullTime
  // earns nothing more.
  return TimeSpan(std::clamp<int64_t>(elapsed.ticks(), 0, kFullTime.ticks()));
}

int MeiRiShouYi::Rate(int p_earningsLv) {
  const int rows = ConfigLoadManager::goldConfig.Count();
  if (rows == 0 || p_earningsLv < 1) return 0;
  // Levels start at 1, and one above the table uses its last row: level 12 with ten rows is paid
  // as level 10.
  const GoldConfig* row = ConfigLoadManager::goldConfig.GetData(std::min(p_earningsLv, rows));
  return row ? row->glod_gain : 0;
}

BigInteger MeiRiShouYi::CalcShouYiCount(const GameData& p_record, const DateTime& p_now) {
  // Only whole steps count; the division drops a step that has just begun.
  const int64_t steps = Elapsed(p_record, p_now).ticks() / (kStepSeconds * TimeSpan::kTicksPerSecond);
  // The rate is divided by 6 in integers before it is multiplied. A rate of 100 gives 16 a step,
  // so ten steps pay 160 rather than 166, and a rate below 6 pays nothing. Swapping the order
  // would change the payouts.
  return BigInteger(Rate(EarningsLevel(p_record)) / 6) * BigInteger(steps);
}

BigInteger MeiRiShouYi::CalcShouYiCount() const {
  const GameData& record = Record();
  NoteBadInput(record);
  return CalcShouYiCount(record, DeviceClock::Now());
}

GameData& MeiRiShouYi::Record() const { return scene().Service<GameDataManager>().gameData(); }

void MeiRiShouYi::NoteBadInput(const GameData& p_record) const {
  // The amount is recalculated on every refresh, so without this flag the same warning would fill
  // the log. It covers both cases: after one has been reported, the other stays silent.
  if (_noted) return;
  if (DeviceClock::Now() < p_record.TIME_GET_GOLD_LAST) {
    _noted = true;
    Log::Warning("daily income: the clock is before the last collection ({}); nothing accrues until it passes it",
              p_record.TIME_GET_GOLD_LAST.ToString());
  } else if (EarningsLevel(p_record) > ConfigLoadManager::goldConfig.Count()) {
    _noted = true;
    Log::Warning("daily income: earnings level {} is above the gold table's {} rows; the last row's rate is paid",
              EarningsLevel(p_record), ConfigLoadManager::goldConfig.Count());
  }
}

void MeiRiShouYi::Start() {
  // Kept because Update reads it every frame, without a null check; it therefore relies on Start
  // having run.
  _screens = &scene().Service<UIMananger>();
  ScreenWiring::OnClick(riChangShouYi, [this] { OpenPopup(); });
  ScreenWiring::OnClick(view_MeiRiShouYi, [this] { ClosePopup(); });
  ScreenWiring::OnClick(bt_shouYi_get, [this] {
    ScreenWiring::PlayClick();
    Collect(1);
  });
  ScreenWiring::OnClick(bt_shouYi_get_double, [this] {
    ScreenWiring::PlayClick();
    // The amount is taken when the reward arrives: the video's minutes count too.
    scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_mainView, [this] { Collect(3); });
  });
}

void MeiRiShouYi::Update() {
  // Once the flag is down (the automatic opening has been decided) this costs one test a frame.
  if (!_screens->isFirst_auto_shouyi) return;
  // While the login reward is open, this only remembers having seen it. The automatic opening
  // waits for the first frame after it has closed, so the two screens do not overlap.
  if (_screens->view_loginReward->activeSelf()) {
    _loginSeen = true;
    return;
  }
  if (_loginSeen) RiChangShow_auto();
}

// Each enabling starts a new loop, and the handle is kept so that OnDisable can stop it; otherwise
// loops would pile up.
void MeiRiShouYi::OnEnable() { _routine = StartCoroutine(RiChangAI()); }

void MeiRiShouYi::OnDisable() {
  if (!scene().closing()) StopCoroutine(_routine);
}

Task MeiRiShouYi::RiChangAI() {
  while (true) {
    RefreshRiChangShouYi();
    co_await Wait(kRoutineSeconds);
  }
}

void MeiRiShouYi::RefreshRiChangShouYi() {
  // The loop starts with OnEnable and may find no GameDataManager registered; the round is then
  // skipped and the next one tries again.
  if (!scene().FindService<GameDataManager>()) return;
  const GameData& record = Record();
  const TimeSpan elapsed = Elapsed(record, DeviceClock::Now());
  const TimeSpan left = kFullTime - elapsed;
  // Total hours rather than the hours part, so that a full day left reads 24:00 and not 00:00.
  riChangShouYi_time->SetText(fmt::format("{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes()));
  // The bar is measured against the 1440 minutes of a day: 360 minutes elapsed fill a quarter.
  riChangShouYi_bar01->SetFillAmount(static_cast<float>(elapsed.TotalMinutes() / 1440.0));
  riChangShouYi_gold->SetText(God::BigIntToString(CalcShouYiCount()));
  riChangShouYi_bar02->Reset();
}

void MeiRiShouYi::OpenPopup() {
  ScreenWiring::PlayClick();
  const BigInteger amount = CalcShouYiCount();
  text_shoyi_gold->SetText(ScreenWiring::GetString(StringId::INCOME) + " " + God::BigIntToString(amount));
  view_MeiRiShouYi->SetActive(true);
  // With nothing to collect the pop-up still opens and shows the zero amount, but offers neither
  // button.
  const bool some = amount > BigInteger(0);
  bt_shouYi_get->SetActive(some);
  bt_shouYi_get_double->SetActive(some);
}

void MeiRiShouYi::ClosePopup() {
  ScreenWiring::PlayClick();
  view_MeiRiShouYi->SetActive(false);
}

void MeiRiShouYi::Collect(int p_factor) {
  // Calculated afresh, so it can exceed the amount the pop-up showed. It must come before the
  // timestamp moves, after which the elapsed time is practically zero.
  const BigInteger amount = CalcShouYiCount() * BigInteger(p_factor);
  // A clock set back leaves nothing to pay, and a collection must never take gold away.
  if (amount > BigInteger(0)) scene().Service<GoldAnimation>().CreatedGold_MainView(amount);
  View_main& main = scene().Service<View_main>();
  main.RefreshMainView();
  GameData& record = Record();
  // The new period starts now even if nothing was paid, and the unfinished step is forfeited. This
  // also makes a second collection right afterwards find nothing. Save follows, so that the stored
  // record has the new start.
  record.TIME_GET_GOLD_LAST = DeviceClock::Now();
  scene().Service<GameDataManager>().Save();
  view_MeiRiShouYi->SetActive(false);
  RefreshRiChangShouYi();
  main.PlayReward(riChangShouYi_gold->node());
}

void MeiRiShouYi::RiChangShow_auto() {
  UIMananger& screens = scene().Service<UIMananger>();
  if (CalcShouYiCount() > BigInteger(0) && screens.isFirst_auto_shouyi) OpenPopup();
  // Lowered whether or not the pop-up opened, so a player with no income yet uses up the automatic
  // opening too. It also ends the checks in Update.
  screens.isFirst_auto_shouyi = false;
}

void MeiRiShouYi::Bind(Fields& p_fields) {
  p_fields.Ref("riChangShouYi", riChangShouYi);
  p_fields.Ref("riChangShouYi_time", riChangShouYi_time);
  p_fields.Ref("riChangShouYi_gold", riChangShouYi_gold);
  p_fields.Ref("riChangShouYi_bar01", riChangShouYi_bar01);
  p_fields.Ref("riChangShouYi_bar02", riChangShouYi_bar02);
  p_fields.Ref("view_MeiRiShouYi", view_MeiRiShouYi);
  p_fields.Ref("text_shoyi_gold", text_shoyi_gold);
  p_fields.Ref("bt_shouYi_get", bt_shouYi_get);
  p_fields.Ref("bt_shouYi_get_double", bt_shouYi_get_double);
  // These read the labels, so they give what was last drawn and not a fresh calculation.
  p_fields.Show("shouYi", [this] { return riChangShouYi_gold->text(); });
  p_fields.Show("shouYiTime", [this] { return riChangShouYi_time->text(); });
  p_fields.Show("shouYiBar", [this] { return static_cast<double>(riChangShouYi_bar01->fillAmount()); });
  p_fields.Show("shouYiOffer", [this] { return text_shoyi_gold->text(); });
}

}  // namespace sky
