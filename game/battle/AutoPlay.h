#pragma once
// Steering for unattended runs (soak tests, benchmarks, demos): while a level runs it holds the
// primary touch and drags the ship, through the same input a player uses, to the spot at the
// bottom of the arena that stays clearest of the enemies' paths and lies under the enemy it is
// shooting at. It lifts the finger when the level stops. Switched on by the setting "autoplay".
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace sky {

class Enemy;
class EnemyManager;
class God;
class LevelManager;
class PlayerManager;

class AutoPlay : public Component {
 public:
  /// How far ahead enemy paths are looked at, seconds.
  static constexpr float kLookAhead = 1.0f;
  /// The spots' columns rounded up to whole groups of four.
  static constexpr int kLanes = 24;

  /// The spot the ship is being dragged to.
  Vec2 target() const { return _target; }
  bool holding() const { return _holding; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  struct Threat {
    Vec2 pos;
    Vec2 vel;
    float radius;
    bool dropsDown;  // its pieces, clones or spawn come out heading down
  };

  /// The columns of spots, in lanes of four: where each lies and its share of a spot's score.
  struct Columns {
    alignas(16) float x[kLanes];
    alignas(16) float aim[kLanes];
    alignas(16) float side[kLanes];
  };

  /// A spot the ship could go to, with the most it could score there.
  struct Spot {
    Vec2 at;
    float bound;
    int index;  // in row order
  };

  Vec2 ChooseTarget(Vec2 p_ship);
  /// The bound of each spot of p_row (its score with a clear flight) into p_out, by column;
  /// the droppers above the row are in _rowDroppers.
  void RowBounds(Vec2 p_ship, float p_row, const Columns& p_columns, float* p_out) const;
  /// How good p_spot is for a ship at p_ship aiming under p_aimX, when the flight there comes
  /// within p_clearance of an enemy; never more than with a clear flight.
  float Score(Vec2 p_ship, Vec2 p_spot, float p_aimX, float p_clearance) const;
  /// The same, with the parts that depend only on the spot's column already worked out.
  /// p_droppers: the droppers that could be right above p_spot.
  float Score(Vec2 p_ship, Vec2 p_spot, float p_clearance, float p_aimTerm, float p_sideTerm,
              const std::vector<Threat>& p_droppers) const;
  /// What lying p_x across from under the aim costs, and what lying near a side costs.
  static float AimTerm(float p_x, float p_aimX);
  float SideTerm(float p_x) const;
  /// The closest the ship comes to an enemy's path while it flies from p_from to p_to and
  /// waits there, looking kLookAhead seconds ahead (negative: they would touch). Exact below
  /// kEnough, the most a spot can earn; above it, only known to be at least that.
  float Clearance(Vec2 p_from, Vec2 p_to, float p_speed);
  /// Fills _near with the threats that could come within kEnough of the flight from p_from to
  /// p_to in the next p_window seconds.
  void NearThreats(Vec2 p_from, Vec2 p_to, float p_window);
  /// How much p_spot sits right under an enemy of p_droppers whose offspring would come
  /// straight at it.
  float Underneath(Vec2 p_spot, const std::vector<Threat>& p_droppers) const;
  /// Whether p_threat is above p_y and near enough for what splits off it to come down too fast.
  static bool Above(const Threat& p_threat, float p_y);
  /// Where a threat will be p_t seconds from now.
  Vec2 Ahead(const Threat& p_threat, float p_t) const;
  void Release();
  /// Taps the button of the lesson page, when one is up.
  void TapLesson();
  static constexpr const char* kLessonButton = "Canvas/View_teach/panel/bt";

  std::vector<Threat> _threats;
  std::vector<Spot> _spots;  // the spots still in the running after the first flight looked at
  std::vector<Threat> _near;  // the threats that matter for the spot being scored
  std::vector<Threat> _droppers;  // the threats whose offspring come out heading down
  std::vector<Threat> _rowDroppers;  // those of them above the row of spots being scored
  float _shipRadius = 0.0f;  // the ship's trigger plus a margin, measured each time
  float _left = 0.0f;        // the arena's sides
  float _right = 0.0f;  // kept between frames: choosing allocates nothing once warm
  Vec2 _target{};
  bool _holding = false;
  God* _god = nullptr;
  LevelManager* _level = nullptr;
  EnemyManager* _enemies = nullptr;
  PlayerManager* _players = nullptr;
};

}  // namespace sky
