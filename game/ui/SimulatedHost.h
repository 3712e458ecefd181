#pragma once
// A stand-in for the app's native side, for demos, scripted runs and tests: a rewarded video is a
// visible placeholder that plays for a few seconds of real time and can be closed early, and it
// answers with the real messages (opened, ended when watched to the end, closed, CloseVideo);
// banners show as a strip at the bottom and interstitials as a short full-screen card. Installed
// as the host by the setting "host" = simulated; the splash, shake and other calls are noted.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/HostActivity.h"

namespace sky {

class Text;

class SimulatedHost : public Component, public HostActivity {
 public:
  /// Seconds of real time a placeholder video plays before it counts as watched.
  static constexpr float kVideoSeconds = 3.0f;
  /// Seconds a placeholder interstitial stays up unless closed.
  static constexpr float kInterstitialSeconds = 2.0f;

  static SimulatedHost* Instance();

  void Call(std::string_view p_method, std::span<const HostValue> p_args) override;

  /// Closes the video on screen: watched to the end or not, as far as it got.
  void CloseVideo();
  void CloseInterstitial();

  bool videoPlaying() const { return _videoPlaying; }
  float videoTime() const { return _videoTime; }
  const std::string& videoPlacement() const { return _placement; }
  bool bannerShown() const;
  bool interstitialShown() const;
  /// Every call the game made, "CreateRewardVideo(\"revive\")", in order.
  const std::vector<std::string>& calls() const { return _calls; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Bind(Fields& p_fields) override;

 private:
  void StartVideo(std::string p_placement);
  void Send(const char* p_message);

  Node* _video = nullptr;
  Node* _banner = nullptr;
  Node* _interstitial = nullptr;
  Text* _videoLabel = nullptr;
  Text* _bannerLabel = nullptr;
  Node* _videoClose = nullptr;
  Node* _interstitialClose = nullptr;
  std::vector<std::string> _calls;
  std::string _placement;
  float _videoTime = 0.0f;
  float _interstitialTime = 0.0f;
  int _shownLeft = -1;  // the whole seconds the label shows
  bool _openPending = false;
  bool _videoPlaying = false;
  bool _videoEnded = false;
};

}  // namespace sky
