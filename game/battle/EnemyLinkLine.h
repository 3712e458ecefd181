#pragma once
// What the two link lines share: a two-point line renderer that follows its two ends every frame
// and goes back to the enemy pool as soon as the link no longer holds (an end died, was put
// away or drifted out of reach).
#include "engine/scene/Component.h"

namespace sky {

class LineRenderer;

class EnemyLinkLine : public Component {
 public:
  /// Clears both ends and hands the line back to the pool.
  void Recycle();

  Node* pointA() const { return _pointA; }
  Node* pointB() const { return _pointB; }
  float distance() const { return _distance; }

  void LateUpdate() override;
  void Bind(Fields& p_fields) override;

 protected:
  /// Links both ends; the kinds find their own things on them afterwards.
  void Link(Node* p_pointA, Node* p_pointB, float p_distance);
  /// Both ends' owners still live (hit points above 0).
  virtual bool EndsAlive() const = 0;
  virtual void ForgetEnds() = 0;
  virtual void ReturnToPool() = 0;

  Node* _pointA = nullptr;
  Node* _pointB = nullptr;

 private:
  bool Holds() const;

  float _distance = 4.0f;
  LineRenderer* _line = nullptr;
};

}  // namespace sky
