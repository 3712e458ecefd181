#pragma once
// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01T00:00:00, with what
// the reading is: local time with its UTC offset, UTC, or a bare wall-clock reading. The default
// value is the unset minimum, which sorts before every real date-time. The text form is the
// round-trip one saves use: "2024-03-05T17:04:09.25+08:00".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace sky {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

class DateTime {
 public:
  /// 9999-12-31T23:59:59.9999999, the last representable tick.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  /// 1970-01-01T00:00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  /// The largest UTC offset a reading may carry, in minutes (14 hours).
  static constexpr int kMaxOffsetMinutes = 14 * 60;

  /// The unset minimum value.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(); }
  /// A wall-clock reading of p_ticks (clamped to the representable range); p_offsetMinutes
  /// (east of UTC) counts for Local readings only.
  static DateTime FromTicks(int64_t p_ticks, DateTimeKind p_kind = DateTimeKind::Unspecified, int p_offsetMinutes = 0);
  /// A date-time from its parts, or nothing when one is out of range.
  static std::optional<DateTime> FromParts(int p_year, int p_month, int p_day, int p_hour = 0, int p_minute = 0,
                                           int p_second = 0, int64_t p_fractionTicks = 0,
                                           DateTimeKind p_kind = DateTimeKind::Unspecified, int p_offsetMinutes = 0);

  /// Reads the round-trip text form: "yyyy-MM-ddTHH:mm:ss", an optional "." and one to seven
  /// fraction digits, then "Z", a "+HH:MM"/"-HH:MM" offset (a local reading) or nothing (a bare
  /// one). Nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view p_text);
  /// The round-trip text form: fraction digits only as many as needed, the offset of a local
  /// reading, "Z" for UTC; the unset value is "0001-01-01T00:00:00".
  std::string ToString() const;

  constexpr int64_t ticks() const { return _ticks; }
  constexpr DateTimeKind kind() const { return _kind; }
  constexpr int offsetMinutes() const { return _offsetMinutes; }
  constexpr bool IsUnset() const { return _ticks == 0; }
  /// The instant as UTC ticks; a bare reading counts as UTC.
  constexpr int64_t UtcTicks() const { return _ticks - static_cast<int64_t>(_offsetMinutes) * TimeSpan::kTicksPerMinute; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
  /// Ticks past the whole second.
  int64_t FractionTicks() const { return _ticks % TimeSpan::kTicksPerSecond; }
  /// Days since 0001-01-01 of the reading's own calendar date.
  int64_t DayNumber() const { return _ticks / TimeSpan::kTicksPerDay; }
  /// Midnight at the start of the reading's calendar date, same kind and offset.
  DateTime Date() const;
  /// Calendar dates as each reading shows them (convert both to one zone first to compare
  /// across zones: DeviceClock::ToLocal).
  bool IsSameDay(const DateTime& p_other) const { return DayNumber() == p_other.DayNumber(); }
  bool IsEarlierDayThan(const DateTime& p_other) const { return DayNumber() < p_other.DayNumber(); }

  /// Moves the instant, keeping the kind and offset; saturates at the ends of the range.
  DateTime operator+(TimeSpan p_span) const;
  DateTime operator-(TimeSpan p_span) const { return *this + -p_span; }
  DateTime AddSeconds(double p_seconds) const { return *this + TimeSpan::FromSeconds(p_seconds); }
  DateTime AddHours(double p_hours) const { return *this + TimeSpan::FromHours(p_hours); }
  DateTime AddDays(double p_days) const { return *this + TimeSpan::FromDays(p_days); }
  /// The time between two instants (offsets taken into account).
  TimeSpan operator-(const DateTime& p_other) const { return TimeSpan(UtcTicks() - p_other.UtcTicks()); }

  /// Instants in order, the unset value first.
  std::strong_ordering operator<=>(const DateTime& p_other) const {
    if (IsUnset() || p_other.IsUnset()) return p_other.IsUnset() <=> IsUnset();
    return UtcTicks() <=> p_other.UtcTicks();
  }
  bool operator==(const DateTime& p_other) const { return (*this <=> p_other) == 0; }

 private:
  constexpr DateTime(int64_t p_ticks, DateTimeKind p_kind, int p_offsetMinutes)
      : _ticks(p_ticks), _kind(p_kind), _offsetMinutes(p_offsetMinutes) {}

  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
  int _offsetMinutes = 0;
};

}  // namespace sky
