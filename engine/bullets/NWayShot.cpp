#include "engine/bullets/NWayShot.h"

#include "engine/scene/Props.h"
#include "engine/scene/Report.h"

namespace sky {

void NWayShot::Load(const Props& p_props) {
  BaseShot::Load(p_props);
  SetWays(p_props.Int("ways", _ways));
  _betweenAngle = p_props.Float("angle", _betweenAngle);
  _rowDelay = p_props.Float("rowDelay", _rowDelay);
}

void NWayShot::Describe(Report& p_report) const {
  BaseShot::Describe(p_report);
  p_report.Add("ways", _ways);
  p_report.Add("angle", static_cast<double>(_betweenAngle));
}

}  // namespace sky
