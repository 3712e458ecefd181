#pragma once
// The ship's moves on the menus: position tweens to fixed points (the middle of the main screen,
// above the sub-weapon panels, up for the role panel, off the top after a win, in from below).
// Outside a level a move also switches the sub-weapon on where a panel shows it off. The escort
// uses the same moves to sink away when it leaves.
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Tween.h"
#include "game/player/PlayerUIAnimationType.h"

namespace sky {

class PlayerUIAnimation : public Component {
 public:
  // The fixed points (world units, x 0).
  static constexpr Vec2 POSITION_PLAYER_INIT{0.0f, -13.0f};
  static constexpr Vec2 POSITION_PLAYER_Normal{0.0f, -3.0f};
  static constexpr Vec2 POSITION_PLAYER_UI01{0.0f, -1.4f};
  static constexpr Vec2 POSITION_PLAYER_UI02{0.0f, 2.0f};
  static constexpr Vec2 POSITION_PLAYER_UI03{0.0f, 2.0f};
  static constexpr Vec2 POSITION_PLAYER_UI04{0.0f, 2.0f};
  static constexpr Vec2 POSITION_PLAYER_END{0.0f, 13.0f};
  static constexpr Vec2 POSITION_PLAYER_ROLE_PANEL{0.0f, 4.0f};

  /// Starts the move of p_type (a running move of this ship stops first).
  void SetAnimation(PlayerUIAnimationType p_type);
  /// Stops any running move of the ship where it is.
  void StopAnimation();
  /// Puts the ship below the screen at once, and the sub-weapon at the ship.
  void SetInitPosition();

  /// A move is running.
  bool moving() const { return _move.IsActive(); }

  void Bind(Fields& p_fields) override;

 private:
  struct Move {
    Vec2 target;
    float seconds;
    bool subWeaponOn;
  };
  Move MoveOf(PlayerUIAnimationType p_type) const;

  Tween _move;
};

}  // namespace sky
