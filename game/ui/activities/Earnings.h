#pragma once
// The gold the equipped sub-weapon earns per minute (its earnings level's row of the gold table):
// what the lottery's and the login's gold prizes are multiples of.
#include "game/core/BigInteger.h"

namespace sky {

class Earnings {
 public:
  /// Per minute now; 0 (logged) when no sub-weapon is equipped or the table lacks its level.
  static BigInteger PerMinute();
};

}  // namespace sky
