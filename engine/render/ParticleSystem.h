#pragma once
// Short bursts of spots: particles are emitted in bursts and at a rate for a duration (once, or
// looping), fly off with a start speed inside a cone around the node's up, fall with gravity and
// change size and colour over their life. Play and Stop reach child systems too. Particles live
// in a fixed pool sized once, so a running system allocates nothing. A prewarmed looping system
// (drifting background pieces) starts full, as if it had been running for a particle's life.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace sky {

class Sprite;

class ParticleSystem : public Renderer {
 public:
  struct Burst {
    float time = 0;
    int count = 0;
  };
  struct Range {
    float min = 0, max = 0;
  };

  void Play(bool p_withChildren = true);
  /// Stops emitting; live particles finish their life unless p_clear.
  void Stop(bool p_withChildren = true, bool p_clear = false);
  void Clear(bool p_withChildren = true);
  /// Emits p_count particles at once, playing or not.
  void Emit(int p_count);

  /// From Play until stopped, or until a one-shot's duration is over and its last particle gone.
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  float duration() const { return _duration; }
  bool looping() const { return _looping; }
  float time() const { return _time; }

  void SetDuration(float p_seconds) { _duration = p_seconds > 0 ? p_seconds : _duration; }
  void SetLooping(bool p_looping) { _looping = p_looping; }
  void SetRate(float p_perSecond) { _rate = p_perSecond < 0 ? 0 : p_perSecond; }
  void SetBursts(std::vector<Burst> p_bursts) { _bursts = std::move(p_bursts); }
  void SetStartColor(const Color& p_color) { _startColor = _startColor2 = p_color; }
  void SetSprite(std::string_view p_path);
  /// How many particles may live at once; set before the system first runs.
  void SetMaxParticles(int p_count);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawList& p_list) const override;
  void Bind(Fields& p_fields) override;
  void Load(const Props& p_props) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    Color color;
  };

  void Simulate(float p_delta);
  /// Out of the late pass while there is nothing to move or emit: most effects in a pool have
  /// played out.
  void RefreshResting() { SetResting(!_playing && !_emitting && _particles.empty()); }
  void EmitDueBursts();
  /// Where new particles start from and which way is up for them.
  struct Source {
    Vec2 up;
    Vec2 origin;
  };
  Source Here() const;
  void Spawn(const Source& p_from);
  float Random01();
  float Pick(const Range& p_range) { return p_range.min + (p_range.max - p_range.min) * Random01(); }
  template <typename F> void ForEachChild(F&& p_fn);

  std::vector<Particle> _particles;
  std::vector<Burst> _bursts;
  std::vector<ParticleSystem*> _children;  // scratch for Play/Stop with children
  const Sprite* _sprite = nullptr;
  Range _lifetime{1, 1};
  Range _speed{2, 2};
  Range _size{0.3f, 0.3f};
  Color _startColor;
  Color _startColor2;
  Color _endColor;  // multiplies the start colour at the end of a life
  float _endSize = 1;
  float _duration = 1;
  float _rate = 0;
  float _gravity = 0;      // world units per second squared, downward
  float _drag = 0;         // share of the speed lost per second
  float _coneAngle = 180;  // half-angle around the node's up, degrees
  float _radius = 0;       // particles start within this distance of the node
  float _width = 0;        // ... or anywhere on a line this long across the node's up
  float _time = 0;
  float _rateDebt = 0;
  int _maxParticles = 200;
  int _nextBurst = 0;
  uint32_t _random = 1;
  bool _looping = false;
  bool _playOnAwake = true;
  bool _prewarm = false;  // a looping system starts as if it had run for a while
  bool _worldSpace = true;
  bool _unscaled = false;
  bool _playing = false;
  bool _emitting = false;
};

}  // namespace sky
