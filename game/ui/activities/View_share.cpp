/*
 * Leads the player from the share button to a collect button and then to a rewarded video, whose
 * end pays into the activity's balance. The swap between the buttons is a delayed call started by
 * the share. The payment asks RewardActivity again whether the offer stands, then updates the
 * record, saves it and shows the amount. OnEnable starts over from the share button.
 */
#include "game/ui/activities/View_share.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/activities/Rank_grade_shareMgr.h"
#include "game/ui/main/View_getWuQi.h"

namespace sky {

void View_share::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(btClose, [this] { ClickCloseCallback(); });
  ScreenWiring::OnClick(btShare, [this] { ClickShareCallback(); });
  ScreenWiring::OnClick(btGet, [this] { ClickGetCallback(); });
}

void View_share::OnEnable() {
  btGet->SetActive(false);
  btShare->SetActive(true);
}

// A pending swap is dropped with the screen, so reopening it within the two seconds doesn't bring
// up the collect button without a new share.
void View_share::OnDisable() { CancelInvoke("Delay"); }

void View_share::ClickShareCallback() {
  ScreenWiring::PlayClick();
  scene().Service<Rank_grade_shareMgr>().Share();
  // The reward does not wait for a share to be sent: the system can't tell.
  Invoke("Delay", kGetDelay, [this] { Delay(); });
}

void View_share::Delay() {
  btShare->SetActive(false);
  btGet->SetActive(true);
}

void View_share::ClickGetCallback() {
  ScreenWiring::PlayClick();
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_money_share, [this] { ADfinish_GetMoney_Callback(); });
}

void View_share::ADfinish_GetMoney_Callback() {
  GameDataManager& data = scene().Service<GameDataManager>();
  GameData& record = data.gameData();
  // One reading of the clock serves both the check and the stamp, so a payment around midnight is
  // booked on the day it was allowed for.
  const DateTime now = DeviceClock::Now();
  // A video that ends after the offer lapsed (a share paid meanwhile, the activity over) pays nothing.
  if (!RewardActivity::ShareRewardOffered(record, now)) {
    node()->SetActive(false);
    return;
  }
  // The time, the count and the balance go into one save, so the money isn't stored without the
  // share it used up; the third payment takes the count from 2 to 3.
  record.SHARE_TIME = now;
  ++record.SHARE_TIMES_MONEY;
  const float added = RewardActivity::AddToBalance(record, RewardActivity::kShareReward);
  data.Save();
  scene().Service<View_getWuQi>().Set_money(added);
  node()->SetActive(false);
}

void View_share::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_share::Bind(Fields& p_fields) {
  p_fields.Ref("btClose", btClose);
  p_fields.Ref("btShare", btShare);
  p_fields.Ref("btGet", btGet);
  p_fields.Show("getShown", [this] { return btGet->activeSelf(); });
  p_fields.Show("SHARE_TIMES_MONEY", [this] { return scene().Service<GameDataManager>().gameData().SHARE_TIMES_MONEY; });
}

}  // namespace sky
