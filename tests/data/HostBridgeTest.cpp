// Calls to the host activity and the host's messages back, with and without a host installed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/HostBridge.h"
#include "game/core/RecordingHost.h"

namespace sky {
namespace {

// A bridge as the ads manager uses one: it listens for two messages.
class Listening : public HostBridge {
 public:
  // The callbacks follow this pointer when a message arrives, so it must be set before the first
  // Receive.
  std::vector<std::string>* trace = nullptr;
  void Awake() override {
    ListenHost("RewardVideoFinish",
               [this](const std::string& p_arg) { trace->push_back("finish:" + p_arg); });
    ListenHost("CloseVideo", [this](const std::string&) { trace->push_back("close"); });
  }
};

class ThrowingHost : public HostActivity {
 public:
  // Every call fails, which lets a test see whether the bridge passes the exception on or swallows
  // it.
  void Call(std::string_view, std::span<const HostValue>) override {
    throw std::runtime_error("host down");
  }
};

// The host is shared by all bridges, so it is taken out again when the scope ends, even after a
// failed assertion. Declare the scope after the host, so that it ends before the host is
// destroyed.
struct HostScope {
  explicit HostScope(HostActivity* p_host) { HostBridge::SetHost(p_host); }
  ~HostScope() { HostBridge::SetHost(nullptr); }
};

TEST(HostBridgeTest, CallsReachTheHostWithTheirArguments) {
  Scene scene;
  RecordingHost host;
  HostScope scope(&host);
  auto* bridge = scene.CreateNode("god")->AddComponent<HostBridge>();
  bridge->CallHost("SetSplash");
  bridge->CallHost("Shake", {50});
  bridge->CallHost("CreateRewardVideo", {std::string("rewardVideo_revive")});
  ASSERT_EQ(host.calls().size(), 3u);
  EXPECT_EQ(host.calls()[0].Text(), "SetSplash()");
  EXPECT_EQ(host.calls()[1].Text(), "Shake(50)");
  // In the recorded text a string argument is quoted and a number is not, so the two kinds can be
  // told apart.
  EXPECT_EQ(host.calls()[2].Text(), "CreateRewardVideo(\"rewardVideo_revive\")");
  EXPECT_EQ(host.CountOf("Shake"), 1);
}

TEST(HostBridgeTest, WithoutAHostCallsDoNothing) {
  Scene scene;
  auto* bridge = scene.CreateNode("god")->AddComponent<HostBridge>();
  EXPECT_EQ(HostBridge::Host(), nullptr);
  EXPECT_NO_THROW(bridge->CallHost("HideSplash"));
}

TEST(HostBridgeTest, HostErrorsReachTheCaller) {
  Scene scene;
  ThrowingHost host;
  HostScope scope(&host);
  auto* bridge = scene.CreateNode("god")->AddComponent<HostBridge>();
  EXPECT_THROW(bridge->CallHost("Shake", {25}), std::runtime_error);
}

TEST(HostBridgeTest, MessagesArriveByNameAtTheListeners) {
  std::vector<std::string> trace;
  Scene scene;
  Node* ads = scene.CreateNode("ads");
  // The node is off while the component is added and goes on again once trace is set, so the
  // listener starts work with its pointer in place.
  ads->SetActive(false);
  auto* listening = ads->AddComponent<Listening>();
  listening->trace = &trace;
  ads->SetActive(true);

  // Receive returns how many listeners took the message, so an unknown name gives 0 and is not an
  // error.
  EXPECT_EQ(HostBridge::Receive("RewardVideoFinish", "rewardVideo_revive"), 1);
  EXPECT_EQ(HostBridge::Receive("CloseVideo"), 1);
  EXPECT_EQ(HostBridge::Receive("NoSuchMessage", "x"), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"finish:rewardVideo_revive", "close"}));

  scene.Destroy(ads);
  // One step is run after Destroy, so the check below is about silence from the next frame on, not
  // from the moment of the call.
  scene.Step(1.0f / 60.0f);
  EXPECT_EQ(HostBridge::Receive("CloseVideo"), 0);  // a destroyed listener hears nothing more
}

}  // namespace
}  // namespace sky
