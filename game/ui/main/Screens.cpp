#include "game/ui/main/Screens.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "game/core/HostBridge.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/GameSdksManager.h"
#include "game/services/ServiceComponents.h"
#include "game/ui/activities/ActivityComponents.h"
#include "game/ui/battle/View_set.h"

namespace sky {
namespace {

constexpr const char* kHostSetting = "host";
constexpr const char* kLangSetting = "lang";

Node* Build(Scene& p_scene, const char* p_template) {
  Node* made = p_scene.Instantiate(Resources::Instance().LoadTemplate(p_template));
  if (!made) Log::Error("screens: cannot build {}", p_template);
  return made;
}

/// The services: ads and analytics always; the simulated host when asked for, which then takes
/// the host's place.
bool BuildServices(Scene& p_scene) {
  Node* services = p_scene.CreateNode("AdsManager");
  services->AddComponent<AdsManager>();
  services->AddComponent<AnalyticsManager>();
  // The attribution callbacks sit on the object the attribution service is told to call.
  Node* sdks = p_scene.CreateNode("GameSdks");
  sdks->AddComponent<AttributionCallbacks>();
  sdks->AddComponent<GameSdksManager>();
  const std::string host = Settings::Instance().Get(kHostSetting);
  if (host == "none") return true;
  if (host != "simulated") {
    Log::Error("--host must be none or simulated, not \"{}\"", host);
    return false;
  }
  return Build(p_scene, "Ui/SimulatedHost") != nullptr;
}

/// The language setting, when given, is one the string table has.
bool CheckLanguage() {
  const std::string lang = Settings::Instance().Get(kLangSetting);
  if (lang.empty() || lang == "en" || lang == "zh-Hans" || lang == "zh-Hant") return true;
  Log::Error("--lang must be en, zh-Hans or zh-Hant, not \"{}\"", lang);
  return false;
}

}  // namespace

void DefineScreenSettings() {
  Settings& settings = Settings::Instance();
  settings.Define(kLangSetting, "", "language of the texts: en, zh-Hans or zh-Hant (default: the locale's)");
  settings.Define(kHostSetting, "none",
                  "the app's native side: none (videos pay at once) or simulated (placeholder ads that answer)");
  DefineServiceSettings();
  DefineActivitySettings();
  View_set::DefineSettings();
}

bool BuildScreens(Scene& p_scene) {
  if (!CheckLanguage() || !BuildServices(p_scene)) return false;
  // The canvas before the background: the background's opening hides the canvas's logo panel.
  Node* canvas = Build(p_scene, "Ui/Canvas");
  Node* background = Build(p_scene, "Bg/Background");
  // The coin launcher flies to counters on the canvas, which it finds by path when it starts.
  Node* coins = Build(p_scene, "Coin/GoldAnimation");
  return canvas && background && coins;
}

}  // namespace sky
