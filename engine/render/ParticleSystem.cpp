#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Each system draws from its own sequence, seeded by creation order, so effects look varied yet
// repeat exactly run after run, and never shift the game's own random numbers.
uint32_t NextSeed() {
  static uint32_t created = 0;
  return 0x9e3779b9u ^ (++created * 0x85ebca6bu);
}

ParticleSystem::Range ReadRange(const Props& p_props, const char* p_name, ParticleSystem::Range p_default) {
  if (!p_props.Has(p_name)) return p_default;
  Vec2 v;  // "a" or "min,max"
  if (!Props::ParseVector(p_props.String(p_name), v)) {
    Log::Error("{}: <ParticleSystem> {}=\"{}\" is not a number or min,max", p_props.path(), p_name, p_props.String(p_name));
    return p_default;
  }
  return {std::min(v.x, v.y), std::max(v.x, v.y)};
}

}  // namespace

template <typename F> void ParticleSystem::ForEachChild(F&& p_fn) {
  _children.clear();
  node()->GetComponentsInChildren(_children);
  for (ParticleSystem* system : _children) p_fn(*system);
}

void ParticleSystem::Awake() {
  _random = NextSeed();
  _particles.reserve(static_cast<size_t>(_maxParticles));
}

void ParticleSystem::SetMaxParticles(int p_count) {
  _maxParticles = std::max(1, p_count);
  _particles.reserve(static_cast<size_t>(_maxParticles));
}

void ParticleSystem::SetSprite(std::string_view p_path) { _sprite = SpriteLibrary::Instance().Load(p_path); }

void ParticleSystem::OnEnable() {
  if (!_playOnAwake) return;
  Play(false);
  if (!_prewarm || !_looping) return;
  constexpr float kStep = 1.0f / 30.0f;
  for (float t = 0; t < _lifetime.max; t += kStep) Simulate(kStep);
}

void ParticleSystem::OnDisable() {
  _particles.clear();
  _playing = _emitting = false;
}

void ParticleSystem::Play(bool p_withChildren) {
  if (p_withChildren) {
    ForEachChild([](ParticleSystem& p_system) { p_system.Play(false); });
    return;
  }
  if (_playing && _emitting) return;
  _playing = _emitting = true;
  _time = 0;
  _rateDebt = 0;
  _nextBurst = 0;
}

void ParticleSystem::Stop(bool p_withChildren, bool p_clear) {
  if (p_withChildren) {
    ForEachChild([p_clear](ParticleSystem& p_system) { p_system.Stop(false, p_clear); });
    return;
  }
  _emitting = false;
  _playing = false;
  if (p_clear) _particles.clear();
}

void ParticleSystem::Clear(bool p_withChildren) {
  if (p_withChildren) {
    ForEachChild([](ParticleSystem& p_system) { p_system.Clear(false); });
    return;
  }
  _particles.clear();
}

void ParticleSystem::Emit(int p_count) {
  for (int i = 0; i < p_count; ++i) Spawn();
}

float ParticleSystem::Random01() {
  // xorshift32: small, fast and good enough for where sparks go
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn() {
  if (particleCount() >= _maxParticles) return;
  const float turn = (Random01() * 2.0f - 1.0f) * _coneAngle;
  const Vec2 up = _worldSpace ? node()->up() : Vec2{0, 1};
  const Vec2 direction = up.Rotated(turn);
  const Vec2 across{up.y, -up.x};
  Vec2 start = across * ((Random01() - 0.5f) * _width);
  if (_radius > 0) start += Vec2{1, 0}.Rotated(Random01() * 360.0f) * (_radius * std::sqrt(Random01()));
  if (_worldSpace) start += node()->position();
  Particle p;
  p.position = start;
  p.velocity = direction * Pick(_speed);
  p.age = 0;
  p.life = std::max(0.01f, Pick(_lifetime));
  p.size = Pick(_size);
  p.color = Color::Lerp(_startColor, _startColor2, Random01());
  _particles.push_back(p);
}

void ParticleSystem::LateUpdate() { Simulate(_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float p_delta) {
  if (p_delta <= 0) return;
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += p_delta;
    if (p.age >= p.life) {
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity.y -= _gravity * p_delta;
    if (_drag > 0) p.velocity *= std::max(0.0f, 1.0f - _drag * p_delta);
    p.position += p.velocity * p_delta;
    ++i;
  }
  if (!_emitting) {
    if (_particles.empty()) _playing = false;
    return;
  }
  const float before = _time;
  _time += p_delta;
  while (_nextBurst < static_cast<int>(_bursts.size()) && _bursts[static_cast<size_t>(_nextBurst)].time <= _time) {
    Emit(_bursts[static_cast<size_t>(_nextBurst)].count);
    ++_nextBurst;
  }
  _rateDebt += _rate * (std::min(_time, _duration) - std::min(before, _duration));
  while (_rateDebt >= 1.0f) {
    Spawn();
    _rateDebt -= 1.0f;
  }
  if (_time < _duration) return;
  if (_looping) {
    _time -= _duration;
    _nextBurst = 0;
    return;
  }
  _emitting = false;
  if (_particles.empty()) _playing = false;
}

void ParticleSystem::Draw(DrawList& p_list) const {
  const bool pictured = _sprite && !_sprite->missing();
  const DrawTexture texture = pictured ? DrawTexture::Sprite : DrawTexture::Disc;
  const int id = _sprite ? _sprite->id() : -1;
  const Frame2D frame = Frame2D::Of(*node());
  for (const Particle& p : _particles) {
    const float t = p.age / p.life;
    const float half = p.size * (1.0f + (_endSize - 1.0f) * t) * 0.5f;
    const Color color = p.color * Color::Lerp(Color::White(), _endColor, t);
    if (color.a <= 0 || half <= 0) continue;
    const Vec2 c = _worldSpace ? p.position : frame.Apply(p.position);
    const Vec2 corners[4] = {{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}};
    p_list.AddQuad(texture, id, corners, {0, 0}, {1, 1}, color.ToColor32());
  }
}

void ParticleSystem::Load(const Props& p_props) {
  Renderer::Load(p_props);
  _duration = std::max(0.01f, p_props.Float("duration", _duration));
  _looping = p_props.Bool("looping", _looping);
  _playOnAwake = p_props.Bool("playOnAwake", _playOnAwake);
  _rate = std::max(0.0f, p_props.Float("rate", _rate));
  _lifetime = ReadRange(p_props, "lifetime", _lifetime);
  _speed = ReadRange(p_props, "speed", _speed);
  _size = ReadRange(p_props, "size", _size);
  _startColor = Color::Read(p_props, "color", _startColor);
  _startColor2 = Color::Read(p_props, "color2", _startColor);
  _endColor = Color::Read(p_props, "endColor", _endColor);
  _endSize = p_props.Float("endSize", _endSize);
  _gravity = p_props.Float("gravity", _gravity);
  _drag = std::max(0.0f, p_props.Float("drag", _drag));
  _coneAngle = p_props.Float("angle", _coneAngle);
  _radius = std::max(0.0f, p_props.Float("radius", _radius));
  _width = std::max(0.0f, p_props.Float("width", _width));
  _prewarm = p_props.Bool("prewarm", _prewarm);
  _worldSpace = p_props.String("space", "world") != "local";
  _unscaled = p_props.Bool("unscaled", _unscaled);
  if (p_props.Has("maxParticles")) SetMaxParticles(p_props.Int("maxParticles", _maxParticles));
  if (p_props.Has("sprite")) SetSprite(p_props.String("sprite"));
  if (p_props.Has("burst")) _bursts.push_back({0, std::max(0, p_props.Int("burst"))});
  for (const Props& burst : p_props.Children("Burst"))
    _bursts.push_back({burst.Float("time"), std::max(0, burst.Int("count"))});
  std::sort(_bursts.begin(), _bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Describe(Report& p_report) const {
  Renderer::Describe(p_report);
  p_report.Add("isPlaying", _playing);
  p_report.Add("particleCount", particleCount());
}

}  // namespace sky
