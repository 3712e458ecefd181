#include "app/src/Boot.h"

#include <string>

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
#include "game/battle/LevelLauncher.h"
#include "game/boot/BootComponents.h"
#include "game/core/GameDataComponents.h"
#include "game/core/God.h"
#include "game/fx/FxComponents.h"
#include "game/pickups/PickupComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/player/RoleSkillManager.h"
#include "game/services/ServiceComponents.h"
#include "game/ui/UiComponents.h"
#include "game/ui/main/Screens.h"

namespace sky {
namespace {

constexpr const char* kLevelSetting = "level";
constexpr const char* kAutoplaySetting = "autoplay";
constexpr const char* kSceneSetting = "scene";

/// The engine's own demo (a marker that follows the touch, sprites, texts, a list).
void BuildDemo(Scene& p_scene) {
  HeadlessDemo::Build(p_scene);
  BuildDemoScene(p_scene);
}

/// The developer switches: enter a level at once, steer by itself.
bool AddDevelopmentDrivers(Node* p_god) {
  const std::string level = Settings::Instance().Get(kLevelSetting);
  const int number = Settings::Instance().GetInt(kLevelSetting, -1);
  if (number < 0) {
    Log::Error("--level needs a level number, not \"{}\"", level);
    return false;
  }
  if (number > 0) p_god->AddComponent<LevelLauncher>()->SetLevel(number);
  if (Settings::Instance().GetBool(kAutoplaySetting)) p_god->AddComponent<AutoPlay>();
  return true;
}

}  // namespace

void DefineGameSettings() {
  Settings& settings = Settings::Instance();
  settings.Define(kLevelSetting, "0", "enter level N right after the opening (0: start on the main screen)");
  settings.Define(kAutoplaySetting, "false", "the ship steers itself: away from the enemies, under them to shoot");
  settings.Define(kSceneSetting, "game", "what to boot: game, or demo (the engine's own demo scene)");
  RoleSkillManager::DefineSettings();
  DefineScreenSettings();
}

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

bool BootScene(Scene& p_scene) {
  const std::string which = Settings::Instance().Get(kSceneSetting);
  if (which == "demo") {
    BuildDemo(p_scene);
    return true;
  }
  if (which != "game") {
    Log::Error("--scene must be game or demo, not \"{}\"", which);
    return false;
  }
  // The camera first: God measures the world through it.
  p_scene.CreateNode("Main Camera")->AddComponent<Camera>();
  Node* god = p_scene.CreateNode("God");
  god->AddComponent<God>();  // boots the game in its fixed order
  if (!God::Instance()) return false;
  if (!BuildScreens(p_scene)) return false;
  return AddDevelopmentDrivers(god);
}

}  // namespace sky
