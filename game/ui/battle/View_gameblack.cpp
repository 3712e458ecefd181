/*
 * Enabling this component sets the global time scale to 0.15; disabling it sets 1.0, whatever
 * scale applied before.
 */
#include "game/ui/battle/View_gameblack.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace sky {

void View_gameblack::OnEnable() { Time::SetTimeScale(kSlowTimeScale); }

void View_gameblack::OnDisable() { Time::SetTimeScale(1.0f); }

void View_gameblack::Bind(Fields& p_fields) {
  p_fields.Show("timeScale", [] { return Time::timeScale(); });
}

}  // namespace sky
