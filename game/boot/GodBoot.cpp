// God's boot: the part of the global game state that reaches into the battle, the ship and the
// effects, so it sits in the one folder that may know them all (see God.h).
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/Border.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/DangerWarning.h"
#include "game/battle/LevelManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/flow/LevelFlow.h"
#include "game/flow/PropFlow.h"
#include "game/flow/ScreenFlow.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"
#include "game/pickups/GoldAnimation.h"
#include "game/pickups/PropManager.h"
#include "game/pickups/ScorePromptMgr.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerType.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PlayerUIAnimationType.h"
#include "game/services/AnalyticsManager.h"

namespace sky {

void God::Awake() {
  CallHost("SetSplash");
  // Input has one primary touch only (multi-touch is off by construction), and the frame loop
  // paces itself at 60 frames a second and keeps running when the window loses focus.
  MeasureWorld();
  CreateBorders();
  scene().Provide(*this);
  AttachManagers();
  ConfigLoadManager::LoadLocalConfig();
  scene().Service<AudioManager>().PlayBG("bgmusic");
  PlayerManager& players = scene().Service<PlayerManager>();
  players.Create(PlayerType::Player1, PlayerUIAnimation::POSITION_PLAYER_INIT, -1);
  if (players.player && players.player->uiAnimation)
    players.player->uiAnimation->SetAnimation(PlayerUIAnimationType::normal);
  players.RefreshWuQi();
}

void God::Start() { RequireManagers(); }

void God::RequireManagers() const {
  // Asked for by type: a missing one throws MissingService with its name, which ends the run.
  // Those after the level manager come with the screens, built after this Awake.
  Scene& game = scene();
  game.Service<AudioManager>();
  game.Service<EffectManager>();
  game.Service<PropManager>();
  game.Service<PropFlow>();
  game.Service<EnemyManager>();
  game.Service<PlayerManager>();
  game.Service<GameDataManager>();
  game.Service<LevelManager>();
  game.Service<LevelFlow>();
  game.Service<ScorePromptMgr>();
  game.Service<ScreenFlow>();
  game.Service<BackgroundManager>();
  game.Service<GoldAnimation>();
  game.Service<AnalyticsManager>();
}

void God::MeasureWorld() {
  const Camera* camera = Camera::main();
  const CameraView view = camera ? camera->view() : Camera::MainView();
  MIN_WORLD = view.ViewportToWorld(VIEW_PORT_LEFT_BOTTOM);
  MAX_WORLD = view.ViewportToWorld(VIEW_PORT_RIGHT_TOP);
}

void God::CreateBorders() {
  // 6-unit bands just outside each edge, their inner faces on the edge.
  struct Band {
    const char* name;
    Vec2 size;
    Vec2 position;
  };
  const float width = 2.0f * MAX_WORLD.x;
  const float height = 2.0f * MAX_WORLD.y;
  const Band bands[] = {
      {BORDER_UP, {width, 6.0f}, {0.0f, MAX_WORLD.y + 3.0f}},
      {BORDER_DOWN, {width, 6.0f}, {0.0f, MIN_WORLD.y - 3.0f}},
      {BORDER_LEFT, {6.0f, height}, {MIN_WORLD.x - 3.0f, 0.0f}},
      {BORDER_RIGHT, {6.0f, height}, {MAX_WORLD.x + 3.0f, 0.0f}},
  };
  for (const Band& band : bands) {
    Node* border = scene().CreateNode("");
    border->AddComponent<Border>();
    auto* box = border->AddComponent<BoxCollider2D>();
    border->SetName(band.name);
    box->SetSize(band.size);
    box->SetLayer("Border");
    box->SetMeets("EnemyBullet,ShipBullet");
    border->SetPosition(band.position);
  }
}

void God::AttachManagers() {
  // Each one registers its instance as it is attached; the record is loaded by the sixth.
  node()->AddComponent<AudioManager>();
  node()->AddComponent<EffectManager>();
  node()->AddComponent<PropManager>();
  node()->AddComponent<EnemyManager>();
  node()->AddComponent<PlayerManager>();
  node()->AddComponent<GameDataManager>();
  node()->AddComponent<LevelManager>();
  node()->AddComponent<DangerWarning>();
  node()->AddComponent<ScorePromptMgr>();
}

void God::Bind(Fields& p_fields) {
  p_fields.Show("minX", [this] { return static_cast<double>(MIN_WORLD.x); });
  p_fields.Show("minY", [this] { return static_cast<double>(MIN_WORLD.y); });
  p_fields.Show("maxX", [this] { return static_cast<double>(MAX_WORLD.x); });
  p_fields.Show("maxY", [this] { return static_cast<double>(MAX_WORLD.y); });
  p_fields.Show("isMoneyLevel", [this] { return isMoneyLevel; });
  p_fields.Show("noMoneylevel", [this] { return noMoneylevel; });
  p_fields.Show("shakeing", [this] { return _shakeing; });
}

}  // namespace sky
