/*
 * Keeps the current ships and the sub-weapon as plain pointers that other code reads through the
 * scene's service lookup. A ship request turns a role into a template name, tries the pool under
 * that name and builds a new node when the pool has none. The sub-weapon goes from the saved
 * record to a kind, then to a template, and is placed at the main ship, so that ship has to exist
 * first. The static lookups read the record and the configuration tables and leave the ships and
 * the sub-weapon untouched.
 */
#include "game/player/PlayerManager.h"

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "game/config/ConfigLoadManager.h"
#include "game/config/WeightedKind.h"
#include "game/data/GameDataManager.h"
#include "game/player/Player.h"
#include "game/player/RoleIndex.h"
#include "game/player/RoleSkillManager.h"
#include "game/player/WuQi.h"

namespace sky {

// Publishes this manager to the scene, which is how Instance() and Service<PlayerManager>() find
// it.
void PlayerManager::Awake() { scene().Provide(*this); }

Player* PlayerManager::Create(PlayerType p_type, Vec2 p_pos, int role_index) {
  // Resolved before the name is chosen, because a role setting can override the saved role. The
  // escort has one template whatever the role.
  if (role_index == -1) role_index = RoleSkillManager::CurrentRole();
  std::string name(p_type == PlayerType::Player1 ? RoleShipTemplateName(role_index) : kEscortTemplate);
  // Reached for a main ship whose role lies outside 0 to 6; for role 7 the name comes back empty.
  if (name.empty()) {
    Log::Error("PlayerManager: role {} has no ship", role_index);
    return nullptr;
  }
  Player* ship = _playerPool.Take<Player>(name);
  if (ship) {
    // A pooled ship comes back as it was left: only its place changes.
    ship->node()->SetPosition(p_pos);
    ship->node()->SetActive(true);
  } else {
    // Role 0 loads "Player/Player_Role_Tom".
    Node* made = scene().Instantiate(Resources::Instance().LoadTemplate(_playerPath + name));
    if (!made) return nullptr;
    // Recycle files a ship under its node's name, so the node must carry the template name or
    // Create would not find it in the pool again.
    made->SetName(name);
    made->SetPosition(p_pos);
    ship = made->GetComponent<Player>();
    if (!ship) {
      Log::Error("PlayerManager: {}{} has no Player component", _playerPath, name);
      scene().Destroy(made);
      return nullptr;
    }
  }
  (p_type == PlayerType::Player1 ? player : player_2) = ship;
  return ship;
}

void PlayerManager::Recycle(Player* p_player) {
  if (!p_player) return;
  p_player->node()->SetActive(false);
  _playerPool.Return(p_player->node()->name(), p_player);
}

int PlayerManager::pooledCount(const std::string& p_templateName) const {
  return _playerPool.Count(p_templateName);
}

void PlayerManager::DestroyWuQi() {
  if (!wuQi) return;
  scene().Destroy(wuQi->node());
  wuQi = nullptr;
}

void PlayerManager::RefreshWuQi() {
  // Destroying first means that a record without an equipped sub-weapon leaves the ship with none.
  DestroyWuQi();
  const FuWuQiProperty* equipped = EquippedWuQi();
  if (!equipped) {
    Log::Error("PlayerManager: no sub-weapon is equipped");
    return;
  }
  CreateWuQi(static_cast<WuQiType>(equipped->PROPERTY_TYPE));
}

void PlayerManager::CreateWuQi(WuQiType p_type) {
  if (!player) {
    Log::Error("没有飞机");
    return;
  }
  const std::string_view name = WuQiTemplateName(p_type);
  if (name.empty()) {
    Log::Error("PlayerManager: sub-weapon kind {} does not exist", static_cast<int>(p_type));
    return;
  }
  // The old sub-weapon survives a missing ship or an unknown kind, but from here on it is gone
  // even if the new one can't be built. After RefreshWuQi this call finds nothing to destroy.
  DestroyWuQi();
  Node* made = scene().Instantiate(Resources::Instance().LoadTemplate(_wuQiPath + std::string(name)));
  if (!made) return;
  WuQi* weapon = made->GetComponent<WuQi>();
  if (!weapon) {
    Log::Error("PlayerManager: {}{} has no sub-weapon component", _wuQiPath, name);
    scene().Destroy(made);
    return;
  }
  // With the ship at (0, -3) the sub-weapon starts at (0, -3.5) and follows the ship's node from
  // there.
  made->SetPosition(player->node()->position() + kWuQiOffset);
  weapon->followtarget = player->node();
  wuQi = weapon;
}

void PlayerManager::SetShot(bool p_active) {
  if (player) player->SetShot(p_active);
  SetShot_wuQi(p_active);
}

void PlayerManager::SetShot_wuQi(bool p_active) {
  if (wuQi) wuQi->WuQiActive(p_active);
}

WuQiType PlayerManager::RandomGetWuQi() {
  const limitConfigManager& limits = ConfigLoadManager::limitConfigM;
  return static_cast<WuQiType>(WeightedKind::Pick(limits, Random::Range(0, WeightedKind::Sum(limits))));
}

std::optional<ConfigFuWuQi> PlayerManager::GetConfigWuQi(WuQiType p_type, int p_lv) {
  return GetConfigWuQi(static_cast<int>(p_type), p_lv);
}

std::optional<ConfigFuWuQi> PlayerManager::GetConfigWuQi(int p_type, int p_lv) {
  // Must come before the column reads: Strength and StrengthExpend are dereferenced below without
  // a null check, while the two attack columns fall back to "0".
  if (!IsWuQiType(p_type)) return std::nullopt;
  const armsConfig* row = ConfigLoadManager::armsConfigM.GetData(p_lv);
  if (!row) {
    Log::Error("PlayerManager: the arms table has no level {}", p_lv);
    return std::nullopt;
  }
  // Kind WuQI08 has no attack columns: it deals no damage.
  const std::string* atk = row->Firepower(p_type);
  const std::string* atkPrice = row->FirepowerExpend(p_type);
  return ConfigFuWuQi(*row->Strength(p_type), atk ? *atk : "0", *row->StrengthExpend(p_type),
                      atkPrice ? *atkPrice : "0");
}

const FuWuQiProperty* PlayerManager::EquippedWuQi() {
  const GameData& record = Scene::Current()->Service<GameDataManager>().gameData();
  // The saved index is checked against the pool's size: with three entries, 0 to 2 pass and 3
  // gives null.
  if (!record.FUWUQI_POOL || record.FUWUQI_ID < 0 ||
      record.FUWUQI_ID >= static_cast<int>(record.FUWUQI_POOL->size()))
    return nullptr;
  // Points into the record's own pool, not to a copy, so don't hold it across a change of the
  // pool.
  return &(*record.FUWUQI_POOL)[static_cast<size_t>(record.FUWUQI_ID)];
}

std::string PlayerManager::EquippedWuQiAtk() {
  const FuWuQiProperty* equipped = EquippedWuQi();
  if (!equipped) return "0";
  const std::optional<ConfigFuWuQi> config = GetConfigWuQi(equipped->PROPERTY_TYPE, equipped->PROPERTY_ATK_LV);
  return config ? config->atk : "0";
}

void PlayerManager::Bind(Fields& p_fields) {
  p_fields.Show("player", [this] { return player ? player->node()->name() : std::string(); });
  p_fields.Show("player_2", [this] { return player_2 != nullptr; });
  p_fields.Show("wuQi", [this] { return wuQi ? wuQi->node()->name() : std::string(); });
}

}  // namespace sky
