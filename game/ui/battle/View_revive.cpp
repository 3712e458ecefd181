/*
 * Enabling the screen freezes the game and starts a countdown in real time; disabling it sets the
 * game running again. Three outcomes hide the screen and then call LevelManager: Revive(false)
 * after an awarded video, Revive(true) for the extra life, Death when the count is used up. A
 * video in play holds the count, so the offer does not lapse behind it.
 */
#include "game/ui/battle/View_revive.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/LevelManager.h"
#include "game/player/RoleSkillManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/UIMananger.h"

namespace sky {

View_revive* View_revive::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_revive>() : nullptr;
}

void View_revive::Awake() {
  scene().Provide(*this);
  _ads = &scene().Service<AdsManager>();
  _level = &scene().Service<LevelManager>();
}

void View_revive::Start() {
  if (_wired) return;
  _wired = true;
  ScreenWiring::OnClick(bt_revive, [this] { ClickCallback(); });
  ScreenWiring::OnClick(bt_skill_revive, [this] { ClickSkillCallback(); });
}

void View_revive::OnEnable() {
  Time::SetTimeScale(0.0f);
  StartCoroutine(Countdown());
  _ads->LoadBanner(ADScene::banner_overView);
  // The video is offered while reviveTimes is 0 or less; the extra life goes by its own flag, so
  // one, both or neither button may show.
  bt_revive->SetActive(_level->reviveTimes <= 0);
  bt_skill_revive->SetActive(RoleSkillManager::isExtraLife());
}

void View_revive::OnDisable() {
  if (scene().closing()) return;
  // Goes to 1.0 and not to the scale before the offer, so an earlier slow-down does not come back.
  Time::SetTimeScale(1.0f);
  _ads->DestroyBanner(ADScene::banner_overView);
}

Task View_revive::Countdown() {
  // Real time throughout: the game clock stands still behind this screen.
  for (_count = kCountFrom;; --_count) {
    // The numbers 5 to 0 each stay for one real second, so death comes about six seconds in, plus
    // any video time.
    text_time->SetText(std::to_string(_count));
    co_await WaitRealtime(1.0f);
    // Only a playing video holds the count (waiting for nothing would add a frame each second).
    if (_ads->isVideoing) co_await WaitUntil([this] { return !_ads->isVideoing; });
    if (_count > 0) continue;
    Hide();
    _level->Death();
    co_return;
  }
}

void View_revive::Hide() { UIMananger::Show(&UIMananger::view_revive, false); }

void View_revive::ClickCallback() {
  ScreenWiring::PlayClick();
  _ads->ShowRewardVideo(ADScene::rewardVideo_reviveView, [this] { ADfinishCallback(); });
}

void View_revive::ADfinishCallback() { AdCloseCallback("", "", true); }

void View_revive::AdCloseCallback(const std::string& /*p_scene*/, const std::string& /*p_name*/, bool p_award) {
  // Without an award the screen stays and the count goes on.
  if (!p_award) return;
  Hide();
  _level->Revive(false);
}

void View_revive::ClickSkillCallback() {
  Hide();
  ScreenWiring::PlayClick();
  _level->Revive(true);
}

void View_revive::Bind(Fields& p_fields) {
  p_fields.Ref("bt_revive", bt_revive);
  p_fields.Ref("bt_skill_revive", bt_skill_revive);
  p_fields.Ref("text_time", text_time);
  p_fields.Show("count", [this] { return _count; });
  p_fields.Show("timeScale", [] { return Time::timeScale(); });
  p_fields.Show("videoButton", [this] { return bt_revive->activeSelf(); });
  p_fields.Show("skillButton", [this] { return bt_skill_revive->activeSelf(); });
}

}  // namespace sky
