/*
 * Turns a requested display move into a target point, a duration and a sub-weapon switch, then
 * runs it as a single position tween on the ship's node. Each new request replaces the tween still
 * running, and placing the ship directly stops it too.
 */
#include "game/player/PlayerUIAnimation.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "game/flow/LevelFlow.h"
#include "game/flow/PropFlow.h"
#include "game/player/PlayerManager.h"
#include "game/player/WuQi.h"

namespace sky {

PlayerUIAnimation::Move PlayerUIAnimation::MoveOf(PlayerUIAnimationType p_type) const {
  const Vec2 here = node()->position();
  switch (p_type) {
    case PlayerUIAnimationType::normal: return {POSITION_PLAYER_Normal, 1.0f, false};
    case PlayerUIAnimationType::ui01: return {POSITION_PLAYER_UI01, 1.0f, false};
    case PlayerUIAnimationType::ui02: return {POSITION_PLAYER_UI02, 1.0f, true};
    case PlayerUIAnimationType::ui03: return {POSITION_PLAYER_UI03, 1.0f, true};
    case PlayerUIAnimationType::ui04: return {POSITION_PLAYER_UI04, 1.0f, true};
    // The two vertical exits keep the ship's current x: from (2.5, -3) this one ends at (2.5, 13)
    // after 5 seconds.
    case PlayerUIAnimationType::end: return {{here.x, POSITION_PLAYER_END.y}, 5.0f, false};
    case PlayerUIAnimationType::init: return {{here.x, POSITION_PLAYER_INIT.y}, 3.0f, false};
    case PlayerUIAnimationType::role_panel: return {POSITION_PLAYER_ROLE_PANEL, 1.0f, false};
  }
  // Reached by a value outside the enum, which sends the ship to the origin.
  return {{0.0f, 0.0f}, 1.0f, false};
}

void PlayerUIAnimation::SetAnimation(PlayerUIAnimationType p_type) {
  // Asked each time: the boot moves the ship before this component has started.
  if (p_type == PlayerUIAnimationType::end) scene().Service<PropFlow>().ClearPlayer2();
  const Move move = MoveOf(p_type);
  // During a level the sub-weapon keeps firing whatever the ship's display does.
  if (!scene().Service<LevelFlow>().leveling) scene().Service<PlayerManager>().SetShot_wuQi(move.subWeaponOn);
  // Two tweens on one node would both write its position, so the old one ends before the new one
  // starts.
  StopAnimation();
  _move = Tween::Move(node(), move.target, move.seconds);
}

void PlayerUIAnimation::StopAnimation() { _move.Kill(); }

void PlayerUIAnimation::SetInitPosition() {
  // A move still running would carry the ship off again.
  StopAnimation();
  node()->SetPosition(POSITION_PLAYER_INIT);
  // Moved along at once, so the sub-weapon isn't left at the ship's previous place.
  if (WuQi* wuQi = scene().Service<PlayerManager>().wuQi) wuQi->node()->SetPosition(node()->position());
}

void PlayerUIAnimation::Bind(Fields& p_fields) {
  p_fields.Show("moving", [this] { return moving(); });
}

}  // namespace sky
