#include "engine/bullets/Bullet.h"

#include <vector>

#include "engine/physics/Collider2D.h"

#include <cmath>
#include <limits>

#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
// Sums of frame times land a hair off the set distance or wait; this keeps 0.5 s at 1/60 s a
// frame at exactly 30 frames.
constexpr float kSlack = 1e-5f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// Into (-180, 180].
float WrapDegrees(float p_degrees) {
  // Inside one turn either way fmod hands the angle back as it is: spare the call.
  float wrapped = p_degrees > -360.0f && p_degrees < 360.0f ? p_degrees : std::fmod(p_degrees, 360.0f);
  if (wrapped > 180.0f) wrapped -= 360.0f;
  if (wrapped <= -180.0f) wrapped += 360.0f;
  return wrapped;
}

// Whether a live component on p_node or below it, other than p_self, has an Update.
bool OthersUpdate(const Node& p_node, const Component* p_self) {
  for (const auto& component : p_node.components())
    if (component.get() != p_self && !component->destroyed() && component->hasUpdate()) return true;
  for (int i = 0; i < p_node.childCount(); ++i)
    if (OthersUpdate(*p_node.GetChild(i), p_self)) return true;
  return false;
}

}  // namespace

Bullet::~Bullet() {
  if (!_pool) return;
  _pool->system().EndCruise(this);
  _pool->Forget(this);
}

Bullet* Bullet::Of(const Node* p_node) { return p_node ? p_node->GetComponentInParent<Bullet>() : nullptr; }

BulletSystem& Bullet::system() const {
  // A bullet built straight from a template, outside any pool, still bursts and homes.
  return _pool ? _pool->system() : scene().System<BulletSystem>();
}

void Bullet::Release() {
  if (pooled()) return;
  node()->SetActive(false);  // OnDisable puts it back
  if (_pool && !pooled()) _pool->PutBack(this);  // a disabled component gets no OnDisable
}

void Bullet::SetAngle(float p_degrees) {
  _angle = WrapDegrees(p_degrees);
  _direction = Vec2{0.0f, 1.0f}.Rotated(_angle);
  ApplyRotation();
}

void Bullet::SetUpright(bool p_upright) {
  _upright = p_upright;
  ApplyRotation();
}

void Bullet::ApplyRotation() {
  if (!node()) return;
  node()->SetLocalRotation(_upright ? _baseRotation : _baseRotation + _angle);
}

void Bullet::Bind(Fields& p_fields) {
  p_fields.Value("upright", _upright);
  p_fields.Value("burst", _burstName);
  p_fields.Value("burstDistance", _burstDistance);
  p_fields.Value("burstWait", _burstWait);
  p_fields.Value("burstStop", _burstStop);
  p_fields.Show("speed", [this] { return static_cast<double>(_speed); });
  p_fields.Show("angle", [this] { return static_cast<double>(_angle); });
  p_fields.Show("travelled", [this] { return static_cast<double>(_travelled); });
  p_fields.Show("pooled", [this] { return pooled(); });
  if (HasBurst()) p_fields.Show("burst", [this] { return _burstName; });
}

void Bullet::Launch(const BulletLaunch& p_launch) {
  Node* self = node();
  self->SetPosition(p_launch.position);
  self->SetLocalScale(Vec2{_baseScale.x * p_launch.size, _baseScale.y * p_launch.size});
  _speed = p_launch.speed;
  SetAngle(p_launch.angle);
  _travelled = 0.0f;
  _launchFrame = Time::frameCount();
  _homing = p_launch.homing;
  _target = p_launch.target;
  _homingWait = p_launch.homingDelay;
  _turnRate = p_launch.turnRate;
  _reached = HasBurst() && _burstDistance <= 0.0f;
  _waited = 0.0f;
  _cruises = Cruises();
  SetResting(_cruises);
}

bool Bullet::Cruises() const {
  if (!_pool || _homing || HasBurst()) return false;
  // Another component's Update could look at where the bullet is: it keeps its own Update then,
  // so the order of the two stays as it was.
  return !OthersUpdate(*node(), this);
}

void Bullet::Cruise(const std::vector<Bullet*>& p_flights, float p_dt, int p_frame, const Node* p_container) {
  // Move with no limit, for every flight at once, the container already known.
  for (Bullet* bullet : p_flights) {
    if (bullet->_launchFrame == p_frame) continue;
    const float step = std::fabs(bullet->_speed) * p_dt;
    if (step == 0.0f) continue;
    Node* self = bullet->node();
    const Vec2 offset = bullet->_direction * (bullet->_speed < 0.0f ? -step : step);
    if (self->parent() == p_container) self->SetLocalPosition(self->localPosition() + offset);
    else self->SetPosition(self->position() + offset);
    bullet->_travelled += step;
  }
}

void Bullet::Awake() {
  // Bullets never have anything to say to each other, and the bullets of a volley overlap for
  // their whole flight: one contact group keeps those thousands of pairs out of the contacts.
  std::vector<Collider2D*> colliders;
  node()->GetComponentsInChildren(colliders, true);
  for (Collider2D* collider : colliders) collider->SetGroup(kContactGroup);
}

void Bullet::OnEnable() {
  // Shown by someone other than the pool: it is in flight now, so it must not be handed out.
  if (!_launching && _pool && pooled()) _pool->TakeOut(this);
  if (_cruises) _pool->system().StartCruise(this);
}

void Bullet::OnDisable() {
  if (_cruises) _pool->system().EndCruise(this);
  // Only a hidden node counts as released; a disabled component on a shown node just stops.
  if (node()->activeInHierarchy()) return;
  node()->SetActive(false);  // hidden through a parent: hide it itself so a hand-out shows it again
  if (_pool && !pooled()) _pool->PutBack(this);
}

void Bullet::Update() {
  // A bullet shows at the muzzle in the frame it is fired and moves from the next one, whatever
  // the order of the components.
  if (Time::frameCount() == _launchFrame) return;
  const float dt = Time::deltaTime();
  if (dt <= 0.0f) return;
  if (_homing) Steer(dt);
  if (_reached) {
    if (!_burstStop) Move(dt, kNoLimit);
    _waited += dt;
  } else {
    Move(dt, HasBurst() && _burstStop ? _burstDistance : kNoLimit);
    _reached = HasBurst() && _travelled + kSlack >= _burstDistance;
  }
  if (_reached && _waited + kSlack >= _burstWait) Burst();
}

Vec2 Bullet::Place() const {
  // In the pool's container, which stays at the origin, local is world, and reading it skips
  // rebuilding the node's world transform every frame.
  return InContainer() ? node()->localPosition() : node()->position();
}

void Bullet::SetPlace(Vec2 p_world) {
  if (InContainer()) node()->SetLocalPosition(p_world);
  else node()->SetPosition(p_world);
}

bool Bullet::InContainer() const { return _pool && node()->parent() == _pool->system().container(); }

void Bullet::Steer(float p_dt) {
  if (_homingWait > 0.0f) {
    _homingWait -= p_dt;
    if (_homingWait > kSlack) return;
  }
  const Node* target = system().Resolve(_target);
  // A hidden or vanished target leaves the bullet flying straight on.
  if (!target || !target->activeInHierarchy()) return;
  const Vec2 toTarget = target->position() - Place();
  if (toTarget.SqrLength() < 1e-10f) return;
  const float wanted = std::atan2(-toTarget.x, toTarget.y) * kRadToDeg;
  float turn = WrapDegrees(wanted - _angle);
  if (_turnRate > 0.0f) {
    const float most = _turnRate * p_dt;
    turn = turn > most ? most : (turn < -most ? -most : turn);
  }
  if (turn != 0.0f) SetAngle(_angle + turn);
}

void Bullet::Move(float p_dt, float p_limit) {
  // Distance counts the path flown, whichever way the speed's sign points.
  float step = std::fabs(_speed) * p_dt;
  if (_travelled + step > p_limit) step = p_limit > _travelled ? p_limit - _travelled : 0.0f;
  if (step == 0.0f) return;
  SetPlace(Place() + _direction * (_speed < 0.0f ? -step : step));
  _travelled += step;
}

void Bullet::Burst() {
  system().PlayBurst(_burstName, Place());
  Release();
}

}  // namespace sky
