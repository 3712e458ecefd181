#pragma once
// The battle's backdrop: owns the four scrolling themes and shows the one of the current level,
// holds the colours of the enemies' numbers by colour level, and runs the short opening sequence
// (the ship fires a moment, then the logo and the host's splash go) after which the main screen
// accepts the start touch. Each theme plays its own music. It also recounts the seventh role's fragments once at launch.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Scene.h"
#include "game/battle/BGScene.h"
#include "game/core/HostBridge.h"

namespace sky {

class AudioManager;
class GameData;
class GameDataManager;
class Player;
class PlayerManager;

class BackgroundManager : public HostBridge {
 public:
  static BackgroundManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<BackgroundManager>() : nullptr; }

  /// Themes one after another: earth, ice, space, volcano, earth ...
  static constexpr int kThemeCount = 4;
  /// Seconds of the opening: fire after 0.1 s, stop 0.5 s later, hide the logo 0.5 s after that.
  static constexpr float kStartShotDelay = 0.1f;
  static constexpr float kStopShotDelay = 0.5f;
  static constexpr float kHideLogoDelay = 0.5f;
  /// Each theme's own music, in the order of the themes; earth's is the one the boot starts.
  static constexpr std::array<const char*, kThemeCount> kThemeMusic = {"bgmusic", "bgmusic_ice", "bgmusic_space",
                                                                        "bgmusic_volcano"};

  Node* bg_earth = nullptr;
  Node* bg_ice_bounce = nullptr;
  Node* bg_space = nullptr;
  Node* bg_volcano = nullptr;
  /// Colour of an enemy's number by colour level 0 (white) to 4 (red); the same in every theme.
  std::vector<Color> enemy_color;
  BGScene current_bg = BGScene::EARTH;
  Node* EnemyObjects = nullptr;
  /// The opening sequence has finished: the main screen's start touch works from now on.
  bool isStart = false;
  /// The title overlay hidden at the end of the opening.
  Node* LogoPanel = nullptr;

  /// The theme of the level after p_unlockLevel - 1 won levels: earth for levels 1-10, then one
  /// theme further every ten levels.
  static BGScene ThemeForLevel(int p_unlockLevel);
  /// Shows the theme of the unlocked level and hides the others.
  void InitBg();
  /// Shows p_scene's theme whatever the level (--theme, for looking at a level in each theme).
  void ShowTheme(BGScene p_scene) { ShowOnly(p_scene); }
  /// The theme named p_name ("earth", "ice", "space", "volcano"), or false.
  static bool ThemeNamed(const std::string& p_name, BGScene& p_scene);
  /// Hides the theme shown and shows the next one.
  void ChangeBackground();
  /// The node of p_scene's theme (null when the scene lacks it).
  Node* ThemeNode(BGScene p_scene) const;

  /// FRAGMENT_QUORRIN = 1 + the collectable roles whose fragments reached the table's count.
  static void RecountQuorrinFragments(GameData& p_record);

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  void ShowOnly(BGScene p_scene);
  void StartShot();
  void StopShot();
  void HideLogo();
  Player* MainShip() const;

  // Looked up at Start.
  AudioManager* _audio = nullptr;
  GameDataManager* _data = nullptr;
  PlayerManager* _players = nullptr;
};

}  // namespace sky
