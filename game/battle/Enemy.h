#pragma once
// A drifting numbered block. It moves in a straight direction, bounces off the sides and the top
// of the visible area and re-enters from the top when it falls out at the bottom. Ship and
// sub-weapon bullets that touch its body take hit points off; at zero it dies: drops, a screen
// shake, a split into smaller pieces (or gold at the smallest size), an explosion, and back to
// the enemy pool. The number's colour tells how many ship hits it can still take. The kinds'
// timed behaviours (healing, sprinting, cloning, the bomb's blast, the star's capture, spawning)
// live here too, as routines that end when the enemy is put away.
//
// Template (Enemy/Enemy001 ...): "p" (visuals, hit animator) holding "body" (sprites, optional
// skill animator), "text" (the number on its own canvas) and for some kinds "ornament" (kind 09:
// the trigger points "startPoint01".."05"); "warning" (circle trigger, the warning radius);
// "Enemy" (the body's circle trigger); "enemy08_bomb_effect" (kind 08's blast, hidden).
#include <string>
#include <vector>

#include "engine/scene/Vec2.h"
#include "game/battle/EnemyType.h"
#include "game/core/BigInteger.h"
#include "game/flow/PropType.h"
#include "engine/scene/CallbackList.h"
#include "game/player/WuQiTarget.h"

namespace sky {

class Animator;
class AudioManager;
class BackgroundManager;
class Bullet;
class CircleCollider2D;
class Collider2D;
class EffectManager;
class EnemyManager;
class GameDataManager;
class God;
class GoldAnimation;
class LevelManager;
class Player;
class PlayerManager;
class PropManager;
class Text;

class Enemy : public WuQiTarget {
 public:
  static constexpr const char* NAME_BODY = "body";
  static constexpr const char* NAME_ORNAMENT = "ornament";
  static constexpr const char* NAME_TEXT = "text";
  static constexpr const char* NAME_WARNING = "warning";

  /// Base speeds: every kind 3, the fast kind 04 7.
  static constexpr float kBaseSpeed = 3.0f;
  static constexpr float kFastSpeed = 7.0f;

  /// Capture point this enemy rides on while a star holds it.
  Node* followTarget = nullptr;

  /// Prepares the enemy for battle (every creation or reuse by the pool).
  void Set(EnemyType p_type, int p_bigLv, const BigInteger& p_hp, Vec2 p_direction, int p_layer);
  /// Takes damage; at zero or below the enemy dies.
  void Hurt(const BigInteger& p_hurt) override;
  /// Sets the hit points, the number and its colour.
  void SetHp(const BigInteger& p_hp);
  /// Heals by the maximum hit points / p_ratio (truncating).
  void HPRecycle(int p_ratio);
  /// Colour level 0-4 of p_hp against the level's player attack.
  int CheckColorLv(const BigInteger& p_hp) const;
  /// Scale by size level, 1.5 times while the enemy-enlargement power-up runs.
  void CheckProp_big();

  // Delayed-call targets.
  void DisAnimator();
  void ResetMoveStop();
  void ResetMoveTemptation();

  EnemyType type() const { return _type; }
  const BigInteger& hp() const override { return _hp; }
  const BigInteger& maxHp() const { return _maxHp; }
  int bigLv() const { return _bigLv; }
  int colorLv() const { return _colorLv; }
  float moveSpeed() const { return _moveSpeed; }
  Vec2 direction() const { return _direction; }
  bool moveStop() const { return _moveStop; }
  bool moveTemptation() const { return _moveTemptation; }
  bool starEnable() const { return _starEnable; }
  float warningDistance() const { return _warningDistance; }
  const std::vector<Enemy*>& warningEnemy() const { return _warningEnemy; }
  const std::vector<Enemy*>& enemys_connect() const { return _enemys_connect; }
  /// The body's circle trigger "Enemy" (null before the first Set).
  CircleCollider2D* bodyCollider() const { return _bodyCircle; }
  /// The ship inside the warning circle, or null.
  Player* player() const { return _player; }
  /// Captured by a star: a child of it.
  bool captured() const;

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Bind(Fields& p_fields) override;

 private:
  void Init(int p_layer);
  /// The managers, looked up once when the enemy is first set up.
  void LookUpManagers();
  bool PropRuns(PropType p_type) const;
  void WireTriggers();
  void SetDrawingOrder(int p_layer);
  /// Where the numbers' band starts: above the bodies of the most enemies a level pools (three
  /// orders each from 150), below the sub-weapons and the effects (4000 and up).
  static constexpr int kNumberOrder = 2000;
  void ApplyColor();
  void StartKindRoutine();
  void EndCloneSkill();
  void EndBlast();
  void Move();
  void Steer();
  void LookAtShip();

  void OnBodyEnter(Collider2D* p_other);
  void OnBulletHit(Collider2D* p_other);
  void OnSubWeaponHit(Collider2D* p_other, Bullet* p_bullet);
  void OnShipBulletHit(Collider2D* p_other, Bullet* p_bullet);
  void Blast(Bullet* p_bullet, CircleCollider2D* p_circle, float p_radius, const BigInteger& p_damage);
  void OnWarningEnter(Collider2D* p_other);
  void OnWarningExit(Collider2D* p_other);
  void OnStarPointEnter(Node* p_point, Collider2D* p_other);

  void Die();
  void DropBox();
  void DropMoneyOrRoleBox();
  void Shake();
  void SplitOrGold();
  void Explode();
  void ReleaseCaptured();
  void DropPowerUp();

  Task Enemy02HpRecycle();
  Task Enemy03HightSpeed();
  Task Enemy06HpRecycle();
  Task Enemy07Split();
  Task Enemy08Bomb();
  Task Enemy09Star();
  Task Enemy11Split();

  EnemyType _type = EnemyType::Null;
  BigInteger _hp;
  BigInteger _maxHp;
  int _bigLv = 1;
  int _colorLv = 0;
  float _moveSpeed = 7.0f;
  float _moveSpeedRecord = 0.0f;
  Vec2 _direction{};
  Vec2 _shakeValue{0.05f, 0.05f};
  Node* _objP = nullptr;
  Animator* _animator = nullptr;
  Node* _bodyP = nullptr;
  Animator* _animator_skill = nullptr;
  std::vector<Node*> _bodys;
  Text* _text = nullptr;
  Node* _ornament = nullptr;
  Node* _pupil = nullptr;  // the eye's pupil (kind 10), turned toward the ship
  Node* _warning = nullptr;
  float _warningDistance = 0.0f;
  std::vector<Enemy*> _warningEnemy;
  Node* _bodyCollider = nullptr;
  CircleCollider2D* _bodyCircle = nullptr;
  Node* _bomb_self = nullptr;
  Node* _startPoint[5] = {};
  bool _starEnable = false;
  Player* _player = nullptr;
  float _bigRecord = 1.0f;
  std::vector<Enemy*> _enemys_connect;
  bool _moveStop = false;
  bool _moveTemptation = false;
  CircleCollider2D* t_followCache = nullptr;
  float _tempSpeed = 0.0f;
  float _bombRadius = 0.0f;  // body radius before the blast doubled it; 0 when no blast runs
  bool _cloning = false;     // the clone skill has the body trigger hidden
  ListenerId _bigListener = 0;  // the enlargement notice this enemy listens to
  bool _bigSubscribed = false;
  God* _god = nullptr;
  GameDataManager* _data = nullptr;
  LevelManager* _level = nullptr;
  EnemyManager* _enemies = nullptr;
  PropManager* _props = nullptr;
  PlayerManager* _players = nullptr;
  BackgroundManager* _backgrounds = nullptr;
  GoldAnimation* _gold = nullptr;
  AudioManager* _audio = nullptr;
  EffectManager* _effects = nullptr;
};

}  // namespace sky
