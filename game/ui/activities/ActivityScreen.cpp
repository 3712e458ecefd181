/*
 * Drives an activity screen from opening to closing. Show remembers the record's phase, fills the
 * labels and starts a one-second timer on ActiveMoneyTime, which redraws the countdown until the
 * phase changes or the time runs out. Either close button hides the node, and OnDisable then stops
 * the timer. Derived screens hook in through FillExtra, run at each opening, and TimeUp, run when
 * the countdown ends here.
 */
#include "game/ui/activities/ActivityScreen.h"

#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/ScreenWiring.h"

namespace sky {
namespace {

// Has no default case, so a compiler can warn when a phase is added without a name here. The final
// return covers a value that matches no case.
const char* PhaseName(RewardActivity::Phase p_phase) {
  switch (p_phase) {
    case RewardActivity::Phase::NotOpened: return "not opened";
    case RewardActivity::Phase::Cash: return "cash";
    case RewardActivity::Phase::Code: return "code";
    case RewardActivity::Phase::Over: return "over";
  }
  return "?";
}

}  // namespace

void ActivityScreen::Awake() {
  // Nothing ever enables it: there is nothing to collect.
  bt_get->SetInteractable(false);
  ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); });
  ScreenWiring::OnClick(bt_close_, [this] { ClickCloseCallback(); });
  node()->SetActive(false);
}

// The timer is found by name, so this string must match the one Show passes to InvokeRepeating.
void ActivityScreen::OnDisable() { CancelInvoke("ActiveMoneyTime"); }

void ActivityScreen::Show(bool /*p_first*/) {
  node()->SetActive(true);
  // Stored before the first ActiveMoneyTime call below, which compares the record with it.
  _shownPhase = scene().Service<GameDataManager>().gameData().activiteType();
  FillExtra();
  text_money->SetText(ScreenWiring::Dollars(scene().Service<GameDataManager>().gameData().MONEY_COUNT()));
  // An earlier opening may have hidden the label when its time ran out. It is switched back on
  // here because the check before the timer starts reads its state.
  text_time->node()->SetActive(true);
  ActiveMoneyTime();
  // Drops a timer left by an earlier Show, so two never tick at once. The direct call above may
  // already have found the time over and hidden the label; its own cancel can't stop a timer that
  // starts later, hence the check on the next line.
  CancelInvoke("ActiveMoneyTime");
  if (text_time->node()->activeSelf()) InvokeRepeating("ActiveMoneyTime", 1.0f, 1.0f, [this] { ActiveMoneyTime(); });
}

void ActivityScreen::ActiveMoneyTime() {
  const GameData& record = scene().Service<GameDataManager>().gameData();
  if (record.activiteType() != _shownPhase) {
    // The main screen's countdown switched the phase while this screen was open: its time is up.
    CancelInvoke("ActiveMoneyTime");
    text_time->node()->SetActive(false);
    text_money->SetText(ScreenWiring::Dollars(record.MONEY_COUNT()));
    return;
  }
  const TimeSpan left = record.ACTIVITE_ENDTIME_MONEY - DeviceClock::Now();
  // An end time that was never set counts as over, and so does a remainder of exactly zero: ending
  // at 12:00:00, the screen is done at 12:00:00, not a second later.
  if (record.ACTIVITE_ENDTIME_MONEY.IsUnset() || left <= TimeSpan()) {
    CancelInvoke("ActiveMoneyTime");
    text_time->node()->SetActive(false);
    TimeUp();
    return;
  }
  text_time->SetText(ScreenWiring::GetString(StringId::TIME_LEFT) + "<color=#ffd33a>" + ScreenWiring::Countdown(left) + "</color>");
}

void ActivityScreen::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
  // The chance is a percentage: of the draws 0 to 99, those from 0 to 49 ask for the interstitial.
  if (Random::Range(0, 100) < kInterstitialChance) scene().Service<AdsManager>().ShowInterstitial(ADScene::table_overView);
}

void ActivityScreen::Bind(Fields& p_fields) {
  p_fields.Ref("bt_close", bt_close);
  p_fields.Ref("bt_close_", bt_close_);
  p_fields.Ref("bt_get", bt_get);
  p_fields.Ref("text_money", text_money);
  p_fields.Ref("text_time", text_time);
  p_fields.Show("money", [this] { return text_money->text(); });
  p_fields.Show("time", [this] { return text_time->node()->activeSelf() ? text_time->text() : std::string(); });
  p_fields.Show("getInteractable", [this] { return bt_get->interactable(); });
  // Worked out afresh from the record and the clock, so it can differ from _shownPhase while the
  // screen is open.
  p_fields.Show("phase", [this] {
    return std::string(PhaseName(RewardActivity::PhaseOf(scene().Service<GameDataManager>().gameData(), DeviceClock::Now())));
  });
}

}  // namespace sky
