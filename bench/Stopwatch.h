#pragma once
// The benchmarks' clock: a steady clock, durations in seconds, and a stopwatch whose laps time
// the steps of something one after the other.
#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double Seconds(Clock::duration p_duration) { return std::chrono::duration<double>(p_duration).count(); }

class Stopwatch {
 public:
  /// Seconds since the last lap, or since the stopwatch was made.
  double Lap() {
    const Clock::time_point now = Clock::now();
    const double seconds = Seconds(now - _last);
    _last = now;
    return seconds;
  }

 private:
  Clock::time_point _last = Clock::now();
};

}  // namespace bench
