#include "engine/bullets/HomingShot.h"

#include "engine/scene/Props.h"

namespace sky {

void HomingShot::Load(const Props& p_props) {
  BaseShot::Load(p_props);
  _interval = p_props.Float("interval", _interval);
}

}  // namespace sky
