#include "engine/time/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace sky {
namespace {

int64_t FloorDiv(int64_t p_a, int64_t p_b) { return p_a / p_b - (p_a % p_b != 0 && (p_a < 0) != (p_b < 0) ? 1 : 0); }

}  // namespace

int64_t DeviceClock::SystemUtcTicks() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
  return DateTime::kUnixEpochTicks + ticks.count();
}

int DeviceClock::OffsetMinutesAt(int64_t p_utcTicks) {
  // Read TZ again each time: tests and the player may change the zone while the game runs.
  tzset();
  const time_t seconds = static_cast<time_t>(FloorDiv(p_utcTicks - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerSecond));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

DateTime DeviceClock::LocalAt(int64_t p_utcTicks) {
  const int offset = OffsetMinutesAt(p_utcTicks);
  return DateTime::FromTicks(p_utcTicks + offset * TimeSpan::kTicksPerMinute, DateTimeKind::Local, offset);
}

DateTime DeviceClock::Now() { return LocalAt(BaseUtcTicks() + _offsetTicks); }

DateTime DeviceClock::UtcNow() { return DateTime::FromTicks(BaseUtcTicks() + _offsetTicks, DateTimeKind::Utc); }

void DeviceClock::Advance(double p_seconds) { _offsetTicks += TimeSpan::FromSeconds(p_seconds).ticks(); }

void DeviceClock::Set(const DateTime& p_when) { _offsetTicks = ToLocal(p_when).UtcTicks() - BaseUtcTicks(); }

void DeviceClock::Freeze(bool p_frozen) {
  if (p_frozen == _frozen) return;
  const int64_t system = SystemUtcTicks();
  // Keep the reading where it is across the switch.
  if (p_frozen) _frozenUtcTicks = system;
  else _offsetTicks += _frozenUtcTicks - system;
  _frozen = p_frozen;
}

void DeviceClock::HoldAt(int64_t p_utcTicks) {
  _frozen = true;
  _frozenUtcTicks = p_utcTicks;
  _offsetTicks = 0;
}

void DeviceClock::Reset() {
  _offsetTicks = 0;
  _frozen = false;
  _frozenUtcTicks = 0;
}

DateTime DeviceClock::ToLocal(const DateTime& p_when) {
  if (p_when.IsUnset()) return p_when;
  if (p_when.kind() != DateTimeKind::Unspecified) return LocalAt(p_when.UtcTicks());
  // A wall-clock reading: find the instant whose local reading it is. The offset at the first
  // guess may differ from the one at the answer near a daylight-saving switch; one more round
  // settles it.
  const int64_t wall = p_when.ticks();
  int offset = OffsetMinutesAt(wall);
  offset = OffsetMinutesAt(wall - offset * TimeSpan::kTicksPerMinute);
  return LocalAt(wall - offset * TimeSpan::kTicksPerMinute);
}

}  // namespace sky
