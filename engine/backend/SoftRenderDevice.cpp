/*
 * Draws in software by queueing shapes and rasterising them later, band by band, into the current
 * target. Drawing calls turn viewport positions into target pixels and add a Shape holding the
 * bounds of that moment; Draw sorts the queue into bands of kBand rows and hands each piece to the
 * rasteriser. The queue has to be drawn before anything it depends on changes: the target, or the
 * pixels or life of a texture it uses. Textures carry the number of the batch that last used them,
 * so changing an unused one costs no early Draw.
 */
#include "engine/backend/SoftRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/SoftSpans.h"

namespace sky {
namespace {

// At this limit a texture takes 16384 x 16384 x 4 bytes, or 2^30, which still fits an int.
constexpr int kMaxSide = 16384;
constexpr float kFlat = 0.01f;  // pixels: how far from upright still counts as upright

// Returns false when the two share no pixel, and p_out then has a zero width or height rather than
// a negative one. Spans 0 to 10 and 8 to 20 give x 8, w 2.
bool Intersect(const SDL_Rect& p_a, const SDL_Rect& p_b, SDL_Rect& p_out) {
  const int x0 = std::max(p_a.x, p_b.x), y0 = std::max(p_a.y, p_b.y);
  const int x1 = std::min(p_a.x + p_a.w, p_b.x + p_b.w), y1 = std::min(p_a.y + p_a.h, p_b.y + p_b.h);
  p_out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return p_out.w > 0 && p_out.h > 0;
}

bool Near(float p_a, float p_b) { return std::fabs(p_a - p_b) < kFlat; }

bool SameColor(const SDL_Color& p_a, const SDL_Color& p_b) {
  return p_a.r == p_b.r && p_a.g == p_b.g && p_a.b == p_b.b && p_a.a == p_b.a;
}

SoftTexture& Of(DeviceTexture* p_texture) { return *static_cast<SoftTexture*>(p_texture); }

/// The row of a position, held within reach of an int.
int RowOf(float p_y) { return static_cast<int>(std::floor(std::clamp(p_y, -1e6f, 1e6f))); }

}  // namespace

SoftRenderDevice::SoftRenderDevice(int p_width, int p_height)
    : _picture(p_width, p_height, kTextureOpaque), _target(&_picture) {
  // Sets the viewport to the whole picture and works out _bounds, which the Add methods read.
  SetViewport(nullptr);
}

DeviceTexture* SoftRenderDevice::CreateTexture(int p_width, int p_height, TextureAccess, unsigned p_look) {
  if (p_width <= 0 || p_height <= 0 || p_width > kMaxSide || p_height > kMaxSide) {
    SDL_SetError("texture size %dx%d is out of range", p_width, p_height);
    return nullptr;
  }
  return new SoftTexture(p_width, p_height, p_look);
}

DeviceTexture* SoftRenderDevice::CreateTexture(SDL_Surface* p_surface, unsigned p_look) {
  if (!p_surface) {
    SDL_SetError("no picture to make a texture of");
    return nullptr;
  }
  auto* texture = static_cast<SoftTexture*>(CreateTexture(p_surface->w, p_surface->h, TextureAccess::Static, p_look));
  if (!texture) return nullptr;
  // Converted straight into the texture: a large page is not copied once more on the way.
  if (!SDL_ISPIXELFORMAT_INDEXED(p_surface->format->format) && SDL_LockSurface(p_surface) == 0) {
    // The texture is new and no queued shape can use it, so its pixels are written without
    // DrawBefore. Its pitch counts pixels, and SDL wants bytes, hence the 4.
    const int converted = SDL_ConvertPixels(p_surface->w, p_surface->h, p_surface->format->format, p_surface->pixels,
                                            p_surface->pitch, SDL_PIXELFORMAT_ARGB8888, texture->Row(0), texture->pitch() * 4);
    SDL_UnlockSurface(p_surface);
    if (converted == 0) return texture;
  }
  // The way for indexed pictures, whose palette SDL_ConvertPixels is not given, and for those
  // whose lock or direct conversion failed.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(p_surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) {
    delete texture;
    return nullptr;
  }
  UpdateTexture(texture, nullptr, static_cast<const uint32_t*>(argb->pixels), argb->pitch);
  SDL_FreeSurface(argb);
  return texture;
}

void SoftRenderDevice::DestroyTexture(DeviceTexture* p_texture) {
  // Queued shapes hold bare pointers to their textures, so they must be drawn before this one
  // goes.
  DrawBefore(&Of(p_texture));
  // SetTarget still draws what is queued into the old target, so it has to come before the delete.
  if (p_texture == _target) SetTarget(nullptr);
  delete p_texture;
}

void SoftRenderDevice::UpdateTexture(DeviceTexture* p_texture, const SDL_Rect* p_rect, const uint32_t* p_pixels, int p_pitch) {
  SoftTexture& texture = Of(p_texture);
  // Shapes already queued must show the old pixels.
  DrawBefore(&texture);
  const SDL_Rect whole{0, 0, texture.width(), texture.height()};
  SDL_Rect rect = whole;
  if (p_rect && !Intersect(*p_rect, whole, rect)) return;
  // When the rectangle is cut at the left or top, the source is skipped by as much. A rectangle at
  // x -2, 5 wide, becomes x 0, 3 wide, and each row is read from its third pixel, 8 bytes in.
  const int skipX = p_rect ? rect.x - p_rect->x : 0, skipY = p_rect ? rect.y - p_rect->y : 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(p_pixels);
  for (int y = 0; y < rect.h; ++y)
    std::memcpy(texture.Row(rect.y + y) + rect.x, bytes + static_cast<ptrdiff_t>(y + skipY) * p_pitch + skipX * 4,
                static_cast<size_t>(rect.w) * 4);
}

void SoftRenderDevice::SetTextureShade(DeviceTexture* p_texture, Uint8 p_r, Uint8 p_g, Uint8 p_b) {
  // No Draw is needed: Copy takes the shade into the shape's tint when queued, so earlier copies
  // keep theirs.
  Of(p_texture).SetShade({p_r, p_g, p_b, 255});
}

bool SoftRenderDevice::OutputSize(int* p_width, int* p_height) {
  *p_width = _target->width();
  *p_height = _target->height();
  return true;
}

bool SoftRenderDevice::SetTarget(DeviceTexture* p_texture) {
  SoftTexture* texture = p_texture ? &Of(p_texture) : &_picture;
  if (texture == _target) return true;
  // Shapes do not record their target, so those queued so far must land in the old one.
  Draw();
  // Only the picture's viewport and clip are remembered across a change of target; a texture
  // starts afresh each time, whole and unclipped.
  if (_target == &_picture) {
    _pictureViewport = _viewport;
    _pictureClip = _clip;
    _pictureClipping = _clipping;
  }
  _target = texture;
  if (texture == &_picture) {
    _viewport = _pictureViewport;
    _clip = _pictureClip;
    _clipping = _pictureClipping;
  } else {
    _viewport = {0, 0, texture->width(), texture->height()};
    _clipping = false;
  }
  UpdateBounds();
  return true;
}

void SoftRenderDevice::SetViewport(const SDL_Rect* p_viewport) {
  _viewport = p_viewport ? *p_viewport : SDL_Rect{0, 0, _target->width(), _target->height()};
  UpdateBounds();
}

void SoftRenderDevice::SetClip(const SDL_Rect* p_clip) {
  _clipping = p_clip != nullptr;
  if (p_clip) _clip = *p_clip;
  UpdateBounds();
}

void SoftRenderDevice::UpdateBounds() {
  SDL_Rect bounds = _viewport;
  // The clip is relative to the viewport: with the viewport at 100,50 a clip at 10,10 starts at
  // 110,60 in the target. Where nothing is left, _bounds is empty and the Add methods drop every
  // shape.
  if (_clipping) Intersect(_viewport, {_clip.x + _viewport.x, _clip.y + _viewport.y, _clip.w, _clip.h}, bounds);
  Intersect(bounds, {0, 0, _target->width(), _target->height()}, _bounds);
}

void SoftRenderDevice::Clear(Color32 p_color) {
  // Draw lays the clear down before its shapes, so the ones queued earlier must be drawn first.
  // The clear itself waits for the next Draw and fills the whole target, whatever the viewport or
  // clip.
  Draw();
  _clearing = true;
  _clear = soft::Pack(p_color);
}

void SoftRenderDevice::FillViewport(Color32 p_color) {
  // An opaque tint lets Covers skip the clear under this fill.
  p_color.a = 255;
  const auto x = static_cast<float>(_viewport.x), y = static_cast<float>(_viewport.y);
  AddRect(nullptr, {x, y, x + _viewport.w, y + _viewport.h, 0, 0, 1, 1}, p_color);
}

void SoftRenderDevice::Copy(DeviceTexture* p_texture, const SDL_Rect& p_destination) {
  const auto x = static_cast<float>(p_destination.x + _viewport.x), y = static_cast<float>(p_destination.y + _viewport.y);
  SoftTexture& texture = Of(p_texture);
  AddRect(&texture, {x, y, x + p_destination.w, y + p_destination.h, 0, 0, 1, 1}, texture.shade());
}

bool SoftRenderDevice::ReadPixels(uint32_t* p_pixels, int p_pitch) {
  Draw();
  auto* bytes = reinterpret_cast<uint8_t*>(p_pixels);
  for (int y = 0; y < _target->height(); ++y)
    std::memcpy(bytes + static_cast<ptrdiff_t>(y) * p_pitch, _target->Row(y), static_cast<size_t>(_target->width()) * 4);
  return true;
}

void SoftRenderDevice::DrawTriangles(DeviceTexture* p_texture, const SDL_Vertex* p_vertices, int p_vertexCount,
                                     const int* p_indices, int p_indexCount) {
  // All the indices are checked before any shape is queued, so a bad list draws nothing at all.
  for (int i = 0; i < p_indexCount; ++i)
    if (p_indices[i] < 0 || p_indices[i] >= p_vertexCount) {
      SDL_SetError("vertex %d of %d is out of range", p_indices[i], p_vertexCount);
      return;
    }
  SoftTexture* texture = p_texture ? &Of(p_texture) : nullptr;
  // Positions come in viewport pixels; the rasteriser works in target pixels.
  auto moved = [&](int p_index) {
    SDL_Vertex v = p_vertices[p_index];
    v.position.x += static_cast<float>(_viewport.x);
    v.position.y += static_cast<float>(_viewport.y);
    return v;
  };
  int i = 0;
  while (i + 3 <= p_indexCount) {
    // Six indices are tried as one quad; if they are not, only one triangle is taken, so a quad
    // can start at any later triangle. Of nine indices, a triangle and then a quad, the first try
    // fails, and the second, from index 3, succeeds. One or two left over at the end are ignored.
    if (i + 6 <= p_indexCount &&
        (AddUprightQuad(texture, p_vertices, p_indices + i) || AddTurnedQuad(texture, p_vertices, p_indices + i))) {
      i += 6;
      continue;
    }
    const SDL_Vertex corners[3] = {moved(p_indices[i]), moved(p_indices[i + 1]), moved(p_indices[i + 2])};
    AddConvex(texture, corners, 3);
    i += 3;
  }
}

// Recognises two triangles that make an upright rectangle, so DrawRect can draw them, with smooth
// sampling when scaled. Indices such as 0 1 3 1 2 3 fit the pattern. Returns false, with nothing
// queued, when the six are something else.
bool SoftRenderDevice::AddUprightQuad(SoftTexture* p_texture, const SDL_Vertex* p_vertices, const int* p_indices) {
  // The Painter's quads: corners a b c d around, as the triangles a b d and b c d.
  if (p_indices[3] != p_indices[1] || p_indices[5] != p_indices[2]) return false;
  const SDL_Vertex &a = p_vertices[p_indices[0]], &b = p_vertices[p_indices[1]], &c = p_vertices[p_indices[4]],
                   &d = p_vertices[p_indices[2]];
  const SDL_FPoint pa = a.position, pb = b.position, pc = c.position, pd = d.position;
  // Side a to b must be level and b to c upright, so a quad turned by a quarter fails here and is
  // left to AddTurnedQuad.
  if (!Near(pa.y, pb.y) || !Near(pb.x, pc.x) || !Near(pc.y, pd.y) || !Near(pd.x, pa.x)) return false;
  if (a.tex_coord.y != b.tex_coord.y || b.tex_coord.x != c.tex_coord.x || c.tex_coord.y != d.tex_coord.y ||
      d.tex_coord.x != a.tex_coord.x)
    return false;
  if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) return false;
  // Left to right and top to bottom, the texture coordinates following their edges.
  const bool aLeft = pa.x <= pb.x, aTop = pa.y <= pd.y;
  const auto dx = static_cast<float>(_viewport.x), dy = static_cast<float>(_viewport.y);
  // Mirroring moves into the texture coordinates: with a at x 40 and u 0, b at x 10 and u 1, the
  // rectangle runs from 10 to 40 and u from 1 to 0.
  const SoftRasterizer::Rect rect{std::min(pa.x, pb.x) + dx,
                                  std::min(pa.y, pd.y) + dy,
                                  std::max(pa.x, pb.x) + dx,
                                  std::max(pa.y, pd.y) + dy,
                                  aLeft ? a.tex_coord.x : b.tex_coord.x,
                                  aTop ? a.tex_coord.y : d.tex_coord.y,
                                  aLeft ? b.tex_coord.x : a.tex_coord.x,
                                  aTop ? d.tex_coord.y : a.tex_coord.y};
  AddRect(p_texture, rect, {a.color.r, a.color.g, a.color.b, a.color.a});
  return true;
}

// Keeps a rotated or slanted quad as one shape instead of two triangles. DrawConvex maps colours
// and texture from the first three corners, so the fourth has to agree with them or the quad is
// refused.
bool SoftRenderDevice::AddTurnedQuad(SoftTexture* p_texture, const SDL_Vertex* p_vertices, const int* p_indices) {
  if (p_indices[3] != p_indices[1] || p_indices[5] != p_indices[2]) return false;
  const SDL_Vertex &a = p_vertices[p_indices[0]], &b = p_vertices[p_indices[1]], &c = p_vertices[p_indices[4]],
                   &d = p_vertices[p_indices[2]];
  // A parallelogram: the far corner is where the two sides from the first one lead, in the
  // picture and in the texture alike.
  if (!Near(b.position.x + d.position.x - a.position.x, c.position.x) ||
      !Near(b.position.y + d.position.y - a.position.y, c.position.y))
    return false;
  constexpr float kSameUv = 1e-5f;
  if (std::fabs(b.tex_coord.x + d.tex_coord.x - a.tex_coord.x - c.tex_coord.x) > kSameUv ||
      std::fabs(b.tex_coord.y + d.tex_coord.y - a.tex_coord.y - c.tex_coord.y) > kSameUv)
    return false;
  if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) return false;
  SDL_Vertex corners[4] = {a, b, c, d};
  for (SDL_Vertex& corner : corners) {
    corner.position.x += static_cast<float>(_viewport.x);
    corner.position.y += static_cast<float>(_viewport.y);
  }
  AddConvex(p_texture, corners, 4);
  return true;
}

// Marks the texture as used by the queued batch, which is what DrawBefore looks for.
void SoftRenderDevice::Use(SoftTexture* p_texture) {
  if (p_texture) p_texture->SetBatch(_batch);
}

void SoftRenderDevice::AddRect(SoftTexture* p_texture, const SoftRasterizer::Rect& p_rect, Color32 p_tint) {
  // Bottom is one past the last row: y from 3.2 to 7.6 gives rows 3 up to, but not including, 8.
  // The range may hold a row too many, since the rasteriser decides by pixel centres.
  const int top = std::max(_bounds.y, RowOf(p_rect.y0)), bottom = std::min(_bounds.y + _bounds.h, RowOf(p_rect.y1) + 1);
  if (top >= bottom || _bounds.w <= 0) return;
  Use(p_texture);
  // The bounds are copied, so the viewport and clip can change without a Draw. The 0 for corners
  // marks the shape as a rectangle.
  _shapes.push_back({p_texture, _bounds, top, bottom, 0, p_rect, p_tint, {}});
}

void SoftRenderDevice::AddConvex(SoftTexture* p_texture, const SDL_Vertex* p_corners, int p_count) {
  float y0 = p_corners[0].position.y, y1 = y0;
  for (int i = 1; i < p_count; ++i) {
    y0 = std::min(y0, p_corners[i].position.y);
    y1 = std::max(y1, p_corners[i].position.y);
  }
  if (!std::isfinite(y0) || !std::isfinite(y1)) return;
  const int top = std::max(_bounds.y, RowOf(y0)), bottom = std::min(_bounds.y + _bounds.h, RowOf(y1) + 1);
  if (top >= bottom || _bounds.w <= 0) return;
  Use(p_texture);
  Shape shape{p_texture, _bounds, top, bottom, p_count, {}, {}, {}};
  // The corners are copied because the caller's vertices may be gone by the time of Draw.
  std::copy(p_corners, p_corners + p_count, shape.corner);
  _shapes.push_back(shape);
}

void SoftRenderDevice::DrawBefore(const SoftTexture* p_texture) {
  if (p_texture->batch() == _batch) Draw();
}

void SoftRenderDevice::Draw() {
  if (_shapes.empty() && !_clearing) return;
  SortIntoBands();
  // Each band is finished before the next, with its shapes in the order they were queued, so later
  // ones still lie on top.
  for (size_t b = 0; b + 1 < _bandStarts.size(); ++b) {
    const int y = static_cast<int>(b) * kBand;
    const SDL_Rect band{0, y, _target->width(), std::min(kBand, _target->height() - y)};
    // The clear, in the band while it is in cache; not at all when the first shape covers the
    // band in an opaque colour (the picture's background does).
    const bool covered = _bandStarts[b] < _bandStarts[b + 1] && Covers(_shapes[_bandShapes[_bandStarts[b]]], band);
    if (_clearing && !covered)
      for (int row = band.y; row < band.y + band.h; ++row) std::fill_n(_target->Row(row), band.w, _clear);
    for (uint32_t k = _bandStarts[b]; k < _bandStarts[b + 1]; ++k) {
      const Shape& shape = _shapes[_bandShapes[k]];
      SDL_Rect bounds;
      if (!Intersect(shape.bounds, band, bounds)) continue;
      // Bounds cut to the band make a shape that crosses several bands draw only its own rows in
      // each, so no pixel is blended twice.
      _rasterizer.SetTarget(_target, bounds);
      if (shape.corners) _rasterizer.DrawConvex(shape.texture, shape.corner, shape.corners);
      else _rasterizer.DrawRect(shape.texture, shape.rect, shape.tint);
    }
  }
  _shapes.clear();
  _clearing = false;
  // A new number makes the marks on all textures of this batch stale at once, without visiting
  // them.
  ++_batch;
}

bool SoftRenderDevice::Covers(const Shape& p_shape, const SDL_Rect& p_band) {
  if (p_shape.corners || p_shape.texture || p_shape.tint.a != 255) return false;
  SDL_Rect inside;
  if (!Intersect(p_shape.bounds, p_band, inside) || inside.w != p_band.w || inside.h != p_band.h) return false;
  // Pixel centres inside the rectangle: the band's first and last must be.
  const SoftRasterizer::Rect& r = p_shape.rect;
  // The right and bottom edges must lie strictly past the last centre, as a centre exactly on them
  // is not drawn. For a band 640 wide, x0 may be at most 0.5 and x1 must be over 639.5.
  return r.x0 <= p_band.x + 0.5f && r.x1 > p_band.x + p_band.w - 0.5f && r.y0 <= p_band.y + 0.5f &&
         r.y1 > p_band.y + p_band.h - 0.5f;
}

void SoftRenderDevice::SortIntoBands() {
  // Counted, then placed: each band's shapes stay in the order they came.
  const size_t bands = static_cast<size_t>((_target->height() + kBand - 1) / kBand);
  // Band b's shapes lie in _bandShapes from _bandStarts[b] up to _bandStarts[b + 1], hence one
  // entry more than there are bands.
  _bandStarts.assign(bands + 1, 0);
  // Each count goes one slot further on, so the running sum below turns it into starts: counts 2,
  // 0, 3 become 0, 2, 2, 5. The Add methods held top and bottom within the target, which keeps
  // every index in range.
  for (const Shape& shape : _shapes)
    for (int b = shape.top / kBand; b <= (shape.bottom - 1) / kBand; ++b) ++_bandStarts[static_cast<size_t>(b) + 1];
  for (size_t b = 0; b < bands; ++b) _bandStarts[b + 1] += _bandStarts[b];
  _bandShapes.resize(_bandStarts[bands]);
  // A second set of positions moves forward as shapes are placed, leaving _bandStarts intact for
  // Draw.
  _bandFill.assign(_bandStarts.begin(), _bandStarts.end() - 1);
  for (size_t i = 0; i < _shapes.size(); ++i)
    for (int b = _shapes[i].top / kBand; b <= (_shapes[i].bottom - 1) / kBand; ++b)
      _bandShapes[_bandFill[static_cast<size_t>(b)]++] = static_cast<uint32_t>(i);
}

void SoftRenderDevice::Finish() { Draw(); }

}  // namespace sky
