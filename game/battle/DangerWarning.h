#pragma once
// Warns of a block about to slide into the ship: each frame it follows every moving block a short
// way ahead (bouncing off the side walls as blocks do) and, where one is going to touch the ship
// that is not touching it yet, shows a pulsing chevron at the spot on the ship's row where it will
// come in, turned toward the ship. A scene component on the God node; a few markers, reused.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace sky {

class EnemyManager;
class God;
class LevelManager;
class Node;
class PlayerManager;
class SpriteRenderer;

class DangerWarning : public Component {
 public:
  static constexpr int kMarkers = 4;
  /// How far ahead a block is followed, and in what steps.
  static constexpr float kLeadSeconds = 1.2f;
  static constexpr float kStepSeconds = 1.0f / 30.0f;
  /// Extra room round the ship that counts as touching it.
  static constexpr float kShipRadius = 0.7f;
  static constexpr int kSortingOrder = 4990;

  /// The markers shown this frame (for tests and dumps).
  int shown() const { return _shown; }
  Node* marker(int p_index) const { return _markers[static_cast<size_t>(p_index)]; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Bind(Fields& p_fields) override;

 private:
  /// Seconds until a block at p_at moving by p_velocity with radius p_radius first touches the
  /// ship at p_ship (walls at ±p_wall), or a negative number when it won't within the lead.
  static float TimeToContact(Vec2 p_at, Vec2 p_velocity, float p_radius, Vec2 p_ship, float p_wall, Vec2& p_where);
  void Place(Vec2 p_where, Vec2 p_ship);

  std::array<Node*, kMarkers> _markers{};
  std::array<SpriteRenderer*, kMarkers> _sprites{};
  int _shown = 0;
  EnemyManager* _enemies = nullptr;
  God* _god = nullptr;
  LevelManager* _level = nullptr;
  PlayerManager* _players = nullptr;
};

}  // namespace sky
