#include "game/player/RoleSkillManager.h"

#include <cstdint>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Props.h"
#include "engine/scene/Scene.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoleIndex.h"

namespace sky {

namespace {

int RecordRole() {
  // Tools and tables read a role before any record exists: Tom's.
  GameDataManager* data = GameDataManager::Instance();
  return data ? data->gameData().CURRENT_ROLE : static_cast<int>(RoleIndex::Tom);
}

PlayerManager& Players() { return Scene::Current()->Service<PlayerManager>(); }

/// The role the setting asks for, or -1 for none (unset or not a role, the latter logged once).
int ReadSettingRole() {
  Settings& settings = Settings::Instance();
  if (!settings.IsDefined(RoleSkillManager::kRoleSetting)) return -1;
  const std::string text = settings.Get(RoleSkillManager::kRoleSetting);
  if (text.empty()) return -1;
  int role = -1;
  if (Props::ParseInt(text, role) && IsRoleIndex(role)) return role;
  // Once per process, as the setting is: a second scene of the same run has nothing new to say.
  static std::string warned;
  if (warned != text) {
    warned = text;
    Log::Error("setting role: \"{}\" is not a role (0 to 6); the saved role is used", text);
  }
  return -1;
}

/// ReadSettingRole, looked up again only when the settings change: every hit of a battle asks.
int SettingRole() {
  static uint64_t seen = UINT64_MAX;
  static int role = -1;
  const uint64_t changes = Settings::Instance().changes();
  if (changes != seen) {
    seen = changes;
    role = ReadSettingRole();
  }
  return role;
}

}  // namespace

void RoleSkillManager::DefineSettings() {
  Settings::Instance().Define(kRoleSetting, "",
                              "role for this run, 0-6 (Tom, William, Howard, Alice, PeachCat, FlashDog, "
                              "Quorrin); not saved");
}

int RoleSkillManager::CurrentRole() {
  const int fromSetting = SettingRole();
  if (fromSetting < 0) return RecordRole();
  // The setting holds until the player picks a role in the game: the record's role then moves
  // away from the one it had when the run began.
  const int recorded = Scene::Current()->Service<GameDataManager>().gameData().CURRENT_ROLE;
  PlayerManager& players = Players();
  if (players.roleAtStart < 0) players.roleAtStart = recorded;
  return recorded == players.roleAtStart ? fromSetting : recorded;
}

void RoleSkillManager::RefreshRevive() { Players().freeRevive = true; }

void RoleSkillManager::Revive() { Players().freeRevive = false; }

bool RoleSkillManager::RoleIs(int p_a, int p_b) {
  const int role = CurrentRole();
  return role == p_a || role == p_b;
}

bool RoleSkillManager::isCoinGain() {
  return RoleIs(static_cast<int>(RoleIndex::William), static_cast<int>(RoleIndex::Quorrin));
}

bool RoleSkillManager::isBurstGain() {
  return RoleIs(static_cast<int>(RoleIndex::PinkAlice), static_cast<int>(RoleIndex::Quorrin));
}

bool RoleSkillManager::isExtraLife() {
  return Players().freeRevive && RoleIs(static_cast<int>(RoleIndex::PeachCat), static_cast<int>(RoleIndex::Quorrin));
}

bool RoleSkillManager::isSlowDown() {
  return RoleIs(static_cast<int>(RoleIndex::FlashDog), static_cast<int>(RoleIndex::Quorrin));
}

bool RoleSkillManager::isAttackRangeGain() {
  return RoleIs(static_cast<int>(RoleIndex::Howard), static_cast<int>(RoleIndex::Quorrin));
}

}  // namespace sky
