#include "engine/backend/SoftRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/backend/SoftRows.h"
#include "engine/backend/SoftSpans.h"

namespace sky {
namespace {

using soft::Over;
using soft::Pack;

constexpr double kFixed = 65536.0;  // texel coordinates step across a row in 16.16
constexpr double kSnap = 1e-3;      // texels: this close to a whole texel counts as on it
// Texels to a pixel past which a picture is no longer mixed smoothly: mixing takes four texels,
// which further out leaves most of them out and smooths next to nothing, at three times the cost.
constexpr double kSmoothestShrink = 2.5;
constexpr float kFar = 1e6f;   // pixels: positions are held within this, so the integers never overflow
constexpr int64_t kSub = 16;   // triangle corners land on sixteenths of a pixel

/// The texels, first to last, that texture coordinates from p_a to p_b (in texels) cover.
struct Texels {
  int first, last;
  Texels(double p_a, double p_b, int p_size) {
    const double lo = std::min(p_a, p_b), hi = std::max(p_a, p_b);
    first = std::clamp(static_cast<int>(std::floor(lo + kSnap)), 0, p_size - 1);
    last = std::clamp(static_cast<int>(std::ceil(hi - kSnap)) - 1, first, p_size - 1);
  }
  int Clamp(int p_texel) const { return std::clamp(p_texel, first, last); }
  int Clamp(int64_t p_texel) const { return static_cast<int>(std::clamp<int64_t>(p_texel, first, last)); }
};

/// The first pixel whose centre lies at or past p_edge.
int PixelFrom(float p_edge) { return static_cast<int>(std::ceil(std::clamp(p_edge, -kFar, kFar) - 0.5f)); }

int64_t FloorDiv(int64_t p_a, int64_t p_b) {  // p_b > 0
  const int64_t q = p_a / p_b;
  return (p_a % p_b != 0 && p_a < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t p_a, int64_t p_b) { return -FloorDiv(-p_a, p_b); }

/// The least x >= 0 with x * p_step >= p_need (p_step > 0), p_inverse being 1 / p_step; past
/// p_past it makes no difference how far.
int64_t FirstAtLeast(int64_t p_need, int64_t p_step, double p_inverse, int64_t p_past) {
  if (p_need <= 0) return 0;
  int64_t x = std::min(static_cast<int64_t>(std::ceil(static_cast<double>(p_need) * p_inverse)), p_past + 1);
  if ((x - 1) * p_step >= p_need) --x;
  else if (x * p_step < p_need) ++x;
  return x;
}

/// The greatest x <= p_last with x * p_step <= p_room (p_step > 0); -1 when there is none.
int64_t LastAtMost(int64_t p_room, int64_t p_step, double p_inverse, int64_t p_last) {
  if (p_room < 0) return -1;
  int64_t x = std::min(static_cast<int64_t>(std::floor(static_cast<double>(p_room) * p_inverse)), p_last + 1);
  if (x * p_step > p_room) --x;
  else if ((x + 1) * p_step <= p_room && x <= p_last) ++x;
  return std::min(x, p_last);
}

/// Texels in 16.16 (rounded), held within reach of the 64-bit sums made of them. Rounded by hand:
/// the library's rounding is a call, and this runs for every row.
int64_t Fixed(double p_texels) {
  const double t = std::clamp(p_texels, -1e9, 1e9) * kFixed + 0.5;
  const auto i = static_cast<int64_t>(t);
  return t < static_cast<double>(i) ? i - 1 : i;
}

/// A value across a triangle: at the first pixel centre of its box and its steps a pixel right and down.
struct Plane {
  double at, dx, dy;
  double At(int64_t p_x, int64_t p_y) const { return at + dx * static_cast<double>(p_x) + dy * static_cast<double>(p_y); }
};

}  // namespace

void SoftRasterizer::SetTarget(SoftTexture* p_target, const SDL_Rect& p_bounds) {
  _target = p_target;
  _bounds = p_bounds;
}

void SoftRasterizer::FillRect(int p_x0, int p_y0, int p_x1, int p_y1, Color32 p_color) {
  const uint32_t pixel = Pack(p_color);
  for (int y = p_y0; y < p_y1; ++y) {
    uint32_t* row = _target->Row(y);
    if (p_color.a == 255) std::fill(row + p_x0, row + p_x1, pixel);
    else
      for (int x = p_x0; x < p_x1; ++x) row[x] = Over(pixel, row[x]);
  }
}

void SoftRasterizer::DrawRect(const SoftTexture* p_texture, const Rect& p_rect, Color32 p_tint) {
  const bool blend = !p_texture || p_texture->blend();
  if (!_target || (blend && p_tint.a == 0)) return;
  const int x0 = std::max(_bounds.x, PixelFrom(p_rect.x0)), x1 = std::min(_bounds.x + _bounds.w, PixelFrom(p_rect.x1));
  const int y0 = std::max(_bounds.y, PixelFrom(p_rect.y0)), y1 = std::min(_bounds.y + _bounds.h, PixelFrom(p_rect.y1));
  if (x0 >= x1 || y0 >= y1) return;
  if (!p_texture) return FillRect(x0, y0, x1, y1, p_tint);
  const int w = p_texture->width(), h = p_texture->height();
  const double uLeft = static_cast<double>(p_rect.u0) * w, vTop = static_cast<double>(p_rect.v0) * h;
  const double su = (static_cast<double>(p_rect.u1) * w - uLeft) / (static_cast<double>(p_rect.x1) - p_rect.x0);
  const double sv = (static_cast<double>(p_rect.v1) * h - vTop) / (static_cast<double>(p_rect.y1) - p_rect.y0);
  const Texels us(uLeft, static_cast<double>(p_rect.u1) * w, w), vs(vTop, static_cast<double>(p_rect.v1) * h, h);
  // At its own size a picture is copied texel for texel, sharp; scaled, it is mixed smoothly
  // from the texel pairs around each sample (so the part must be two texels wide and high).
  const double shrinkX = std::fabs(su), shrinkY = std::fabs(sv);
  const bool smooth = p_texture->smooth() && us.last > us.first && vs.last > vs.first &&
                      (std::fabs(shrinkX - 1) > kSnap || std::fabs(shrinkY - 1) > kSnap) &&
                      shrinkX <= kSmoothestShrink && shrinkY <= kSmoothestShrink;
  const double half = smooth ? 0.5 : 0.0;  // texel centres lie half a texel in
  const int count = x1 - x0;
  const int64_t u = Fixed(uLeft + (x0 + 0.5 - p_rect.x0) * su - half), du = Fixed(su);
  // Which texels each column takes, found once for the whole rectangle. Smooth columns take a
  // texel and the next, so at the part's edges the weight moves instead of the texel.
  const soft::RowKernels& rows = soft::Kernels();
  _columns.resize(static_cast<size_t>(count + soft::kWalkSpare));
  if (smooth) {
    _weights.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      const int64_t at = u + i * du, texel = at >> 16;
      uint32_t weight = static_cast<uint32_t>(at >> 8) & 0xff;
      int column = us.Clamp(texel);
      if (texel < us.first) weight = 0;
      else if (texel >= us.last) column = us.last - 1, weight = 256;
      _columns[static_cast<size_t>(i)] = column;
      _weights[static_cast<size_t>(i)] = weight | weight << 16;
    }
  } else {
    rows.walk(_columns.data(), count, {u, du, 0, 0, us.first, us.last, 0, 0, 0});
  }
  const int32_t* columns = _columns.data();
  const soft::RowLook look{p_tint, blend};
  const bool run = !smooth && du == 1 << 16 && columns[count - 1] - columns[0] == count - 1;
  const soft::TexelRows texels{p_texture->Row(0), p_texture->pitch(), Fixed(vTop + (y0 + 0.5 - p_rect.y0) * sv - half),
                               Fixed(sv), vs.first, vs.last};
  uint32_t* target = _target->Row(y0) + x0;
  const int pitch = _target->pitch(), height = y1 - y0;
  if (smooth) rows.smooth(target, pitch, height, count, texels, columns, _weights.data(), look);
  else if (run) rows.run(target, pitch, height, count, texels, columns[0], look);
  else rows.gather(target, pitch, height, count, texels, columns, look);
}

void SoftRasterizer::DrawConvex(const SoftTexture* p_texture, const SDL_Vertex* p_corners, int p_count) {
  if (!_target || p_count < 3 || p_count > 4) return;
  const SDL_Vertex* v[4] = {};
  int64_t px[4], py[4];
  for (int i = 0; i < p_count; ++i) {
    v[i] = &p_corners[i];
    const SDL_FPoint p = v[i]->position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    px[i] = std::llround(std::clamp(p.x, -kFar, kFar) * kSub);
    py[i] = std::llround(std::clamp(p.y, -kFar, kFar) * kSub);
  }
  int64_t twice = 0;  // the area, twice over
  for (int i = 0; i < p_count; ++i) {
    const int j = (i + 1) % p_count;
    twice += px[i] * py[j] - px[j] * py[i];
  }
  if (twice == 0) return;
  if (twice < 0) {  // one winding from here on, so "inside" is the same sign for every edge
    std::reverse(v + 1, v + p_count);
    std::reverse(px + 1, px + p_count);
    std::reverse(py + 1, py + p_count);
  }
  const bool blend = !p_texture || p_texture->blend();
  bool seen = !blend;
  for (int i = 0; i < p_count; ++i) seen = seen || v[i]->color.a != 0;
  if (!seen) return;
  // The pixels whose centres (at 8/16 of a pixel) the shape's box holds, within the bounds.
  const int64_t minX = *std::min_element(px, px + p_count), maxX = *std::max_element(px, px + p_count);
  const int64_t minY = *std::min_element(py, py + p_count), maxY = *std::max_element(py, py + p_count);
  const int64_t left = std::max<int64_t>(_bounds.x, CeilDiv(minX - kSub / 2, kSub));
  const int64_t right = std::min<int64_t>(_bounds.x + _bounds.w - 1, FloorDiv(maxX - kSub / 2, kSub));
  const int64_t top = std::max<int64_t>(_bounds.y, CeilDiv(minY - kSub / 2, kSub));
  const int64_t bottom = std::min<int64_t>(_bounds.y + _bounds.h - 1, FloorDiv(maxY - kSub / 2, kSub));
  if (left > right || top > bottom) return;

  // The function of the edge from corner a to corner b, at the box's first pixel centre: positive
  // on the inner side. A pixel centre exactly on an edge belongs to one side only: the bias keeps
  // it out of the shape whose edge runs the other way.
  struct Edge {
    int64_t at, dx, dy, bias;
    double inverse;  // of |dx|: a row's limit is found by multiplying, then made exact
  };
  const int64_t cx = left * kSub + kSub / 2, cy = top * kSub + kSub / 2;
  auto edge = [&](int p_a, int p_b) {
    const int64_t ex = px[p_b] - px[p_a], ey = py[p_b] - py[p_a];
    const int64_t dx = -ey * kSub;
    return Edge{ex * (cy - py[p_a]) - ey * (cx - px[p_a]), dx, ex * kSub, (ey > 0 || (ey == 0 && ex > 0)) ? 0 : 1,
                dx != 0 ? 1.0 / static_cast<double>(dx < 0 ? -dx : dx) : 0.0};
  };
  Edge edges[4];
  for (int e = 0; e < p_count; ++e) edges[e] = edge(e, (e + 1) % p_count);
  // Colours and texture coordinates follow the first three corners (a picture turned is a
  // parallelogram, whose fourth corner they map as well): each corner's weight is the function of
  // the edge opposite it over the area.
  const Edge weights[3] = {edge(1, 2), edge(2, 0), edge(0, 1)};
  const int64_t area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (area <= 0) return;
  auto plane = [&](double p_0, double p_1, double p_2) {
    const double f[3] = {p_0, p_1, p_2};
    Plane out{0, 0, 0};
    for (int e = 0; e < 3; ++e) {
      out.at += static_cast<double>(weights[e].at) * f[e];
      out.dx += static_cast<double>(weights[e].dx) * f[e];
      out.dy += static_cast<double>(weights[e].dy) * f[e];
    }
    const double scale = 1.0 / static_cast<double>(area);
    return Plane{out.at * scale, out.dx * scale, out.dy * scale};
  };

  const SDL_Color c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
  const bool oneColour = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b && c0.b == c2.b &&
                         c0.a == c1.a && c0.a == c2.a;
  Plane colour[4];
  if (!oneColour) {
    colour[0] = plane(c0.r, c1.r, c2.r);
    colour[1] = plane(c0.g, c1.g, c2.g);
    colour[2] = plane(c0.b, c1.b, c2.b);
    colour[3] = plane(c0.a, c1.a, c2.a);
  }
  const int w = p_texture ? p_texture->width() : 1, h = p_texture ? p_texture->height() : 1;
  const Plane pu = plane(v[0]->tex_coord.x * w, v[1]->tex_coord.x * w, v[2]->tex_coord.x * w);
  const Plane pv = plane(v[0]->tex_coord.y * h, v[1]->tex_coord.y * h, v[2]->tex_coord.y * h);
  float u0 = v[0]->tex_coord.x, u1 = u0, v0 = v[0]->tex_coord.y, v1 = v0;  // the part of the texture mapped
  for (int i = 1; i < p_count; ++i) {
    u0 = std::min(u0, v[i]->tex_coord.x);
    u1 = std::max(u1, v[i]->tex_coord.x);
    v0 = std::min(v0, v[i]->tex_coord.y);
    v1 = std::max(v1, v[i]->tex_coord.y);
  }
  const Texels us(static_cast<double>(u0) * w, static_cast<double>(u1) * w, w);
  const Texels vs(static_cast<double>(v0) * h, static_cast<double>(v1) * h, h);
  const Color32 tint{c0.r, c0.g, c0.b, c0.a};
  const soft::RowKernels& rows = soft::Kernels();
  const soft::RowLook look{tint, blend};

  for (int64_t y = top; y <= bottom; ++y) {
    const int64_t down = y - top;
    int64_t from = 0, to = right - left;  // pixels past the box's left
    for (int k = 0; k < p_count; ++k) {
      const Edge& e = edges[k];
      const int64_t at = e.at + down * e.dy;  // need at + x * e.dx >= e.bias
      if (e.dx > 0) from = std::max(from, FirstAtLeast(e.bias - at, e.dx, e.inverse, to));
      else if (e.dx < 0) to = std::min(to, LastAtMost(at - e.bias, -e.dx, e.inverse, to));
      else if (at < e.bias) to = -1;
    }
    if (from > to) continue;
    const int count = static_cast<int>(to - from + 1);
    uint32_t* target = _target->Row(static_cast<int>(y)) + left + from;
    if (!oneColour) {
      // Colours that change across the triangle: a slow path, tinted pixel by pixel.
      for (int i = 0; i < count; ++i) {
        auto channel = [&](const Plane& p_p) {
          return static_cast<uint8_t>(std::clamp(std::lround(p_p.At(from + i, down)), 0L, 255L));
        };
        const Color32 c{channel(colour[0]), channel(colour[1]), channel(colour[2]), channel(colour[3])};
        const uint32_t texel = p_texture ? p_texture->Row(vs.Clamp(static_cast<int>(std::floor(pv.At(from + i, down)))))
                                               [us.Clamp(static_cast<int>(std::floor(pu.At(from + i, down))))]
                                         : 0xffffffffu;
        if (blend) soft::Put<true, true>(texel, c, target[i]);
        else soft::Put<true, false>(texel, c, target[i]);
      }
      continue;
    }
    if (!p_texture) {
      const uint32_t pixel = Pack(tint);
      for (int i = 0; i < count; ++i) target[i] = Over(pixel, target[i]);
      continue;
    }
    // Where the row's texels lie first, then gathered from the texture's row 0.
    const soft::TexelWalk walk{Fixed(pu.At(from, down)), Fixed(pu.dx), Fixed(pv.At(from, down)), Fixed(pv.dx),
                               us.first, us.last, vs.first, vs.last, p_texture->pitch()};
    _columns.resize(static_cast<size_t>(count + soft::kWalkSpare));
    rows.walk(_columns.data(), count, walk);
    rows.gather(target, 0, 1, count, {p_texture->Row(0), 0, 0, 0, 0, 0}, _columns.data(), look);
  }
}

}  // namespace sky
