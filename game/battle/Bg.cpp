/*
 * Slides one background tile down each frame and moves it to a marker once it passes its border.
 */
#include "game/battle/Bg.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/time/Time.h"

namespace sky {

void Bg::Update() {
  if (!nextPos) return;
  const float step = _speed * Time::deltaTime();
  const Vec2 local = node()->localPosition();
  // Read anew each frame, because the marker moves with the other tile.
  const float continueAt = nextPos->position().y;
  if (local.y <= _downBoder && node()->position().y != continueAt) {
    Vec2 world = node()->position();
    // Includes this frame's step, so the tile keeps pace: a marker at 17.7 and a step of 0.1 give
    // 17.6.
    world.y = continueAt - step;
    node()->SetPosition(world);
    return;
  }
  node()->SetLocalPosition({local.x, local.y - step});
}

void Bg::Bind(Fields& p_fields) {
  p_fields.Value("downBoder", _downBoder);
  p_fields.Value("speed", _speed);
  p_fields.Ref("lastBg", lastBg, Fields::Optional);
  p_fields.Ref("nextPos", nextPos, Fields::Optional);
}

}  // namespace sky
