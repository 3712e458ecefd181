#include "game/battle/AutoPlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelManager.h"
#include "game/core/God.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace sky {
namespace {

constexpr int kColumns = 23;
constexpr float kRows[] = {-8.2f, -7.0f, -5.6f, -4.2f};
constexpr int kSamples = 10;           // looks at the wait after arriving
constexpr float kPathStep = 0.5f;      // units between looks along the flight
constexpr float kMargin = 0.15f;       // kept on top of the ship's own trigger
constexpr float kBand = 7.0f;          // enemies this far above the lowest row matter for dodging
constexpr int kRethinkFrames = 3;      // a new target every third frame, about a player's reaction
constexpr float kEnough = 1.2f;        // clearance beyond this earns nothing more
constexpr float kTooClose = 0.3f;      // clearance below this is a near miss, avoided at all costs
constexpr float kStandOff = 3.5f;      // what splits right above the ship comes down too fast to dodge
constexpr float kKeep = 0.6f;          // the spot already chosen is worth a little: no dithering
static_assert(AutoPlay::kLanes >= kColumns && AutoPlay::kLanes % 4 == 0);

}  // namespace

void AutoPlay::Start() {
  _god = &scene().Service<God>();
  _level = &scene().Service<LevelManager>();
  _enemies = &scene().Service<EnemyManager>();
  _players = &scene().Service<PlayerManager>();
}

void AutoPlay::Update() {
  Player* ship = _players->player;
  if (!ship || !_level->leveling || !ship->node()->activeInHierarchy()) {
    Release();
    return;
  }
  if (Time::timeScale() == 0.0f) {
    // A lesson page has stopped the game: the finger lifts and taps it away, as a player's would.
    Release();
    TapLesson();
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
  const Vec2 target = ChooseTarget(at);
  if (target == _target) return;  // the finger rests: no event, nothing for the UI to look at
  _target = target;
  Input::Instance().Push({PointerEvent::Type::Move, _target});
}

void AutoPlay::TapLesson() {
  Node* button = scene().Find(kLessonButton);
  if (!button || !button->activeInHierarchy()) return;
  const Vec2 at = RectTransform::ClickPoint(button);
  Input::Instance().Push({PointerEvent::Type::Down, at});
  Input::Instance().Push({PointerEvent::Type::Up, at});
}

void AutoPlay::Release() {
  if (!_holding) return;
  Input::Instance().Push({PointerEvent::Type::Up, _target});
  _holding = false;
}

void AutoPlay::OnDisable() { Release(); }

Vec2 AutoPlay::ChooseTarget(Vec2 p_ship) {
  bool slowed = false;
  // Aim under the lowest enemy above the ship: it is the nearest to coming down.
  float lowest = 1e9f;
  float aimX = p_ship.x;
  _threats.clear();
  _droppers.clear();
  for (Enemy* enemy : _enemies->activeEnemies()) {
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
    const EnemyType kind = enemy->type();
    const bool dropsDown = kind == EnemyType::Enemy03 || kind == EnemyType::Enemy07 || kind == EnemyType::Enemy11;
    _threats.push_back({pos, vel, body->WorldRadius(), dropsDown});
    if (dropsDown) _droppers.push_back(_threats.back());
  }
  const float speed = slowed ? Player::kMoveSpeedLimit : Player::kMoveSpeedNormal;
  _shipRadius = kMargin;
  if (const auto* hull = _players->player->GetComponent<CircleCollider2D>()) _shipRadius += hull->WorldRadius();
  _left = _god->MIN_WORLD.x;
  _right = _god->MAX_WORLD.x;
  const float left = _left + _shipRadius;
  const float right = _right - _shipRadius;
  // Every spot's score as if its flight were clear: none can score more than that. Flights are
  // looked at from the most promising spot down, until no spot left could beat the best found;
  // ties go to the spot first in row order, as if all were looked at in turn.
  // What a spot's column alone decides is worked out once per column, not once per row. The
  // lanes past the last column repeat it and are never read.
  Columns columns;
  for (int i = 0; i < kLanes; ++i) {
    const float x = left + (right - left) * static_cast<float>(std::min(i, kColumns - 1)) / (kColumns - 1);
    columns.x[i] = x;
    columns.aim[i] = AimTerm(x, aimX);
    columns.side[i] = SideTerm(x);
  }
  // The first flight looked at nearly always beats every other spot's bound: the most promising
  // spot is found while the bounds are worked out, and only the few spots still in the running
  // after its flight are listed and put in order.
  constexpr size_t kRowCount = std::size(kRows);
  alignas(16) float bounds[kRowCount][kLanes];
  size_t firstRow = 0;
  int firstColumn = 0;
  for (size_t r = 0; r < kRowCount; ++r) {
    // Only droppers just above a row can be right above a spot in it.
    _rowDroppers.clear();
    for (const Threat& threat : _droppers)
      if (Above(threat, kRows[r])) _rowDroppers.push_back(threat);
    RowBounds(p_ship, kRows[r], columns, bounds[r]);
    for (int i = 0; i < kColumns; ++i) {
      float& bound = bounds[r][i];
      if (std::isnan(bound)) bound = -std::numeric_limits<float>::infinity();
      if (bound > bounds[firstRow][firstColumn]) {
        firstRow = r;
        firstColumn = i;
      }
    }
  }
  // Spots are numbered in row order.
  const auto spotAt = [&](size_t p_row, int p_column) {
    return Spot{{columns.x[p_column], kRows[p_row]}, bounds[p_row][p_column],
                static_cast<int>(p_row * kColumns + static_cast<size_t>(p_column))};
  };
  const auto before = [](const Spot& a, const Spot& b) {
    return a.bound != b.bound ? a.bound > b.bound : a.index < b.index;
  };
  Vec2 best = p_ship;
  float bestScore = -1e30f;
  int bestIndex = -1;
  const auto look = [&](const Spot& p_spot) {
    if (p_spot.bound < bestScore) return false;
    const float score = Score(p_ship, p_spot.at, aimX, Clearance(p_ship, p_spot.at, speed));
    if (score > bestScore || (bestIndex >= 0 && score == bestScore && p_spot.index < bestIndex)) {
      bestScore = score;
      bestIndex = p_spot.index;
      best = p_spot.at;
    }
    return true;
  };
  if (!look(spotAt(firstRow, firstColumn))) return best;
  _spots.reserve(kRowCount * kColumns);
  _spots.clear();
  for (size_t r = 0; r < kRowCount; ++r)
    for (int i = 0; i < kColumns; ++i)
      if (!(bounds[r][i] < bestScore) && (r != firstRow || i != firstColumn)) _spots.push_back(spotAt(r, i));
  std::sort(_spots.begin(), _spots.end(), before);
  for (auto it = _spots.begin(); it != _spots.end() && look(*it); ++it) {}
  return best;
}

float AutoPlay::Score(Vec2 p_ship, Vec2 p_spot, float p_aimX, float p_clearance) const {
  return Score(p_ship, p_spot, p_clearance, AimTerm(p_spot.x, p_aimX), SideTerm(p_spot.x), _droppers);
}

float AutoPlay::Score(Vec2 p_ship, Vec2 p_spot, float p_clearance, float p_aimTerm, float p_sideTerm,
                      const std::vector<Threat>& p_droppers) const {
  // Clear by a unit is clear enough; beyond that, being under the target is what counts.
  float score = std::min(p_clearance, kEnough) * 10.0f - p_aimTerm - 0.08f * Vec2::Distance(p_ship, p_spot) -
                0.3f * (p_spot.y - kRows[0]) + (Vec2::Distance(p_spot, _target) < 0.5f ? kKeep : 0.0f);
  if (p_clearance < kTooClose) score -= 100.0f;
  score -= p_sideTerm;
  score -= 6.0f * Underneath(p_spot, p_droppers);
  return score;
}

void AutoPlay::RowBounds(Vec2 p_ship, float p_row, const Columns& p_columns, float* p_out) const {
#if defined(__SSE2__)
  // Score with a clear flight, step for step, four columns at a time: the same single-precision
  // steps in the same order give the same bits.
  const float top = kEnough * 10.0f;  // a clear flight's clearance, as Score takes it
  const __m128 rowTerm = _mm_set1_ps(0.3f * (p_row - kRows[0]));
  const __m128 flightY = _mm_set1_ps(p_ship.y - p_row);
  const __m128 keepY = _mm_set1_ps(p_row - _target.y);
  const __m128 sign = _mm_set1_ps(-0.0f);
  for (int i = 0; i < kLanes; i += 4) {
    const __m128 x = _mm_load_ps(p_columns.x + i);
    const __m128 flightX = _mm_sub_ps(_mm_set1_ps(p_ship.x), x);
    const __m128 flight = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(flightX, flightX), _mm_mul_ps(flightY, flightY)));
    const __m128 keepX = _mm_sub_ps(x, _mm_set1_ps(_target.x));
    const __m128 keep = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(keepX, keepX), _mm_mul_ps(keepY, keepY)));
    __m128 score = _mm_sub_ps(_mm_set1_ps(top), _mm_load_ps(p_columns.aim + i));
    score = _mm_sub_ps(score, _mm_mul_ps(_mm_set1_ps(0.08f), flight));
    score = _mm_sub_ps(score, rowTerm);
    score = _mm_add_ps(score, _mm_and_ps(_mm_cmplt_ps(keep, _mm_set1_ps(0.5f)), _mm_set1_ps(kKeep)));
    score = _mm_sub_ps(score, _mm_load_ps(p_columns.side + i));
    // Underneath, over the row's droppers: the larger weight where a dropper is right above.
    __m128 worst = _mm_setzero_ps();
    for (const Threat& threat : _rowDroppers) {
      const __m128 side = _mm_andnot_ps(sign, _mm_sub_ps(_mm_set1_ps(threat.pos.x), x));
      const __m128 above = _mm_cmpngt_ps(side, _mm_set1_ps(threat.radius + _shipRadius + 0.3f));
      const __m128 weight = _mm_set1_ps(1.0f - (threat.pos.y - p_row) / kStandOff);
      const __m128 take = _mm_and_ps(above, _mm_cmplt_ps(worst, weight));
      worst = _mm_or_ps(_mm_and_ps(take, weight), _mm_andnot_ps(take, worst));
    }
    score = _mm_sub_ps(score, _mm_mul_ps(_mm_set1_ps(6.0f), worst));
    _mm_store_ps(p_out + i, score);
  }
#else
  for (int i = 0; i < kColumns; ++i)
    p_out[i] = Score(p_ship, {p_columns.x[i], p_row}, kEnough, p_columns.aim[i], p_columns.side[i], _rowDroppers);
#endif
}

float AutoPlay::AimTerm(float p_x, float p_aimX) { return std::min(0.6f * std::abs(p_x - p_aimX), 3.0f); }

float AutoPlay::SideTerm(float p_x) const {
  const float left = _left + _shipRadius;
  const float right = _right - _shipRadius;
  // A ship against a side has half the ways out.
  return 2.0f * std::max(0.0f, 1.0f - std::min(p_x - left, right - p_x) / 1.5f);
}

float AutoPlay::Clearance(Vec2 p_from, Vec2 p_to, float p_speed) {
  const float travel = Vec2::Distance(p_from, p_to);
  const float arrive = travel / p_speed;
  // The flight there in steps of half a unit (no enemy slips between two), then the wait.
  const int steps = static_cast<int>(travel / kPathStep);
  const int total = steps + kSamples;
  NearThreats(p_from, p_to, arrive + kLookAhead);
  float clearance = 1e9f;
  for (int k = 0; k <= total; ++k) {
    const bool flying = k <= steps;
    const float t = flying ? (steps > 0 ? arrive * static_cast<float>(k) / static_cast<float>(steps) : 0.0f)
                           : arrive + kLookAhead * static_cast<float>(k - steps) / kSamples;
    const Vec2 ship = flying && steps > 0 ? Vec2::Lerp(p_from, p_to, static_cast<float>(k) / static_cast<float>(steps)) : p_to;
    for (const Threat& threat : _near) {
      const float gap = Vec2::Distance(ship, Ahead(threat, t)) - threat.radius - _shipRadius;
      clearance = std::min(clearance, gap);
    }
    if (clearance < -1.0f) break;  // a sure hit: no need to know by how much
  }
  return clearance;
}

void AutoPlay::NearThreats(Vec2 p_from, Vec2 p_to, float p_window) {
  // What a threat can reach in the window is a box around its path (bouncing off a side only
  // folds the path back towards where it started); one whose box stays farther than kEnough
  // from the box around the flight never decides the score, whatever the exact distances.
  constexpr float kSlack = 0.01f;  // far above the rounding of the distances compared
  const float window = p_window + kSlack;
  const float shipLoX = std::min(p_from.x, p_to.x), shipHiX = std::max(p_from.x, p_to.x);
  const float shipLoY = std::min(p_from.y, p_to.y), shipHiY = std::max(p_from.y, p_to.y);
  _near.clear();
  for (const Threat& threat : _threats) {
    const float reachY = threat.vel.y * window;
    const float loY = threat.pos.y + std::min(0.0f, reachY), hiY = threat.pos.y + std::max(0.0f, reachY);
    float apart = std::max(loY - shipHiY, shipLoY - hiY);
    if (threat.pos.x >= _left && threat.pos.x <= _right) {
      const float reachX = std::abs(threat.vel.x) * window;
      apart = std::max(apart, std::max(threat.pos.x - reachX - shipHiX, shipLoX - threat.pos.x - reachX));
    }
    if (apart - threat.radius - _shipRadius >= kEnough + kSlack) continue;
    _near.push_back(threat);
  }
}

bool AutoPlay::Above(const Threat& p_threat, float p_y) {
  const float above = p_threat.pos.y - p_y;
  return above > 0.0f && above <= kStandOff;
}

float AutoPlay::Underneath(Vec2 p_spot, const std::vector<Threat>& p_droppers) const {
  float worst = 0.0f;
  for (const Threat& threat : p_droppers) {
    const float side = std::abs(threat.pos.x - p_spot.x);
    if (!Above(threat, p_spot.y) || side > threat.radius + _shipRadius + 0.3f) continue;
    worst = std::max(worst, 1.0f - (threat.pos.y - p_spot.y) / kStandOff);
  }
  return worst;
}

Vec2 AutoPlay::Ahead(const Threat& p_threat, float p_t) const {
  // Enemies bounce off the sides: fold the straight path back into the arena.
  Vec2 at = p_threat.pos + p_threat.vel * p_t;
  const float width = _right - _left;
  if (width <= 0.0f) return at;
  const float period = 2.0f * width;
  float x = at.x - _left;
  // Within one period either side fmod would hand x back as it is: spare the call.
  if (!(x > -period && x < period)) x = std::fmod(x, period);
  if (x < 0.0f) x += period;
  at.x = _left + (x <= width ? x : period - x);
  return at;
}

void AutoPlay::Bind(Fields& p_fields) {
  p_fields.Show("holding", [this] { return _holding; });
  p_fields.Show("targetX", [this] { return static_cast<double>(_target.x); });
  p_fields.Show("targetY", [this] { return static_cast<double>(_target.y); });
}

}  // namespace sky
