#include "game/ui/battle/View_gameblack.h"

#include "engine/time/Time.h"

namespace sky {

void View_gameblack::OnEnable() { Time::SetTimeScale(kSlowTimeScale); }

void View_gameblack::OnDisable() { Time::SetTimeScale(1.0f); }

}  // namespace sky
