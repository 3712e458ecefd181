#pragma once
// A pooled bullet: flies by speed and angle, may home on a target, may keep its sprite upright,
// and when its template asks, bursts (effect and sound by the burst's name) after travelling a
// set distance and waiting a set time, then goes back to its pool.
//
//   <Node name="PlayerBullet01">
//     <Bullet upright="false" burst="WuQi002Bomb" burstDistance="4" burstWait="0.2" burstStop="true"/>
//     <CircleCollider2D radius="0.1"/>
//   </Node>
//
// Hiding a bullet (or its release) puts it back in its pool; OnEnable / OnDisable of the
// components on its node therefore see the start and the end of every flight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bullets/BulletLaunch.h"
#include "engine/scene/Component.h"

namespace sky {

class BulletPool;
class BulletSystem;

class Bullet : public Component {
 public:
  /// The contact group of every collider on a bullet (see Collider2D::SetGroup).
  static constexpr uint8_t kContactGroup = 1;

  ~Bullet() override;

  /// The bullet on p_node or above it (a collider may sit on a child of the bullet), or null.
  static Bullet* Of(const Node* p_node);

  /// Back to its pool, hidden. Harmless when it is already there.
  void Release();
  /// Resting hidden in its pool.
  bool pooled() const { return _freeIndex >= 0; }
  BulletPool* pool() const { return _pool; }

  float speed() const { return _speed; }
  void SetSpeed(float p_speed) { _speed = p_speed; }
  float angle() const { return _angle; }
  void SetAngle(float p_degrees);
  Vec2 direction() const { return _direction; }
  /// Path length flown since the launch.
  float travelled() const { return _travelled; }

  bool upright() const { return _upright; }
  void SetUpright(bool p_upright);
  const std::string& burstName() const { return _burstName; }

  void Bind(Fields& p_fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class BulletPool;
  friend class BulletSystem;

  void Launch(const BulletLaunch& p_launch);
  /// A pooled bullet flying straight with nothing else on it to update: the bullet system
  /// moves all of those in one pass after the update pass, instead of an Update call each.
  bool Cruises() const;
  /// The straight flights' step of a frame of p_dt (> 0), what Update would do for each of
  /// p_flights launched before p_frame; p_container is the system's container.
  static void Cruise(const std::vector<Bullet*>& p_flights, float p_dt, int p_frame, const Node* p_container);
  BulletSystem& system() const;
  bool HasBurst() const { return !_burstName.empty(); }
  Vec2 Place() const;
  void SetPlace(Vec2 p_world);
  bool InContainer() const;
  void Steer(float p_dt);
  void Move(float p_dt, float p_limit);
  void ApplyRotation();
  void Burst();

  // Pool bookkeeping: indexes into the pool's lists, so putting back and forgetting are O(1).
  BulletPool* _pool = nullptr;
  int _allIndex = -1;
  int _freeIndex = -1;
  int _cruiseIndex = -1;  // in the system's straight flights
  bool _cruises = false;  // this flight is one (decided at the launch)
  bool _launching = false;
  Vec2 _baseScale{1.0f, 1.0f};
  float _baseRotation = 0.0f;

  // Flight.
  float _speed = 0.0f;
  float _angle = 0.0f;
  Vec2 _direction{0.0f, 1.0f};
  float _travelled = 0.0f;
  int _launchFrame = -1;
  bool _homing = false;
  TargetHandle _target;
  float _homingWait = 0.0f;
  float _turnRate = 0.0f;
  bool _reached = false;
  float _waited = 0.0f;

  // From the template.
  bool _upright = false;
  std::string _burstName;
  float _burstDistance = 0.0f;
  float _burstWait = 0.0f;
  bool _burstStop = true;
};

}  // namespace sky
