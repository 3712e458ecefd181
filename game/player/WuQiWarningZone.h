#pragma once
// The enemies inside a sub-weapon's warning zone (a trigger on one of its nodes), kept up to date
// from the zone's enter and exit contacts. Kinds 3 and 5 aim at them.
#include <functional>
#include <vector>

namespace sky {

class Collider2D;
class WuQiTarget;
class Node;

class WuQiWarningZone {
 public:
  /// Starts listening to p_zone's contacts (once; later calls change nothing). p_left runs after
  /// an enemy has left the zone.
  void Watch(Node* p_zone, std::function<void(WuQiTarget*)> p_left);

  std::vector<WuQiTarget*>& enemies() { return _enemies; }
  const std::vector<WuQiTarget*>& enemies() const { return _enemies; }
  void Remove(WuQiTarget* p_enemy);
  void Clear() { _enemies.clear(); }

  /// The enemy whose body trigger p_other is (a collider named with "Enemy" on a child of the
  /// enemy), or null.
  static WuQiTarget* EnemyOf(Collider2D* p_other);

 private:
  std::vector<WuQiTarget*> _enemies;
  std::function<void(WuQiTarget*)> _left;
  bool _watching = false;
};

}  // namespace sky
