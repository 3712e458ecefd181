/*
 * Switches the battle's backdrop and times its opening. Start looks up the services and theme
 * nodes, shows the unlocked level's theme and schedules the opening steps as delayed calls. Theme
 * changes all pass through ShowOnly, which keeps the active node, current_bg and the music in
 * step; it needs the audio service, so it can't run before Start has fetched that.
 */
#include "game/battle/BackgroundManager.h"

#include <array>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/fx/AudioManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace sky {
namespace {

// Indexed by BGScene value, like kThemeMusic and the short names in ThemeNamed; reordering one
// means reordering them all.
constexpr std::array<const char*, BackgroundManager::kThemeCount> kThemeNames = {"bg_earth", "bg_ice_bounce",
                                                                                 "bg_space", "bg_volcano"};

constexpr Color Rgb(int p_r, int p_g, int p_b) {
  return Color(static_cast<float>(p_r) / 255.0f, static_cast<float>(p_g) / 255.0f, static_cast<float>(p_b) / 255.0f, 1.0f);
}

}  // namespace

BGScene BackgroundManager::ThemeForLevel(int p_unlockLevel) {
  const int won = p_unlockLevel - 1;
  // Also catches zero and negative counts, which could otherwise give a negative theme. Level 11
  // has 10 wins, so 10 / 10 = 1, ice; level 41 gives 4 % 4 = 0, earth again.
  if (won < 10) return BGScene::EARTH;
  return static_cast<BGScene>((won / 10) % kThemeCount);
}

// The match is exact and case-sensitive; p_scene is left untouched when nothing matches.
bool BackgroundManager::ThemeNamed(const std::string& p_name, BGScene& p_scene) {
  constexpr std::array<const char*, kThemeCount> kShortNames = {"earth", "ice", "space", "volcano"};
  for (int i = 0; i < kThemeCount; ++i) {
    if (p_name != kShortNames[static_cast<size_t>(i)]) continue;
    p_scene = static_cast<BGScene>(i);
    return true;
  }
  return false;
}

Node* BackgroundManager::ThemeNode(BGScene p_scene) const {
  switch (p_scene) {
    case BGScene::EARTH: return bg_earth;
    case BGScene::ICEBOUNCE: return bg_ice_bounce;
    case BGScene::SPACE: return bg_space;
    case BGScene::VOLCANO: return bg_volcano;
  }
  return nullptr;
}

void BackgroundManager::ShowOnly(BGScene p_scene) {
  for (int i = 0; i < kThemeCount; ++i)
    if (Node* theme = ThemeNode(static_cast<BGScene>(i))) theme->SetActive(i == static_cast<int>(p_scene));
  current_bg = p_scene;
  _audio->PlayBG(kThemeMusic[static_cast<size_t>(p_scene)]);
}

void BackgroundManager::InitBg() { ShowOnly(ThemeForLevel(_data->gameData().UNLOCK_LEVEL_COUNT)); }

Player* BackgroundManager::MainShip() const { return _players->player; }

void BackgroundManager::ChangeBackground() {
  // Steps from the theme shown now, not from the level; volcano wraps to earth, (3 + 1) % 4 = 0.
  ShowOnly(static_cast<BGScene>((static_cast<int>(current_bg) + 1) % kThemeCount));
}

void BackgroundManager::RecountQuorrinFragments(GameData& p_record) {
  const std::array<int, 5> counts = {p_record.FRAGMENT_WILLIAM, p_record.FRAGMENT_HOWARD, p_record.FRAGMENT_ALICE,
                                     p_record.FRAGMENT_CAT, p_record.FRAGMENT_DOG};
  int complete = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    // Table ids start at 1, so counts[0] is checked against row 1. A missing row is logged and
    // counts as incomplete.
    const FragmentConfig* row = ConfigLoadManager::fragmentConfig.GetData(static_cast<int>(i) + 1);
    if (!row) {
      Log::Error("backgrounds: the fragment table has no row {}", i + 1);
      continue;
    }
    if (counts[i] >= row->fcount) ++complete;
  }
  // Overwrites rather than adds, so running it again gives the same result: three complete roles
  // always make 4.
  p_record.FRAGMENT_QUORRIN = 1 + complete;
}

void BackgroundManager::Awake() {
  scene().Provide(*this);
  // Built here rather than with the opening: enemies may be set up before this manager's first frame.
  enemy_color = {Rgb(255, 255, 255), Rgb(15, 214, 24), Rgb(0, 198, 241), Rgb(205, 34, 248), Rgb(199, 17, 33)};
}

void BackgroundManager::Start() {
  _audio = &scene().Service<AudioManager>();
  _data = &scene().Service<GameDataManager>();
  _players = &scene().Service<PlayerManager>();
  isStart = false;
  bg_earth = node()->FindChild(kThemeNames[0]);
  bg_ice_bounce = node()->FindChild(kThemeNames[1]);
  bg_space = node()->FindChild(kThemeNames[2]);
  bg_volcano = node()->FindChild(kThemeNames[3]);
  for (int i = 0; i < kThemeCount; ++i)
    if (!ThemeNode(static_cast<BGScene>(i))) Log::Error("backgrounds: the theme {} is missing", kThemeNames[i]);
  // Needs the services and theme nodes found above, since it reads the saved level, toggles the
  // nodes and starts the music.
  InitBg();
  EnemyObjects = node()->FindChild("EnemyObjects");
  if (EnemyObjects) EnemyObjects->SetActive(false);
  // The three delays all count from here, so they are summed: fire at 0.1 s, stop at 0.6 s, hide
  // the logo at 1.1 s.
  Invoke("StartShot", kStartShotDelay, [this] { StartShot(); });
  Invoke("StopShot", kStartShotDelay + kStopShotDelay, [this] { StopShot(); });
  Invoke("HideLogo", kStartShotDelay + kStopShotDelay + kHideLogoDelay, [this] { HideLogo(); });
  RecountQuorrinFragments(_data->gameData());
}

void BackgroundManager::StartShot() {
  // The ship is looked up when the call fires, as there may be none by then.
  if (Player* ship = MainShip()) ship->StartShotRoutine();
}

void BackgroundManager::StopShot() {
  if (Player* ship = MainShip()) ship->StopShotRoutine();
}

void BackgroundManager::HideLogo() {
  if (LogoPanel) LogoPanel->SetActive(false);
  CallHost("HideSplash");
  // Set even without a logo panel, so the opening still completes.
  isStart = true;
}

void BackgroundManager::Bind(Fields& p_fields) {
  p_fields.Ref("LogoPanel", LogoPanel);
  p_fields.Show("current_bg", [this] { return static_cast<int>(current_bg); });
  p_fields.Show("isStart", [this] { return isStart; });
}

}  // namespace sky
