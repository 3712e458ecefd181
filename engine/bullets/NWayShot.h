#pragma once
// A fan: each row holds `ways` bullets spread `angle` degrees apart, centred on the shot's
// direction; a volley of more bullets than ways fires further rows `rowDelay` seconds apart.
//
//   <NWayShot bullet="WuQi/Bullet01" count="3" ways="3" angle="10" speed="12" size="1"
//             direction="0" rowDelay="0.1"/>
#include "engine/bullets/BaseShot.h"

namespace sky {

class NWayShot : public BaseShot {
 public:
  NWayShot() : BaseShot(false) {}

  int ways() const { return _ways; }
  void SetWays(int p_ways) { _ways = p_ways < 1 ? 1 : p_ways; }
  /// Degrees between neighbouring ways.
  float betweenAngle() const { return _betweenAngle; }
  void SetBetweenAngle(float p_degrees) { _betweenAngle = p_degrees; }
  float rowDelay() const { return _rowDelay; }
  void SetRowDelay(float p_seconds) { _rowDelay = p_seconds; }

  void Bind(Fields& p_fields) override;

 protected:
  explicit NWayShot(bool p_homes) : BaseShot(p_homes) {}
  Layout VolleyLayout() const override { return {_ways, _betweenAngle, _rowDelay}; }

 private:
  int _ways = 1;
  float _betweenAngle = 10.0f;
  float _rowDelay = 0.1f;
};

}  // namespace sky
