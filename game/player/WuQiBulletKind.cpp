/*
 * Finds the sub-weapon kind by comparing the template's text with each kind's template name, then
 * serves that kind's row of the hit-rule table.
 */
#include "game/player/WuQiBulletKind.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Props.h"

namespace sky {

void WuQiBulletKind::Load(const Props& p_props) {
  const std::string name = p_props.String("kind");
  for (int kind = 0; kind < kWuQiTypeCount; ++kind) {
    if (WuQiTemplateName(static_cast<WuQiType>(kind)) != name) continue;
    _kind = static_cast<WuQiType>(kind);
    return;
  }
  Log::Error("{}: WuQiBulletKind kind \"{}\" is not a sub-weapon (WuQi001 ... WuQi010)", p_props.path(), name);
}

const WuQiHitRule& WuQiBulletKind::rule() const {
  // Static because the returned reference must outlive the call.
  static constexpr WuQiHitRule kReleaseOnly{};
  return _kind ? WuQiHitRule::Of(*_kind) : kReleaseOnly;
}

}  // namespace sky
