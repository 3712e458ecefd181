#pragma once
// The device's local clock as the game reads it: the system clock in the local time zone (TZ is
// honoured) plus an offset that tests and scripts move, so "tomorrow" can be reached at once.
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace sky {

class DeviceClock {
 public:
  /// Local time now, with its UTC offset.
  static DateTime Now();
  static DateTime UtcNow();
  /// Midnight at the start of today, local time.
  static DateTime Today() { return Now().Date(); }

  /// Moves the clock by p_seconds (back when negative).
  static void Advance(double p_seconds);
  /// Makes Now() read p_when from here on; a bare wall-clock reading is taken as local time.
  static void Set(const DateTime& p_when);
  /// Holds the clock still (only Advance and Set move it) or lets it run with the system again,
  /// from where it stands. For tests that compare readings exactly.
  static void Freeze(bool p_frozen);
  /// Back to the system clock: no offset, running.
  static void Reset();
  /// The reading as UTC ticks, and holding the clock still exactly there: a recorded run and
  /// its replay move the clock by their frames' steps, so both read the same times.
  static int64_t UtcTicks() { return BaseUtcTicks() + _offsetTicks; }
  static void HoldAt(int64_t p_utcTicks);
  /// How far the clock is from the system clock.
  static TimeSpan offset() { return TimeSpan(_offsetTicks); }

  /// The same instant as a local reading in the device's zone, with the offset the zone had at
  /// that instant; a bare reading is taken as local wall-clock time. The unset value stays unset.
  static DateTime ToLocal(const DateTime& p_when);

 private:
  static int64_t SystemUtcTicks();
  static int64_t BaseUtcTicks() { return _frozen ? _frozenUtcTicks : SystemUtcTicks(); }
  static DateTime LocalAt(int64_t p_utcTicks);
  static int OffsetMinutesAt(int64_t p_utcTicks);

  static inline int64_t _offsetTicks = 0;
  static inline bool _frozen = false;
  static inline int64_t _frozenUtcTicks = 0;
};

}  // namespace sky
