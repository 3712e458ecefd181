#pragma once
// The healer's link to an enemy it heals: drawn while both live, are in play and stay closer
// than the healer's warning radius. Template: Enemy/HpLineRender (a LineRenderer on its root).
#include "game/battle/EnemyLinkLine.h"

namespace sky {

class Enemy;

class EnemyHpLine : public EnemyLinkLine {
 public:
  /// Binds the line to the healer (p_pointA) and the healed enemy (p_pointB).
  void Set(Node* p_pointA, Node* p_pointB, float p_distance);

 protected:
  bool EndsAlive() const override;
  void ForgetEnds() override { _enemyA = _enemyB = nullptr; }
  void ReturnToPool() override;

 private:
  Enemy* _enemyA = nullptr;
  Enemy* _enemyB = nullptr;
};

}  // namespace sky
