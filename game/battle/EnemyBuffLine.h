#pragma once
// The slowing enemy's link to the ship: drawn from the enemy to the ship's HP body node while
// both live, are in play and stay closer than the enemy's warning radius. Template:
// Enemy/BuffLineRender.
#include "game/battle/EnemyLinkLine.h"

namespace sky {

class Enemy;
class Player;

class EnemyBuffLine : public EnemyLinkLine {
 public:
  /// Binds the line to the enemy (p_pointA) and the ship's HP body node (p_pointB); a missing
  /// end is noted in the debug log and breaks the line at its first frame.
  void Set(Node* p_pointA, Node* p_pointB, float p_distance);

 protected:
  bool EndsAlive() const override;
  void ForgetEnds() override {
    _enemyA = nullptr;
    _player = nullptr;
  }
  void ReturnToPool() override;

 private:
  Enemy* _enemyA = nullptr;
  Player* _player = nullptr;
};

}  // namespace sky
