/*
 * Runs an offer in two steps: the rate button opens the store page and records the rating, then
 * gives way to a collect button whose rewarded video pays into the activity's balance. OnEnable
 * puts the pair back to the first step each time the screen is shown. Both steps change the same
 * game record and save it at once.
 */
#include "game/ui/activities/View_rateUs.h"

#include "engine/io/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SystemActions.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/View_getWuQi.h"

namespace sky {

// Static, so the setting can be defined without a screen; ClickRateCallback reads it back by the
// same key.
void View_rateUs::DefineSettings() {
  Settings::Instance().Define(kStoreSetting, "https://play.google.com/store/apps/details?id=com.skysplit.game",
                              "the game's store page, opened by the rate button");
}

void View_rateUs::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(btClose, [this] { ClickCloseCallback(); });
  ScreenWiring::OnClick(btGet, [this] { ClickGetCallback(); });
  ScreenWiring::OnClick(btRate, [this] { ClickRateCallback(); });
}

void View_rateUs::OnEnable() {
  btGet->SetActive(false);
  btRate->SetActive(true);
}

void View_rateUs::ClickRateCallback() {
  ScreenWiring::PlayClick();
  // No result is read back from the store here, so the press itself counts as the rating.
  SystemActions::Current().OpenUrl(Settings::Instance().Get(kStoreSetting));
  btRate->SetActive(false);
  btGet->SetActive(true);
  GameDataManager& data = scene().Service<GameDataManager>();
  data.gameData().rated = true;
  data.Save();
}

void View_rateUs::ClickGetCallback() {
  ScreenWiring::PlayClick();
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_money_rate, [this] { ADfinish_GetMoney_Callback(); });
}

void View_rateUs::ADfinish_GetMoney_Callback() {
  GameDataManager& data = scene().Service<GameDataManager>();
  // The amount returned here, not kRateReward itself, is what the reward screen is given below.
  const float added = RewardActivity::AddToBalance(data.gameData(), RewardActivity::kRateReward);
  // Saved before it shows: a crash now can't lose it or offer it again.
  data.Save();
  node()->SetActive(false);
  scene().Service<View_getWuQi>().Set_money(added);
}

void View_rateUs::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_rateUs::Bind(Fields& p_fields) {
  p_fields.Ref("btClose", btClose);
  p_fields.Ref("btGet", btGet);
  p_fields.Ref("btRate", btRate);
  p_fields.Show("getShown", [this] { return btGet->activeSelf(); });
  p_fields.Show("rated", [this] { return scene().Service<GameDataManager>().gameData().rated; });
  p_fields.Show("lastUrl", [] {
    // Only LoggedSystemActions offers the last address; with another implementation the cast gives
    // null and the field reads empty.
    const auto* logged = dynamic_cast<const LoggedSystemActions*>(&SystemActions::Current());
    return logged ? logged->lastUrl() : std::string();
  });
}

}  // namespace sky
