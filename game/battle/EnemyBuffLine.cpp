/*
 * Ties the shared link line to a slowing enemy and the ship: Set finds both owners, their hit
 * points decide whether the link lasts, and a broken line returns through the scene's
 * EnemyManager.
 */
#include "game/battle/EnemyBuffLine.h"

#include "engine/io/Log.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/player/Player.h"

namespace sky {

void EnemyBuffLine::Set(Node* p_pointA, Node* p_pointB, float p_distance) {
  Link(p_pointA, p_pointB, p_distance);
  _enemyA = p_pointA ? p_pointA->GetComponent<Enemy>() : nullptr;
  // The linked node sits below the ship's own node, so the ship is searched for upward from it.
  _player = p_pointB ? p_pointB->GetComponentInParent<Player>() : nullptr;
  if (!_pointA) Log::Debug("_pointA == null:true");
  if (!_pointB) Log::Debug("_pointB == null:true");
  if (!_enemyA) Log::Debug("_enemyA == null:true");
  if (!_player) Log::Debug("_player == null:true");
}

bool EnemyBuffLine::EndsAlive() const { return _enemyA && _player && _enemyA->hp() > 0 && _player->hp() > 0; }

void EnemyBuffLine::ReturnToPool() {
  scene().Service<EnemyManager>().RecycleBuffLine(this);
}

}  // namespace sky
