#pragma once
// The pixel arithmetic of the CPU rasteriser, one pixel at a time, on ARGB8888 with straight
// alpha: tinting a texel, laying a pixel over another the way SDL_BLENDMODE_BLEND does, and mixing
// texels for smooth scaling. Red and blue (and alpha and green) are worked on side by side in one
// 32-bit word. The row loops (SoftRowLoops.h) do the same arithmetic several pixels at a time, so
// both give the same pixels.
//
// Everything here has internal linkage: one file is built for wider vector units than the rest,
// and a shared out-of-line copy of these could land in code run where those units are missing.
#include <cstdint>

#include "engine/render/Color.h"

namespace sky::soft {
namespace {

inline uint32_t Pack(uint32_t p_a, uint32_t p_r, uint32_t p_g, uint32_t p_b) {
  return (p_a << 24) | (p_r << 16) | (p_g << 8) | p_b;
}
inline uint32_t Pack(Color32 p_c) { return Pack(p_c.a, p_c.r, p_c.g, p_c.b); }
inline Color32 Unpack(uint32_t p_pixel) {
  return {static_cast<uint8_t>(p_pixel >> 16), static_cast<uint8_t>(p_pixel >> 8), static_cast<uint8_t>(p_pixel),
          static_cast<uint8_t>(p_pixel >> 24)};
}

/// p_x / 255 rounded, exact for 0 <= p_x <= 255 * 255.
inline uint32_t Div255(uint32_t p_x) { return ((p_x + 128) * 257) >> 16; }
/// Div255 of the two 16-bit lanes of p_x at once.
inline uint32_t Div255Lanes(uint32_t p_x) { return (Div255(p_x >> 16) << 16) | Div255(p_x & 0xffff); }

/// Each channel of p_pixel times the tint's, over 255.
inline uint32_t Tint(uint32_t p_pixel, Color32 p_tint) {
  return Pack(Div255((p_pixel >> 24) * p_tint.a), Div255(((p_pixel >> 16) & 0xff) * p_tint.r),
              Div255(((p_pixel >> 8) & 0xff) * p_tint.g), Div255((p_pixel & 0xff) * p_tint.b));
}

/// p_source laid over p_target: colour by the source's alpha, alpha as a + (1 - a) * target's.
inline uint32_t Over(uint32_t p_source, uint32_t p_target) {
  const uint32_t a = p_source >> 24;
  if (a == 0) return p_target;
  if (a == 255) return p_source;
  const uint32_t keep = 255 - a;
  const uint32_t rb = (p_source & 0x00ff00ffu) * a + (p_target & 0x00ff00ffu) * keep;
  // The source's alpha lane carries 255 so that lane comes out as a + keep * target alpha / 255.
  const uint32_t ag = (((p_source >> 8) & 0xffu) | 0x00ff0000u) * a + ((p_target >> 8) & 0x00ff00ffu) * keep;
  return Div255Lanes(rb) | (Div255Lanes(ag) << 8);
}

/// p_a towards p_b by p_weight / 256 (0 to 256), every channel.
inline uint32_t Mix(uint32_t p_a, uint32_t p_b, uint32_t p_weight) {
  const uint32_t keep = 256 - p_weight;
  const uint32_t rb = (((p_a & 0x00ff00ffu) * keep + (p_b & 0x00ff00ffu) * p_weight) >> 8) & 0x00ff00ffu;
  const uint32_t ag = (((p_a >> 8) & 0x00ff00ffu) * keep + ((p_b >> 8) & 0x00ff00ffu) * p_weight) & 0xff00ff00u;
  return rb | ag;
}

/// One texel onto one target pixel: tinted, then laid over it or copied.
template <bool kTint, bool kBlend>
inline void Put(uint32_t p_texel, Color32 p_tint, uint32_t& p_target) {
  if constexpr (kBlend) {
    if ((p_texel >> 24) == 0) return;
  }
  const uint32_t source = kTint ? Tint(p_texel, p_tint) : p_texel;
  p_target = kBlend ? Over(source, p_target) : source;
}

}  // namespace
}  // namespace sky::soft
