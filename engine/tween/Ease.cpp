/*
 * Maps a tween's progress through one of a fixed set of curve functions, held in a table indexed
 * by the Ease value. Evaluate and Name both reach the table through CurveOf, while FromName
 * searches it and turns the matching index back into an Ease. The table order therefore has to
 * follow the enumeration.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>

namespace sky {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of the back curves: about 10 % past the end.
constexpr float kBack = 1.70158f;
// Comes to about 2.59. The two halves of InOutBack are drawn at half height, so they need a larger
// constant for a visible overshoot.
constexpr float kBackInOut = kBack * 1.525f;

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2.0f - t); }
// The halves meet at 0.5: 2 * 0.25 on one side, 1 - 2 * 0.25 on the other. The cubic and quintic
// versions use 4 and 16 for the same reason.
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { const float u = 1.0f - t; return 1.0f - u * u * u; }
float InOutCubic(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  const float u = 1.0f - t;
  return 1.0f - 4.0f * u * u * u;
}
float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) { const float u = 1.0f - t; return 1.0f - u * u * u * u * u; }
float InOutQuint(float t) {
  if (t < 0.5f) return 16.0f * t * t * t * t * t;
  const float u = 1.0f - t;
  return 1.0f - 16.0f * u * u * u * u * u;
}
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return 0.5f * (1.0f - std::cos(t * kPi)); }
// Dips below 0 before rising: at t = 0.5 it gives about -0.088. OutBack mirrors this and gives
// about 1.088 there.
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float OutBack(float t) { const float u = t - 1.0f; return 1.0f + u * u * ((kBack + 1.0f) * u + kBack); }
float InOutBack(float t) {
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
  }
  const float u = 2.0f * t - 2.0f;
  return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
}
// Four parabolas, each with t shifted to its own lowest point. The first reaches 1 at t = 1 /
// 2.75, since n equals d * d; the second starts there at 1, sinks to 0.75 at t = 1.5 / 2.75 and
// climbs back to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
  return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
}

struct Curve {
  std::string_view name;
  float (*fn)(float);
};

// In the order of the Ease enumeration.
constexpr Curve kCurves[] = {
    {"Linear", [](float t) { return t; }},
    {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
    {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
    {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
    {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
    {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
    {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
};
// Catches a missing or extra curve at build time, but not two entries in the wrong order.
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::Count), "one curve per Ease");

// Ignores case. The casts to unsigned char matter because std::tolower is undefined for negative
// values other than EOF.
bool SameLetters(std::string_view p_a, std::string_view p_b) {
  if (p_a.size() != p_b.size()) return false;
  for (size_t i = 0; i < p_a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(p_a[i])) != std::tolower(static_cast<unsigned char>(p_b[i])))
      return false;
  return true;
}

// A value outside the table, Ease::Count included, falls back to Linear. A negative one becomes a
// huge index and does the same.
const Curve& CurveOf(Ease p_ease) {
  const auto index = static_cast<size_t>(p_ease);
  return kCurves[index < std::size(kCurves) ? index : 0];
}

}  // namespace

// Progress outside 0 to 1 is clamped, but the result in between may leave that range with the back
// curves.
float Easing::Evaluate(Ease p_ease, float p_t) {
  // The ends are pinned so a finished tween lands exactly, whatever rounding the curve does.
  if (p_t <= 0.0f) return 0.0f;
  if (p_t >= 1.0f) return 1.0f;
  return CurveOf(p_ease).fn(p_t);
}

std::string_view Easing::Name(Ease p_ease) { return CurveOf(p_ease).name; }

std::optional<Ease> Easing::FromName(std::string_view p_name) {
  // "easeOutBounce" becomes "OutBounce". A bare "ease" is left as it is and matches no curve.
  if (p_name.size() > 4 && SameLetters(p_name.substr(0, 4), "ease")) p_name.remove_prefix(4);
  for (size_t i = 0; i < std::size(kCurves); ++i)
    if (SameLetters(p_name, kCurves[i].name)) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace sky
