#pragma once
// The random sub-weapon award by the limits table's weights: the kinds 0-9 are walked in order,
// skipping weight 0, and the first whose running total exceeds the draw wins.
#include "game/config/limitConfig.h"

namespace sky {

class WeightedKind {
 public:
  /// The sum of the weights of kinds 0-9 (missing rows weigh nothing).
  static int Sum(const limitConfigManager& p_table);
  /// The kind that a draw p_draw in [0, Sum) gives; kind 0 when no kind has weight.
  static int Pick(const limitConfigManager& p_table, int p_draw);
};

}  // namespace sky
