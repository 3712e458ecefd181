#include "game/ui/battle/View_gameblack.h"

#include "engine/scene/Report.h"
#include "engine/time/Time.h"

namespace sky {

void View_gameblack::OnEnable() { Time::SetTimeScale(kSlowTimeScale); }

void View_gameblack::OnDisable() { Time::SetTimeScale(1.0f); }

void View_gameblack::Describe(Report& p_report) const { p_report.Add("timeScale", Time::timeScale()); }

}  // namespace sky
