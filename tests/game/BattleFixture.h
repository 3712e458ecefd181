#pragma once
// The real game booted headless into a private data directory, with a seed, for the battle's
// scenario tests: step it by game time, enter levels, and put enemies where a test needs them.
// Tables a test writes (WriteTable) sit in a private asset root searched before the shipped
// assets, so a level can be shaped exactly (20 entries in 4 waves, one kind only, ...).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "game/battle/BackgroundManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/ui/UIMananger.h"

namespace sky::test {

class BattleFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-battle-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) FAIL() << "no temporary directory";
    _dir = pattern;
    std::filesystem::create_directories(_dir + "/assets/Config");
    _roots = Resources::Instance().roots();
    std::vector<std::string> roots = {_dir + "/assets"};
    roots.insert(roots.end(), _roots.begin(), _roots.end());
    Resources::Instance().SetRoots(roots);
    Resources::Instance().ClearCache();
    Settings::Instance().ResetOverrides();
    DefineGameSettings();
    Settings::Instance().Set("data-dir", _dir + "/data");
    Prefs::Instance().Open(_dir + "/data");
    Log::SetQuiet(true);
    Log::Capture(&log);
    Random::Seed(7);
    DeviceClock::Reset();
    Input::Instance().Clear();
    RegisterAllComponents();
  }

  void TearDown() override {
    _scene.reset();
    Time::Reset();
    Input::Instance().Clear();
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    Settings::Instance().ResetOverrides();
    Resources::Instance().SetRoots(_roots);
    Resources::Instance().ClearCache();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }

  /// Replaces a shipped table for this test: p_rows are the row elements' XML.
  void WriteTable(const std::string& p_table, const std::string& p_rows) {
    std::ofstream(_dir + "/assets/Config/" + p_table + ".xml") << "<Rows>\n" << p_rows << "</Rows>\n";
  }

  /// Boots the game and runs the opening sequence, so a level can start.
  void Boot() {
    Time::Reset();
    _scene = std::make_unique<Scene>();
    ASSERT_TRUE(BootScene(*_scene));
    for (int i = 0; i < 600 && !(BackgroundManager::Instance() && BackgroundManager::Instance()->isStart); ++i) Frames(1);
    ASSERT_TRUE(BackgroundManager::Instance() && BackgroundManager::Instance()->isStart) << "the opening never ended";
  }

  /// Enters p_level the way the main screen's start touch does: main screen off, HUD on. Its
  /// tutorial page counts as seen (a page freezes the game until it is closed).
  static void Enter(int p_level) {
    for (int& seen : Record().teach) seen = 1;
    UIMananger::Show(&UIMananger::view_main, false);
    Level().EnterLevel(p_level);
    UIMananger::Show(&UIMananger::view_game, true);
  }

  void Frames(int p_count) {
    for (int i = 0; i < p_count; ++i) _scene->Step(kFrame);
  }
  /// Runs frames until p_seconds of game time have passed (or ten times as many frames, should
  /// game time stand still).
  void Seconds(float p_seconds) {
    const double end = Time::time() + p_seconds - 1e-6;
    const int cap = static_cast<int>(p_seconds * 600.0f) + 10;
    for (int i = 0; Time::time() < end && i < cap; ++i) _scene->Step(kFrame);
    EXPECT_GE(Time::time(), end) << "game time stood still";
  }
  /// Runs frames until p_done holds or p_seconds of game time pass; whether it held.
  template <typename Done>
  bool RunUntil(Done p_done, float p_seconds) {
    const double end = Time::time() + p_seconds;
    const int cap = static_cast<int>(p_seconds * 600.0f) + 10;
    for (int i = 0; Time::time() < end && i < cap; ++i) {
      if (p_done()) return true;
      _scene->Step(kFrame);
    }
    return p_done();
  }

  Scene& scene() { return *_scene; }
  static LevelManager& Level() { return *LevelManager::Instance(); }
  static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
  static GameData& Record() { return GameDataManager::Instance()->gameData(); }

  /// An enemy put into the battle by the pool, standing still unless the test moves it.
  static Enemy* Spawn(EnemyType p_type, int p_bigLv, long long p_hp, Vec2 p_pos = {0.0f, 4.0f}) {
    return Enemies().Create(p_type, p_pos, p_bigLv, BigInteger(p_hp), EnemyManager::GetRandomDirection(true));
  }
  /// The active enemies of one kind.
  static std::vector<Enemy*> ActiveOf(EnemyType p_type) {
    std::vector<Enemy*> out;
    for (Enemy* enemy : Enemies().activeEnemies())
      if (enemy->type() == p_type) out.push_back(enemy);
    return out;
  }

  std::string log;

 private:
  std::string _dir;
  std::vector<std::string> _roots;
  std::unique_ptr<Scene> _scene;
};

}  // namespace sky::test
