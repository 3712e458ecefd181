#include "game/battle/AutoPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Input.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/core/God.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace sky {
namespace {

constexpr int kColumns = 23;
constexpr float kRows[] = {-8.2f, -7.0f, -5.6f};
constexpr int kSamples = 6;
constexpr float kShipRadius = 0.45f;   // a little more than the ship's own trigger
constexpr float kShipSpeed = 40.0f;    // the ship's steering speed, 5 while an enemy slows it
constexpr float kSlowSpeed = 5.0f;
constexpr float kBand = 7.0f;          // enemies this far above the lowest row matter for dodging
constexpr int kRethinkFrames = 3;      // a new target every third frame, about a player's reaction

Player* Ship() {
  PlayerManager* players = PlayerManager::Instance();
  return players ? players->player : nullptr;
}

}  // namespace

void AutoPlay::Update() {
  LevelManager* level = LevelManager::Instance();
  Player* ship = Ship();
  if (!level || !ship || !level->leveling || !ship->node()->activeInHierarchy()) {
    Release();
    return;
  }
  const Vec2 at = ship->node()->position();
  if (!_holding) {
    // Down on the ship itself: the drag then moves it by exactly what the finger moves.
    Input::Instance().Push({PointerEvent::Type::Down, at});
    _holding = true;
    _target = at;
    return;
  }
  if (Time::frameCount() % kRethinkFrames != 0) return;
  _target = ChooseTarget(at);
  Input::Instance().Push({PointerEvent::Type::Move, _target});
}

void AutoPlay::Release() {
  if (!_holding) return;
  Input::Instance().Push({PointerEvent::Type::Up, _target});
  _holding = false;
}

void AutoPlay::OnDisable() { Release(); }

Vec2 AutoPlay::ChooseTarget(Vec2 p_ship) {
  const God* god = God::Instance();
  EnemyManager* enemies = EnemyManager::Instance();
  if (!god || !enemies) return p_ship;
  bool slowed = false;
  // Aim under the lowest enemy above the ship: it is the nearest to coming down.
  float lowest = 1e9f;
  float aimX = p_ship.x;
  _threats.clear();
  for (Enemy* enemy : enemies->activeEnemies()) {
    const Vec2 pos = enemy->node()->position();
    if (enemy->type() == EnemyType::Enemy05 && enemy->player()) slowed = true;
    if (pos.y > p_ship.y + 1.5f && pos.y < lowest) {
      lowest = pos.y;
      aimX = pos.x;
    }
    if (pos.y > kRows[std::size(kRows) - 1] + kBand) continue;
    const CircleCollider2D* body = enemy->bodyCollider();
    if (!body || !body->node()->activeInHierarchy()) continue;
    const Vec2 vel = enemy->captured() ? Vec2{} : enemy->direction() * enemy->moveSpeed();
    _threats.push_back({pos, vel, body->WorldRadius()});
  }
  const float speed = slowed ? kSlowSpeed : kShipSpeed;
  const float left = god->MIN_WORLD.x + kShipRadius;
  const float right = god->MAX_WORLD.x - kShipRadius;
  Vec2 best = p_ship;
  float bestScore = -1e30f;
  for (float row : kRows) {
    for (int i = 0; i < kColumns; ++i) {
      const Vec2 spot{left + (right - left) * static_cast<float>(i) / (kColumns - 1), row};
      const float clearance = Clearance(p_ship, spot, speed);
      float score = std::min(clearance, 2.5f) * 4.0f - 0.6f * std::abs(spot.x - aimX) - 0.08f * Vec2::Distance(p_ship, spot) -
                    0.25f * (row - kRows[0]);
      if (clearance < 0.25f) score -= 100.0f;
      if (score > bestScore) {
        bestScore = score;
        best = spot;
      }
    }
  }
  return best;
}

float AutoPlay::Clearance(Vec2 p_from, Vec2 p_to, float p_speed) const {
  const float travel = Vec2::Distance(p_from, p_to);
  const float arrive = travel / p_speed;
  const float horizon = std::max(arrive, kLookAhead);
  float clearance = 1e9f;
  for (int k = 0; k <= kSamples; ++k) {
    const float t = horizon * static_cast<float>(k) / kSamples;
    const float along = travel > 0.0f ? std::min(1.0f, t * p_speed / travel) : 1.0f;
    const Vec2 ship = Vec2::Lerp(p_from, p_to, along);
    for (const Threat& threat : _threats) {
      const float gap = Vec2::Distance(ship, threat.pos + threat.vel * t) - threat.radius - kShipRadius;
      clearance = std::min(clearance, gap);
    }
  }
  return clearance;
}

void AutoPlay::Describe(Report& p_report) const {
  p_report.Add("holding", _holding);
  p_report.Add("targetX", static_cast<double>(_target.x));
  p_report.Add("targetY", static_cast<double>(_target.y));
}

}  // namespace sky
