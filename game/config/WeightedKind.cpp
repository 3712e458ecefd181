/*
 * Turns the limits table's weights into a sub-weapon kind: the caller draws below Sum, and Pick
 * maps the draw to a kind.
 */
#include "game/config/WeightedKind.h"

namespace sky {

namespace {
constexpr int kKinds = 10;
}

int WeightedKind::Sum(const limitConfigManager& p_table) {
  int sum = 0;
  for (int kind = 0; kind < kKinds; ++kind) {
    if (const limitConfig* row = p_table.GetData(kind)) sum += row->drop_probability;
  }
  return sum;
}

int WeightedKind::Pick(const limitConfigManager& p_table, int p_draw) {
  int total = 0;
  for (int kind = 0; kind < kKinds; ++kind) {
    const limitConfig* row = p_table.GetData(kind);
    if (row == nullptr || row->drop_probability == 0) continue;
    total += row->drop_probability;
    // Strictly greater: with weights 14, 14, 14, draw 13 gives kind 0 and draw 14 gives kind 1.
    if (total > p_draw) return kind;
  }
  return 0;
}

}  // namespace sky
