/*
 * Holds the easing curves to what a tween relies on: exact values at both ends, a known middle, no
 * jumps in between, input pinned to 0 to 1, and names that lead back to their curve. Three of the
 * four tests walk the same table, so one new row puts a curve through all of them. No scene or
 * clock is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace sky {
namespace {

struct CurveCase {
  Ease ease;
  float middle;  // the curve at t = 0.5
};

// Midpoints worked out by hand from each curve's formula.
constexpr CurveCase kCurves[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},       {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},     {Ease::InOutCubic, 0.5f},
    {Ease::InQuint, 0.03125f},   {Ease::OutQuint, 0.96875f},   {Ease::InOutQuint, 0.5f},
    {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},  {Ease::InOutSine, 0.5f},
    {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},
    {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};
// Compares the number of rows with Ease::Count, so growing the enum without adding a row stops the
// build.
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::Count), "a case for every curve");

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  for (const CurveCase& c : kCurves) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    // The ends are compared exactly, but the middles need a tolerance: the sine and back values
    // are rounded decimals.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
  }
}

TEST(Ease, CurvesRunOnWithoutJumps) {
  // Piecewise curves (bounce, in-out) must meet where their pieces do.
  for (const CurveCase& c : kCurves) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    float previous = Easing::Evaluate(c.ease, 0.0f);
    for (int i = 1; i <= 1000; ++i) {
      const float now = Easing::Evaluate(c.ease, static_cast<float>(i) / 1000.0f);
      // With steps of 0.001 this allows a slope up to 20. InOutQuint climbs with slope 5 at its
      // middle, about 0.005 a step, and passes.
      ASSERT_LT(std::fabs(now - previous), 0.02f) << "at t = " << i / 1000.0f;
      previous = now;
    }
  }
}

TEST(Ease, OutsideZeroToOneIsPinnedToTheEnds) {
  // OutBack shows that the time is pinned, not the value: inside the range it does go past 1, to
  // 1.0876975 at 0.5.
  EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(Ease::OutBack, 1.5f), 1.0f);
}

TEST(Ease, NamesReadBackWithOrWithoutThePrefix) {
  for (const CurveCase& c : kCurves) EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
  EXPECT_EQ(Easing::FromName("easeOutBounce"), Ease::OutBounce);
  EXPECT_EQ(Easing::FromName("EASEINBACK"), Ease::InBack);
  EXPECT_EQ(Easing::FromName("outquint"), Ease::OutQuint);
  EXPECT_EQ(Easing::FromName("easeSideways"), std::nullopt);
  // The prefix alone leaves no curve name, so it gives nullopt like an unknown name.
  EXPECT_EQ(Easing::FromName("ease"), std::nullopt);
  EXPECT_EQ(Easing::FromName(""), std::nullopt);
}

}  // namespace
}  // namespace sky
