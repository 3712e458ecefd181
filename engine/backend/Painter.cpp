#include "engine/backend/Painter.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kFlat = 0.01f;  // pixels: how far from upright still counts as upright

SDL_FPoint Sub(SDL_FPoint p_a, SDL_FPoint p_b) { return {p_a.x - p_b.x, p_a.y - p_b.y}; }

}  // namespace

Painter::Painter(SDL_Renderer* p_renderer) : _renderer(p_renderer), _textures(p_renderer), _labels(p_renderer) {}

SDL_FPoint Painter::ToScreen(Vec2 p_world) const {
  const Vec2 lo = _view.min();
  return {(p_world.x - lo.x) * _scaleX, (_view.max().y - p_world.y) * _scaleY};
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
