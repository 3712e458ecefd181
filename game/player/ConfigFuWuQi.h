#pragma once
// The statistics of one sub-weapon kind at one upgrade level, read from the arms table on
// request (never cached). Every field is the decimal digit string of a large integer.
#include <string>

namespace sky {

class ConfigFuWuQi {
 public:
  ConfigFuWuQi(std::string p_shotSpeed, std::string p_atk, std::string p_price_shotSpeed, std::string p_price_atk)
      : price_shotSpeed(std::move(p_price_shotSpeed)),
        price_atk(std::move(p_price_atk)),
        shotSpeed(std::move(p_shotSpeed)),
        atk(std::move(p_atk)) {}

  /// Gold price of the next strength upgrade.
  std::string price_shotSpeed;
  /// Gold price of the next attack upgrade.
  std::string price_atk;
  /// Strength value shown on the main screen.
  std::string shotSpeed;
  /// Damage of one hit of this sub-weapon.
  std::string atk;
};

}  // namespace sky
