#pragma once
// A colour with alpha, each channel 0 to 1, as templates and game code give it; Color32 is the
// packed form the draw list carries.
#include <cstdint>
#include <string>
#include <string_view>

namespace sky {

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float p_r, float p_g, float p_b, float p_a = 1.0f) : r(p_r), g(p_g), b(p_b), a(p_a) {}
  constexpr bool operator==(const Color&) const = default;

  constexpr Color operator*(const Color& p_o) const { return {r * p_o.r, g * p_o.g, b * p_o.b, a * p_o.a}; }
  static Color Lerp(const Color& p_a, const Color& p_b, float p_t);
  Color32 ToColor32() const;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// "#rrggbb", "#rrggbbaa", "r,g,b" or "r,g,b,a" (0 to 1) or a few names ("white", "red", ...).
  static bool Parse(std::string_view p_text, Color& p_out);
  /// "#rrggbb" or "#rrggbbaa" only, as rich text and dumps write colours.
  static bool ParseHex(std::string_view p_text, Color& p_out);
  /// "#rrggbbaa".
  std::string ToHex() const;
  // How a template field of this type reads and shows itself.
  static constexpr const char* kWanted = "is not a colour";
  std::string ToText() const { return ToHex(); }
};

}  // namespace sky
