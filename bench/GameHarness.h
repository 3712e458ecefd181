#pragma once
// The real game booted headless into a throw-away data directory, for benchmarks that play it:
// step frames, enter levels with the autoplay on, and read the process's memory.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/src/Boot.h"
#include "bench/Stopwatch.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelManager.h"
#include "game/data/GameDataManager.h"
#include "game/ui/UIMananger.h"

namespace bench {

class GameHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  using Tables = std::vector<std::pair<std::string, std::string>>;
  /// Seconds each step of the boot took, for the boot benchmark.
  struct BootSteps {
    double components = 0;  // settings defined, component kinds registered
    double scene = 0;       // the game's scene built: managers, records, screens
    double firstFrame = 0;  // the first frame stepped
  };

  /// p_tables replace shipped tables: (table name, its row elements). With p_autoplay the ship
  /// steers itself, else it is left alone.
  explicit GameHarness(uint64_t p_seed = 1, const Tables& p_tables = {}, bool p_autoplay = true,
                       BootSteps* p_steps = nullptr) {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    _dir = pattern;
    _roots = sky::Resources::Instance().roots();
    if (!p_tables.empty()) {
      std::filesystem::create_directories(_dir + "/assets/Config");
      for (const auto& [name, rows] : p_tables)
        std::ofstream(_dir + "/assets/Config/" + name + ".xml") << "<Rows>\n" << rows << "</Rows>\n";
      std::vector<std::string> roots = {_dir + "/assets"};
      roots.insert(roots.end(), _roots.begin(), _roots.end());
      sky::Resources::Instance().SetRoots(roots);
      sky::Resources::Instance().ClearCache();
    }
    sky::Settings::Instance().ResetOverrides();
    sky::DefineGameSettings();
    sky::Settings::Instance().Set("data-dir", _dir + "/data");
    sky::Settings::Instance().Set("autoplay", p_autoplay ? "true" : "false");
    sky::Prefs::Instance().Open(_dir + "/data");
    sky::Log::SetQuiet(true);
    sky::Log::SetLevel(sky::LogLevel::Warning);
    sky::Random::Seed(p_seed);
    sky::Time::Reset();
    BootSteps steps;
    Stopwatch watch;
    sky::RegisterAllComponents();
    steps.components = watch.Lap();
    _scene = std::make_unique<sky::Scene>();
    if (!sky::BootScene(*_scene)) std::abort();
    steps.scene = watch.Lap();
    Step();
    steps.firstFrame = watch.Lap();
    if (p_steps) *p_steps = steps;
    for (int i = 1; i < 600 && !Started(); ++i) Step();
  }
  ~GameHarness() {
    _scene.reset();
    sky::Settings::Instance().ResetOverrides();
    sky::Resources::Instance().SetRoots(_roots);
    sky::Resources::Instance().ClearCache();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }

  sky::Scene& scene() { return *_scene; }

  void Step() { _scene->Step(kFrame); }

  static bool Started() { return sky::BackgroundManager::Instance() && sky::BackgroundManager::Instance()->isStart; }

  /// Enters p_level as the main screen's start touch does, its lesson already seen (a lesson
  /// page holds the game time still until it is touched).
  void Enter(int p_level) {
    std::array<int, 8>& lessons = sky::GameDataManager::Instance()->gameData().teach;
    if (p_level >= 0 && p_level < static_cast<int>(lessons.size())) lessons[static_cast<size_t>(p_level)] = 1;
    sky::UIMananger* screens = sky::UIMananger::Instance();
    screens->view_over->SetActive(false);
    screens->view_main->SetActive(false);
    sky::LevelManager::Instance()->EnterLevel(p_level);
    screens->view_game->SetActive(true);
  }
  /// Plays until the level has been settled and its result screen is up (or p_maxSeconds of
  /// game time); the game time it took.
  double PlayOut(double p_maxSeconds = 600.0) {
    const double start = sky::Time::time();
    sky::UIMananger* screens = sky::UIMananger::Instance();
    long guard = static_cast<long>(p_maxSeconds * 60.0 * 4.0);
    while (!screens->view_over->activeSelf() && sky::Time::time() - start < p_maxSeconds && guard-- > 0) Step();
    return sky::Time::time() - start;
  }
  /// Back to the main screen with the field cleared, as the result screen's collect does.
  void Leave() {
    sky::UIMananger* screens = sky::UIMananger::Instance();
    screens->view_over->SetActive(false);
    sky::LevelManager::Instance()->ClearLevel();
    screens->view_main->SetActive(true);
    sky::Time::SetTimeScale(1.0f);
  }

  /// Resident and peak resident set sizes of the process, kB.
  static long ResidentKb(const char* p_field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::string(p_field).size();
    while (std::getline(status, line))
      if (line.compare(0, length, p_field) == 0) return std::atol(line.c_str() + length);
    return 0;
  }

 private:
  std::string _dir;
  std::vector<std::string> _roots;
  std::unique_ptr<sky::Scene> _scene;
};

}  // namespace bench
