/*
 * Fires volleys of pooled bullets. Shot() copies the current settings into one Volley, and
 * FireRow() launches that volley a row at a time through the template's pool. Without a row delay
 * Shot() sends every row itself; with one it sends the first and Update() sends the others as time
 * passes. The fired and count numbers of the volley are the shared state: shooting() compares
 * them, and the component rests once they meet.
 */
#include "engine/bullets/BaseShot.h"

#include <algorithm>

#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

constexpr float kSlack = 1e-5f;  // row delays summed from frame times land a hair short

}  // namespace

// Clearing the pool makes the next Shot() look up the new template's. A volley still under way
// holds its own pool pointer, so its remaining rows use the old template.
void BaseShot::SetBulletTemplate(const Template* p_template) {
  _bulletTemplate = p_template;
  _pool = nullptr;
  _warnedNoTemplate = false;
}

BulletSystem& BaseShot::system() {
  if (!_system) _system = &scene().System<BulletSystem>();
  return *_system;
}

bool BaseShot::CanHome(const char* p_what) const {
  if (_homes) return true;
  Log::Error("{}: this shot does not home, so {} is ignored", node()->Path(), p_what);
  return false;
}

// A handle is only set through system(), so while _system is null there is no target to resolve.
Node* BaseShot::homingTarget() const { return _system ? _system->Resolve(_homingTarget) : nullptr; }

void BaseShot::SetHomingTarget(Node* p_target) {
  if (!CanHome("a homing target")) return;
  _homingTarget = p_target ? system().Watch(p_target) : TargetHandle{};
}

void BaseShot::SetHomingDelay(float p_seconds) {
  if (CanHome("a homing delay")) _homingDelay = p_seconds;
}

void BaseShot::SetTurnRate(float p_degreesPerSecond) {
  if (CanHome("a turn rate")) _turnRate = p_degreesPerSecond;
}

void BaseShot::Bind(Fields& p_fields) {
  const Template* bullet = nullptr;
  p_fields.Ref("bullet", bullet, Fields::Optional);
  if (bullet) SetBulletTemplate(bullet);
  p_fields.Show("bullet", [this] { return _bulletTemplate ? _bulletTemplate->path() : std::string(); });
  // Value has already written the member; passing it through the setter turns a negative count
  // into 0.
  if (p_fields.Value("count", _bulletCount, Fields::Shown)) SetBulletCount(_bulletCount);
  p_fields.Value("speed", _bulletSpeed, Fields::Shown);
  p_fields.Value("size", _bulletSize, Fields::Shown);
  p_fields.Value("direction", _direction);
  p_fields.Show("shooting", [this] { return shooting(); });
  if (!_homes) return;
  Node* target = nullptr;
  p_fields.Ref("target", target, Fields::Optional);
  if (target) SetHomingTarget(target);
  p_fields.Value("homingDelay", _homingDelay);
  p_fields.Value("turnRate", _turnRate);
  p_fields.Show("target", [this] { return homingTarget() ? homingTarget()->Path() : std::string(); });
}

void BaseShot::Shot() {
  if (!isActiveAndEnabled()) return;
  while (shooting()) FireRow();
  if (!_bulletTemplate) {
    if (!_warnedNoTemplate) Log::Error("{}: the shot has no bullet template, so it fires nothing", node()->Path());
    _warnedNoTemplate = true;
    return;
  }
  if (!_pool) _pool = system().Pool(_bulletTemplate);
  _volley = Volley{};
  _volley.pool = _pool;
  _volley.layout = VolleyLayout();
  // A row of zero bullets would never advance fired, and the loops on shooting() would not end.
  _volley.layout.perRow = std::max(1, _volley.layout.perRow);
  _volley.count = _bulletCount;
  _volley.launch.speed = _bulletSpeed;
  _volley.launch.size = _bulletSize;
  _volley.launch.angle = _direction;
  _volley.launch.homing = _homes;
  _volley.launch.target = _homingTarget;
  _volley.launch.homingDelay = _homingDelay;
  _volley.launch.turnRate = _turnRate;
  if (!shooting()) return;
  FireRow();
  if (_volley.layout.rowDelay <= 0.0f)
    while (shooting()) FireRow();
  // Rows spaced in time are sent from Update: awake while some are left.
  SetResting(!shooting());
}

// The last row takes what is left: 7 bullets at 3 per row leave as 3, 3 and 1.
void BaseShot::FireRow() {
  // Rows leave from where the shot is now, so a moving gun leaves a trail of rows.
  const int inRow = std::min(_volley.layout.perRow, _volley.count - _volley.fired);
  const float middle = node()->rotation() + _volley.launch.angle;
  BulletLaunch launch = _volley.launch;
  launch.position = node()->position();
  for (int i = 0; i < inRow; ++i) {
    // Centred on the bullets really in this row: with a spread of 10, three go at -10, 0 and 10
    // degrees from the middle, four at -15, -5, 5 and 15.
    launch.angle = middle + (static_cast<float>(i) - static_cast<float>(inRow - 1) * 0.5f) * _volley.layout.spread;
    if (!_volley.pool->Fire(launch)) {
      _volley.fired = _volley.count;  // the template is broken (logged): drop the volley
      return;
    }
  }
  _volley.fired += inRow;
}

void BaseShot::Update() {
  if (shooting()) {
    _volley.timer += Time::deltaTime();
    // A long frame can owe several rows, and the remainder carries over: 0.25 s at a delay of 0.1
    // s sends two and keeps 0.05 s.
    while (shooting() && _volley.timer + kSlack >= _volley.layout.rowDelay) {
      _volley.timer -= _volley.layout.rowDelay;
      FireRow();
    }
  }
  // Between volleys there is nothing to do each frame: out of the update pass until Shot.
  if (!shooting()) SetResting(true);
}

void BaseShot::OnDisable() {
  _volley.fired = _volley.count;  // a hidden gun sends no more rows
}

}  // namespace sky
