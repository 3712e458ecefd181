/*
 * Reads how far apart in time a volley's homing bullets leave.
 */
#include "engine/bullets/HomingShot.h"

#include "engine/scene/Fields.h"

namespace sky {

void HomingShot::Bind(Fields& p_fields) {
  BaseShot::Bind(p_fields);
  p_fields.Value("interval", _interval);
}

}  // namespace sky
