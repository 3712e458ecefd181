/*
 * Runs one enemy block from spawn to recycling. Set prepares a fresh or reused object and starts
 * the routine of its kind; Update then moves and steers it, or makes it ride on its captor.
 * Triggers wired in Init bring in contacts: bullet hits on the body lead to Hurt, while the
 * warning ring keeps the list of neighbours and the ship in reach. Once Hurt brings the hit points
 * to zero, Die handles drops, splitting and gold and sends the object back to EnemyManager.
 * OnDisable then clears what the next Set must not inherit.
 */
#include "game/battle/Enemy.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/bullets/Bullet.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/CameraShake.h"
#include "game/battle/DelayBulletRecyle.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/config/GoldConfig.h"
#include "game/config/LevelConfig.h"
#include "game/core/God.h"
#include "game/core/Trigger2DEventListener.h"
#include "game/data/GameDataManager.h"
#include "game/flow/PropType.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"
#include "game/pickups/GoldAnimation.h"
#include "game/pickups/PropManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoleSkillManager.h"
#include "game/player/WuQiBulletKind.h"
#include "game/player/WuQiHitRule.h"

namespace sky {
namespace {

bool Has(std::string_view p_name, std::string_view p_part) { return p_name.find(p_part) != std::string_view::npos; }

/// The enemy a body or warning trigger belongs to: the Enemy on the collider node's parent.
Enemy* OwnerOf(const Collider2D* p_collider) {
  Node* parent = p_collider->node()->parent();
  return parent ? parent->GetComponent<Enemy>() : nullptr;
}

// Scale and speed factor by size level.
struct SizeRow {
  float scale;
  float speed;
};
constexpr SizeRow kSizes[] = {{1.0f, 1.0f}, {0.42f, 1.0f}, {0.5f, 0.7f}, {0.6f, 0.6f}, {0.7f, 0.5f}, {1.0f, 0.42f}};

// Levels 1 to 5 grow in size and slow down, while a level outside that range gets the neutral row
// 0. Level 3, for example, has scale 0.6 and speed factor 0.6.
SizeRow SizeOf(int p_bigLv) { return p_bigLv >= 1 && p_bigLv <= 5 ? kSizes[p_bigLv] : kSizes[0]; }

constexpr const char* kStartPoints[5] = {"startPoint01", "startPoint02", "startPoint03", "startPoint04", "startPoint05"};

}  // namespace

// Capture has no flag of its own: it is read from the parent. OnStarPointEnter hangs a block under
// its captor and ReleaseCaptured sets the parent to null; both null and the scene root count as
// free.
bool Enemy::captured() const {
  const Node* parent = node()->parent();
  return parent && parent != scene().root();
}

// ---- set-up -------------------------------------------------------------------------------

void Enemy::Init(int p_layer) {
  LookUpManagers();
  _objP = node()->FindChild("p");
  _warning = node()->FindChild(NAME_WARNING);
  _bodyCollider = node()->FindChild(God::NAME_ENEMY);
  _bomb_self = node()->FindChild("enemy08_bomb_effect");
  if (!_objP || !_warning || !_bodyCollider) {
    Log::Error("enemy {}: template lacks \"p\", \"warning\" or \"Enemy\"", name());
    return;
  }
  _animator = _objP->GetComponent<Animator>();
  if (_animator) _animator->SetEnabled(false);
  _bodyP = _objP->FindChild(NAME_BODY);
  if (!_bodyP) {
    Log::Error("enemy {}: template lacks \"p/body\"", name());
    return;
  }
  _animator_skill = _bodyP->GetComponent<Animator>();
  _pupil = _bodyP->FindChild("pupil");
  for (int i = 0; i < _bodyP->childCount(); ++i) _bodys.push_back(_bodyP->GetChild(i));
  if (Node* text = _objP->FindChild(NAME_TEXT)) _text = text->GetComponentInChildren<Text>(true);
  _ornament = _objP->FindChild(NAME_ORNAMENT);
  if (auto* ring = _warning->GetComponent<CircleCollider2D>()) _warningDistance = ring->radius();
  _bodyCircle = _bodyCollider->GetComponent<CircleCollider2D>();
  if (_ornament)
    for (int k = 0; k < 5; ++k) _startPoint[k] = _ornament->FindChild(kStartPoints[k]);
  WireTriggers();
  SetDrawingOrder(p_layer);
  // The listener belongs to the object, not to one life, so it survives recycling. It holds this,
  // which is why OnDestroy has to remove it by the stored handle.
  _bigListener = _props->event_prop_direnBianDa.Add([this] { CheckProp_big(); });
  _bigSubscribed = true;
}

void Enemy::LookUpManagers() {
  _god = &scene().Service<God>();
  _data = &scene().Service<GameDataManager>();
  _level = &scene().Service<LevelManager>();
  _enemies = &scene().Service<EnemyManager>();
  _props = &scene().Service<PropManager>();
  _players = &scene().Service<PlayerManager>();
  _backgrounds = &scene().Service<BackgroundManager>();
  _gold = &scene().Service<GoldAnimation>();
  _audio = &scene().Service<AudioManager>();
  _effects = &scene().Service<EffectManager>();
}

bool Enemy::PropRuns(PropType p_type) const { return _props->ContainProp(p_type); }

void Enemy::WireTriggers() {
  Trigger2DEventListener* warning = Trigger2DEventListener::Get(_warning);
  warning->mTriggerEnter.Add([this](Collider2D* p_other) { OnWarningEnter(p_other); });
  warning->mTriggerExit.Add([this](Collider2D* p_other) { OnWarningExit(p_other); });
  Trigger2DEventListener::Get(_bodyCollider)->mTriggerEnter.Add([this](Collider2D* p_other) { OnBodyEnter(p_other); });
  for (Node* point : _startPoint) {
    if (!point) continue;
    Trigger2DEventListener::Get(point)->mTriggerEnter.Add(
        [this, point](Collider2D* p_other) { OnStarPointEnter(point, p_other); });
  }
}

void Enemy::SetDrawingOrder(int p_layer) {
  std::vector<SpriteRenderer*> sprites;
  _bodyP->GetComponentsInChildren(sprites, true);
  // The layer is added to the order the sprite already has, so a second run on the same object
  // would raise it again. Init calls this once, after the body has been found.
  for (SpriteRenderer* sprite : sprites) sprite->SetSortingOrder(sprite->sortingOrder() + p_layer);
  if (_ornament) {
    // The ornament of the pointed and fused kinds sits behind the body, the others' on top.
    const bool behind = _type == EnemyType::Enemy03 || _type == EnemyType::Enemy04 || _type == EnemyType::Enemy05 ||
                        _type == EnemyType::Enemy08 || _type == EnemyType::Enemy11;
    sprites.clear();
    _ornament->GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) sprite->SetSortingOrder(behind ? p_layer - 1 : p_layer + 1);
  }
  if (_text) {
    // Numbers sit in a band above every enemy body, so a block sliding over another never hides
    // what the one below still needs; among themselves they keep the bodies' order.
    if (auto* canvas = _text->GetComponentInParent<Canvas>()) {
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(kNumberOrder + p_layer);
    }
  }
}

void Enemy::Set(EnemyType p_type, int p_bigLv, const BigInteger& p_hp, Vec2 p_direction, int p_layer) {
  blackHole = nullptr;
  _type = p_type;
  // Child nodes, triggers and drawing order are set up for the object's first life and kept. On a
  // reused object p_layer therefore has no effect.
  if (!_bodyP) Init(p_layer);
  _moveStop = false;
  _moveTemptation = false;
  _moveSpeed = _type == EnemyType::Enemy04 ? kFastSpeed : kBaseSpeed;
  if (RoleSkillManager::isSlowDown()) _moveSpeed *= 0.85f;
  _colorLv = 0;
  // Splitting divides hit points as whole numbers, so a parent with a maximum of 1 hands down 0.
  // Raising that to 1 keeps the new block alive and hittable.
  const BigInteger hp = p_hp <= 0 ? BigInteger(1) : p_hp;
  _maxHp = hp;
  SetHp(hp);
  // A reused enemy may still wear the colour of its last life (put away without dying): the
  // number starts in the colour of its own level.
  ApplyColor();
  _bigLv = p_bigLv;
  const SizeRow size = SizeOf(_bigLv);
  node()->SetLocalScale(size.scale);
  // Enemy04 keeps its fast speed at every size; the other kinds slow down as they grow, to 0.42 of
  // their speed at level 5.
  if (_type != EnemyType::Enemy04) _moveSpeed *= size.speed;
  // Recorded after the slow-down and size factors and before the kind's routine starts, because
  // hits compute their slowed speed from this value and DisAnimator returns to it.
  _moveSpeedRecord = _moveSpeed;
  // A direction that is already set wins over the parameter. OnDisable zeroes it, so a reused
  // block takes the new one here.
  if (_direction == Vec2{}) _direction = p_direction;
  StartKindRoutine();
  // The plain scale must be recorded before CheckProp_big enlarges the node. Recording it
  // afterwards would make a block of scale 1.0 remember 1.5 and grow to 2.25 at the next check.
  _bigRecord = node()->localScale().x;
  CheckProp_big();
}

void Enemy::StartKindRoutine() {
  switch (_type) {
    case EnemyType::Enemy02: StartCoroutine(Enemy02HpRecycle()); break;
    case EnemyType::Enemy03: StartCoroutine(Enemy03HightSpeed()); break;
    case EnemyType::Enemy06: StartCoroutine(Enemy06HpRecycle()); break;
    case EnemyType::Enemy07: StartCoroutine(Enemy07Split()); break;
    case EnemyType::Enemy09: StartCoroutine(Enemy09Star()); break;
    case EnemyType::Enemy11:
      // The pieces this routine spawns are themselves Enemy11 of level 1. Without this test each
      // of them would go on spawning more.
      if (_bigLv != 1) StartCoroutine(Enemy11Split());
      break;
    case EnemyType::Enemy08:
      // Enemy08Bomb hides the drawing and shows the blast in its place, so a reused block has to
      // swap them back.
      if (_objP) _objP->SetActive(true);
      if (_bomb_self) _bomb_self->SetActive(false);
      break;
    default: break;
  }
}

void Enemy::CheckProp_big() {
  // Works from the recorded scale, not the current one, so repeated calls while the pickup runs
  // don't add up, and a call after it has ended restores the normal size.
  node()->SetLocalScale(PropRuns(PropType::EnemyBodyx2) ? _bigRecord * 1.5f : _bigRecord);
}

// ---- hit points and colour --------------------------------------------------------------

void Enemy::SetHp(const BigInteger& p_hp) {
  _hp = p_hp;
  if (_text) _text->SetText(God::BigIntToString(_hp));
  const int level = CheckColorLv(_hp);
  if (level == _colorLv) return;
  _colorLv = level;
  ApplyColor();
}

void Enemy::ApplyColor() {
  if (!_text) return;
  const auto& colors = _backgrounds->enemy_color;
  if (_colorLv >= 0 && _colorLv < static_cast<int>(colors.size())) _text->SetColor(colors[_colorLv]);
}

int Enemy::CheckColorLv(const BigInteger& p_hp) const {
  const BigInteger a = _level->player_atk();
  // The limits are multiples of the ship's attack, tested from the top and exclusive. With an
  // attack of 10, 1001 hit points give level 4, exactly 1000 give level 3, and 200 or fewer give
  // level 0.
  if (p_hp > a * 100) return 4;
  if (p_hp > a * 80) return 3;
  if (p_hp > a * 50) return 2;
  if (p_hp > a * 20) return 1;
  return 0;
}

void Enemy::HPRecycle(int p_ratio) {
  if (p_ratio == 0) return;
  // Heals by a fraction of the maximum, not of what is left. A ratio of 200 on a maximum of 1000
  // adds 5; the division is in whole numbers, so a maximum below 200 gains nothing.
  SetHp(_hp + _maxHp / BigInteger(p_ratio));
}

// ---- movement -----------------------------------------------------------------------------

void Enemy::Update() {
  if (captured()) {
    if (followTarget) {
      const float radius = _bodyCircle ? _bodyCircle->radius() : 0.0f;
      // The centre is set one body radius out along the point's up side, so the block's edge rests
      // on the point. A radius of 1 at world scale 0.5 puts it 0.5 away.
      node()->SetPosition(followTarget->position() + followTarget->up() * (radius * node()->lossyScale().x));
    }
    // Move and Steer are skipped so that the captor alone decides the position. Once freed, the
    // block moves on with the direction it still holds.
    return;
  }
  t_followCache = nullptr;
  Move();
  Steer();
  if (_pupil) LookAtShip();
}

void Enemy::LookAtShip() {
  if (!_players->player) return;
  const Vec2 to = _players->player->node()->position() - _pupil->position();
  if (to.SqrLength() < 1e-6f) return;
  // The pupil's up side points at the ship.
  _pupil->SetRotation(std::atan2(to.y, to.x) * 57.29578f - 90.0f);
}

void Enemy::Move() {
  Vec2 pos = node()->position();
  // Each turn sets the sign instead of flipping it, so a block that stays outside for several
  // frames doesn't jitter at the edge. The bottom has no turn because blocks wrap round there.
  if (pos.x < _god->MIN_WORLD.x) _direction.x = std::abs(_direction.x);
  if (pos.x > _god->MAX_WORLD.x) _direction.x = -std::abs(_direction.x);
  if (pos.y > _god->MAX_WORLD.y) _direction.y = -std::abs(_direction.y);
  if (!_moveStop) {
    bool moves = true;
    if (_moveTemptation) {
      // A lured block is driven upward and holds its place once it has reached the top edge, until
      // ResetMoveTemptation clears the flag.
      moves = pos.y < _god->MAX_WORLD.y;
      if (moves) _direction.y = std::abs(_direction.y);
    }
    if (moves) {
      const float boost = PropRuns(PropType::DiRenJiaSu) ? 1.4f : 1.0f;
      pos += _direction * (_moveSpeed * boost * Time::deltaTime());
    }
  }
  // The margin of 2 lies beyond both edges. With a world from -5 to 5, a block passing -7
  // reappears at 7 with the same x, and the test against the top edge then keeps it heading down.
  if (pos.y < _god->MIN_WORLD.y - 2.0f) pos.y = _god->MAX_WORLD.y + 2.0f;
  node()->SetPosition(pos);
}

void Enemy::Steer() {
  // A black hole overrides the chase of Enemy10. Steer runs after Move, so a new direction first
  // counts in the next frame. Enemy10 chases only while the warning ring has a ship in _player.
  if (blackHole) {
    _direction = (blackHole->position() - node()->position()).Normalized();
    return;
  }
  if (_type == EnemyType::Enemy10 && _player) _direction = (_player->node()->position() - node()->position()).Normalized();
}

// ---- contacts -----------------------------------------------------------------------------

void Enemy::OnBodyEnter(Collider2D* p_other) {
  // A dying Enemy08 stays in the scene for the length of its blast and still receives contacts,
  // which must not count as hits.
  if (_hp <= 0) return;
  const std::string& other = p_other->node()->name();
  if (Has(other, God::NAME_PLAYER_BULLET)) OnBulletHit(p_other);
  if (Has(other, God::BORDER_LEFT)) _direction.x = std::abs(_direction.x);
  if (Has(other, God::BORDER_RIGHT)) _direction.x = -std::abs(_direction.x);
  if (Has(other, God::BORDER_UP)) _direction.y = -std::abs(_direction.y);
}

void Enemy::OnBulletHit(Collider2D* p_other) {
  Bullet* bullet = Bullet::Of(p_other->node());
  // OnBodyEnter lets only names holding NAME_PLAYER_BULLET through, so a sub-weapon bullet carries
  // both name parts. The narrower one is tested here to tell the two apart.
  if (Has(p_other->node()->name(), God::NAME_WUQI_BULLET)) OnSubWeaponHit(p_other, bullet);
  else OnShipBulletHit(p_other, bullet);
  _audio->Play("Laser_Shoot2_", 0.1f);
  if (_animator) _animator->SetEnabled(true);
  // Taken from the recorded speed, so a quick series of hits stays at 70% instead of shrinking to
  // 49% and below. Each hit also restarts the 0.1 s timer that ends the slow-down.
  _moveSpeed = _moveSpeedRecord * 0.7f;
  CancelInvoke("DisAnimator");
  Invoke("DisAnimator", 0.1f, [this] { DisAnimator(); });
}

void Enemy::OnSubWeaponHit(Collider2D* p_other, Bullet* p_bullet) {
  const WuQiBulletKind* kind = p_other->node()->GetComponent<WuQiBulletKind>();
  if (!kind) {
    Log::Error("enemy {}: sub-weapon bullet {} has no WuQiBulletKind", name(), p_other->node()->name());
    if (p_bullet) p_bullet->Release();
    return;
  }
  const WuQiHitRule& rule = kind->rule();
  // Read at the moment of the hit: the equipped sub-weapon at its attack level.
  const BigInteger damage(PlayerManager::EquippedWuQiAtk());
  if (!rule.effect.empty()) {
    const Vec2 at = p_other->node()->position() + Vec2{Random::Range(-0.2f, 0.2f), Random::Range(0.0f, 0.4f)};
    _effects->Play(rule.effect, at);
  }
  if (!rule.sound.empty()) _audio->Play(rule.sound, rule.volume);
  // Blast applies the damage itself, so the plain damage is the alternative and not an addition;
  // otherwise one hit would count twice.
  if (rule.blast > 0.0f) Blast(p_bullet, dynamic_cast<CircleCollider2D*>(p_other), rule.blast, damage);
  else if (rule.damage) Hurt(damage);
  if (rule.push) _direction.y = std::abs(_direction.y);
  if (rule.lure > 0.0f) {
    _moveTemptation = true;
    // The earlier timer is dropped so the newest hit sets the full duration. Left running, it
    // would end the new lure too soon. The stop effect below works the same way.
    CancelInvoke("ResetMoveTemptation");
    Invoke("ResetMoveTemptation", rule.lure, [this] { ResetMoveTemptation(); });
  }
  if (rule.stop > 0.0f) {
    _moveStop = true;
    CancelInvoke("ResetMoveStop");
    Invoke("ResetMoveStop", rule.stop, [this] { ResetMoveStop(); });
  }
  if (rule.release && p_bullet) p_bullet->Release();
}

void Enemy::Blast(Bullet* p_bullet, CircleCollider2D* p_circle, float p_radius, const BigInteger& p_damage) {
  // The missile becomes a blast: it grows and goes 0.1 s later, hurting what it reaches.
  DelayBulletRecyle::Get(p_bullet);
  // The larger circle lets the bullet touch neighbours during the 0.1 s delay. Each of them lands
  // here too, but Get ignores a bullet already scheduled, so the blast isn't prolonged. A collider
  // that isn't a circle just keeps its size.
  if (p_circle) p_circle->SetRadius(p_radius);
  Hurt(p_damage);
}

void Enemy::OnShipBulletHit(Collider2D* p_other, Bullet* p_bullet) {
  BigInteger damage;
  const char* effect = "MagicSwordHitBlue";
  // The draw runs from 0 to 99, so 15 in 100 hits burst. A burst multiplies the original attack,
  // not the current one: an original attack of 10 deals 20, or 30 while HuoLi_QiangHua runs.
  if (RoleSkillManager::isBurstGain() && Random::Range(0, 100) < 15) {
    damage = _level->orgin_player_atk() * (PropRuns(PropType::HuoLi_QiangHua) ? 3 : 2);
    effect = "MagicSwordHitBlue_big";
  } else {
    damage = _level->player_atk();
  }
  Hurt(damage);
  const Vec2 at = p_other->node()->position();
  if (at != Vec2{}) {
    const Vec2 spot = at + Vec2{Random::Range(-0.1f, 0.1f), Random::Range(0.0f, 0.2f)};
    _effects->Play(effect, spot);
    if (PropRuns(PropType::DianShiChengJin)) _gold->CreateGold(spot, 1, BigInteger(1));
  }
  if (p_bullet) p_bullet->Release();
}

void Enemy::OnWarningEnter(Collider2D* p_other) {
  const std::string& other = p_other->node()->name();
  if (Has(other, God::NAME_ENEMY)) {
    Enemy* enemy = OwnerOf(p_other);
    if (!enemy) return;
    _warningEnemy.push_back(enemy);
    // Only Enemy02 draws lines to its neighbours; the list itself is kept for every kind, and
    // Enemy02HpRecycle heals from it.
    if (_type == EnemyType::Enemy02) _enemies->CreateHpLine(node(), enemy->node(), _warningDistance);
    return;
  }
  // A ship bullet may match the player's name as well, so it is ruled out separately; only the
  // ship itself should be remembered.
  if (!Has(other, God::NAME_PLAYER) || Has(other, God::NAME_PLAYER_BULLET)) return;
  Player* ship = p_other->GetComponentInParent<Player>();
  if (!ship) return;
  if (!_player) _player = ship;
  if (_type != EnemyType::Enemy05) return;
  _enemies->CreateBuffLine(node(), ship->hpBody, _warningDistance);
  // The limit is registered under this enemy, so it has to be removed with the same pointer.
  // OnWarningExit does so when the ship leaves, and Die when the block goes first.
  ship->AddSpeedLimit(this);
}

void Enemy::OnWarningExit(Collider2D* p_other) {
  const std::string& other = p_other->node()->name();
  if (Has(other, God::NAME_ENEMY)) {
    Enemy* enemy = OwnerOf(p_other);
    auto it = std::find(_warningEnemy.begin(), _warningEnemy.end(), enemy);
    // OnWarningEnter stores only real owners, so a null owner here matches nothing. An enemy
    // already dropped by the healing routine isn't found either.
    if (it != _warningEnemy.end()) _warningEnemy.erase(it);
    return;
  }
  if (!Has(other, God::NAME_PLAYER) || Has(other, God::NAME_PLAYER_BULLET)) return;
  if (_type == EnemyType::Enemy05 && _player) _player->RemoveSpeedLimit(this);
  _player = nullptr;
}

void Enemy::OnStarPointEnter(Node* p_point, Collider2D* p_other) {
  if (_type != EnemyType::Enemy09 || !_starEnable) return;
  if (!Has(p_other->node()->name(), God::NAME_ENEMY)) return;
  Enemy* enemy = OwnerOf(p_other);
  // A block held by another star stays with it, and the next test refuses this star's own captor.
  // Without that one, two stars could become each other's parent.
  if (!enemy || enemy == this || enemy->captured()) return;
  if (enemy->node() == node()->parent()) return;
  if (std::find(_enemys_connect.begin(), _enemys_connect.end(), enemy) != _enemys_connect.end()) return;
  _enemys_connect.push_back(enemy);
  enemy->node()->SetParent(node(), true);
  enemy->followTarget = p_point;
}

// ---- damage and death ---------------------------------------------------------------------

void Enemy::Hurt(const BigInteger& p_hurt) {
  // An enemy already at zero is dying (the bomb's blast) or gone: it can't die a second time.
  if (_hp <= 0) return;
  SetHp(_hp - p_hurt);
  if (_hp > 0) return;
  Die();
}

void Enemy::Die() {
  // The order matters. DropBox and Shake need the block's own level, which SplitOrGold lowers for
  // blocks of level 2 and up; Explode then picks its effect by the lowered level. Captives are let
  // go before the block is recycled, so they don't leave with it.
  DropBox();
  DropMoneyOrRoleBox();
  Shake();
  SplitOrGold();
  Explode();
  ReleaseCaptured();
  if (_type == EnemyType::Enemy05 && _player) _player->RemoveSpeedLimit(this);
  if (_type == EnemyType::Enemy08) StartCoroutine(Enemy08Bomb());
  DropPowerUp();
  // Enemy08 is recycled by its own blast routine 0.2 s later. Doing it here would put the block
  // away before the blast is seen.
  if (_type != EnemyType::Enemy08) _enemies->Recycle(this);
}

void Enemy::DropBox() {
  if (_bigLv != 5 || _level->get_box_count() > 0) return;
  _props->Create(PropType::Box, node()->position());
}

void Enemy::DropMoneyOrRoleBox() {
  LevelManager* level = _level;
  const GameData& record = _data->gameData();
  // The draw in [1, count] that drops when it comes out below 10; once the counter runs out
  // the draw is always 1.
  auto draw = [level] {
    // With a count of 30, 9 of the 30 values drop. A miss lowers the count to 20, making it 9 in
    // 20, then 9 in 10, and at 0 the drop is certain.
    const int roll = level->role_box_count >= 1 ? Random::Range(1, level->role_box_count + 1) : 1;
    if (roll < 10) return true;
    level->role_box_count -= 10;
    return false;
  };
  if (_god->isMoneyLevel) {
    const DateTime end = record.ACTIVITE_ENDTIME_MONEY;
    const bool activity = end != DateTime::MinValue() && end > DeviceClock::Now();
    // The draw comes last because a miss lowers the counter: a death that can't drop money anyway
    // must leave the odds untouched. The role box test below keeps the same order.
    if (record.MONEY_COUNT() < record.MONEY_COUNT_LIMIT() - 2 && !level->money_create && activity &&
        level->get_money_count() <= 0 && draw()) {
      level->money_create = true;
      _props->Create(PropType::Money, node()->position());
    }
    return;
  }
  if (level->role_box_create || !draw()) return;
  level->role_box_create = true;
  _props->Create(PropType::RoleBox, node()->position());
}

void Enemy::Shake() {
  if (_data->gameData().SWITCH_SHOT_SHAKE != 0 || _god->shakeing()) return;
  // Several blocks can die close together; the flag on God keeps the later ones from starting
  // another shake while it is set.
  _god->Setshakeing(true);
  CallHost("Shake", {_bigLv >= 4 ? 50 : 25});
  CameraShake::Start(scene(), 0.1f, _shakeValue);
}

void Enemy::SplitOrGold() {
  const Vec2 at = node()->position();
  if (_bigLv >= 2) {
    _bigLv -= 1;
    int pieces = 2;
    if (_type == EnemyType::Enemy12) {
      pieces = 3;
      _level->AddEnemyTotalCount(_bigLv);
    }
    // Halves the maximum, since the current hit points are at zero or below by now. A level 3
    // block with a maximum of 100 becomes two level 2 blocks of 50, and each of those two level 1
    // blocks of 25.
    const BigInteger half = _maxHp / BigInteger(2);
    for (int i = 0; i < pieces; ++i)
      _enemies->Create(_type, at, _bigLv, half, EnemyManager::GetRandomDirection(_type == EnemyType::Enemy03));
    return;
  }
  const GoldConfig* gold = _level->cache_goldConfig();
  if (!gold) return;
  _gold->CreateGold(at, BigInteger(gold->glod_value));
}

void Enemy::Explode() {
  const char* effect = _bigLv == 1 ? "bombLv1_beiF" : _bigLv <= 3 ? "bombLv2_beiF" : "bombLv3_beiF";
  _effects->Play(effect, node()->position());
  _audio->Play("bome3", 0.3f);
}

void Enemy::ReleaseCaptured() {
  for (Enemy* enemy : _enemys_connect)
    if (enemy->node()->activeSelf() && enemy->node()->parent() == node()) enemy->node()->SetParent(nullptr, true);
  _enemys_connect.clear();
  _warningEnemy.clear();
}

void Enemy::DropPowerUp() {
  const LevelConfig* row = _level->levelConfig();
  if (!row) return;
  if (Random::Range(0, 100) >= row->Probability) return;
  PropType type = PropType::ShotSpeed_FanBei;
  // Levels 2 and 3 give only ShotSpeed_FanBei. Elsewhere six outcomes are equally likely, but
  // below an unlock count of 16 two of them return without a drop, leaving four in six.
  if (row->id != 2 && row->id != 3) {
    const bool late = _data->gameData().UNLOCK_LEVEL_COUNT >= 16;
    switch (Random::Range(0, 6)) {
      case 0: type = PropType::HuoLi_QiangHua; break;
      case 1: type = PropType::ShotSpeed_FanBei; break;
      case 2: type = PropType::DianShiChengJin; break;
      case 3:
        if (!late) return;
        type = PropType::DiRenJiaSu;
        break;
      case 4:
        if (!late) return;
        type = PropType::EnemyBodyx2;
        break;
      default: type = PropType::ZhaoHuanDuiYou; break;
    }
  }
  _props->Create(type, node()->position());
}

// ---- delayed steps ------------------------------------------------------------------------

void Enemy::DisAnimator() {
  if (_animator) _animator->SetEnabled(false);
  _moveSpeed = _moveSpeedRecord;
}

void Enemy::ResetMoveStop() { _moveStop = false; }

void Enemy::ResetMoveTemptation() { _moveTemptation = false; }

// ---- kinds' routines ----------------------------------------------------------------------

Task Enemy::Enemy02HpRecycle() {
  while (true) {
    co_await Wait(0.5f);
    // Walks backward so that erasing an entry doesn't shift one still to be visited. Living
    // neighbours gain 1/200 of their maximum twice a second, about 1% per second.
    for (int i = static_cast<int>(_warningEnemy.size()) - 1; i >= 0; --i) {
      Enemy* enemy = _warningEnemy[i];
      if (enemy->hp() <= 0) _warningEnemy.erase(_warningEnemy.begin() + i);
      else enemy->HPRecycle(200);
    }
  }
}

Task Enemy::Enemy03HightSpeed() {
  while (true) {
    _tempSpeed = _moveSpeed;
    _moveSpeed *= 2.0f;
    co_await Wait(3.0f);
    _moveSpeed = _tempSpeed;
    co_await Wait(2.0f);
  }
}

Task Enemy::Enemy06HpRecycle() {
  while (true) {
    co_await Wait(0.2f);
    // One hundredth of the maximum five times a second makes about 5% per second.
    HPRecycle(100);
  }
}

Task Enemy::Enemy07Split() {
  co_await Wait(5.0f);
  _tempSpeed = _moveSpeed;
  _moveSpeed = 0.0f;
  // Tells OnDisable that the body is hidden and the skill animation is on, so both are undone if
  // the block is put away during the 3 s wait.
  _cloning = true;
  if (_bodyCollider) _bodyCollider->SetActive(false);
  if (_animator_skill) _animator_skill->SetEnabled(true);
  co_await Wait(3.0f);
  EndCloneSkill();
  _moveSpeed = _tempSpeed;
  _level->AddEnemyTotalCount(_bigLv);
  // The copy gets the hit points left, not the maximum: a block at 40 of 100 yields one whose
  // maximum is 40. The copy passes through Set and so starts this routine for itself.
  _enemies->Create(_type, node()->position(), _bigLv, _hp, EnemyManager::GetRandomDirection(true));
}

void Enemy::EndCloneSkill() {
  _cloning = false;
  if (_bodyCollider) _bodyCollider->SetActive(true);
  if (_animator_skill) _animator_skill->SetEnabled(false);
}

Task Enemy::Enemy08Bomb() {
  _moveSpeed = 0.0f;
  if (_bodyCircle) {
    // The old radius is kept for EndBlast, and a value above zero also marks the blast as running.
    _bombRadius = _bodyCircle->radius();
    _bodyCircle->SetRadius(_bombRadius * 2.0f);
  }
  if (_objP) _objP->SetActive(false);
  if (_bomb_self) _bomb_self->SetActive(true);
  co_await Wait(0.2f);
  EndBlast();
  _enemies->Recycle(this);
}

void Enemy::EndBlast() {
  // Both the end of the blast and OnDisable call this. Zeroing the stored radius makes the second
  // call do nothing.
  if (_bombRadius <= 0.0f) return;
  if (_bodyCircle) _bodyCircle->SetRadius(_bombRadius);
  _bombRadius = 0.0f;
}

Task Enemy::Enemy09Star() {
  co_await Wait(2.0f);
  _starEnable = true;
}

Task Enemy::Enemy11Split() {
  while (true) {
    co_await Wait(2.0f);
    for (int i = 0; i < 2; ++i) {
      // The level's total is raised before each extra block is created, as in the other places
      // that add blocks. A parent with a maximum of 500 spawns two of 50 every 2 s.
      _level->AddEnemyTotalCount(1);
      _enemies->Create(_type, node()->position(), 1, _maxHp / BigInteger(10), EnemyManager::GetRandomDirection(true));
    }
  }
}

// ---- lifecycle ----------------------------------------------------------------------------

void Enemy::OnDisable() {
  _direction = {};
  _enemys_connect.clear();
  _starEnable = false;
  // A routine cut short by being put away must not leave its changes on the object for its
  // next life: the blast's doubled hit circle, the clone skill's hidden body.
  EndBlast();
  if (_cloning) EndCloneSkill();
}

void Enemy::OnDestroy() {
  // The scene's tear-down may have put the pickups' manager away first.
  if (_bigSubscribed)
    if (PropManager* props = scene().FindService<PropManager>()) props->event_prop_direnBianDa.Remove(_bigListener);
  _bigSubscribed = false;
}

void Enemy::Bind(Fields& p_fields) {
  p_fields.Show("kind", [this] { return std::string(EnemyTypeName(_type)); });
  p_fields.Show("hp", [this] { return _hp.ToString(); });
  p_fields.Show("maxHp", [this] { return _maxHp.ToString(); });
  p_fields.Show("bigLv", [this] { return _bigLv; });
  p_fields.Show("colorLv", [this] { return _colorLv; });
  p_fields.Show("speed", [this] { return static_cast<double>(_moveSpeed); });
  p_fields.Show("captured", [this] { return captured(); });
}

}  // namespace sky
