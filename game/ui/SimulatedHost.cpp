/*
 * Plays the host's part with placeholder nodes: the game's requests arrive in Call, and answers go
 * back through HostBridge. A video request only marks the opening as pending; the next Update
 * reports it opened, counts real time, and on reaching the full length reports the end and closes
 * it. A close button leads to the same CloseVideo, just without the ended message. Banners and
 * interstitials only show and hide nodes and send nothing back.
 */
#include "game/ui/SimulatedHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/HostBridge.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

SimulatedHost* SimulatedHost::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<SimulatedHost>() : nullptr;
}

void SimulatedHost::Awake() {
  scene().Provide(*this);
  HostBridge::SetHost(this);
  ScreenWiring::OnClick(_videoClose, [this] { CloseVideo(); });
  ScreenWiring::OnClick(_interstitialClose, [this] { CloseInterstitial(); });
  _video->SetActive(false);
  _banner->SetActive(false);
  _interstitial->SetActive(false);
}

void SimulatedHost::OnDestroy() {
  // Clears the bridge only while it still points here, so a host installed since then stays in
  // place.
  if (HostBridge::Host() == this) HostBridge::SetHost(nullptr);
}

void SimulatedHost::Call(std::string_view p_method, std::span<const HostValue> p_args) {
  std::string text(p_method);
  text += '(';
  for (size_t i = 0; i < p_args.size(); ++i) text += (i > 0 ? ", " : "") + HostValueText(p_args[i]);
  text += ')';
  Log::Debug("simulated host: {}", text);
  _calls.push_back(std::move(text));
  // A first argument that is not a string, or no argument at all, leaves the placement empty.
  const std::string* named = p_args.empty() ? nullptr : std::get_if<std::string>(&p_args[0]);
  const std::string placement = named ? *named : std::string();
  if (p_method == "CreateRewardVideo") {
    StartVideo(placement);
  } else if (p_method == "CreateAndloadBanner") {
    _bannerLabel->SetText(fmt::format("Ad banner \"{}\"", placement));
    _banner->SetActive(true);
  } else if (p_method == "DestroyAndDetachBanner") {
    _banner->SetActive(false);
  } else if (p_method == "CreateInterstitial") {
    // A repeated request while the card is up starts its time over.
    _interstitialTime = 0.0f;
    _interstitial->SetActive(true);
  }
}

void SimulatedHost::StartVideo(std::string p_placement) {
  _placement = std::move(p_placement);
  _videoTime = 0.0f;
  _videoEnded = false;
  // No countdown value is negative, so -1 makes the next Update write the label.
  _shownLeft = -1;
  _openPending = true;
  _video->SetActive(true);
}

void SimulatedHost::Update() {
  const float step = Time::unscaledDeltaTime();
  // The interstitial is timed before the video code, whose early returns would otherwise skip it.
  if (_interstitial->activeSelf()) {
    _interstitialTime += step;
    if (_interstitialTime >= kInterstitialSeconds) CloseInterstitial();
  }
  if (_openPending) {
    // The native side answers between frames, never inside the game's own call.
    _openPending = false;
    _videoPlaying = true;
    Send("RewardedVideoAdOpenedEvent");
  }
  if (!_videoPlaying) return;
  _videoTime += step;
  // Rounding up shows 3 at 0.5 s played and 1 at 2.5 s; the clamp covers a long frame that
  // overshoots the end.
  const int left = std::max(0, static_cast<int>(std::ceil(kVideoSeconds - _videoTime)));
  if (left != _shownLeft) {
    _shownLeft = left;
    _videoLabel->SetText(fmt::format("Rewarded video \"{}\"\n{} s", _placement, left));
  }
  if (_videoTime < kVideoSeconds) return;
  _videoEnded = true;
  // The ended message must go out before CloseVideo sends the closing ones, so a listener knows
  // the video was watched when it hears of the close.
  Send("RewardedVideoAdEndedEvent");
  CloseVideo();
}

void SimulatedHost::CloseVideo() {
  // With no video pending or playing, a second close sends nothing.
  if (!_videoPlaying && !_openPending) return;
  // Remembered before the flags are cleared: a video closed while still pending never reported
  // opening, so it sends CloseVideo alone.
  const bool opened = _videoPlaying;
  // State is reset before any message goes out, so a new video requested in response is not
  // cancelled by the lines here.
  _videoPlaying = false;
  _openPending = false;
  _video->SetActive(false);
  if (opened) Send("RewardedVideoAdClosedEvent");
  Send("CloseVideo");
}

void SimulatedHost::CloseInterstitial() { _interstitial->SetActive(false); }

bool SimulatedHost::bannerShown() const { return _banner->activeSelf(); }

bool SimulatedHost::interstitialShown() const { return _interstitial->activeSelf(); }

void SimulatedHost::Send(const char* p_message) { HostBridge::Receive(p_message); }

void SimulatedHost::Bind(Fields& p_fields) {
  p_fields.Ref("video", _video);
  p_fields.Ref("banner", _banner);
  p_fields.Ref("interstitial", _interstitial);
  p_fields.Ref("videoLabel", _videoLabel);
  p_fields.Ref("bannerLabel", _bannerLabel);
  p_fields.Ref("videoClose", _videoClose);
  p_fields.Ref("interstitialClose", _interstitialClose);
  p_fields.Show("videoPlaying", [this] { return _videoPlaying; });
  p_fields.Show("videoEnded", [this] { return _videoEnded; });
  p_fields.Show("videoTime", [this] { return _videoTime; });
  p_fields.Show("placement", [this] { return _placement; });
  p_fields.Show("bannerShown", [this] { return bannerShown(); });
  p_fields.Show("interstitialShown", [this] { return interstitialShown(); });
  p_fields.Show("calls", [this] { return static_cast<int>(_calls.size()); });
}

}  // namespace sky
