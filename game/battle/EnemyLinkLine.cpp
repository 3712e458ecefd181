/*
 * Keeps a two-point line on its ends each frame and, once the link fails its test, clears the ends
 * and lets the derived class put the line away.
 */
#include "game/battle/EnemyLinkLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"

namespace sky {

void EnemyLinkLine::Link(Node* p_pointA, Node* p_pointB, float p_distance) {
  if (!_line) _line = GetComponent<LineRenderer>();
  _pointA = p_pointA;
  _pointB = p_pointB;
  _distance = p_distance;
  if (_line) _line->SetPositionCount(2);
}

bool EnemyLinkLine::Holds() const {
  // The first end is not tested here, because LateUpdate has already done so.
  if (!_pointB || !EndsAlive()) return false;
  if (!_pointA->activeInHierarchy() || !_pointB->activeInHierarchy()) return false;
  // The limit itself is out of reach: at a distance of 4, ends exactly 4 apart break the link.
  return Vec2::Distance(_pointA->position(), _pointB->position()) < _distance;
}

void EnemyLinkLine::LateUpdate() {
  if (!_pointA) return;
  if (!Holds()) {
    Recycle();
    return;
  }
  if (!_line) return;
  _line->SetPosition(0, _pointA->position());
  _line->SetPosition(1, _pointB->position());
}

void EnemyLinkLine::Recycle() {
  _pointA = _pointB = nullptr;
  ForgetEnds();
  ReturnToPool();
}

void EnemyLinkLine::Bind(Fields& p_fields) {
  p_fields.Show("linked", [this] { return _pointA != nullptr; });
  p_fields.Show("distance", [this] { return static_cast<double>(_distance); });
}

}  // namespace sky
