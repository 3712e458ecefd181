/*
 * Converts colours between float channels, bytes and text. Parse is the general reader: it hands
 * text starting with # to ParseHex, then tries the named colours, then a comma-separated list of
 * numbers. Both readers write their output only on success, so a caller's default survives bad
 * text. ToHex goes through ToColor32, which is where channels are clamped.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Props.h"

namespace sky {
namespace {

uint8_t ToByte(float p_channel) {
  // Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128.
  return static_cast<uint8_t>(std::lround(std::clamp(p_channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char p_c) {
  if (p_c >= '0' && p_c <= '9') return p_c - '0';
  if (p_c >= 'a' && p_c <= 'f') return p_c - 'a' + 10;
  if (p_c >= 'A' && p_c <= 'F') return p_c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kNames[] = {
    {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},         {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}}, {"clear", {0, 0, 0, 0}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
};

}  // namespace

// p_t is not clamped, so values outside 0 to 1 extrapolate.
Color Color::Lerp(const Color& p_a, const Color& p_b, float p_t) {
  return {p_a.r + (p_b.r - p_a.r) * p_t, p_a.g + (p_b.g - p_a.g) * p_t, p_a.b + (p_b.b - p_a.b) * p_t,
          p_a.a + (p_b.a - p_a.a) * p_t};
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

bool Color::ParseHex(std::string_view p_text, Color& p_out) {
  if (p_text.size() != 7 && p_text.size() != 9) return false;
  if (p_text.front() != '#') return false;
  // Alpha stays 1 when only six digits are given: "#ff8000" yields 1, 128/255, 0 and 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < p_text.size(); i += 2, ++c) {
    const int hi = HexDigit(p_text[i]), lo = HexDigit(p_text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  p_out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool Color::Parse(std::string_view p_text, Color& p_out) {
  if (!p_text.empty() && p_text.front() == '#') return ParseHex(p_text, p_out);
  for (const NamedColor& named : kNames)
    if (named.name == p_text) {
      p_out = named.color;
      return true;
    }
  float channels[4] = {1, 1, 1, 1};
  int count = 0;
  size_t start = 0;
  while (start <= p_text.size() && count < 5) {
    const size_t comma = p_text.find(',', start);
    const std::string_view part = p_text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // The count is tested first, so a fifth part is refused before it could be written past the
    // array.
    if (count == 4 || !Props::ParseFloat(part, channels[count])) return false;
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Three numbers give an opaque colour: "1,0.5,0" gets alpha 1.
  if (count < 3) return false;
  p_out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string Color::ToHex() const {
  const Color32 c = ToColor32();
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

}  // namespace sky
