#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Each system draws from its own sequence, seeded by its creation order in the scene, so effects
// look varied yet repeat exactly run after run (a second run in one process included), and never
// shift the game's own random numbers.
struct ParticleSeeds : SceneSystem {
  explicit ParticleSeeds(Scene& /*p_scene*/) {}
  void Run(FramePhase /*p_phase*/) override {}
  uint32_t NextSeed() { return 0x9e3779b9u ^ (++created * 0x85ebca6bu); }
  uint32_t created = 0;
};

}  // namespace

template <typename F> void ParticleSystem::ForEachChild(F&& p_fn) {
  _children.clear();
  node()->GetComponentsInChildren(_children);
  for (ParticleSystem* system : _children) p_fn(*system);
}

void ParticleSystem::Awake() {
  _random = scene().System<ParticleSeeds>().NextSeed();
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
  RefreshResting();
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
  RefreshResting();
}

void ParticleSystem::Stop(bool p_withChildren, bool p_clear) {
  if (p_withChildren) {
    ForEachChild([p_clear](ParticleSystem& p_system) { p_system.Stop(false, p_clear); });
    return;
  }
  _emitting = false;
  _playing = false;
  if (p_clear) _particles.clear();
  RefreshResting();
}

void ParticleSystem::Clear(bool p_withChildren) {
  if (p_withChildren) {
    ForEachChild([](ParticleSystem& p_system) { p_system.Clear(false); });
    return;
  }
  _particles.clear();
  RefreshResting();
}

void ParticleSystem::Emit(int p_count) {
  if (p_count > 0) {
    const Source from = Here();
    for (int i = 0; i < p_count; ++i) Spawn(from);
  }
  RefreshResting();
}

ParticleSystem::Source ParticleSystem::Here() const {
  // The node stands still while particles are emitted: read once for all of them.
  if (!_worldSpace) return {{0, 1}, {}};
  return {node()->up(), node()->position()};
}

float ParticleSystem::Random01() {
  // xorshift32: small, fast and good enough for where sparks go
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn(const Source& p_from) {
  if (particleCount() >= _maxParticles) return;
  const float turn = (Random01() * 2.0f - 1.0f) * _coneAngle;
  const Vec2 up = p_from.up;
  const Vec2 direction = up.Rotated(turn);
  const Vec2 across{up.y, -up.x};
  Vec2 start = across * ((Random01() - 0.5f) * _width);
  if (_radius > 0) start += Vec2{1, 0}.Rotated(Random01() * 360.0f) * (_radius * std::sqrt(Random01()));
  if (_worldSpace) start += p_from.origin;
  Particle p;
  p.position = start;
  p.velocity = direction * Pick(_speed);
  p.age = 0;
  p.life = std::max(0.01f, Pick(_lifetime));
  p.size = Pick(_size);
  p.color = Color::Lerp(_startColor, _startColor2, Random01());
  _particles.push_back(p);
}

void ParticleSystem::LateUpdate() {
  Simulate(_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
  RefreshResting();
}

void ParticleSystem::EmitDueBursts() {
  while (_nextBurst < static_cast<int>(_bursts.size()) && _bursts[static_cast<size_t>(_nextBurst)].time <= _time) {
    Emit(_bursts[static_cast<size_t>(_nextBurst)].count);
    ++_nextBurst;
  }
}

void ParticleSystem::Simulate(float p_delta) {
  if (p_delta <= 0) {
    // Time stands still (a pause, the moment of a hit): a burst due now still appears, frozen.
    if (_emitting) EmitDueBursts();
    return;
  }
  // The same for every particle of the frame, worked out once: the compiler can't, as a
  // particle's floats might be the system's own for all it knows.
  const float fall = _gravity * p_delta;
  const bool dragged = _drag > 0;
  const float kept = dragged ? std::max(0.0f, 1.0f - _drag * p_delta) : 1.0f;
  // A spent particle takes the last one's place, as pop_back would; the live count is set once.
  Particle* const first = _particles.data();
  Particle* last = first + _particles.size();
  for (Particle* p = first; p != last;) {
    p->age += p_delta;
    if (p->age >= p->life) {
      *p = *--last;
      continue;
    }
    p->velocity.y -= fall;
    if (dragged) p->velocity *= kept;
    p->position += p->velocity * p_delta;
    ++p;
  }
  _particles.resize(static_cast<size_t>(last - first));
  if (!_emitting) {
    if (_particles.empty()) _playing = false;
    return;
  }
  const float before = _time;
  _time += p_delta;
  if (_nextBurst < static_cast<int>(_bursts.size())) EmitDueBursts();
  // Without a rate the debt stays where the last frame left it, below one.
  if (_rate > 0) {
    _rateDebt += _rate * (std::min(_time, _duration) - std::min(before, _duration));
    if (_rateDebt >= 1.0f) {
      const Source from = Here();
      do {
        Spawn(from);
        _rateDebt -= 1.0f;
      } while (_rateDebt >= 1.0f);
    }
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

void ParticleSystem::Bind(Fields& p_fields) {
  Renderer::Bind(p_fields);
  // Setters that keep a value at or above a floor, and that take "a" or "min,max" as a range.
  const auto atLeast = [](float p_floor, float& p_field) {
    return [&p_field, p_floor](float p_value) { p_field = std::max(p_floor, p_value); };
  };
  const auto range = [](Range& p_field) {
    return [&p_field](Vec2 p_value) { p_field = {std::min(p_value.x, p_value.y), std::max(p_value.x, p_value.y)}; };
  };
  p_fields.Set<float>("duration", atLeast(0.01f, _duration));
  p_fields.Value("looping", _looping);
  p_fields.Value("playOnAwake", _playOnAwake);
  p_fields.Set<float>("rate", atLeast(0.0f, _rate));
  p_fields.Set<Vec2>("lifetime", range(_lifetime));
  p_fields.Set<Vec2>("speed", range(_speed));
  p_fields.Set<Vec2>("size", range(_size));
  // color2 makes each particle start somewhere between the two; without it they start alike.
  if (p_fields.Value("color", _startColor)) _startColor2 = _startColor;
  p_fields.Value("color2", _startColor2);
  p_fields.Value("endColor", _endColor);
  p_fields.Value("endSize", _endSize);
  p_fields.Value("gravity", _gravity);
  p_fields.Set<float>("drag", atLeast(0.0f, _drag));
  p_fields.Value("angle", _coneAngle);
  p_fields.Set<float>("radius", atLeast(0.0f, _radius));
  p_fields.Set<float>("width", atLeast(0.0f, _width));
  p_fields.Value("prewarm", _prewarm);
  p_fields.Set<std::string>("space", [this](const std::string& p_space) { _worldSpace = p_space != "local"; });
  p_fields.Value("unscaled", _unscaled);
  p_fields.Set<int>("maxParticles", [this](int p_count) { SetMaxParticles(p_count); });
  p_fields.Set<std::string>("sprite", [this](const std::string& p_path) { SetSprite(p_path); });
  p_fields.Set<int>("burst", [this](int p_count) { _bursts.push_back({0, std::max(0, p_count)}); });
  p_fields.Show("isPlaying", [this] { return _playing; });
  p_fields.Show("particleCount", [this] { return particleCount(); });
}

void ParticleSystem::Load(const Props& p_props) {
  for (const Props& burst : p_props.Children("Burst"))
    _bursts.push_back({burst.Float("time"), std::max(0, burst.Int("count"))});
  std::sort(_bursts.begin(), _bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

}  // namespace sky
