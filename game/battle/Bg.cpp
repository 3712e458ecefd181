#include "game/battle/Bg.h"

#include "engine/scene/Props.h"
#include "engine/time/Time.h"

namespace sky {

void Bg::Update() {
  if (!nextPos) return;
  const float step = _speed * Time::deltaTime();
  const Vec2 local = node()->localPosition();
  const float continueAt = nextPos->position().y;
  if (local.y <= _downBoder && node()->position().y != continueAt) {
    Vec2 world = node()->position();
    world.y = continueAt - step;
    node()->SetPosition(world);
    return;
  }
  node()->SetLocalPosition({local.x, local.y - step});
}

void Bg::Load(const Props& p_props) {
  _downBoder = p_props.Float("downBoder", _downBoder);
  _speed = p_props.Float("speed", _speed);
  if (Node* other = p_props.Has("lastBg") ? p_props.NodeRef("lastBg") : nullptr) lastBg = other->GetComponent<Bg>();
  if (p_props.Has("nextPos")) nextPos = p_props.NodeRef("nextPos");
}

}  // namespace sky
