#include "game/battle/DangerWarning.h"

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/core/God.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace sky {

void DangerWarning::Awake() { scene().Provide(*this); }

void DangerWarning::Start() {
  _enemies = &scene().Service<EnemyManager>();
  _god = &scene().Service<God>();
  _level = &scene().Service<LevelManager>();
  _players = &scene().Service<PlayerManager>();
  for (int i = 0; i < kMarkers; ++i) {
    Node* marker = scene().CreateNode("DangerWarning", node());
    auto* sprite = marker->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Effect/DangerWarning");
    sprite->SetSortingOrder(kSortingOrder);
    marker->SetActive(false);
    _markers[static_cast<size_t>(i)] = marker;
    _sprites[static_cast<size_t>(i)] = sprite;
  }
}

float DangerWarning::TimeToContact(Vec2 p_at, Vec2 p_velocity, float p_radius, Vec2 p_ship, float p_wall,
                                   Vec2& p_where) {
  const float reach = p_radius + kShipRadius;
  if ((p_at - p_ship).SqrLength() <= reach * reach) return -1.0f;  // already touching: too late to warn
  // Farther than the block can fly in the lead time (bouncing off a wall keeps its speed), with
  // room to spare for the steps' rounding: no step below could come within reach.
  const float most = reach + p_velocity.Length() * (kLeadSeconds + kStepSeconds) * 1.01f + 1e-3f;
  if ((p_at - p_ship).SqrLength() > most * most) return -1.0f;
  for (float t = kStepSeconds; t <= kLeadSeconds; t += kStepSeconds) {
    if (p_at.x < -p_wall) p_velocity.x = std::abs(p_velocity.x);
    if (p_at.x > p_wall) p_velocity.x = -std::abs(p_velocity.x);
    p_at += p_velocity * kStepSeconds;
    if ((p_at - p_ship).SqrLength() > reach * reach) continue;
    // The marker goes where the block's edge will first meet the ship's reach.
    const Vec2 toBlock = (p_at - p_ship).Normalized();
    p_where = p_ship + toBlock * reach;
    return t;
  }
  return -1.0f;
}

void DangerWarning::Place(Vec2 p_where, Vec2 p_ship) {
  Node* marker = _markers[static_cast<size_t>(_shown)];
  marker->SetActive(true);
  marker->SetPosition(p_where);
  // The chevron points up in its art: turn it to point from the block toward the ship.
  const Vec2 toShip = p_ship - p_where;
  // The angle is turned into degrees, less 90 because the art faces up: a ship straight below
  // gives -90 - 90 = -180, upside down.
  marker->SetRotation(std::atan2(toShip.y, toShip.x) * 57.29578f - 90.0f);
  // A quick pulse so it catches the eye without hiding what is behind it.
  const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(Time::unscaledTime()) * 18.0f);
  marker->SetLocalScale(1.1f + 0.3f * pulse);
  _sprites[static_cast<size_t>(_shown)]->SetColor(Color(1.0f, 1.0f, 1.0f, 0.85f + 0.15f * pulse));
  ++_shown;
}

void DangerWarning::LateUpdate() {
  _shown = 0;
  Player* ship = _players->player;
  if (_level->leveling && ship && ship->node()->activeInHierarchy()) {
    const Vec2 at = ship->node()->position();
    for (Enemy* enemy : _enemies->activeEnemies()) {
      // Place indexes the arrays by _shown, so a fifth warning would run past their end.
      if (_shown == kMarkers) break;
      if (enemy->moveStop() || enemy->captured() || !enemy->bodyCollider()) continue;
      const float radius = enemy->bodyCollider()->radius() * enemy->node()->lossyScale().x;
      Vec2 where;
      // A predicted contact returns at least one step, so a positive result also means that where
      // has been filled in.
      if (TimeToContact(enemy->node()->position(), enemy->direction() * enemy->moveSpeed(), radius, at,
                        _god->MAX_WORLD.x, where) > 0.0f)
        Place(where, at);
    }
  }
  for (int i = _shown; i < kMarkers; ++i) _markers[static_cast<size_t>(i)]->SetActive(false);
}

void DangerWarning::Bind(Fields& p_fields) { p_fields.Show("shown", [this] { return _shown; }); }

}  // namespace sky
