#pragma once
// The healer's link to an enemy it heals: a two-point line that follows both ends every frame
// and goes back to the enemy pool's line pool as soon as either end dies, is put away or drifts
// out of reach. Template: Enemy/HpLineRender (a LineRenderer on its root).
#include "engine/scene/Component.h"

namespace sky {

class Enemy;
class LineRenderer;

class EnemyHpLine : public Component {
 public:
  /// Binds the line to the healer (p_pointA) and the healed enemy (p_pointB).
  void Set(Node* p_pointA, Node* p_pointB, float p_distance);
  /// Clears both ends and hands the line back to the pool.
  void Recycle();

  Node* pointA() const { return _pointA; }
  Node* pointB() const { return _pointB; }

  void LateUpdate() override;
  void Describe(Report& p_report) const override;

 private:
  bool Holds() const;

  float _hpDistance = 4.0f;
  LineRenderer* _line = nullptr;
  Node* _pointA = nullptr;
  Node* _pointB = nullptr;
  Enemy* _enemyA = nullptr;
  Enemy* _enemyB = nullptr;
};

}  // namespace sky
