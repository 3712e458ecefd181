/*
 * Declares the settings that shape a boot, registers the component kinds and fills a new scene
 * with the game or the engine's demo. The steps meet in the Settings singleton: the definitions
 * put defaults and restrictions there, and the scene building reads the values back. App::Main
 * defines before it parses the command line, registers, boots the scene, then asks LevelRefused,
 * which looks in the level table and so needs a booted game.
 */
#include "app/src/Boot.h"

#include <climits>
#include <optional>
#include <string>

#include "app/src/AssetCheck.h"
#include "engine/audio/AudioComponents.h"
#include "engine/bullets/BulletComponents.h"
#include "engine/demo/DemoScene.h"
#include "engine/demo/HeadlessDemo.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/PresentationComponents.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Scene.h"
#include "game/battle/AutoPlay.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelLauncher.h"
#include "game/boot/BootComponents.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/GameDataComponents.h"
#include "game/core/God.h"
#include "game/fx/FxComponents.h"
#include "game/pickups/PickupComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/player/RoleSkillManager.h"
#include "game/services/ServiceComponents.h"
#include "game/ui/HubPlayer.h"
#include "game/ui/UiComponents.h"
#include "game/ui/main/Screens.h"

namespace sky {
namespace {

// These names serve the definition, the restriction and the reads alike. GameHarness sets
// "autoplay" by its literal text, so a rename has to reach it too.
constexpr const char* kLevelSetting = "level";
constexpr const char* kAutoplaySetting = "autoplay";
constexpr const char* kSceneSetting = "scene";
constexpr const char* kThemeSetting = "theme";
constexpr const char* kShipSetting = "ship";

/// The engine's own demo (a marker that follows the touch, sprites, texts, a list).
void BuildDemo(Scene& p_scene) {
  HeadlessDemo::Build(p_scene);
  BuildDemoScene(p_scene);
}

/// The developer switches: enter a level at once, steer by itself.
void AddDevelopmentDrivers(Node* p_god) {
  // At 0 no launcher is added, so the ship and theme settings are not even read.
  const int number = Settings::Instance().GetInt(kLevelSetting, 0);
  if (number > 0) {
    auto* launcher = p_god->AddComponent<LevelLauncher>();
    launcher->SetLevel(number);
    launcher->SetPlannedShip(Settings::Instance().Get(kShipSetting) == "planned");
    BGScene theme{};
    if (BackgroundManager::ThemeNamed(Settings::Instance().Get(kThemeSetting), theme)) launcher->SetTheme(theme);
  }
  const std::string autoplay = Settings::Instance().Get(kAutoplaySetting);
  // "full" adds both components, "true" only AutoPlay, "false" neither.
  if (autoplay == "true" || autoplay == "full") p_god->AddComponent<AutoPlay>();
  if (autoplay == "full") p_god->AddComponent<HubPlayer>();
}

}  // namespace

void DefineGameSettings() {
  Settings& settings = Settings::Instance();
  settings.Define(kLevelSetting, "0", "enter level N right after the opening (0: start on the main screen)");
  settings.Define(kAutoplaySetting, "false",
                  "true: the ship steers itself (away from the enemies, under them to shoot); full: the hub is "
                  "played too (rewards, upgrades, boxes, revives, the next level)");
  settings.Define(kThemeSetting, "", "with --level: play it over this theme (earth, ice, space or volcano) instead of its own");
  settings.Define(kShipSetting, "record",
                  "with --level: record (the ship as saved), or planned (raised to the levels the curve plans "
                  "for that level; kept in the save)");
  settings.Define(kSceneSetting, "game", "what to boot: game, or demo (the engine's own demo scene)");
  // The restrictions below also cover role, lang, host and ads, which are not defined by name
  // here, so these two calls stay ahead of them.
  RoleSkillManager::DefineSettings();
  DefineScreenSettings();
  // This bounds the number only: -3 is refused before the boot, while a level too high for the
  // table passes here and is caught by LevelRefused.
  settings.Restrict(kLevelSetting, Settings::Whole(0, INT_MAX));
  settings.Restrict(kAutoplaySetting, Settings::OneOf({"true", "false", "full"}));
  settings.Restrict(kSceneSetting, Settings::OneOf({"game", "demo"}));
  settings.Restrict(kShipSetting, Settings::OneOf({"record", "planned"}));
  settings.Restrict(kThemeSetting, Settings::OneOf({"", "earth", "ice", "space", "volcano"}));
  settings.Restrict(RoleSkillManager::kRoleSetting, Settings::Whole(0, 6));
  settings.Restrict("lang", Settings::OneOf({"en", "zh-Hans", "zh-Hant"}));
  settings.Restrict("host", Settings::OneOf({"none", "simulated"}));
  settings.Restrict("ads", Settings::Switch());
}

// Has to run before BootScene. Tests call App::Main repeatedly in one process, so each
// registration must bear being run again.
void RegisterAllComponents() {
  RegisterCoreComponents();
  RegisterAudioComponents();
  RegisterPresentationComponents();
  RegisterBulletComponents();
  RegisterGameDataComponents();
  RegisterBootComponents();
  RegisterBattleComponents();
  RegisterPlayerComponents();
  RegisterPickupComponents();
  RegisterFxComponents();
  RegisterUiComponents();
  RegisterServiceComponents();
  HeadlessDemo::Register();
  RegisterDemoComponents();
}

std::optional<std::string> LevelRefused() {
  if (Settings::Instance().Get(kSceneSetting) != "game") return std::nullopt;
  const int number = Settings::Instance().GetInt(kLevelSetting, 0);
  // Zero asks for no level, so it passes without a lookup; a positive number needs an entry in the
  // table.
  if (number <= 0 || ConfigLoadManager::levelConfig.GetData(number)) return std::nullopt;
  return "--level got " + std::to_string(number) + ", takes a level from 1 to " +
         std::to_string(LevelConfigManager::kLastLevel);
}

bool BootScene(Scene& p_scene) {
  // The demo returns before the asset check and the development drivers, so level and autoplay
  // have no effect on it.
  if (Settings::Instance().Get(kSceneSetting) == "demo") {
    BuildDemo(p_scene);
    return true;
  }
  if (const auto broken = FirstBrokenAsset()) {
    Log::Error("{}; the game cannot start", *broken);
    return false;
  }
  // The camera first: God measures the world through it.
  p_scene.CreateNode("Main Camera")->AddComponent<Camera>();
  Node* god = p_scene.CreateNode("God");
  god->AddComponent<God>();  // boots the game in its fixed order
  // The screens are built only once God::Instance() is set. On failure the nodes created so far
  // stay in p_scene, which the caller still owns.
  if (!God::Instance() || !BuildScreens(p_scene)) return false;
  AddDevelopmentDrivers(god);
  return true;
}

}  // namespace sky
