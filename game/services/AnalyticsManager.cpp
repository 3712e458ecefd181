#include "game/services/AnalyticsManager.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"

namespace sky {

AnalyticsManager* AnalyticsManager::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<AnalyticsManager>() : nullptr;
}

std::string AnalyticsManager::EventId(ADScene p_scene) {
  switch (p_scene) {
    case ADScene::rewardVideo_mainView: return "hb005";
    case ADScene::rewardVideo_overView: return isGetRole ? "hb015" : "hb006";
    case ADScene::rewardVideo_box: return "hb002";
    case ADScene::rewardVideo_reviveView: return "hb001";
    case ADScene::rewardVideo_lottery: return "hb003";
    case ADScene::rewardVideo_upgrade: return "hb004";
    case ADScene::rewardVideo_money: return "hb007";
    case ADScene::rewardVideo_money_yamaxun: return "hb010";
    case ADScene::rewardVideo_money_rate: return "hb008";
    case ADScene::rewardVideo_money_share: return "hb009";
    case ADScene::openActive: return "hb000";
    default: return {};
  }
}

std::string AnalyticsManager::FilePath() { return Settings::Instance().DataDir() + "/" + kFileName; }

void AnalyticsManager::Awake() { scene().Provide(*this); }

void AnalyticsManager::StartLevel(int p_level) { Write("level_start", fmt::format("level{}", p_level)); }

void AnalyticsManager::FinishLevel(int p_level) { Write("level_finish", fmt::format("level{}", p_level)); }

void AnalyticsManager::FailLevel(int p_level) { Write("level_fail", fmt::format("level{}", p_level)); }

void AnalyticsManager::Event(ADScene p_scene) {
  const std::string id = EventId(p_scene);
  if (!id.empty()) Write("event", id);
}

void AnalyticsManager::Write(std::string_view p_kind, std::string_view p_name) {
  // Names are the game's own ("level12", "hb006"): nothing in them needs escaping.
  const DateTime now = DeviceClock::UtcNow();
  const double seconds = static_cast<double>(now.UtcTicks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  const std::string path = FilePath();
  std::ofstream out(path, std::ios::app);
  out << fmt::format("{{\"time\": {:.3f}, \"kind\": \"{}\", \"name\": \"{}\"}}\n", seconds, p_kind, p_name);
  if (!out) Log::Error("analytics: cannot write {}", path);
}

}  // namespace sky
