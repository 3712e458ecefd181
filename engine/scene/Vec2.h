/*
 * Plain value arithmetic on two floats, where only the compound assignments change their operand.
 * Whatever needs a square root, sine or cosine is not constexpr.
 */
#pragma once
// A 2D vector in world units; the whole engine works in the plane.
#include <cmath>

namespace sky {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float p_x, float p_y) : x(p_x), y(p_y) {}

  constexpr Vec2 operator+(Vec2 p_o) const { return {x + p_o.x, y + p_o.y}; }
  constexpr Vec2 operator-(Vec2 p_o) const { return {x - p_o.x, y - p_o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float p_s) const { return {x * p_s, y * p_s}; }
  constexpr Vec2 operator/(float p_s) const { return {x / p_s, y / p_s}; }
  constexpr Vec2& operator+=(Vec2 p_o) { x += p_o.x; y += p_o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 p_o) { x -= p_o.x; y -= p_o.y; return *this; }
  constexpr Vec2& operator*=(float p_s) { x *= p_s; y *= p_s; return *this; }
  // Compares both floats exactly, so values that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 p_o) const { return x * p_o.x + y * p_o.y; }
  constexpr float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  Vec2 Normalized() const {
    const float len = Length();
    // A length of 1e-6 or less gives (0, 0) instead of a division by almost nothing, so the result
    // is not always of unit length.
    return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
  }
  /// Rotated counter-clockwise by p_degrees.
  Vec2 Rotated(float p_degrees) const {
    // Degrees to radians; (1, 0) turned by 90 becomes about (0, 1).
    const float r = p_degrees * 0.017453292519943295f;
    const float c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
  }
  static float Distance(Vec2 p_a, Vec2 p_b) { return (p_a - p_b).Length(); }
  // p_t is not clamped: from (0, 0) to (10, 0), 1.5 gives (15, 0).
  static constexpr Vec2 Lerp(Vec2 p_a, Vec2 p_b, float p_t) { return p_a + (p_b - p_a) * p_t; }
};

constexpr Vec2 operator*(float p_s, Vec2 p_v) { return p_v * p_s; }

}  // namespace sky
