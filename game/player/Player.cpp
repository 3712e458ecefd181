#include "game/player/Player.h"

#include <algorithm>
#include <string>

#include "engine/bullets/Bullet.h"
#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/DesktopPrefs.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/flow/Collectable.h"
#include "game/flow/LevelFlow.h"
#include "game/flow/PropFlow.h"
#include "game/flow/PropType.h"
#include "game/flow/ScreenFlow.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"

namespace sky {

namespace {

constexpr const char* kShotChild = "5WayShot";

bool Contains(const std::string& p_name, const char* p_part) { return p_name.find(p_part) != std::string::npos; }

Vec2 MoveTowards(Vec2 p_from, Vec2 p_to, float p_maxStep) {
  const Vec2 delta = p_to - p_from;
  const float distance = delta.Length();
  if (distance <= p_maxStep || distance <= 1e-6f) return p_to;
  return p_from + delta * (p_maxStep / distance);
}

/// The cash amount of one pickup: less the more cash is already owned.
float DrawMoneyAmount(float p_owned) {
  if (p_owned < 3.0f) return Random::Range(0.1f, 0.3f);
  if (p_owned < 6.0f) return Random::Range(0.05f, 0.1f);
  return Random::Range(0.01f, 0.03f);
}

}  // namespace

void Player::Bind(Fields& p_fields) {
  p_fields.Value("type", type);
  p_fields.Ref("uiAnimation", uiAnimation);
  p_fields.Ref("bulletType_normal", bulletType_normal);
  p_fields.Ref("bulletType_qiangHua", bulletType_qiangHua);
  p_fields.Ref("bulletType_gold", bulletType_gold);
  p_fields.Ref("bulletType_double", bulletType_double);
  p_fields.Ref("sanJiao_death", sanJiao_death);
  p_fields.Ref("wuAnimation", wuAnimation);
  p_fields.Ref("hpBody", hpBody);
  p_fields.Show("type", [this] { return static_cast<int>(type); });
  p_fields.Show("firing", [this] { return firing(); });
  p_fields.Show("moveSpeed", [this] { return _moveSpeed; });
  p_fields.Show("targetX", [this] { return _targetPos.x; });
  p_fields.Show("targetY", [this] { return _targetPos.y; });
  p_fields.Show("shield", [this] { return ShieldUp(); });
}

void Player::Start() {
  scene().Provide(*this);
  // At Start: the ship is made in the boot's Awake, before the screens exist.
  _god = &scene().Service<God>();
  _data = &scene().Service<GameDataManager>();
  _players = &scene().Service<PlayerManager>();
  _level = &scene().Service<LevelFlow>();
  _props = &scene().Service<PropFlow>();
  _screens = &scene().Service<ScreenFlow>();
  _audio = &scene().Service<AudioManager>();
  _effects = &scene().Service<EffectManager>();
  if (Node* child = node()->FindChild(kShotChild)) _shot = child->GetComponent<NWayShot>();
  _shotCtrl = GetComponent<ShotController>();
  if (!_shot || !_shotCtrl) Log::Error("{}: the ship needs a ShotController and the n-way shot \"{}\"", name(), kShotChild);
  SetHitAnimation(false);
}

bool Player::LevelRunning() const { return _level->leveling; }

bool Player::PropRuns(PropType p_type) const { return _props->ContainProp(p_type); }

Node* Player::SlowMotionOverlay() const { return _screens->ScreenNode(ScreenFlow::Screen::view_gameBlack); }

bool Player::firing() const { return _shotCtrl && _shotCtrl->shooting(); }

void Player::SetShot(bool p_active) {
  if (!_shotCtrl) return;
  _targetPos = node()->position();
  RefreshBulletColor();
  firstTouch = true;
  if (!p_active) {
    _shotCtrl->StopShotRoutine();
    return;
  }
  RefreshShotSpeed();
  // From here the finger owns the ship: a menu move still under way would drag it off.
  if (uiAnimation) uiAnimation->StopAnimation();
  _shotCtrl->StartShotRoutine();
}

void Player::RefreshShotSpeed() {
  if (!_shot) return;
  const int speedLevel = _data->gameData().PLAYER_SHOTSPEED_LV;
  const PlayerConfig* row = ConfigLoadManager::playerConfig.GetData(speedLevel);
  if (!row) {
    Log::Error("{}: the ship table has no shot-speed level {}", name(), speedLevel);
    return;
  }
  int count = row->bulletCount;
  if (PropRuns(PropType::ShotSpeed_FanBei)) {
    const int levelId = _level->levelConfig() ? _level->levelConfig()->id : 0;
    // The first half of the double shot triples the volley, the second half doubles it.
    count = levelId == 2 || levelId == 3 ? 10 : row->bulletCount * (_props->fanBei_count_shotSpeed + 2);
  }
  _shot->SetBulletCount(count);
  _shot->SetWays(count);
  if (_shotCtrl && _shotCtrl->entryCount() > 0 && row->shotSpeed > 0.0f) _shotCtrl->SetAfterDelay(0, 1.0f / row->shotSpeed);
}

void Player::RefreshBulletColor() {
  if (!_shot) return;
  const bool boosted = PropRuns(PropType::HuoLi_QiangHua);
  const bool gold = PropRuns(PropType::DianShiChengJin);
  const Template* bullet = boosted && gold ? bulletType_double
                           : boosted       ? bulletType_qiangHua
                           : gold          ? bulletType_gold
                                           : bulletType_normal;
  _shot->SetBulletTemplate(bullet);
}

void Player::StartShotRoutine() {
  if (_shotCtrl) _shotCtrl->StartShotRoutine();
}

void Player::StopShotRoutine() {
  if (_shotCtrl) _shotCtrl->StopShotRoutine();
}

void Player::SetHitAnimation(bool p_play) {
  if (type != PlayerType::Player1 || !sanJiao_death) return;
  sanJiao_death->SetActive(p_play);
}

void Player::AddSpeedLimit(Enemy* p_enemy) {
  if (_limitEnemys.empty()) _moveSpeed = _moveSpeed_limit;
  if (std::find(_limitEnemys.begin(), _limitEnemys.end(), p_enemy) == _limitEnemys.end()) _limitEnemys.push_back(p_enemy);
}

void Player::RemoveSpeedLimit(Enemy* p_enemy) {
  auto it = std::find(_limitEnemys.begin(), _limitEnemys.end(), p_enemy);
  if (it != _limitEnemys.end()) _limitEnemys.erase(it);
  if (_limitEnemys.empty()) _moveSpeed = _moveSpeed_normal;
}

void Player::Revive() {
  if (wuAnimation) wuAnimation->SetActive(true);
  Invoke("EndReviveEffect", kReviveSeconds, [this] { EndReviveEffect(); });
}

void Player::EndReviveEffect() {
  if (!wuAnimation) return;
  wuAnimation->SetActive(false);
  if (auto* sprite = wuAnimation->GetComponent<SpriteRenderer>()) sprite->SetColor(Color::White());
}

bool Player::ShieldUp() const { return wuAnimation && wuAnimation->activeSelf(); }

void Player::Update() {
  if (!LevelRunning()) return;
  // The main ship can be steered only while it fires.
  if (type == PlayerType::Player1 && _shotCtrl && !_shotCtrl->shooting()) return;
  if (type == PlayerType::Player2) {
    FollowMainShip();
    return;
  }
  TouchSteering();
  KeyboardSteering();
  MoveToTarget();
}

void Player::FollowMainShip() {
  if (!PropRuns(PropType::ZhaoHuanDuiYou)) return;
  if (_shotCtrl && !_shotCtrl->shooting()) SetShot(true);
  if (!_players->player) return;
  _targetPos = _players->player->node()->position();
  const Vec2 here = node()->position();
  const float distance = Vec2::Distance(here, _targetPos);
  if (distance > 4.0f) {
    MoveToTarget();
    return;
  }
  // Close by, the escort catches up more slowly the nearer it is, and rests within 2 units.
  if (distance > 2.0f) node()->SetPosition(MoveTowards(here, _targetPos, 2.0f * distance * Time::deltaTime()));
}

void Player::TouchSteering() {
  const Input& input = Input::Instance();
  const Vec2 touch = input.touchPosition();
  if (input.touchBegan()) {
    Node* overlay = SlowMotionOverlay();
    if (overlay && overlay->activeSelf()) overlay->SetActive(false);
    m_isTouch = true;
    // Dragged, the ship keeps its offset to the finger; following, it goes to the pointer.
    const bool follow = DesktopPrefs::steering() == DesktopPrefs::Steering::Follow;
    _recordPlanePos = follow ? Vec2{} : touch - node()->position();
  }
  // The ship keeps the offset it had to the finger when the finger went down.
  if (input.touching() && m_isTouch) _targetPos = ClampToWorld(touch - _recordPlanePos);
  if (input.touchEnded()) {
    // The first release after SetShot belongs to the tap that started the level.
    if (LevelRunning() && !firstTouch && Time::timeScale() != 0.0f) {
      if (Node* overlay = SlowMotionOverlay()) overlay->SetActive(true);
    }
    firstTouch = false;
    m_isTouch = false;
  }
  m_lastXpos = input.touching() ? touch.x : 0.0f;
  m_lastYpos = input.touching() ? touch.y : 0.0f;
}

void Player::KeyboardSteering() {
  const Input& input = Input::Instance();
  const Vec2 axes{input.GetAxis(AXIS_HORIZONTAL), input.GetAxis(AXIS_VERTICAL)};
  if (axes.x == 0.0f && axes.y == 0.0f) return;
  // Steering by keys or a pad is flying again, as a finger put back down is.
  if (Node* overlay = SlowMotionOverlay(); overlay && overlay->activeSelf()) overlay->SetActive(false);
  // Keys are full speed; a stick pushed part way is slower (never faster than full on a diagonal).
  m_tempVector2 = axes.SqrLength() > 1.0f ? axes.Normalized() : axes;
  node()->SetPosition(ClampToWorld(node()->position() + m_tempVector2 * (kKeyboardSpeed * Time::deltaTime())));
  // The target follows the keys, or the common move would pull the ship back to the old one.
  _targetPos = node()->position();
}

void Player::MoveToTarget() {
  node()->SetPosition(MoveTowards(node()->position(), _targetPos, _moveSpeed * Time::deltaTime()));
}

Vec2 Player::ClampToWorld(Vec2 p_point) const {
  return {std::clamp(p_point.x, _god->MIN_WORLD.x, _god->MAX_WORLD.x),
          std::clamp(p_point.y, _god->MIN_WORLD.y, _god->MAX_WORLD.y)};
}

void Player::OnTriggerEnter2D(Collider2D* p_other) {
  const std::string& other = p_other->name();
  const bool prop = Contains(other, "Prop");
  if (!LevelRunning() && !prop) return;
  if (Contains(other, NAME_ENEMY_BULLET)) {
    if (Bullet* bullet = Bullet::Of(p_other->node())) bullet->Release();
  } else if (prop) {
    _tempProp = p_other->node()->GetComponentInParent<Collectable>();
    if (_tempProp) CollectProp(_tempProp);
    _tempProp = nullptr;
  }
  if (Contains(other, God::NAME_ENEMY) && !ShieldUp()) _level->HitPlayer();
}

void Player::CollectProp(Collectable* p_prop) {
  _audio->Play("Prop", 1.0f);
  _effects->Play("MagicNovaBlue", node()->position());
  const PropType kind = p_prop->type;
  p_prop->Recycle();
  LevelFlow* level = _level;
  switch (kind) {
    case PropType::Box:
      // At most one box per level counts.
      if (level->get_box_count() <= 0) level->AddBox();
      return;
    case PropType::Money: {
      if (level->get_money_count() != 0.0f) return;
      level->Setget_money_count(level->get_money_count() + DrawMoneyAmount(_data->gameData().MONEY_COUNT()));
      return;
    }
    case PropType::RoleBox:
      level->get_role_box = true;
      return;
    default:
      if (level->leveling) _props->GetProp(kind);
      return;
  }
}

void Player::Describe(Report& p_report) const {
  // What a volley holds exists only once the ship has its shot.
  if (_shot) {
    p_report.Add("volley", _shot->bulletCount());
    p_report.Add("bullet", _shot->bulletTemplate() ? _shot->bulletTemplate()->path() : std::string());
  }
  if (_shotCtrl && _shotCtrl->entryCount() > 0) p_report.Add("interval", _shotCtrl->AfterDelay(0));
}

}  // namespace sky
