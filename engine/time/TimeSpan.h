/*
 * Holds a signed count of ticks and converts it to and from larger units. The factories for longer
 * units go through FromSeconds, while the readers either give the whole span in one unit or split
 * it into parts.
 */
#pragma once
// A length of time in 100-nanosecond ticks: the difference of two date-times.
#include <compare>
#include <cstdint>

namespace sky {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t p_ticks) : _ticks(p_ticks) {}
  /// Rounded to the nearest tick.
  static TimeSpan FromSeconds(double p_seconds);
  // Scaling to seconds first gives minutes, hours and days the same rounding and saturation as
  // FromSeconds.
  static TimeSpan FromMinutes(double p_minutes) { return FromSeconds(p_minutes * 60.0); }
  static TimeSpan FromHours(double p_hours) { return FromSeconds(p_hours * 3600.0); }
  static TimeSpan FromDays(double p_days) { return FromSeconds(p_days * 86400.0); }

  constexpr int64_t ticks() const { return _ticks; }
  // The totals keep the fraction and cover the whole span: 90 minutes reads as 1.5 total hours,
  // but as Hours() 1 and Minutes() 30.
  double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }

  // The parts of a span, each cut toward zero, so a negative span has negative parts.
  constexpr int64_t Days() const { return _ticks / kTicksPerDay; }
  // The remainder drops what the larger unit already counts: 25 hours is Days() 1 and Hours() 1.
  // For -90 minutes, Hours() is -1 and Minutes() is -30.
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  // Unlike FromSeconds, the arithmetic doesn't saturate, so the result must fit in int64_t.
  constexpr TimeSpan operator+(TimeSpan p_o) const { return TimeSpan(_ticks + p_o._ticks); }
  constexpr TimeSpan operator-(TimeSpan p_o) const { return TimeSpan(_ticks - p_o._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  // Orders spans by their ticks; the defaulted form also supplies ==.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace sky
