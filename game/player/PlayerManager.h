#pragma once
// Builds the ships and the equipped sub-weapon: one ship template per role plus the escort's,
// ships pooled by template name and never destroyed; the sub-weapon destroyed and built anew
// whenever the equipped kind changes. Switches the fire of ship and sub-weapon together, draws a
// random sub-weapon kind by the limits table's weights and reads a kind's statistics from the
// arms table. One instance, on the God node.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"
#include "game/player/ConfigFuWuQi.h"
#include "game/player/PlayerType.h"
#include "game/player/WuQiType.h"

namespace sky {

class FuWuQiProperty;
class Player;
class WuQi;

class PlayerManager : public Component {
 public:
  static PlayerManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<PlayerManager>() : nullptr; }

  /// Where the sub-weapon starts, below the ship, before it closes in.
  static constexpr Vec2 kWuQiOffset{0.0f, -0.5f};
  static constexpr const char* kEscortTemplate = "PlayerWithShot_player2";

  /// The main ship, the escort while it exists, the sub-weapon beside the main ship.
  Player* player = nullptr;
  Player* player_2 = nullptr;
  WuQi* wuQi = nullptr;

  // The role's run (see RoleSkillManager).
  /// The free revive of the extra-life skill is still available in this level.
  bool freeRevive = true;
  /// The record's role when the role setting first applied; -1 until then.
  int roleAtStart = -1;

  /// Builds or reuses a ship at p_pos and stores it as player (Player1) or player_2 (Player2);
  /// role_index -1 means the current role. Does not recycle the ship it replaces. Returns the
  /// ship, or null (logged) when its template can't be built.
  Player* Create(PlayerType p_type, Vec2 p_pos, int role_index);
  /// Hides the ship and keeps it in the pool under its template name.
  void Recycle(Player* p_player);
  /// Replaces the sub-weapon by one of the equipped kind.
  void RefreshWuQi();
  /// Replaces the sub-weapon by one of p_type; without a main ship logs "没有飞机" and changes
  /// nothing.
  void CreateWuQi(WuQiType p_type);
  /// Fire of the main ship and the sub-weapon (the escort starts itself).
  void SetShot(bool p_active);
  /// Fire of the sub-weapon only.
  void SetShot_wuQi(bool p_active);

  /// A kind drawn by the limits table's drop_probability (rows 0-9); WuQI01 when all are 0.
  static WuQiType RandomGetWuQi();
  /// The statistics of p_type at arms level p_lv; nothing for a kind outside 0-9 or a level
  /// the table lacks (logged). Kind WuQI08 has no attack: its atk and price_atk are "0".
  static std::optional<ConfigFuWuQi> GetConfigWuQi(WuQiType p_type, int p_lv);
  static std::optional<ConfigFuWuQi> GetConfigWuQi(int p_type, int p_lv);
  /// The equipped sub-weapon's record (FUWUQI_POOL[FUWUQI_ID]), or null when there is none.
  static const FuWuQiProperty* EquippedWuQi();
  /// The damage of one hit of the equipped sub-weapon at its attack level ("0" without one).
  static std::string EquippedWuQiAtk();

  /// Recycled ships waiting under p_templateName.
  int pooledCount(const std::string& p_templateName) const;

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  void DestroyWuQi();


  std::string _playerPath = "Player/";
  NodePool _playerPool;
  std::string _wuQiPath = "WuQi/";
};

}  // namespace sky
