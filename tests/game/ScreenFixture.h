#pragma once
// The real game booted headless into a private data directory with a seed, for the screens'
// scenario tests: clicks land where a player's finger would (the node's rect centre, through the
// UI's raycast), time runs by game time or by real frames, and the device clock can be moved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/src/Boot.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelManager.h"
#include "game/core/HostBridge.h"
#include "game/data/GameDataManager.h"
#include "game/ui/main/UIMananger.h"

namespace sky::test {

class ScreenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-screens-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) FAIL() << "no temporary directory";
    _dir = pattern;
    Resources::Instance().ClearCache();
    Settings::Instance().ResetOverrides();
    DefineGameSettings();
    Settings::Instance().Set("data-dir", _dir);
    Settings::Instance().Set("lang", "en");
    Prefs::Instance().Open(_dir);
    Log::SetQuiet(true);
    Log::Capture(&log);
    Random::Seed(5);
    DeviceClock::Reset();
    Input::Instance().Clear();
    RegisterAllComponents();
  }

  void TearDown() override {
    _scene.reset();
    HostBridge::SetHost(nullptr);
    Time::Reset();
    Input::Instance().Clear();
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    Settings::Instance().ResetOverrides();
    DeviceClock::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }

  /// Boots the game and runs its opening sequence.
  void Boot() {
    Build();
    RunOpening();
  }
  /// Only the boot, before the first frame: the record can still be changed for what the
  /// screens do on their first frame.
  void Build() {
    Time::Reset();
    _scene = std::make_unique<Scene>();
    ASSERT_TRUE(BootScene(*_scene));
  }
  void RunOpening() {
    for (int i = 0; i < 600 && !Started(); ++i) Frames(1);
    ASSERT_TRUE(Started()) << "the opening never ended";
  }
  static bool Started() { return BackgroundManager::Instance() && BackgroundManager::Instance()->isStart; }
  /// Boots, then closes the login reward that a first launch opens.
  void BootToMain() {
    Boot();
    if (Shown("SimulatedHost/interstitial")) Click("SimulatedHost/interstitial/close");
    if (Shown("Canvas/View_loginReward")) Click("Canvas/View_loginReward/panel/bt_close");
  }

  /// Marks the main screen's tutorials of the first levels seen, as for a returning player, so
  /// their overlays don't stand over the screens a test clicks through.
  static void SkipMainTutorials() {
    for (int level = 1; level <= 10; ++level) Prefs::Instance().SetInt("teachbt" + std::to_string(level), 0);
  }

  Node* Find(const std::string& p_path) const { return _scene->Find(p_path); }
  bool Shown(const std::string& p_path) const {
    const Node* node = Find(p_path);
    return node && node->activeInHierarchy();
  }
  /// Presses and releases the finger on p_path's rect, then runs a frame. False when the node is
  /// missing or something else is on top of it.
  bool Click(const std::string& p_path) {
    Node* node = Find(p_path);
    if (!node) return false;
    const Vec2 at = RectTransform::ClickPoint(node);
    Node* hit = _scene->System<UiInput>().Raycast(at);
    const bool reaches = hit && (hit == node || hit->IsChildOf(node));
    Input::Instance().Push({PointerEvent::Type::Down, at});
    Input::Instance().Push({PointerEvent::Type::Up, at});
    Frames(1);
    return reaches;
  }

  /// Presses and releases the finger at p_world, then runs a frame; the node it landed on.
  Node* ClickAt(Vec2 p_world) {
    Node* hit = _scene->System<UiInput>().Raycast(p_world);
    Input::Instance().Push({PointerEvent::Type::Down, p_world});
    Input::Instance().Push({PointerEvent::Type::Up, p_world});
    Frames(1);
    return hit;
  }

  void Frames(int p_count) {
    for (int i = 0; i < p_count; ++i) _scene->Step(kFrame);
  }
  /// Frames for p_seconds of real time, whatever the time scale.
  void RealSeconds(float p_seconds) { Frames(static_cast<int>(p_seconds * 60.0f + 0.5f)); }
  /// Runs frames until p_seconds of game time have passed.
  void Seconds(float p_seconds) {
    const double end = Time::time() + p_seconds - 1e-6;
    const int cap = static_cast<int>(p_seconds * 600.0f) + 10;
    for (int i = 0; Time::time() < end && i < cap; ++i) _scene->Step(kFrame);
    EXPECT_GE(Time::time(), end) << "game time stood still";
  }
  template <typename Done> bool RunUntil(Done p_done, float p_seconds) {
    const int cap = static_cast<int>(p_seconds * 60.0f * 8.0f) + 10;  // real frames, also at time scale 0.15
    for (int i = 0; i < cap; ++i) {
      if (p_done()) return true;
      _scene->Step(kFrame);
    }
    return p_done();
  }

  Scene& scene() { return *_scene; }
  static LevelManager& Level() { return *LevelManager::Instance(); }
  static GameData& Record() { return GameDataManager::Instance()->gameData(); }
  const std::string& dir() const { return _dir; }

  std::string log;

 private:
  std::string _dir;
  std::unique_ptr<Scene> _scene;
};

}  // namespace sky::test
