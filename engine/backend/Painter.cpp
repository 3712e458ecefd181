#include "engine/backend/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sky {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kFlat = 0.01f;  // pixels: how far from upright still counts as upright

SDL_FPoint Sub(SDL_FPoint p_a, SDL_FPoint p_b) { return {p_a.x - p_b.x, p_a.y - p_b.y}; }

}  // namespace

Painter::Painter(SDL_Renderer* p_renderer) : _renderer(p_renderer), _textures(p_renderer), _labels(p_renderer) {}

Painter::~Painter() {
  for (SDL_Texture* texture : _backdrops)
    if (texture) SDL_DestroyTexture(texture);
  for (SDL_Texture* texture : _softBackdrops)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_FPoint Painter::ToScreen(Vec2 p_world) const {
  const Vec2 lo = _view.min();
  const Vec2 hi = _view.max();
  return {(_mirrorX ? hi.x - p_world.x : p_world.x - lo.x) * _scaleX,
          (_mirrorY ? p_world.y - lo.y : hi.y - p_world.y) * _scaleY};
}

void Painter::Paint(const DrawList& p_list, const CameraView& p_view, const ScreenRect& p_picture, const Color& p_background) {
  SDL_RenderSetViewport(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  const SDL_Rect viewport{static_cast<int>(std::lround(p_picture.x)), static_cast<int>(std::lround(p_picture.y)),
                          static_cast<int>(std::lround(p_picture.w)), static_cast<int>(std::lround(p_picture.h))};
  if (viewport.w <= 0 || viewport.h <= 0) return;
  PaintBars(p_list, p_view, viewport, p_background);
  SDL_RenderSetViewport(_renderer, &viewport);
  const Color32 bg = p_background.ToColor32();
  SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(_renderer, nullptr);
  _view = p_view;
  _scaleX = viewport.w / (2.0f * p_view.halfWidth());
  _scaleY = viewport.h / (2.0f * p_view.orthographicSize);
  _clip = -2;
  _drawCalls = 0;
  for (uint32_t index : p_list.sorted()) PaintItem(p_list.items()[index], p_list);
  SDL_RenderSetClipRect(_renderer, nullptr);
  _labels.EndFrame();
}

SDL_Texture* Painter::Backdrop(int p_index, const DrawList& p_list, const CameraView& p_view, const Color& p_background) {
  SDL_Texture*& texture = _backdrops[static_cast<size_t>(p_index)];
  if (!texture && !_backdropFailed) {
    texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kBackdropWidth,
                                kBackdropHeight);
    _backdropFailed = !texture;
    if (texture) {
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      SDL_SetTextureColorMod(texture, kBarShade, kBarShade, kBarShade);
    }
  }
  if (!texture) return nullptr;
  // The backdrop alone, tiny: stretched over a bar it turns into a soft blur of the theme. It is
  // drawn mirrored (0: left to right, 1: top to bottom) so the bar carries on from the picture's
  // edge instead of jumping.
  SDL_SetRenderTarget(_renderer, texture);
  SDL_RenderSetViewport(_renderer, nullptr);
  const Color32 bg = p_background.ToColor32();
  SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(_renderer);
  _view = p_view;
  _scaleX = kBackdropWidth / (2.0f * p_view.halfWidth());
  _scaleY = kBackdropHeight / (2.0f * p_view.orthographicSize);
  _mirrorX = p_index == 0;
  _mirrorY = p_index == 1;
  _clip = -2;
  for (uint32_t index : p_list.sorted()) {
    const DrawItem& item = p_list.items()[index];
    if (item.order >= kBackdropBelow) break;  // sorted: the rest is the game in front of it
    if (item.kind != DrawItem::Kind::Text) PaintItem(item, p_list);
  }
  _mirrorX = _mirrorY = false;
  SDL_RenderSetClipRect(_renderer, nullptr);
  // Renderers without smooth scaling (the software one) would stretch the tiny picture into
  // blocks: it is read back, softened and enlarged here, and what the bar stretches is that.
  std::array<uint32_t, kBackdropWidth * kBackdropHeight> small{};
  const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, small.data(),
                                         kBackdropWidth * 4) == 0;
  SDL_SetRenderTarget(_renderer, nullptr);
  if (!read) return texture;
  SDL_Texture*& soft = _softBackdrops[static_cast<size_t>(p_index)];
  if (!soft) {
    soft = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kSoftWidth, kSoftHeight);
    if (!soft) return texture;
    SDL_SetTextureColorMod(soft, kBarShade, kBarShade, kBarShade);
  }
  Soften(small.data(), _softPixels);
  SDL_UpdateTexture(soft, nullptr, _softPixels.data(), kSoftWidth * 4);
  return soft;
}

void Painter::Soften(const uint32_t* p_small, std::vector<uint32_t>& p_out) {
  // A 3 x 3 box blur of the tiny picture, then a bilinear enlargement of it.
  std::array<float, kBackdropWidth * kBackdropHeight * 3> blurred{};
  for (int y = 0; y < kBackdropHeight; ++y)
    for (int x = 0; x < kBackdropWidth; ++x) {
      float sum[3] = {0, 0, 0};
      int count = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int sx = std::clamp(x + dx, 0, kBackdropWidth - 1), sy = std::clamp(y + dy, 0, kBackdropHeight - 1);
          const uint32_t pixel = p_small[sy * kBackdropWidth + sx];
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<float>((pixel >> (16 - 8 * c)) & 0xff);
          ++count;
        }
      for (int c = 0; c < 3; ++c) blurred[static_cast<size_t>((y * kBackdropWidth + x) * 3 + c)] = sum[c] / count;
    }
  p_out.resize(static_cast<size_t>(kSoftWidth * kSoftHeight));
  for (int y = 0; y < kSoftHeight; ++y) {
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) * kBackdropHeight / kSoftHeight - 0.5f, 0.0f,
                                static_cast<float>(kBackdropHeight - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, kBackdropHeight - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < kSoftWidth; ++x) {
      const float fx = std::clamp((static_cast<float>(x) + 0.5f) * kBackdropWidth / kSoftWidth - 0.5f, 0.0f,
                                  static_cast<float>(kBackdropWidth - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, kBackdropWidth - 1);
      const float tx = fx - static_cast<float>(x0);
      uint32_t pixel = 0xff000000u;
      for (int c = 0; c < 3; ++c) {
        auto at = [&](int p_x, int p_y) { return blurred[static_cast<size_t>((p_y * kBackdropWidth + p_x) * 3 + c)]; };
        const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
        const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
        pixel |= static_cast<uint32_t>(std::lround(top + (bottom - top) * ty)) << (16 - 8 * c);
      }
      p_out[static_cast<size_t>(y * kSoftWidth + x)] = pixel;
    }
  }
}

void Painter::PaintBars(const DrawList& p_list, const CameraView& p_view, const SDL_Rect& p_picture,
                        const Color& p_background) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
  const SDL_Rect bars[4] = {{0, 0, p_picture.x, height},
                            {p_picture.x + p_picture.w, 0, width - p_picture.x - p_picture.w, height},
                            {0, 0, width, p_picture.y},
                            {0, p_picture.y + p_picture.h, width, height - p_picture.y - p_picture.h}};
  // Where the mirrored picture lies beside each edge, stretched when the bar is wider than it.
  const int across = std::max(p_picture.w, bars[0].w), down = std::max(p_picture.h, bars[2].h);
  const SDL_Rect mirrors[4] = {{p_picture.x - across, p_picture.y, across, p_picture.h},
                               {p_picture.x + p_picture.w, p_picture.y, across, p_picture.h},
                               {p_picture.x, p_picture.y - down, p_picture.w, down},
                               {p_picture.x, p_picture.y + p_picture.h, p_picture.w, down}};
  SDL_Texture* made[2] = {nullptr, nullptr};
  for (int i = 0; i < 4; ++i) {
    if (bars[i].w <= 0 || bars[i].h <= 0) continue;
    const int mirror = i < 2 ? 0 : 1;
    if (!made[mirror]) made[mirror] = Backdrop(mirror, p_list, p_view, p_background);
    if (!made[mirror]) return;
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, &bars[i]);
    SDL_RenderCopy(_renderer, made[mirror], nullptr, &mirrors[i]);
    ++_drawCalls;
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void Painter::SetClip(int p_clip, const DrawList& p_list) {
  if (p_clip == _clip) return;
  _clip = p_clip;
  if (p_clip < 0) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const ClipRect& c = p_list.clips()[static_cast<size_t>(p_clip)];
  const SDL_FPoint a = ToScreen({c.min.x, c.max.y}), b = ToScreen({c.max.x, c.min.y});
  const int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
  const SDL_Rect rect{x, y, std::max(0, static_cast<int>(std::ceil(b.x)) - x), std::max(0, static_cast<int>(std::ceil(b.y)) - y)};
  SDL_RenderSetClipRect(_renderer, &rect);
}

SDL_Texture* Painter::TextureOf(const DrawItem& p_item) {
  switch (p_item.texture) {
    case DrawTexture::Sprite: return _textures.ForSprite(p_item.textureId);
    case DrawTexture::Disc: return _textures.Disc();
    default: return nullptr;
  }
}

void Painter::PaintItem(const DrawItem& p_item, const DrawList& p_list) {
  SetClip(p_item.clip, p_list);
  if (p_item.kind == DrawItem::Kind::Text) return DrawText(p_list.texts()[static_cast<size_t>(p_item.textureId)]);
  const DrawVertex* v = p_list.vertices().data() + p_item.firstVertex;
  SDL_Texture* texture = TextureOf(p_item);
  if (p_item.kind == DrawItem::Kind::Mesh) {
    DrawGeometry(v, p_item.vertexCount, p_list.indices().data() + p_item.firstIndex, p_item.indexCount, texture);
    return;
  }
  Corners corners;
  for (int i = 0; i < 4; ++i) corners.p[i] = ToScreen(v[i].position);
  DrawQuad(corners, {v[0].uv.x, v[3].uv.y}, {v[1].uv.x, v[0].uv.y}, v[0].color, texture);
}

void Painter::DrawQuad(const Corners& p_c, Vec2 p_uvMin, Vec2 p_uvMax, Color32 p_color, SDL_Texture* p_texture) {
  if (p_color.a == 0) return;
  const SDL_FPoint e1 = Sub(p_c.p[1], p_c.p[0]);  // along the quad's x
  const SDL_FPoint e2 = Sub(p_c.p[3], p_c.p[0]);  // along its y (up in the world, so mostly -y here)
  const bool upright = std::fabs(e1.y) < kFlat && std::fabs(e2.x) < kFlat;
  // A turned rectangle (not a skewed one) can still be a plain rotated copy.
  const bool square = std::fabs(e1.x * e2.x + e1.y * e2.y) <= 0.01f * std::hypot(e1.x, e1.y) * std::hypot(e2.x, e2.y) + kFlat;
  if (!p_texture) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, p_color.r, p_color.g, p_color.b, p_color.a);
    if (upright) {
      const SDL_FRect rect{std::min(p_c.p[0].x, p_c.p[1].x), std::min(p_c.p[0].y, p_c.p[3].y), std::fabs(e1.x), std::fabs(e2.y)};
      ++_drawCalls;
      SDL_RenderFillRectF(_renderer, &rect);
      return;
    }
  }
  if (!p_texture || !square) {
    const SDL_FPoint uv[4] = {{p_uvMin.x, p_uvMax.y}, {p_uvMax.x, p_uvMax.y}, {p_uvMax.x, p_uvMin.y}, {p_uvMin.x, p_uvMin.y}};
    const SDL_Color color{p_color.r, p_color.g, p_color.b, p_color.a};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    _vertices.clear();
    for (int i = 0; i < 4; ++i) _vertices.push_back({p_c.p[i], color, uv[i]});
    if (p_texture) {
      SDL_SetTextureColorMod(p_texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(p_texture, 255);
    }
    ++_drawCalls;
    SDL_RenderGeometry(_renderer, p_texture, _vertices.data(), 4, kQuad, 6);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(p_texture, nullptr, nullptr, &tw, &th);
  int flip = SDL_FLIP_NONE;
  if (p_uvMin.x > p_uvMax.x) {
    std::swap(p_uvMin.x, p_uvMax.x);
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (p_uvMin.y > p_uvMax.y) {
    std::swap(p_uvMin.y, p_uvMax.y);
    flip ^= SDL_FLIP_VERTICAL;
  }
  const SDL_Rect src{static_cast<int>(std::lround(p_uvMin.x * tw)), static_cast<int>(std::lround(p_uvMin.y * th)),
                     std::max(1, static_cast<int>(std::lround((p_uvMax.x - p_uvMin.x) * tw))),
                     std::max(1, static_cast<int>(std::lround((p_uvMax.y - p_uvMin.y) * th)))};
  SDL_SetTextureColorMod(p_texture, p_color.r, p_color.g, p_color.b);
  SDL_SetTextureAlphaMod(p_texture, p_color.a);
  if (upright) {
    if (e1.x < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (e2.y > 0) flip ^= SDL_FLIP_VERTICAL;
    SDL_FRect dst{std::min(p_c.p[0].x, p_c.p[1].x), std::min(p_c.p[0].y, p_c.p[3].y), std::fabs(e1.x), std::fabs(e2.y)};
    // Drawn at its own size: land on whole pixels so it stays sharp (labels above all).
    if (std::fabs(dst.w - src.w) < 0.75f && std::fabs(dst.h - src.h) < 0.75f) {
      dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    }
    ++_drawCalls;
    if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(_renderer, p_texture, &src, &dst);
    else SDL_RenderCopyExF(_renderer, p_texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const float w = std::hypot(e1.x, e1.y), h = std::hypot(e2.x, e2.y);
  const SDL_FPoint center{(p_c.p[0].x + p_c.p[2].x) * 0.5f, (p_c.p[0].y + p_c.p[2].y) * 0.5f};
  const SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
  // Mirrored on screen when the quad's axes turn the other way round.
  if (e1.x * e2.y - e1.y * e2.x > 0) flip ^= SDL_FLIP_VERTICAL;
  const double angle = std::atan2(e1.y, e1.x) * kRadToDeg;
  ++_drawCalls;
  SDL_RenderCopyExF(_renderer, p_texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawGeometry(const DrawVertex* p_vertices, size_t p_count, const uint16_t* p_indices, size_t p_indexCount,
                           SDL_Texture* p_texture) {
  if (p_count == 0 || p_indexCount == 0) return;
  _vertices.clear();
  for (size_t i = 0; i < p_count; ++i) {
    const DrawVertex& v = p_vertices[i];
    _vertices.push_back({ToScreen(v.position), {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
  }
  _indices.assign(p_indices, p_indices + p_indexCount);
  if (p_texture) {
    SDL_SetTextureColorMod(p_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(p_texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);  // plain meshes blend like the rest
  }
  ++_drawCalls;
  SDL_RenderGeometry(_renderer, p_texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
}

void Painter::DrawText(const TextRequest& p_text) {
  const float unitX = p_text.frame.ax.Length(), unitY = p_text.frame.ay.Length();
  const float pxX = unitX * _scaleX, pxY = unitY * _scaleY;  // viewport pixels per local unit
  if (pxX <= 0 || pxY <= 0) return;
  const LabelCache::Label* label = _labels.Get(p_text, pxY);
  if (!label) return;
  const float w = label->width / pxX, h = label->height / pxY;
  const float padX = label->outline / pxX, padY = label->outline / pxY;
  const int column = static_cast<int>(p_text.alignment) % 3, row = static_cast<int>(p_text.alignment) / 3;
  const Vec2 lo = p_text.rectMin, hi = p_text.rectMax;
  const float left = column == 0 ? lo.x - padX : column == 1 ? (lo.x + hi.x - w) * 0.5f : hi.x - w + padX;
  const float top = row == 0 ? hi.y + padY : row == 1 ? (lo.y + hi.y + h) * 0.5f : lo.y + h - padY;
  Corners corners;
  corners.p[0] = ToScreen(p_text.frame.Apply({left, top - h}));
  corners.p[1] = ToScreen(p_text.frame.Apply({left + w, top - h}));
  corners.p[2] = ToScreen(p_text.frame.Apply({left + w, top}));
  corners.p[3] = ToScreen(p_text.frame.Apply({left, top}));
  const Color tint = label->white ? p_text.color : Color{1, 1, 1, p_text.color.a};
  DrawQuad(corners, {0, 0}, {1, 1}, tint.ToColor32(), label->texture);
}

}  // namespace sky
