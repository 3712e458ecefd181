#include "game/pickups/Prop.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/God.h"
#include "game/flow/LevelFlow.h"
#include "game/flow/SettleType.h"
#include "game/pickups/PropManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace sky {

namespace {

constexpr int kBlinks = 12;
constexpr float kBlinkHalf = 0.1f;
// Homing in after a win is this many times faster than the drift.
constexpr float kHomeFactor = 3.0f;

bool Contains(const std::string& p_name, std::string_view p_part) {
  return p_name.find(p_part) != std::string::npos;
}

}  // namespace

void Prop::Awake() {
  // Pickups are made by their manager during a level, when the whole game is up.
  _manager = &scene().Service<PropManager>();
  _level = &scene().Service<LevelFlow>();
  _players = &scene().Service<PlayerManager>();
  // The visible parts go under "aniP" so the blink scales them while the collider stays.
  Node* self = node();
  std::vector<Node*> parts;
  for (int i = 0; i < self->childCount(); ++i) parts.push_back(self->GetChild(i));
  animationP = scene().CreateNode(NAME_ANIMATION, self);
  animationP->SetLocalPosition({0.0f, 0.0f});
  for (Node* part : parts) part->SetParent(animationP, false);
}

void Prop::OnEnable() { StopBlink(); }

void Prop::OnDisable() { StopBlink(); }

void Prop::StopBlink() {
  if (_blinking) StopCoroutine(_blink);
  _blinking = false;
  // A pickup collected or cleared halfway through a blink must come back visible.
  if (animationP) animationP->SetLocalScale(1.0f);
}

void Prop::Play() {
  _directionX = Random::Range(-0.5f, 0.5f);
  const int a = Random::Range(0, 10);
  _directionY = a < 5 ? Random::Range(0.5f, 1.0f) : Random::Range(-1.0f, -0.5f);
  _direction = {_directionX, _directionY};
  if (type != PropType::Box) Invoke(INVOKE_RECYCLE_AUTO, _timeOfDuration, [this] { Recycle_auto(); });
}

void Prop::Update() {
  const Player* ship = _players->player;
  const float dt = Time::deltaTime();
  Node* self = node();
  if (_level->levelSettle == SettleType::Win && ship) {
    const Vec2 toShip = ship->node()->position() - self->position();
    self->SetPosition(self->position() + toShip * (_speed * kHomeFactor * dt));
    return;
  }
  self->SetPosition(self->position() + _direction * (_speed * dt));
}

void Prop::OnTriggerEnter2D(Collider2D* p_other) {
  if (!p_other) return;
  // Each border turns the drift back into the arena. A pickup dropped inside a border band
  // that is already heading inwards keeps heading inwards, rather than being sent out for good.
  const std::string& other = p_other->node()->name();
  if (Contains(other, God::BORDER_UP)) {
    _direction.y = -std::abs(_direction.y);
  } else if (Contains(other, God::BORDER_DOWN)) {
    _direction.y = std::abs(_direction.y);
  } else if (Contains(other, God::BORDER_LEFT)) {
    _direction.x = std::abs(_direction.x);
  } else if (Contains(other, God::BORDER_RIGHT)) {
    _direction.x = -std::abs(_direction.x);
  }
}

void Prop::Recycle_auto() {
  if (!node()->activeInHierarchy()) {
    _manager->Recycle(this);
    return;
  }
  StopBlink();
  _blinking = true;
  _blink = StartCoroutine(Blink());
}

Task Prop::Blink() {
  for (int i = 0; i < kBlinks; ++i) {
    animationP->SetLocalScale(0.0f);
    co_await Wait(kBlinkHalf);
    animationP->SetLocalScale(1.0f);
    co_await Wait(kBlinkHalf);
  }
  _blinking = false;
  _manager->Recycle(this);
}

void Prop::Recycle() {
  CancelInvoke(INVOKE_RECYCLE_AUTO);
  StopBlink();
  _manager->Recycle(this);
}

void Prop::Bind(Fields& p_fields) {
  p_fields.Show("type", [this] { return static_cast<int>(type); });
  p_fields.Show("direction", [this] { return Report::FormatNumber(_direction.x) + "," + Report::FormatNumber(_direction.y); });
  p_fields.Show("blinking", [this] { return _blinking; });
}

}  // namespace sky
