/*
 * Turns seconds into ticks, so that 0.5 becomes 5,000,000.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace sky {

TimeSpan TimeSpan::FromSeconds(double p_seconds) {
  const double ticks = std::round(p_seconds * kTicksPerSecond);
  // Out-of-range requests saturate instead of wrapping into nonsense.
  constexpr double kMax = 9.2e18;
  // NaN gives a zero span; it fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(ticks)) return TimeSpan();
  if (ticks >= kMax) return TimeSpan(std::numeric_limits<int64_t>::max());
  if (ticks <= -kMax) return TimeSpan(std::numeric_limits<int64_t>::min());
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace sky
