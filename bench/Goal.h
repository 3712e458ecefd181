#pragma once
// One line per figure a benchmark is there to show, next to its goal, so a run reads as a report:
//   stress frame, median: 0.84 ms (goal <= 1.00 ms) met
#include <cstdio>

namespace bench {

enum class Goal { AtMost, AtLeast };

inline void Report(const char* p_figure, double p_value, const char* p_unit, Goal p_kind, double p_goal) {
  const bool met = p_kind == Goal::AtMost ? p_value <= p_goal : p_value >= p_goal;
  std::printf("%s: %.4g %s (goal %s %.4g %s) %s\n", p_figure, p_value, p_unit, p_kind == Goal::AtMost ? "<=" : ">=", p_goal,
              p_unit, met ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace bench
