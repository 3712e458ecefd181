/*
 * Ties the shared link line to a healer and the enemy it heals: the link lasts while both have hit
 * points, and a broken line returns through the scene's EnemyManager.
 */
#include "game/battle/EnemyHpLine.h"

#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"

namespace sky {

void EnemyHpLine::Set(Node* p_pointA, Node* p_pointB, float p_distance) {
  Link(p_pointA, p_pointB, p_distance);
  _enemyA = p_pointA ? p_pointA->GetComponent<Enemy>() : nullptr;
  _enemyB = p_pointB ? p_pointB->GetComponent<Enemy>() : nullptr;
}

bool EnemyHpLine::EndsAlive() const { return _enemyA && _enemyB && _enemyA->hp() > 0 && _enemyB->hp() > 0; }

void EnemyHpLine::ReturnToPool() {
  scene().Service<EnemyManager>().RecycleHpLine(this);
}

}  // namespace sky
