#pragma once
// The balance report's picture: the game seconds of every level (the target band shaded, lost
// levels red, boss levels orange) above the gold each level earned and spent (log scale).
#include <string>
#include <vector>

#include "tools/balance/BalanceRun.h"

namespace sky::balance {

class BalancePlot {
 public:
  /// Writes the PNG; false with p_error when it can't be drawn or written.
  static bool Write(const std::vector<LevelResult>& p_results, const std::string& p_path, std::string* p_error);
};

}  // namespace sky::balance
