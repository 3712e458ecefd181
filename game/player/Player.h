#pragma once
// A ship: the main ship the player steers, or the escort of the summon power-up that trails it.
// While a level runs the ship fires by itself through the bullet facility's components on its
// template (the shot controller on the root, the n-way shot on the child "5WayShot"); the ship
// only picks the bullet template, the volley width and the interval, and starts or stops the
// controller. It collects pickups, returns enemy bullets to their pool and reports enemy contact
// to the level flow.
//
//   <Node name="Player_Role_Tom">
//     <ShotController><Entry shot="5WayShot" afterDelay="0.25"/></ShotController>
//     <Player type="0" uiAnimation="." bulletType_normal="Player/PlayerBullet_normal"
//             bulletType_qiangHua="..." bulletType_gold="..." bulletType_double="..."
//             sanJiao_death="sanJiao_death" wuAnimation="wuAnimation" hpBody="hpBody"/>
//     <PlayerUIAnimation/>
//     <CircleCollider2D radius="0.55"/>
//     <Node name="5WayShot"><NWayShot bullet="Player/PlayerBullet_normal" angle="6" speed="22"/></Node>
//     ...
//   </Node>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"
#include "game/flow/PropType.h"
#include "game/player/PlayerType.h"

namespace sky {

class AudioManager;
class EffectManager;
class Enemy;
class GameDataManager;
class God;
class LevelFlow;
class NWayShot;
class PlayerManager;
class PropFlow;
class ScreenFlow;
class PlayerUIAnimation;
class Collectable;
class ShotController;
class Template;

class Player : public Component {
 public:
  static constexpr const char* NAME_ENEMY_BULLET = "EnemyBullet";
  static constexpr const char* AXIS_HORIZONTAL = "Horizontal";
  static constexpr const char* AXIS_VERTICAL = "Vertical";

  /// Steering speeds, world units per second.
  static constexpr float kMoveSpeedNormal = 40.0f;
  static constexpr float kMoveSpeedLimit = 5.0f;
  /// Keyboard steering speed (development use, platforms without touch).
  static constexpr float kKeyboardSpeed = 8.0f;
  /// Seconds the revive shield stays up.
  static constexpr float kReviveSeconds = 5.0f;

  /// The ship that most recently ran its first frame (main or escort), or null.
  static Player* Instance() { return Scene::Current() ? Scene::Current()->FindService<Player>() : nullptr; }

  PlayerType type = PlayerType::Player1;
  PlayerUIAnimation* uiAnimation = nullptr;
  const Template* bulletType_normal = nullptr;
  const Template* bulletType_qiangHua = nullptr;
  const Template* bulletType_gold = nullptr;
  const Template* bulletType_double = nullptr;
  /// Hit marker, shown while the main ship is down.
  Node* sanJiao_death = nullptr;
  /// Revive shield: while it is shown, enemy contact does not count.
  Node* wuAnimation = nullptr;
  /// Where the slowing enemy's link line ends.
  Node* hpBody = nullptr;

  /// Starts or stops firing (nothing at all without a shot controller).
  void SetShot(bool p_active);
  /// Bullets per volley and volley interval from the ship table and the double shot.
  void RefreshShotSpeed();
  /// The bullet template from the running colour power-ups.
  void RefreshBulletColor();
  /// Start or stop the shot controller only.
  void StartShotRoutine();
  void StopShotRoutine();
  /// Main ship only: shows or hides the hit marker.
  void SetHitAnimation(bool p_play);
  /// An enemy's warning zone reached the ship / let it go: the ship crawls while any holds it.
  void AddSpeedLimit(Enemy* p_enemy);
  void RemoveSpeedLimit(Enemy* p_enemy);
  /// Shows the revive shield; EndReviveEffect runs 5 s later.
  void Revive();
  /// Hides the shield and puts its sprite back to opaque white.
  void EndReviveEffect();

  int hp() const { return _hp; }

  // State, for the manager, the autoplay, dumps and tests.
  ShotController* shotCtrl() const { return _shotCtrl; }
  NWayShot* shot() const { return _shot; }
  /// The shot controller is firing.
  bool firing() const;
  float moveSpeed() const { return _moveSpeed; }
  Vec2 targetPos() const { return _targetPos; }
  bool isTouch() const { return m_isTouch; }
  bool firstTouchPending() const { return firstTouch; }
  const std::vector<Enemy*>& limitEnemys() const { return _limitEnemys; }

  void Bind(Fields& p_fields) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* p_other) override;
  void Describe(Report& p_report) const override;

 private:
  void FollowMainShip();
  void TouchSteering();
  void KeyboardSteering();
  void MoveToTarget();
  void CollectProp(Collectable* p_prop);
  Vec2 ClampToWorld(Vec2 p_point) const;
  bool LevelRunning() const;
  bool PropRuns(PropType p_type) const;
  /// The dimmed overlay of the slow motion while the finger is up.
  Node* SlowMotionOverlay() const;
  bool ShieldUp() const;


  ShotController* _shotCtrl = nullptr;
  NWayShot* _shot = nullptr;
  bool m_isTouch = false;
  float m_lastXpos = 0.0f;
  float m_lastYpos = 0.0f;
  Vec2 m_tempVector2{};
  int _hp = 1;
  float _moveSpeed = kMoveSpeedNormal;
  float _moveSpeed_normal = kMoveSpeedNormal;
  float _moveSpeed_limit = kMoveSpeedLimit;
  bool firstTouch = true;
  std::vector<Enemy*> _limitEnemys;
  Vec2 _recordPlanePos{};
  Vec2 _targetPos{};
  Collectable* _tempProp = nullptr;
  // The managers, looked up at Start.
  God* _god = nullptr;
  GameDataManager* _data = nullptr;
  PlayerManager* _players = nullptr;
  LevelFlow* _level = nullptr;
  PropFlow* _props = nullptr;
  ScreenFlow* _screens = nullptr;
  AudioManager* _audio = nullptr;
  EffectManager* _effects = nullptr;
};

}  // namespace sky
