#pragma once
// The balance report's files: the CSV of every level attempt and a one-line summary of how the
// levels meet the targets (every level won, 20 to 120 game seconds, bosses longer).
#include <string>
#include <vector>

#include "tools/balance/BalanceRun.h"

namespace sky::balance {

class BalanceReport {
 public:
  static constexpr double kShortest = 20.0;
  static constexpr double kLongest = 120.0;

  static std::string Csv(const std::vector<LevelResult>& p_results);
  /// What is off target, one line per level (empty when all is well).
  static std::vector<std::string> OffTarget(const std::vector<LevelResult>& p_results);
  static std::string Summary(const std::vector<LevelResult>& p_results);
};

}  // namespace sky::balance
