#pragma once
// The one way the game asks for ads: rewarded videos that pay through a callback, interstitials
// and banners. Each request becomes a host call with the placement name of its ADScene; the host
// answers with messages ("RewardedVideoAdOpenedEvent", ...) that freeze and mute the game while a
// video plays and run the pending reward once it was watched to the end. Without a host, and
// with ads switched off, a video pays at once.
#include <functional>
#include <string>

#include "game/core/HostBridge.h"
#include "game/services/ADScene.h"

namespace sky {

class AdsManager : public HostBridge {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* kAdsSetting = "ads";

  /// The scene's manager, or null outside a scene that has one.
  static AdsManager* Instance();
  /// Declares the setting "ads" (isAd's start value).
  static void DefineSettings();

  /// The placement the host shows for p_scene ("revive", "in_001", ...); empty above table_overView.
  static std::string GetPlacementName(ADScene p_scene);

  /// The reward to run when the pending video is reported watched.
  Callback event_rewardVideo_finish;
  /// The scene of the last video request (for its analytics event).
  ADScene rewardVideo_cache = ADScene::banner_mainView;
  /// Ads are on; off: no host call, videos pay at once.
  bool isAd = true;
  /// A rewarded video is on screen.
  bool isVideoing = false;

  /// No video can show (no host, or ads off): a rewarded button is a plain bonus that pays at once.
  bool VideosPayAtOnce() const { return !HostBridge::Host() || !isAd; }
  /// Asks for a rewarded video; p_callback runs once if and when it is watched to the end.
  void ShowRewardVideo(ADScene p_scene, Callback p_callback);
  void LoadInterstitial();
  void ShowInterstitial(ADScene p_scene);
  void LoadBanner(ADScene p_scene);
  void DestroyBanner(ADScene p_scene);

  // The host's messages.
  void RewardVideoFinish(const std::string& p_arg);
  void CloseVideo();
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdClosedEvent();

  bool videoFinish() const { return _videoFinish; }
  bool rewardPending() const { return static_cast<bool>(event_rewardVideo_finish); }

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  /// Runs the pending reward once and reports it.
  void PayReward();
  void SetMute(bool p_mute);

  bool _videoFinish = false;
  bool _asked = false;  // a video was asked of the host and has not been closed yet
  float _scaleBeforeVideo = 1.0f;  // the time scale when the host reported the video open
};

}  // namespace sky
