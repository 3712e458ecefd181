#pragma once
// A pickup in play: drifts and bounces off the arena borders, homes in on the ship once the level
// is won, and after its time blinks and leaves play (a box never expires). The visible parts sit
// under "aniP" so the blink can scale them while the collider on the root stays.
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "game/flow/Collectable.h"
#include "game/flow/PropType.h"

namespace sky {

class LevelFlow;
class PlayerManager;
class PropManager;

class Prop : public Component, public Collectable {
 public:
  static constexpr const char* NAME_ANIMATION = "aniP";
  static constexpr const char* INVOKE_RECYCLE_AUTO = "Recycle_auto";

  /// Holds every visible part of the pickup.
  Node* animationP = nullptr;

  /// Launches the pickup: a random drift direction and, unless it is a box, its expiry.
  void Play();
  /// Collected: no expiry, no blink, back to the manager's pool.
  void Recycle() override;
  /// The expiry: blinks 2.4 s and leaves play, or leaves at once when already hidden.
  void Recycle_auto();

  Vec2 direction() const { return _direction; }
  float speed() const { return _speed; }
  bool blinking() const { return _blinking; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* p_other) override;
  void Bind(Fields& p_fields) override;

 private:
  Task Blink();
  void StopBlink();

  float _timeOfDuration = 10.0f;
  float _speed = 3.0f;
  Vec2 _direction{0.0f, -1.0f};
  float _directionX = 0.0f;
  float _directionY = 0.0f;
  CoroutineHandle _blink{};
  bool _blinking = false;
  PropManager* _manager = nullptr;
  LevelFlow* _level = nullptr;
  PlayerManager* _players = nullptr;
};

}  // namespace sky
