#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/scene/Input.h"
#include "engine/scene/InputTape.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace sky {
namespace {

DateTime At(const char* p_text) {
  const std::optional<DateTime> parsed = DateTime::Parse(p_text);
  EXPECT_TRUE(parsed) << p_text;
  return parsed.value_or(DateTime());
}

TEST(DateTime, TextFormsReadBackToTheSameText) {
  for (const char* text : {
           "2024-03-05T17:04:09+08:00",
           "2024-03-05T17:04:09.25+08:00",
           "2024-03-05T17:04:09.1234567-05:30",
           "2024-02-29T00:00:00.0000001Z",
           "1999-12-31T23:59:59.5-00:45",
           "9999-12-31T23:59:59.9999999",
           "0001-01-01T00:00:00",
       }) {
    EXPECT_EQ(At(text).ToString(), text);
  }
}

TEST(DateTime, WritesOnlyTheFractionDigitsItNeeds) {
  auto at = [](int64_t p_fraction) {
    return DateTime::FromParts(2024, 6, 1, 8, 30, 0, p_fraction, DateTimeKind::Local, 120)->ToString();
  };
  EXPECT_EQ(at(0), "2024-06-01T08:30:00+02:00");
  EXPECT_EQ(at(2'500'000), "2024-06-01T08:30:00.25+02:00");
  EXPECT_EQ(at(30), "2024-06-01T08:30:00.000003+02:00");
  EXPECT_EQ(DateTime::FromParts(2024, 6, 1, 8, 30, 0, 0, DateTimeKind::Local, -570)->ToString(),
            "2024-06-01T08:30:00-09:30");
}

TEST(DateTime, RefusesTextThatIsNotARoundTripDateTime) {
  for (const char* text : {
           "", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "0000-01-01T00:00:00",
           "2024-03-05T24:00:00", "2024-03-05T12:60:00", "2024-03-05 17:04:09", "2024-3-5T17:04:09",
           "2024-03-05T17:04:09.", "2024-03-05T17:04:09.12345678", "2024-03-05T17:04:09+15:00",
           "2024-03-05T17:04:09+08:60", "2024-03-05T17:04:09+0800", "2024-03-05T17:04:09Zjunk",
           "2024-03-05T17:04", "2024-03-05", "２０２４-03-05T17:04:09",
       }) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTime, UnsetIsTheMinimumAndSortsBeforeEveryRealDate) {
  const DateTime unset;
  EXPECT_TRUE(unset.IsUnset());
  EXPECT_EQ(unset, DateTime::MinValue());
  EXPECT_EQ(unset.ToString(), "0001-01-01T00:00:00");
  EXPECT_TRUE(At("0001-01-01T00:00:00").IsUnset());
  // Early local readings east of UTC are instants before the first tick, still after unset.
  for (const char* text : {"0001-01-01T00:00:00.0000001", "0001-01-01T05:00:00+08:00", "2024-01-01T00:00:00Z"}) {
    EXPECT_LT(unset, At(text)) << text;
    EXPECT_GT(At(text), unset) << text;
  }
}

TEST(DateTime, OrdersAndSubtractsInstantsWhateverTheirOffsets) {
  EXPECT_EQ(At("2024-03-05T10:00:00+08:00"), At("2024-03-05T02:00:00Z"));
  EXPECT_LT(At("2024-03-05T09:59:59+08:00"), At("2024-03-05T02:00:00Z"));
  EXPECT_EQ((At("2024-03-05T10:00:00+08:00") - At("2024-03-05T00:00:00-02:00")).TotalHours(), 0.0);
  EXPECT_EQ((At("2024-03-06T00:00:00+01:00") - At("2024-03-05T00:00:00+01:00")).TotalHours(), 24.0);
}

TEST(DateTime, SpansGiveTotalsAndParts) {
  const DateTime start = At("2024-03-05T12:00:00+08:00");
  const TimeSpan left = start.AddHours(71).AddSeconds(5 * 60 + 9) - start;  // a countdown of 71:5:9
  EXPECT_EQ(static_cast<int>(left.TotalHours()), 71);
  EXPECT_EQ(left.Days(), 2);
  EXPECT_EQ(left.Hours(), 23);
  EXPECT_EQ(left.Minutes(), 5);
  EXPECT_EQ(left.Seconds(), 9);
  EXPECT_DOUBLE_EQ(left.TotalMinutes(), 71 * 60 + 5 + 9 / 60.0);
  EXPECT_DOUBLE_EQ(left.TotalSeconds(), 71 * 3600 + 309);
  const TimeSpan overdue = start - start.AddSeconds(90);
  EXPECT_EQ(overdue.Minutes(), -1);
  EXPECT_EQ(overdue.Seconds(), -30);
  EXPECT_LT(overdue, TimeSpan());
  // A fresh record's unset time is ages ago: any wait measured from it is long over.
  EXPECT_GT((start - DateTime()).TotalHours(), 6.0);
}

TEST(DateTime, ComparesCalendarDates) {
  const DateTime late = At("2024-03-05T23:59:59.9999999+08:00");
  EXPECT_TRUE(late.IsSameDay(At("2024-03-05T00:00:00+08:00")));
  EXPECT_FALSE(late.IsSameDay(late.AddSeconds(1e-7)));
  EXPECT_TRUE(late.IsEarlierDayThan(late.AddSeconds(1e-7)));
  EXPECT_FALSE(late.IsEarlierDayThan(At("2024-03-05T00:00:00+08:00")));
  EXPECT_TRUE(DateTime().IsEarlierDayThan(late));
  EXPECT_EQ(late.Date().ToString(), "2024-03-05T00:00:00+08:00");
  EXPECT_EQ(At("2024-12-31T10:00:00Z").AddDays(1).ToString(), "2025-01-01T10:00:00Z");
}

TEST(DateTime, CalendarPartsMatchTheirDayNumbersAcrossTheWholeRange) {
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->ticks(), DateTime::kUnixEpochTicks);
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9'999'999)->ticks(), DateTime::kMaxTicks);
  const DateTime leap = At("2000-02-29T13:14:15Z");
  EXPECT_EQ(leap.Year(), 2000);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.Hour(), 13);
  EXPECT_EQ(leap.Minute(), 14);
  EXPECT_EQ(leap.Second(), 15);
  for (int64_t day = 0; day <= DateTime::kMaxTicks / TimeSpan::kTicksPerDay; day += 97) {
    const DateTime at = DateTime::FromTicks(day * TimeSpan::kTicksPerDay);
    ASSERT_EQ(DateTime::FromParts(at.Year(), at.Month(), at.Day())->DayNumber(), day);
  }
}

TEST(DateTime, MovingPastTheEndsOfTheRangeSaturates) {
  const DateTime last = DateTime::FromTicks(DateTime::kMaxTicks);
  EXPECT_EQ(last.AddDays(10).ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(At("0001-01-02T00:00:00").AddDays(-5).ticks(), 0);
  EXPECT_EQ((last + TimeSpan(INT64_MAX)).ticks(), DateTime::kMaxTicks);
}

/// Runs with a chosen time zone and a clock back on the system afterwards.
class DeviceClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) _savedTz = tz;
    DeviceClock::Reset();
  }
  void TearDown() override {
    if (_savedTz) setenv("TZ", _savedTz->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    DeviceClock::Reset();
  }
  static void Zone(const char* p_tz) { setenv("TZ", p_tz, 1); }

 private:
  std::optional<std::string> _savedTz;
};

TEST_F(DeviceClockTest, NowIsLocalTimeWithTheZonesOffset) {
  Zone("CST-8");  // eight hours east of UTC, no daylight saving
  DeviceClock::Freeze(true);
  const DateTime local = DeviceClock::Now();
  const DateTime utc = DeviceClock::UtcNow();
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
  EXPECT_EQ(local.offsetMinutes(), 480);
  EXPECT_EQ(local, utc);
  EXPECT_EQ(local.ticks() - utc.ticks(), 8 * TimeSpan::kTicksPerHour);
  // Not frozen, the clock follows the system's.
  DeviceClock::Freeze(false);
  const int64_t system = static_cast<int64_t>(std::time(nullptr));
  const int64_t read = (DeviceClock::UtcNow().ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  EXPECT_LE(std::abs(read - system), 2);
}

TEST_F(DeviceClockTest, SetAndAdvanceMoveTheClock) {
  Zone("CST-8");
  DeviceClock::Freeze(true);
  DeviceClock::Set(At("2024-03-05T23:59:50+08:00"));
  EXPECT_EQ(DeviceClock::Now().ToString(), "2024-03-05T23:59:50+08:00");
  const DateTime before = DeviceClock::Now();
  DeviceClock::Advance(15);
  EXPECT_EQ(DeviceClock::Now().ToString(), "2024-03-06T00:00:05+08:00");
  EXPECT_TRUE(before.IsEarlierDayThan(DeviceClock::Now()));
  EXPECT_EQ(DeviceClock::Today().ToString(), "2024-03-06T00:00:00+08:00");
  EXPECT_DOUBLE_EQ((DeviceClock::Now() - before).TotalSeconds(), 15.0);
  // A UTC reading names the same instant, shown in local time.
  DeviceClock::Set(At("2024-03-05T12:00:00Z"));
  EXPECT_EQ(DeviceClock::Now().ToString(), "2024-03-05T20:00:00+08:00");
  // Letting it run again keeps the reading where it stood.
  DeviceClock::Freeze(false);
  EXPECT_LT(std::fabs((DeviceClock::Now() - At("2024-03-05T12:00:00Z")).TotalSeconds()), 1.0);
  DeviceClock::Reset();
  EXPECT_EQ(DeviceClock::offset(), TimeSpan());
}

TEST_F(DeviceClockTest, BareReadingsAreLocalTimeWithTheOffsetOfTheirSeason) {
  Zone("EST5EDT,M3.2.0,M11.1.0");  // US Eastern rules, written out so no zone database is needed
  DeviceClock::Freeze(true);
  DeviceClock::Set(At("2024-07-01T12:00:00"));
  EXPECT_EQ(DeviceClock::Now().ToString(), "2024-07-01T12:00:00-04:00");
  DeviceClock::Set(At("2024-01-15T12:00:00"));
  EXPECT_EQ(DeviceClock::Now().ToString(), "2024-01-15T12:00:00-05:00");
  // Across the spring switch an hour of wall clock goes missing, but spans count real time.
  EXPECT_EQ(DeviceClock::ToLocal(At("2024-03-10T06:59:59Z")).ToString(), "2024-03-10T01:59:59-05:00");
  EXPECT_EQ(DeviceClock::ToLocal(At("2024-03-10T07:00:00Z")).ToString(), "2024-03-10T03:00:00-04:00");
  EXPECT_DOUBLE_EQ((At("2024-03-10T03:00:00-04:00") - At("2024-03-10T01:59:59-05:00")).TotalSeconds(), 1.0);
  // A reading saved in another zone compares by the calendar date here once made local.
  const DateTime saved = At("2024-03-06T02:00:00+08:00");  // still the 5th in New York
  EXPECT_TRUE(DeviceClock::ToLocal(saved).IsSameDay(At("2024-03-05T20:00:00-05:00")));
  EXPECT_TRUE(DeviceClock::ToLocal(DateTime()).IsUnset());
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {

// A recording pins the device clock to its frames only when asked to: the run kept for the
// result screen rides on the system's clock, so an hour the machine slept still counts.
TEST(RecordedClock, OnlyAPinnedRecordingHoldsTheClockToItsFrames) {
  for (const bool pinned : {true, false}) {
    SCOPED_TRACE(pinned);
    DeviceClock::Reset();
    Scene scene;
    InputTape tape;
    Input::Instance().Record(&tape, pinned);
    const DateTime start = DeviceClock::UtcNow();
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60);
    DeviceClock::Advance(3600);  // the machine slept an hour between two frames
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60);
    const double passed = (DeviceClock::UtcNow() - start).TotalSeconds();
    Input::Instance().Record(nullptr);
    // Pinned: two seconds of frames plus the hour moved on the tape. Free: the hour and the
    // system's own time, which is anything from a blink to the frames' two seconds.
    if (pinned) EXPECT_NEAR(passed, 3602.0, 0.05);
    else EXPECT_NEAR(passed, 3600.0, 5.0);
    EXPECT_GE(passed, 3600.0) << "the hour counts either way";
  }
  DeviceClock::Reset();
}

}  // namespace
}  // namespace sky
