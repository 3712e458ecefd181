/*
 * Reads a fan's layout on top of the fields that shots share.
 */
#include "engine/bullets/NWayShot.h"

#include "engine/scene/Fields.h"

namespace sky {

void NWayShot::Bind(Fields& p_fields) {
  BaseShot::Bind(p_fields);
  // The setter lifts a count of 0 or less to 1.
  if (p_fields.Value("ways", _ways, Fields::Shown)) SetWays(_ways);
  p_fields.Value("angle", _betweenAngle, Fields::Shown);
  p_fields.Value("rowDelay", _rowDelay);
}

}  // namespace sky
