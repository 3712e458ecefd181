#include "tools/balance/BalanceRun.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/src/Boot.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "game/battle/LevelManager.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameDataManager.h"
#include "game/flow/SettleType.h"
#include "game/player/PlayerManager.h"
#include "game/ui/HubPlayer.h"
#include "game/ui/main/WuQiInventory.h"

namespace sky::balance {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Game seconds the hub may take between two levels before the climb is called stuck.
constexpr double kHubSeconds = 120.0;
// 2026-06-01 08:00 UTC.
constexpr int64_t kMorningUtcTicks = 639158976000000000;

/// A data directory that goes with the run.
struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-balance-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

BigInteger Gold(GameDataManager& p_data) { return WuQiInventory::Gold(p_data.gameData()); }

}  // namespace

std::vector<LevelResult> BalanceRun::Play(const RunOptions& p_options, const Progress& p_progress) {
  std::vector<LevelResult> results;
  TempDir dir;
  if (dir.path.empty()) return results;
  Settings::Instance().ResetOverrides();
  DefineGameSettings();
  Settings::Instance().Set("data-dir", dir.path);
  Settings::Instance().Set("autoplay", "full");
  Settings::Instance().Set("lang", "en");
  Prefs::Instance().Open(dir.path);
  Log::SetQuiet(true);
  Log::SetLevel(LogLevel::Warning);
  Random::Seed(p_options.seed);
  Time::Reset();
  // The device clock moves with the frames from a fixed morning: the daily income and the login
  // days come out the same on every run.
  DeviceClock::HoldAt(kMorningUtcTicks);
  Input::Instance().Clear();
  RegisterAllComponents();
  auto scene = std::make_unique<Scene>();
  if (!BootScene(*scene)) return results;
  LevelManager& level = scene->Service<LevelManager>();
  GameDataManager& data = scene->Service<GameDataManager>();
  HubPlayer* hub = scene->Find("God")->GetComponent<HubPlayer>();
  if (!hub) return results;

  auto step = [&scene] {
    scene->Step(kFrame);
    DeviceClock::Advance(kFrame);
  };
  int losses = 0;
  BigInteger spentBefore;
  // Gold the hub gains after a level (its pay, income, rewards) and spends there count for that
  // level; what the first visit gains and spends, for the first level.
  BigInteger hubGained;
  auto playHub = [&] {
    const double hubStart = Time::time();
    while (!level.leveling && Time::time() - hubStart < kHubSeconds) {
      const BigInteger before = Gold(data);
      step();
      const BigInteger after = Gold(data);
      if (after > before) hubGained += after - before;
    }
  };
  auto bookHub = [&](LevelResult& p_result) {
    p_result.goldEarned += hubGained;
    p_result.goldSpent += hub->goldSpent() - spentBefore;
    hubGained = BigInteger(0);
    spentBefore = hub->goldSpent();
  };
  playHub();
  LevelResult first;
  bookHub(first);
  while (level.leveling && data.gameData().UNLOCK_LEVEL_COUNT <= p_options.lastLevel && losses < p_options.triesPerLevel) {
    LevelResult result = results.empty() ? first : LevelResult{};
    result.level = level.currentLevel();
    result.boss = level.levelConfig() && level.levelConfig()->bossid != 0;
    const GameData& record = data.gameData();
    result.atkLevel = record.PLAYER_ATK_LV;
    result.shotLevel = record.PLAYER_SHOTSPEED_LV;
    if (const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi()) result.subWeaponLevel = wuQi->PROPERTY_ATK_LV;
    const double start = Time::time();
    while (level.levelSettle == SettleType::Null && Time::time() - start < p_options.maxLevelSeconds) step();
    result.seconds = Time::time() - start;
    result.won = level.levelSettle == SettleType::Win;
    result.revives = level.reviveTimes;
    if (level.levelSettle == SettleType::Null) level.ExitLevel(false, false);
    losses = result.won ? 0 : losses + 1;
    const bool last = result.won && result.level >= p_options.lastLevel;
    // The result screen and the hub, up to the next start touch; after the last level too, so
    // its pay is counted (the level it starts is not played).
    playHub();
    bookHub(result);
    results.push_back(result);
    if (p_progress) p_progress(result);
    if (last) break;
  }
  scene.reset();
  Settings::Instance().ResetOverrides();
  DeviceClock::Reset();
  return results;
}

}  // namespace sky::balance
