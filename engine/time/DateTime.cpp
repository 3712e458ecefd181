/*
 * Turns ticks into calendar fields and text, and back. Parse reads fields at fixed columns and
 * hands them to FromParts, which checks ranges and builds the tick count through DaysFromCivil;
 * ToString, Year, Month and Day go the other way through CivilFromDays. Ticks hold the reading's
 * own wall-clock time, so the offset is stored beside them and not added in. Ticks stay within 0
 * to kMaxTicks, which the divisions behind the fields rely on.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace sky {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysToUnixEpoch = 719'162;

struct CivilDate {
  int year, month, day;
};

// Howard Hinnant's conversions between day counts and the proleptic Gregorian calendar, shifted
// so day 0 is 0001-01-01.
int64_t DaysFromCivil(int p_year, int p_month, int p_day) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  const int64_t y = p_year - (p_month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted first to round down.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (p_month + (p_month > 2 ? -3 : 9)) + 2) / 5 + p_day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Worked through, 0001-01-01 has y 0 and doy 306, and 306 - 719468 + 719162 is 0.
  return era * 146097 + doe - 719468 + kDaysToUnixEpoch;
}

CivilDate CivilFromDays(int64_t p_days) {
  const int64_t z = p_days - kDaysToUnixEpoch + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365: for 2024-03-05 doe is 8770, and (8770 - 6) /
  // 365 gives 24.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int DaysInMonth(int p_year, int p_month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (p_year % 4 == 0 && p_year % 100 != 0) || p_year % 400 == 0;
  // p_month must already be 1 to 12, as it indexes the table.
  return p_month == 2 && leap ? 29 : kDays[p_month - 1];
}

/// Reads exactly p_count digits at p_at; -1 when they are not all digits.
int Digits(std::string_view p_text, size_t p_at, size_t p_count) {
  // Text that is too short gives -1 here, which lets Parse read every column before checking any.
  if (p_at + p_count > p_text.size()) return -1;
  int value = 0;
  for (size_t i = p_at; i < p_at + p_count; ++i) {
    if (p_text[i] < '0' || p_text[i] > '9') return -1;
    value = value * 10 + (p_text[i] - '0');
  }
  return value;
}

bool Is(std::string_view p_text, size_t p_at, char p_char) { return p_at < p_text.size() && p_text[p_at] == p_char; }

}  // namespace

DateTime DateTime::FromTicks(int64_t p_ticks, DateTimeKind p_kind, int p_offsetMinutes) {
  // Only Local keeps an offset; with 0 for the others, UtcTicks() returns their ticks unchanged.
  const int offset = p_kind == DateTimeKind::Local ? std::clamp(p_offsetMinutes, -kMaxOffsetMinutes, kMaxOffsetMinutes) : 0;
  return DateTime(std::clamp<int64_t>(p_ticks, 0, kMaxTicks), p_kind, offset);
}

std::optional<DateTime> DateTime::FromParts(int p_year, int p_month, int p_day, int p_hour, int p_minute,
                                            int p_second, int64_t p_fractionTicks, DateTimeKind p_kind,
                                            int p_offsetMinutes) {
  // The month is checked before DaysInMonth uses it as an index.
  if (p_year < 1 || p_year > 9999 || p_month < 1 || p_month > 12) return std::nullopt;
  if (p_day < 1 || p_day > DaysInMonth(p_year, p_month)) return std::nullopt;
  if (p_hour < 0 || p_hour > 23 || p_minute < 0 || p_minute > 59 || p_second < 0 || p_second > 59) return std::nullopt;
  if (p_fractionTicks < 0 || p_fractionTicks >= TimeSpan::kTicksPerSecond) return std::nullopt;
  if (p_offsetMinutes < -kMaxOffsetMinutes || p_offsetMinutes > kMaxOffsetMinutes) return std::nullopt;
  const int64_t ticks = DaysFromCivil(p_year, p_month, p_day) * TimeSpan::kTicksPerDay +
                        p_hour * TimeSpan::kTicksPerHour + p_minute * TimeSpan::kTicksPerMinute +
                        p_second * TimeSpan::kTicksPerSecond + p_fractionTicks;
  return DateTime(ticks, p_kind, p_kind == DateTimeKind::Local ? p_offsetMinutes : 0);
}

std::optional<DateTime> DateTime::Parse(std::string_view p_text) {
  const int year = Digits(p_text, 0, 4), month = Digits(p_text, 5, 2), day = Digits(p_text, 8, 2);
  const int hour = Digits(p_text, 11, 2), minute = Digits(p_text, 14, 2), second = Digits(p_text, 17, 2);
  if (!Is(p_text, 4, '-') || !Is(p_text, 7, '-') || !Is(p_text, 10, 'T') || !Is(p_text, 13, ':') || !Is(p_text, 16, ':'))
    return std::nullopt;
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  size_t at = 19;
  int64_t fraction = 0;
  if (Is(p_text, at, '.')) {
    ++at;
    int64_t scale = TimeSpan::kTicksPerSecond;
    size_t digits = 0;
    for (; at < p_text.size() && p_text[at] >= '0' && p_text[at] <= '9'; ++at, ++digits) {
      if (digits == 7) return std::nullopt;  // finer than a tick
      // The first digit is worth a tenth of a second: ".25" adds 2,000,000 and 500,000 ticks.
      scale /= 10;
      fraction += (p_text[at] - '0') * scale;
    }
    if (digits == 0) return std::nullopt;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (Is(p_text, at, 'Z')) {
    kind = DateTimeKind::Utc;
    ++at;
  } else if (Is(p_text, at, '+') || Is(p_text, at, '-')) {
    // Hours are bounded later by FromParts: "+15:00" becomes 900 minutes, over the limit of 840.
    const int hours = Digits(p_text, at + 1, 2), minutes = Digits(p_text, at + 4, 2);
    if (hours < 0 || minutes < 0 || minutes > 59 || !Is(p_text, at + 3, ':')) return std::nullopt;
    // The sign covers hours and minutes together, so "-03:30" is -210.
    offset = (hours * 60 + minutes) * (p_text[at] == '-' ? -1 : 1);
    kind = DateTimeKind::Local;
    at += 6;
  }
  // Anything left over, such as a trailing blank, rejects the whole text.
  if (at != p_text.size()) return std::nullopt;
  return FromParts(year, month, day, hour, minute, second, fraction, kind, offset);
}

std::string DateTime::ToString() const {
  const CivilDate date = CivilFromDays(DayNumber());
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(),
                                 Minute(), Second());
  // Zero ticks print without a suffix, so kind and offset are lost in the text.
  if (IsUnset()) return text;
  if (int64_t fraction = FractionTicks(); fraction != 0) {
    std::string digits = fmt::format("{:07}", fraction);
    // Padding to seven digits keeps leading zeros, then trailing ones go: 2,500,000 becomes "25".
    // The fraction is nonzero, so a digit always remains.
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.';
    text += digits;
  }
  if (_kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (_kind == DateTimeKind::Local) {
    // Split from the magnitude, because -210 / 60 and -210 % 60 would both carry a minus sign.
    const int magnitude = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
    text += fmt::format("{}{:02}:{:02}", _offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return text;
}

int DateTime::Year() const { return CivilFromDays(DayNumber()).year; }
int DateTime::Month() const { return CivilFromDays(DayNumber()).month; }
int DateTime::Day() const { return CivilFromDays(DayNumber()).day; }

DateTime DateTime::Date() const { return DateTime(DayNumber() * TimeSpan::kTicksPerDay, _kind, _offsetMinutes); }

DateTime DateTime::operator+(TimeSpan p_span) const {
  int64_t ticks = 0;
  // A wrapped sum would clamp to the wrong end, so on overflow the span's sign picks the end.
  if (__builtin_add_overflow(_ticks, p_span.ticks(), &ticks)) ticks = p_span.ticks() < 0 ? 0 : kMaxTicks;
  return DateTime(std::clamp<int64_t>(ticks, 0, kMaxTicks), _kind, _offsetMinutes);
}

}  // namespace sky
