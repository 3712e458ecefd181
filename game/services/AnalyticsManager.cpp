/*
 * Appends game events as JSON lines to a local file. Awake registers the service, writes the start
 * line and subscribes to app events; the level methods and Event then supply a kind and a name.
 * All of them end in Write, which stamps the time and escapes the name. Event goes through EventId
 * first, where an empty id means there is nothing to report.
 */
#include "game/services/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"

namespace sky {
namespace {

/// p_text inside a JSON string: the channel name is a setting and may hold anything.
std::string JsonText(std::string_view p_text) {
  std::string out;
  for (const char c : p_text) {
    // A quote or backslash gets a backslash here and is then added itself by the else below, so
    // a"b becomes a\"b.
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) out += fmt::format("\\u{:04x}", static_cast<int>(c));
    else out += c;
  }
  return out;
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<AnalyticsManager>() : nullptr;
}

std::string AnalyticsManager::EventId(ADScene p_scene) {
  switch (p_scene) {
    case ADScene::rewardVideo_mainView: return "hb005";
    // The flag is read when the event is written, and AdsManager::PayReward does that after
    // running the reward. A reward callback that clears the flag would turn "hb015" into "hb006".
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

void AnalyticsManager::DefineSettings() {
  Settings& settings = Settings::Instance();
  settings.Define(kKeySetting, "5f0c9a2e7b3d41c8a6e2f915", "analytics application key: 24 lower-case hexadecimal digits");
  settings.Define(kChannelSetting, "GoogleStore", "analytics channel name");
}

bool AnalyticsManager::IsApplicationKey(const std::string& p_key) {
  return p_key.size() == 24 &&
         std::all_of(p_key.begin(), p_key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void AnalyticsManager::Awake() {
  scene().Provide(*this);
  Start(Settings::Instance().Get(kKeySetting), Settings::Instance().Get(kChannelSetting));
  // The handler captures this; the id is kept so that OnDestroy can unsubscribe before the object
  // is gone.
  _lifecycle = AppLifecycle::Instance().Subscribe([this](AppEvent p_event) {
    switch (p_event) {
      case AppEvent::Paused: Write("app", "pause"); break;
      case AppEvent::Resumed: Write("app", "resume"); break;
      case AppEvent::Quitting: Write("app", "quit"); break;
      default: break;
    }
  });
}

void AnalyticsManager::OnDestroy() { AppLifecycle::Instance().Unsubscribe(_lifecycle); }

void AnalyticsManager::Start(const std::string& p_key, const std::string& p_channel) {
  // A wrong key is a deployment mistake: said once; the events are still kept.
  if (!IsApplicationKey(p_key))
    Log::Error("--{} must be 24 lower-case hexadecimal digits, not \"{}\"", kKeySetting, p_key);
  Write("start", p_channel);
}

void AnalyticsManager::StartLevel(int p_level) { Write("level_start", fmt::format("level{}", p_level)); }

void AnalyticsManager::FinishLevel(int p_level) { Write("level_finish", fmt::format("level{}", p_level)); }

void AnalyticsManager::FailLevel(int p_level) { Write("level_fail", fmt::format("level{}", p_level)); }

void AnalyticsManager::Event(ADScene p_scene) {
  const std::string id = EventId(p_scene);
  if (!id.empty()) Write("event", id);
}

void AnalyticsManager::Write(std::string_view p_kind, std::string_view p_name) {
  const DateTime now = DeviceClock::UtcNow();
  // Converted to double before dividing so the fraction of a second survives; three decimals are
  // written, so 12.3456 becomes 12.346.
  const double seconds = static_cast<double>(now.UtcTicks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  const std::string path = FilePath();
  // Opened for each event and closed on return, so earlier lines stay and no event waits in a
  // buffer held between calls.
  std::ofstream out(path, std::ios::app);
  // Only the name is escaped. The kind goes in as it is, so callers must pass plain text without
  // quotes or backslashes.
  out << fmt::format("{{\"time\": {:.3f}, \"kind\": \"{}\", \"name\": \"{}\"}}\n", seconds, p_kind, JsonText(p_name));
  if (!out) Log::Error("analytics: cannot write {}", path);
}

}  // namespace sky
