/*
 * Moves pickups between play and pool, and turns collected ones into timed power-ups. A pickup in
 * play is listed in _propCache; Recycle hides it and files it in _propPool under its node name,
 * where Create looks first. GetProp lists the kind in _hasProp, applies its effect and schedules a
 * named end step that takes the kind off again. The ships work out bullets and volleys by asking
 * ContainProp, so _hasProp has to change before they are refreshed. Start must have run before a
 * box is created or a power-up taken, as both use the services it looks up.
 */
#include "game/pickups/PropManager.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "game/flow/LevelFlow.h"
#include "game/flow/ScreenFlow.h"
#include "game/pickups/Prop.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerType.h"
#include "game/player/PlayerUIAnimation.h"

namespace sky {

namespace {

// The escort sinks away for this long before it is recycled.
constexpr float kEscortLeaveSeconds = 3.0f;
constexpr const char* kRecylePlayer2 = "RecylePlayer2";
constexpr const char* kRefreshFanBei = "Refresh_ShotSpeed_FanBei";

// GetProp's cut-off and PropClear's loop both rely on the timed kinds being numbered from 0
// without gaps.
constexpr int kTimedKinds = 8;  // kinds 0-7 run for the duration and have an end step

}  // namespace

// The name serves as file name under _propPath, as node name and as pool key, so the three can't
// drift apart.
const char* PropManager::TemplateName(PropType p_type) {
  switch (p_type) {
    case PropType::HuoLi_QiangHua: return "Prop001";
    case PropType::ShotSpeed_FanBei: return "Prop002";
    case PropType::EnemySpeed_XueRuo: return "Prop003";
    case PropType::ZhaoHuanDuiYou: return "Prop004";
    case PropType::DianShiChengJin: return "Prop005";
    case PropType::DongLiSuoJian: return "Prop006";
    case PropType::DiRenJiaSu: return "Prop007";
    case PropType::EnemyBodyx2: return "Prop008";
    case PropType::Box: return "PropBox";
    case PropType::Money: return "PropMoney";
    case PropType::RoleBox: return "PropRoleBox";
  }
  // Reached only by a value outside the cases above; Create logs it and gives up.
  return nullptr;
}

// These strings are also the timer names. GetProp spells two of them out as literals, which must
// match the ones here, or PropClear would cancel a name that nobody scheduled.
const char* PropManager::EndStepName(PropType p_type) {
  switch (p_type) {
    case PropType::HuoLi_QiangHua: return "End_HuoLi_QiangHua";
    case PropType::ShotSpeed_FanBei: return "End_ShotSpeed_FanBei";
    case PropType::EnemySpeed_XueRuo: return "End_EnemySpeed_XueRuo";
    case PropType::ZhaoHuanDuiYou: return "End_ZhaoHuanDuiYou";
    case PropType::DianShiChengJin: return "End_DianShiChengJin";
    case PropType::DongLiSuoJian: return "End_DongLiSuoJian";
    case PropType::DiRenJiaSu: return "End_DiRenJiaSu";
    case PropType::EnemyBodyx2: return "End_EnemyBodyx2";
    default: return nullptr;
  }
}

void PropManager::Awake() {
  scene().Provide(*this);
  // Provided a second time under the interface, because Player asks for PropFlow while Prop asks
  // for PropManager.
  scene().Provide<PropFlow>(*this);
}

void PropManager::Start() {
  // At Start: the ship's manager and the level's come after this one, the screens after the boot.
  _players = &scene().Service<PlayerManager>();
  _level = &scene().Service<LevelFlow>();
  _screens = &scene().Service<ScreenFlow>();
}

Player* PropManager::MainShip() const { return _players->player; }

// Stays non-null while the escort is sinking away; it becomes null only when RecylePlayer2 has
// run.
Player* PropManager::Escort() const { return _players->player_2; }

// ---- pickups ------------------------------------------------------------------------------

void PropManager::Create(PropType p_type, Vec2 p_pos) {
  const char* name = TemplateName(p_type);
  if (!name) {
    Log::Error("PropManager: no pickup of kind {}", static_cast<int>(p_type));
    return;
  }
  if (p_type == PropType::Box) {
    // The first count covers a box already collected, the second one already dropped.
    // _propBoxCount does not fall when the box is recycled, only in ClearAllProp, so a missed box
    // is not replaced in the same level.
    if (_level->get_box_count() > 0 || _propBoxCount > 0) return;
    _propBoxCount += 1;
  }

  auto pool = _propPool.find(std::string_view(name));
  if (pool != _propPool.end() && !pool->second.empty()) {
    _tempProp = TakeFromPool(pool->second);
    if (_tempProp) {
      _tempProp->node()->SetPosition(p_pos);
      _tempProp->node()->SetActive(true);
      _propCache.push_back(_tempProp);
      _tempProp->Play();
    }
    _tempProp = nullptr;
    return;
  }

  _tempProp = Build(p_type, name);
  if (_tempProp) {
    _tempProp->node()->SetPosition(p_pos);
    _tempProp->Play();
    _propCache.push_back(_tempProp);
  }
  _tempProp = nullptr;
  _tempPropObject = nullptr;
}

Prop* PropManager::TakeFromPool(std::vector<Prop*>& p_list) {
  // Only a pickup that is really out of play may be handed out again.
  auto it = std::find_if(p_list.begin(), p_list.end(), [](Prop* p) { return !p->node()->activeSelf(); });
  if (it == p_list.end()) return nullptr;
  Prop* prop = *it;
  p_list.erase(it);
  return prop;
}

Prop* PropManager::Build(PropType p_type, const char* p_name) {
  std::string path = _propPath + p_name;
  const Template* made = Resources::Instance().LoadTemplate(path);
  if (!made) return nullptr;  // logged by the loader
  _tempPropObject = scene().Instantiate(made, node());
  if (!_tempPropObject) return nullptr;
  if (auto* sprite = _tempPropObject->GetComponentInChildren<SpriteRenderer>(true))
    sprite->SetSortingOrder(orderInLayer);
  // Recycle picks the pool list by this name, so it has to be the one Create searches for.
  _tempPropObject->SetName(p_name);
  Prop* prop = _tempPropObject->AddComponent<Prop>();
  // Must be set before Create calls Play, which reads it to decide whether the pickup expires.
  prop->type = p_type;
  return prop;
}

void PropManager::Recycle(Prop* p_prop) {
  if (!p_prop) return;
  // A pickup cleared at the end of a level still has its expiry pending; left to run, it would
  // recycle the pickup a second time (a duplicate pool entry) or cut short its next life.
  p_prop->CancelInvoke(Prop::INVOKE_RECYCLE_AUTO);
  // TakeFromPool hands out only inactive pickups, so this is what makes the pickup reusable.
  p_prop->node()->SetActive(false);
  std::vector<Prop*>& list = _propPool[p_prop->node()->name()];
  // The search keeps a pickup recycled twice from being pooled twice, which would let two later
  // Create calls share one object.
  if (std::find(list.begin(), list.end(), p_prop) == list.end()) list.push_back(p_prop);
  auto it = std::find(_propCache.begin(), _propCache.end(), p_prop);
  if (it != _propCache.end()) _propCache.erase(it);
}

int PropManager::pooledCount(std::string_view p_templateName) const {
  auto it = _propPool.find(p_templateName);
  return it == _propPool.end() ? 0 : static_cast<int>(it->second.size());
}

// ---- power-ups ----------------------------------------------------------------------------

bool PropManager::ContainProp(PropType p_type) const {
  return std::find(_hasProp.begin(), _hasProp.end(), p_type) != _hasProp.end();
}

void PropManager::Remove(PropType p_type) {
  auto it = std::find(_hasProp.begin(), _hasProp.end(), p_type);
  if (it != _hasProp.end()) _hasProp.erase(it);
}

// Cancelling first makes a repeat replace the running timer instead of adding one: a power-up
// taken at 0 s and again at 6 s ends at 16 s, not at 10 s.
void PropManager::Schedule(const char* p_step, float p_delay, void (PropManager::*p_fn)()) {
  std::string name(p_step);
  CancelInvoke(name);
  Invoke(std::move(name), p_delay, [this, p_fn] { (this->*p_fn)(); });
}

void PropManager::GetProp(PropType p_type) {
  // Listed once however often it is taken, because Remove erases a single entry.
  if (!ContainProp(p_type)) _hasProp.push_back(p_type);
  _screens->AddBuff(p_type);
  // No end step exists for these kinds, so they stay in _hasProp until PropClear.
  if (static_cast<int>(p_type) >= kTimedKinds) return;

  switch (p_type) {
    case PropType::HuoLi_QiangHua:
    case PropType::DianShiChengJin:
      RefreshBullets();
      break;
    case PropType::ShotSpeed_FanBei:
      // Set before the refresh because the ship multiplies its volley by this count plus 2. With a
      // table value of 5 bullets that gives 15 for the first 5 s, 10 for the next 5 s, then 5
      // again; levels 2 and 3 use a fixed 10 instead.
      fanBei_count_shotSpeed = 1;
      RefreshVolleys();
      CancelInvoke(kRefreshFanBei);
      Schedule("End_ShotSpeed_FanBei", _propDuration, &PropManager::End_ShotSpeed_FanBei);
      Schedule(kRefreshFanBei, _propDuration * 0.5f, &PropManager::Refresh_ShotSpeed_FanBei);
      return;
    case PropType::ZhaoHuanDuiYou:
      // Has to come before Schedule: SummonEscort takes a pending end step as proof that the
      // escort is already flying, so with the order reversed a first summon would create none.
      SummonEscort();
      Schedule("End_ZhaoHuanDuiYou", _propDuration, &PropManager::End_ZhaoHuanDuiYou);
      return;
    case PropType::EnemyBodyx2:
      event_prop_direnBianDa.Send();
      break;
    // The other timed kinds need no action here; being listed in _hasProp is their whole effect in
    // this class.
    default:
      break;
  }

  // The two kinds that returned above have already scheduled their own end steps.
  switch (p_type) {
    case PropType::HuoLi_QiangHua: Schedule(EndStepName(p_type), _propDuration, &PropManager::End_HuoLi_QiangHua); break;
    case PropType::EnemySpeed_XueRuo: Schedule(EndStepName(p_type), _propDuration, &PropManager::End_EnemySpeed_XueRuo); break;
    case PropType::DianShiChengJin: Schedule(EndStepName(p_type), _propDuration, &PropManager::End_DianShiChengJin); break;
    case PropType::DongLiSuoJian: Schedule(EndStepName(p_type), _propDuration, &PropManager::End_DongLiSuoJian); break;
    case PropType::DiRenJiaSu: Schedule(EndStepName(p_type), _propDuration, &PropManager::End_DiRenJiaSu); break;
    case PropType::EnemyBodyx2: Schedule(EndStepName(p_type), _propDuration, &PropManager::End_EnemyBodyx2); break;
    default: break;
  }
}

void PropManager::SummonEscort() {
  if (IsInvoking("End_ZhaoHuanDuiYou")) {
    CancelInvoke("End_ZhaoHuanDuiYou");  // the escort stays
    return;
  }
  if (Player* escort = Escort()) {
    // On its way out: it stops sinking and catches up with the main ship again.
    CancelInvoke(kRecylePlayer2);
    if (escort->uiAnimation) escort->uiAnimation->StopAnimation();
    return;
  }
  _players->Create(PlayerType::Player2, PlayerUIAnimation::POSITION_PLAYER_INIT, -1);
}

void PropManager::RefreshBullets() {
  if (Player* ship = MainShip()) ship->RefreshBulletColor();
  if (Player* escort = Escort()) escort->RefreshBulletColor();
}

void PropManager::RefreshVolleys() {
  if (Player* ship = MainShip()) ship->RefreshShotSpeed();
  if (Player* escort = Escort()) escort->RefreshShotSpeed();
}

// ---- end steps ----------------------------------------------------------------------------

void PropManager::End_HuoLi_QiangHua() {
  // Off the list before the refresh, or the ships would pick the boosted bullet again. If
  // DianShiChengJin is still running, they change from bulletType_double to bulletType_gold.
  Remove(PropType::HuoLi_QiangHua);
  RefreshBullets();
}

void PropManager::Refresh_ShotSpeed_FanBei() {
  // The kind is still listed at this point, so the volley drops from triple to double rather than
  // to normal.
  fanBei_count_shotSpeed = 0;
  RefreshVolleys();
}

void PropManager::End_ShotSpeed_FanBei() {
  Remove(PropType::ShotSpeed_FanBei);
  RefreshVolleys();
}

void PropManager::End_EnemySpeed_XueRuo() { Remove(PropType::EnemySpeed_XueRuo); }

void PropManager::End_ZhaoHuanDuiYou() {
  // With the kind off the list, Player::FollowMainShip returns at once and no longer pulls the
  // escort towards the main ship while it leaves.
  Remove(PropType::ZhaoHuanDuiYou);
  ClearPlayer2();
}

void PropManager::End_DianShiChengJin() {
  Remove(PropType::DianShiChengJin);
  RefreshBullets();
}

void PropManager::End_DongLiSuoJian() { Remove(PropType::DongLiSuoJian); }

void PropManager::End_DiRenJiaSu() { Remove(PropType::DiRenJiaSu); }

void PropManager::End_EnemyBodyx2() {
  Remove(PropType::EnemyBodyx2);
  // Sent after Remove, so a listener that asks ContainProp gets false now and true at the start.
  event_prop_direnBianDa.Send();
}

void PropManager::ClearPlayer2() {
  Player* escort = Escort();
  if (!escort) return;
  if (escort->uiAnimation) escort->uiAnimation->SetAnimation(PlayerUIAnimationType::init);
  // A second call while the escort is already leaving restarts the three seconds.
  Schedule(kRecylePlayer2, kEscortLeaveSeconds, &PropManager::RecylePlayer2);
}

void PropManager::RecylePlayer2() {
  if (!_players->player_2) return;
  _players->Recycle(_players->player_2);
  // Escort() must return null from here on, or the next SummonEscort would treat the recycled ship
  // as one still leaving and create no new one.
  _players->player_2 = nullptr;
}

// ---- end of a level -----------------------------------------------------------------------

void PropManager::ClearAllProp() {
  _propBoxCount = 0;
  // Runs backwards because Recycle erases the entry from _propCache; only entries already handled
  // shift.
  for (size_t i = _propCache.size(); i-- > 0;) Recycle(_propCache[i]);
  PropClear();
  ClearPlayer2();
}

void PropManager::PropClear() {
  _hasProp.clear();
  // The escort's recycling is not among these names, so a departure already under way still
  // finishes. The ships are not refreshed here; they work out bullet and volley again at their
  // next SetShot(true).
  for (int kind = 0; kind < kTimedKinds; ++kind) CancelInvoke(EndStepName(static_cast<PropType>(kind)));
  CancelInvoke(kRefreshFanBei);
  fanBei_count_shotSpeed = 0;
}

void PropManager::Bind(Fields& p_fields) {
  // Lists the kinds in the order they were taken: 3 and then 0 shows as "3,0".
  p_fields.Show("hasProp", [this] {
    std::string running;
    for (PropType kind : _hasProp) {
      if (!running.empty()) running += ',';
      running += std::to_string(static_cast<int>(kind));
    }
    return running;
  });
  p_fields.Show("propCache", [this] { return static_cast<int>(_propCache.size()); });
  p_fields.Show("propBoxCount", [this] { return _propBoxCount; });
  p_fields.Show("fanBei_count_shotSpeed", [this] { return fanBei_count_shotSpeed; });
}

}  // namespace sky
