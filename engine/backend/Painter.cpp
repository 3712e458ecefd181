#include "engine/backend/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace sky {
namespace {

constexpr float kFlat = 0.01f;  // pixels: how far from upright still counts as upright
// Split along the bottom-right to top-left diagonal: SDL's software renderer then sees an upright
// quad as a rectangle and copies it with smooth scaling in place of filling two triangles.
constexpr int kQuad[6] = {0, 1, 3, 1, 2, 3};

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
  // Plain shapes blend like pictures do, so one blend mode holds for every batch.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  _view = p_view;
  _scaleX = viewport.w / (2.0f * p_view.halfWidth());
  _scaleY = viewport.h / (2.0f * p_view.orthographicSize);
  _clip = -2;
  _drawCalls = 0;
  _texture = nullptr;
  _labels.BeginFrame();
  for (uint32_t index : p_list.sorted()) PaintItem(p_list.items()[index], p_list);
  Flush();
  SDL_RenderSetClipRect(_renderer, nullptr);
  _labels.EndFrame();
}

void Painter::SetClip(int p_clip, const DrawList& p_list) {
  if (p_clip == _clip) return;
  Flush();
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

void Painter::Use(SDL_Texture* p_texture) {
  if (p_texture == _texture) return;
  Flush();
  _texture = p_texture;
}

void Painter::Flush() {
  if (_indices.empty()) return;
  if (_texture) {
    // Colours come with the vertices.
    SDL_SetTextureColorMod(_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_texture, 255);
  }
  ++_drawCalls;
  SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
  _vertices.clear();
  _indices.clear();
}

SDL_Texture* Painter::TextureOf(const DrawItem& p_item) {
  switch (p_item.texture) {
    case DrawTexture::Sprite: return _textures.ForSprite(p_item.textureId);
    case DrawTexture::Disc: return _textures.Disc();
    default: return nullptr;
  }
}

Vec2 Painter::TextureUv(const DrawItem& p_item, Vec2 p_uv) const {
  if (p_item.texture != DrawTexture::Sprite) return p_uv;
  const Sprite* sprite = SpriteLibrary::Instance().Get(p_item.textureId);
  return sprite ? sprite->FileUv(p_uv) : p_uv;
}

void Painter::PaintItem(const DrawItem& p_item, const DrawList& p_list) {
  SetClip(p_item.clip, p_list);
  if (p_item.kind == DrawItem::Kind::Text) return PaintText(p_list.texts()[static_cast<size_t>(p_item.textureId)]);
  const DrawVertex* v = p_list.vertices().data() + p_item.firstVertex;
  SDL_Texture* texture = TextureOf(p_item);
  Use(texture);
  if (p_item.kind == DrawItem::Kind::Mesh) {
    if (p_item.vertexCount == 0 || p_item.indexCount == 0) return;
    const int base = static_cast<int>(_vertices.size());
    for (uint32_t i = 0; i < p_item.vertexCount; ++i) {
      const Vec2 uv = texture ? TextureUv(p_item, v[i].uv) : v[i].uv;
      _vertices.push_back({ToScreen(v[i].position), {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a}, {uv.x, uv.y}});
    }
    const uint16_t* indices = p_list.indices().data() + p_item.firstIndex;
    for (uint32_t i = 0; i < p_item.indexCount; ++i) _indices.push_back(base + indices[i]);
    return;
  }
  Corners corners;
  for (int i = 0; i < 4; ++i) corners.p[i] = ToScreen(v[i].position);
  Vec2 uvMin{v[0].uv.x, v[3].uv.y}, uvMax{v[1].uv.x, v[0].uv.y};
  Vec2 pixels{};
  if (texture && p_item.texture == DrawTexture::Sprite) {
    if (const Sprite* sprite = SpriteLibrary::Instance().Get(p_item.textureId)) {
      pixels = {std::fabs(uvMax.x - uvMin.x) * sprite->width(), std::fabs(uvMax.y - uvMin.y) * sprite->height()};
      uvMin = sprite->FileUv(uvMin);
      uvMax = sprite->FileUv(uvMax);
    }
  }
  AddQuad(corners, uvMin, uvMax, pixels, v[0].color);
}

void Painter::AddQuad(Corners p_c, Vec2 p_uvMin, Vec2 p_uvMax, Vec2 p_pixels, Color32 p_color) {
  if (p_color.a == 0) return;
  const float w = p_c.p[1].x - p_c.p[0].x, h = p_c.p[3].y - p_c.p[0].y;
  const bool upright = std::fabs(p_c.p[1].y - p_c.p[0].y) < kFlat && std::fabs(p_c.p[3].x - p_c.p[0].x) < kFlat;
  // Drawn upright at its own size: land on whole pixels so it stays sharp (labels above all).
  if (upright && p_pixels.x > 0 && std::fabs(std::fabs(w) - p_pixels.x) < 0.75f && std::fabs(std::fabs(h) - p_pixels.y) < 0.75f) {
    const float left = std::round(std::min(p_c.p[0].x, p_c.p[1].x)), top = std::round(std::min(p_c.p[0].y, p_c.p[3].y));
    const float x0 = w >= 0 ? left : left + p_pixels.x, x1 = w >= 0 ? left + p_pixels.x : left;
    const float y0 = h <= 0 ? top + p_pixels.y : top, y3 = h <= 0 ? top : top + p_pixels.y;
    p_c.p[0] = {x0, y0};
    p_c.p[1] = {x1, y0};
    p_c.p[2] = {x1, y3};
    p_c.p[3] = {x0, y3};
  }
  const SDL_FPoint uv[4] = {{p_uvMin.x, p_uvMax.y}, {p_uvMax.x, p_uvMax.y}, {p_uvMax.x, p_uvMin.y}, {p_uvMin.x, p_uvMin.y}};
  const SDL_Color color{p_color.r, p_color.g, p_color.b, p_color.a};
  const int base = static_cast<int>(_vertices.size());
  for (int i = 0; i < 4; ++i) _vertices.push_back({p_c.p[i], color, uv[i]});
  for (int i : kQuad) _indices.push_back(base + i);
}

void Painter::PaintText(const TextRequest& p_text) {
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
  Use(label->texture);
  AddQuad(corners, label->uvMin, label->uvMax, {static_cast<float>(label->width), static_cast<float>(label->height)},
          tint.ToColor32());
}

}  // namespace sky
