/*
 * Answers a level lookup from the loaded table first, then from rows LevelCurve makes on first
 * request and _made keeps.
 */
#include "game/config/LevelConfigManager.h"

#include "game/config/LevelCurve.h"

namespace sky {

void LevelConfigManager::LoadData() {
  ConfigTable<LevelConfig>::LoadData();
  // Pointers to made rows handed out earlier dangle after this.
  _made.clear();
}

const LevelConfig* LevelConfigManager::GetData(int p_id) const {
  if (const LevelConfig* row = ConfigTable<LevelConfig>::GetData(p_id)) return row;
  if (!Endless(p_id)) return nullptr;
  auto it = _made.find(p_id);
  if (it == _made.end()) it = _made.emplace(p_id, LevelCurve::Row(p_id)).first;
  return &it->second;
}

}  // namespace sky
