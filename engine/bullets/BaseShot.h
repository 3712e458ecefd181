#pragma once
// What every shot shares: a bullet template, how many bullets a volley has, their speed and size
// (the size scales every bullet fired), the direction the volley leaves in, and for the homing
// kinds where the bullets steer to. Shot() fires one volley with the values of that moment, so a
// change made during a volley takes effect at the next one. Subclasses lay the volley out.
#include "engine/bullets/BulletLaunch.h"
#include "engine/scene/Component.h"

namespace sky {

class BulletPool;
class BulletSystem;
class Template;

class BaseShot : public Component {
 public:
  /// Fires one volley. A shot whose node is hidden fires nothing; one still sending out the rows
  /// of its last volley sends the rest at once first.
  void Shot();
  /// A volley still has bullets to send (rows spaced in time).
  bool shooting() const { return _volley.fired < _volley.count; }

  const Template* bulletTemplate() const { return _bulletTemplate; }
  void SetBulletTemplate(const Template* p_template);
  int bulletCount() const { return _bulletCount; }
  void SetBulletCount(int p_count) { _bulletCount = p_count < 0 ? 0 : p_count; }
  float bulletSpeed() const { return _bulletSpeed; }
  void SetBulletSpeed(float p_speed) { _bulletSpeed = p_speed; }
  float bulletSize() const { return _bulletSize; }
  void SetBulletSize(float p_size) { _bulletSize = p_size; }
  /// Degrees from the shot node's up, counter-clockwise: where the middle of a volley goes.
  float direction() const { return _direction; }
  void SetDirection(float p_degrees) { _direction = p_degrees; }

  /// Homing shots only (HomingShot, NWayHomingShot); on another shot the setters log and do nothing.
  bool homes() const { return _homes; }
  /// Null when unset, destroyed or gone; a hidden target is still returned.
  Node* homingTarget() const;
  void SetHomingTarget(Node* p_target);
  float homingDelay() const { return _homingDelay; }
  void SetHomingDelay(float p_seconds);
  float turnRate() const { return _turnRate; }
  void SetTurnRate(float p_degreesPerSecond);

  void Bind(Fields& p_fields) override;
  void Update() override;
  void OnDisable() override;

 protected:
  explicit BaseShot(bool p_homes) : _homes(p_homes) {}

  /// How a volley is laid out: bullets side by side in a row, degrees between neighbours, and
  /// seconds between rows.
  struct Layout {
    int perRow = 1;
    float spread = 0.0f;
    float rowDelay = 0.0f;
  };
  virtual Layout VolleyLayout() const = 0;

 private:
  struct Volley {
    BulletPool* pool = nullptr;
    Layout layout;
    int count = 0;
    int fired = 0;
    float timer = 0.0f;
    BulletLaunch launch;  // speed, size and homing of every bullet; place and angle per row
  };

  BulletSystem& system();
  bool CanHome(const char* p_what) const;
  void FireRow();

  const Template* _bulletTemplate = nullptr;
  BulletPool* _pool = nullptr;  // of _bulletTemplate
  int _bulletCount = 1;
  float _bulletSpeed = 10.0f;
  float _bulletSize = 1.0f;
  float _direction = 0.0f;
  const bool _homes;
  TargetHandle _homingTarget;
  float _homingDelay = 0.0f;
  float _turnRate = 360.0f;
  Volley _volley;
  BulletSystem* _system = nullptr;
  bool _warnedNoTemplate = false;
};

}  // namespace sky
