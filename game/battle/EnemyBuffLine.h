#pragma once
// The slowing enemy's link to the ship: a two-point line from the enemy to the ship's HP body
// node that follows both every frame and goes back to the enemy pool's line pool as soon as the
// enemy dies or is put away, or the ship leaves its reach. Template: Enemy/BuffLineRender.
#include "engine/scene/Component.h"

namespace sky {

class Enemy;
class LineRenderer;
class Player;

class EnemyBuffLine : public Component {
 public:
  /// Binds the line to the enemy (p_pointA) and the ship's HP body node (p_pointB).
  void Set(Node* p_pointA, Node* p_pointB, float p_distance);
  /// Clears both ends and hands the line back to the pool.
  void Recycle();

  Node* pointA() const { return _pointA; }
  Node* pointB() const { return _pointB; }

  void LateUpdate() override;
  void Describe(Report& p_report) const override;

 private:
  bool Holds() const;

  float _distance = 4.0f;
  LineRenderer* _line = nullptr;
  Node* _pointA = nullptr;
  Node* _pointB = nullptr;
  Enemy* _enemyA = nullptr;
  Player* _player = nullptr;
};

}  // namespace sky
