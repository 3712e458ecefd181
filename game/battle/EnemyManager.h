#pragma once
// Owns every enemy object: loads the twelve kind templates, keeps dead enemies in per-kind pool
// lists and reuses them (a new object only when a kind's list is empty), tracks the active ones,
// counts every recycle as a destruction for the level flow and starts its all-dead check when
// the last active enemy goes. It also pools the link lines and hands out start directions.
// One instance, on the God node.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"
#include "game/battle/EnemyType.h"
#include "game/core/BigInteger.h"

namespace sky {

class Enemy;
class LevelManager;
class EnemyBuffLine;
class EnemyHpLine;
class Template;

class EnemyManager : public Component {
 public:
  static EnemyManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<EnemyManager>() : nullptr; }

  /// Copies of each kind made ahead, before the first level.
  static constexpr int kWarmUpPerKind = 3;

  /// Puts an enemy into the battle at p_pos; returns it (null when its template is missing).
  Enemy* Create(EnemyType p_type, Vec2 p_pos, int p_bigLv, const BigInteger& p_hp, Vec2 p_direction);
  /// Takes an enemy out of the battle into its kind's pool and counts the destruction.
  void Recycle(Enemy* p_enemy);
  /// Recycles every active enemy, the newest first.
  void ClearAllEnemy();
  int activeEnemyCount() const { return static_cast<int>(_enemysCache.size()); }
  /// The active enemies, in creation order.
  const std::vector<Enemy*>& activeEnemies() const { return _enemysCache; }

  /// A start direction, never near vertical or horizontal and not normalized: |x| in [0.3, 1],
  /// y in [-1, -0.5] downward or [0.5, 1] upward.
  static Vec2 GetRandomDirection(bool p_down);

  /// Shows a link line between two nodes that breaks at p_distance.
  EnemyHpLine* CreateHpLine(Node* p_a, Node* p_b, float p_distance);
  EnemyBuffLine* CreateBuffLine(Node* p_a, Node* p_b, float p_distance);
  void RecycleHpLine(EnemyHpLine* p_line);
  void RecycleBuffLine(EnemyBuffLine* p_line);

  /// Enemy objects made so far (warm-up included): stays put while the pools suffice.
  int createdCount() const { return _createdCount; }
  /// Pooled, inactive enemies of a kind.
  int pooledCount(EnemyType p_type) const;
  /// The drawing-order base the next new enemy gets.
  int orderInLayer() const { return _orderInLayer; }

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  void LoadTemplates();
  void WarmUp();
  Enemy* Build(EnemyType p_type);


  std::vector<const Template*> enemy_list;
  std::vector<Enemy*> _enemysCache;
  int _orderInLayer = 150;
  std::string _enemyPath = "Enemy/";
  NodePool _enemyPool;  // by kind name
  NodePool _linePool;   // by template path
  std::string _hpLinePath;    // the two line templates' resource paths
  std::string _buffLinePath;
  int _createdCount = 0;
  LevelManager* _level = nullptr;  // looked up at Start: it is attached after this one
};

}  // namespace sky
