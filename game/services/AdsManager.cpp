#include "game/services/AdsManager.h"

#include <array>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/fx/AudioManager.h"
#include "game/services/AnalyticsManager.h"

namespace sky {
namespace {

constexpr std::array<const char*, 13> kPlacements = {
    "banner", "banner",  "level_gold", "offline", "treasure", "revive", "spin",
    "upgrade", "dollar", "dollar",     "rateus",  "share",    "in_001",
};

}  // namespace

void AdsManager::DefineSettings() {
  Settings::Instance().Define(kAdsSetting, "true", "ads are on; off: no ad is asked of the host and videos pay at once");
}

std::string AdsManager::GetPlacementName(ADScene p_scene) {
  const int index = static_cast<int>(p_scene);
  if (index < 0 || index >= static_cast<int>(kPlacements.size())) return {};
  return kPlacements[static_cast<size_t>(index)];
}

AdsManager* AdsManager::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<AdsManager>() : nullptr;
}

void AdsManager::Awake() {
  scene().Provide(*this);
  isAd = Settings::Instance().GetBool(kAdsSetting);
  ListenHost("RewardVideoFinish", [this](const std::string& p_arg) { RewardVideoFinish(p_arg); });
  ListenHost("CloseVideo", [this](const std::string&) { CloseVideo(); });
  ListenHost("RewardedVideoAdOpenedEvent", [this](const std::string&) { RewardedVideoAdOpenedEvent(); });
  ListenHost("RewardedVideoAdEndedEvent", [this](const std::string&) { RewardedVideoAdEndedEvent(); });
  ListenHost("RewardedVideoAdClosedEvent", [this](const std::string&) { RewardedVideoAdClosedEvent(); });
}

void AdsManager::ShowRewardVideo(ADScene p_scene, Callback p_callback) {
  // Without the app's native side nobody could show the video: it pays at once, unreported.
  if (!HostBridge::Host()) {
    if (p_callback) p_callback();
    return;
  }
  // One reward waits at a time: a request while a video is asked for and not yet closed takes the
  // first one's place, which a screen must never let happen. (A video closed early leaves its
  // reward to be replaced.)
  if (_asked && event_rewardVideo_finish)
    Log::Error("a rewarded video for {} was asked for while the reward of {} is pending; the first is lost",
               GetPlacementName(p_scene), GetPlacementName(rewardVideo_cache));
  _videoFinish = false;
  rewardVideo_cache = p_scene;
  event_rewardVideo_finish = std::move(p_callback);
  if (!isAd) {
    Callback reward = std::move(event_rewardVideo_finish);
    event_rewardVideo_finish = nullptr;
    if (reward) reward();
    return;
  }
  SetMute(true);
  _asked = true;
  CallHost("CreateRewardVideo", {GetPlacementName(p_scene)});
}

void AdsManager::LoadInterstitial() {
  if (isAd) CallHost("LoadInterstitial");
}

void AdsManager::ShowInterstitial(ADScene p_scene) {
  if (isAd) CallHost("CreateInterstitial", {GetPlacementName(p_scene)});
}

void AdsManager::LoadBanner(ADScene p_scene) {
  if (isAd) CallHost("CreateAndloadBanner", {GetPlacementName(p_scene)});
}

void AdsManager::DestroyBanner(ADScene p_scene) {
  if (isAd) CallHost("DestroyAndDetachBanner", {GetPlacementName(p_scene)});
}

void AdsManager::PayReward() {
  if (!event_rewardVideo_finish) return;
  // Cleared before it runs: a reward that asks for another video must not lose that request.
  Callback reward = std::move(event_rewardVideo_finish);
  event_rewardVideo_finish = nullptr;
  reward();
  scene().Service<AnalyticsManager>().Event(rewardVideo_cache);
}

void AdsManager::RewardVideoFinish(const std::string& /*p_arg*/) { PayReward(); }

void AdsManager::CloseVideo() {
  _asked = false;
  SetMute(false);
}

void AdsManager::RewardedVideoAdOpenedEvent() {
  isVideoing = true;
  _scaleBeforeVideo = Time::timeScale();
  Time::SetTimeScale(0.0f);
  SetMute(true);
}

void AdsManager::RewardedVideoAdEndedEvent() { _videoFinish = true; }

void AdsManager::RewardedVideoAdClosedEvent() {
  const bool paid = _videoFinish && rewardPending();
  if (paid) PayReward();
  // A paid reward resumes the game; a video closed early gives back the pace it found, so a
  // screen that had frozen the game (the revive countdown) stays frozen behind it.
  Time::SetTimeScale(paid ? 1.0f : _scaleBeforeVideo);
  _scaleBeforeVideo = 1.0f;
  isVideoing = false;
  _asked = false;
  SetMute(false);
}

void AdsManager::SetMute(bool p_mute) { scene().Service<AudioManager>().Setmute(p_mute); }

void AdsManager::Bind(Fields& p_fields) {
  p_fields.Show("isAd", [this] { return isAd; });
  p_fields.Show("isVideoing", [this] { return isVideoing; });
  p_fields.Show("videoFinish", [this] { return _videoFinish; });
  p_fields.Show("rewardPending", [this] { return rewardPending(); });
  p_fields.Show("rewardVideo_cache", [this] { return GetPlacementName(rewardVideo_cache); });
}

}  // namespace sky
