/*
 * Turns a sorted draw list into as few triangle batches as its order allows. Items are converted
 * to screen positions and collected in _vertices and _indices; a change of clip or texture sends
 * what has gathered through Flush, so the painting order is kept. Paint first fills the bars
 * around the picture with a blurred, mirrored copy of the backdrop, then draws the items inside
 * the viewport. Both passes share the view, scale, clip and texture members, so each sets them
 * afresh before its first item.
 */
#include "engine/backend/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace sky {
namespace {

constexpr float kFlat = 0.01f;  // pixels: how far from upright still counts as upright
// Split along the bottom-right to top-left diagonal: SDL's software renderer and the CPU device
// then see an upright quad as a rectangle and copy it (smoothly scaled) in place of filling two
// triangles.
constexpr int kQuad[6] = {0, 1, 3, 1, 2, 3};

}  // namespace

Painter::Painter(RenderDevice& p_device) : _device(p_device), _textures(p_device), _labels(p_device) {}

Painter::~Painter() {
  for (DeviceTexture* texture : _backdrops)
    if (texture) _device.DestroyTexture(texture);
  for (DeviceTexture* texture : _softBackdrops)
    if (texture) _device.DestroyTexture(texture);
}

// World y runs up and screen y down, so unmirrored y is measured from the top of the view. With an
// orthographicSize of 5 and 720 pixels of height the scale is 72, and a point one unit below the
// top lands at 72. _view and both scales must be set first.
SDL_FPoint Painter::ToScreen(Vec2 p_world) const {
  const Vec2 lo = _view.min();
  const Vec2 hi = _view.max();
  return {(_mirrorX ? hi.x - p_world.x : p_world.x - lo.x) * _scaleX,
          (_mirrorY ? p_world.y - lo.y : hi.y - p_world.y) * _scaleY};
}

void Painter::Paint(const DrawList& p_list, const CameraView& p_view, const ScreenRect& p_picture, const Color& p_background) {
  _device.SetViewport(nullptr);
  _device.SetClip(nullptr);
  _device.Clear({0, 0, 0, 255});
  const SDL_Rect viewport{static_cast<int>(std::lround(p_picture.x)), static_cast<int>(std::lround(p_picture.y)),
                          static_cast<int>(std::lround(p_picture.w)), static_cast<int>(std::lround(p_picture.h))};
  // Nothing of the picture would show, and the label cache's frame is not started.
  if (viewport.w <= 0 || viewport.h <= 0) return;
  // Has to come before the view and scale are set below, because Backdrop overwrites them with its
  // own.
  PaintBars(p_list, p_view, viewport, p_background);
  _device.SetViewport(&viewport);
  _device.FillViewport(p_background.ToColor32());
  _view = p_view;
  _scaleX = viewport.w / (2.0f * p_view.halfWidth());
  _scaleY = viewport.h / (2.0f * p_view.orthographicSize);
  // Neither a clip index nor the -1 of an unclipped item, so the first item sets the device's clip
  // whatever was there before.
  _clip = -2;
  _drawCalls = 0;
  _texture = nullptr;
  _labels.BeginFrame();
  for (uint32_t index : p_list.sorted()) PaintItem(p_list.items()[index], p_list);
  // The last batch has no later change of texture or clip to send it.
  Flush();
  _device.SetClip(nullptr);
  _labels.EndFrame();
}

DeviceTexture* Painter::Backdrop(int p_index, const DrawList& p_list, const CameraView& p_view, const Color& p_background) {
  DeviceTexture*& texture = _backdrops[static_cast<size_t>(p_index)];
  // One failed creation is remembered for both backdrops, so it is not tried again every frame.
  if (!texture && !_backdropFailed) {
    texture = _device.CreateTexture(kBackdropWidth, kBackdropHeight, TextureAccess::Target, kTextureSmooth);
    _backdropFailed = !texture;
    if (texture) _device.SetTextureShade(texture, kBarShade, kBarShade, kBarShade);
  }
  if (!texture) return nullptr;
  // The backdrop alone, tiny: stretched over a bar it turns into a soft blur of the theme. It is
  // drawn mirrored (0: left to right, 1: top to bottom) so the bar carries on from the picture's
  // edge instead of jumping.
  _device.SetTarget(texture);
  _device.SetViewport(nullptr);
  Color32 bg = p_background.ToColor32();
  bg.a = 255;
  _device.Clear(bg);
  _view = p_view;
  _scaleX = kBackdropWidth / (2.0f * p_view.halfWidth());
  _scaleY = kBackdropHeight / (2.0f * p_view.orthographicSize);
  _mirrorX = p_index == 0;
  _mirrorY = p_index == 1;
  _clip = -2;
  _texture = nullptr;
  for (uint32_t index : p_list.sorted()) {
    const DrawItem& item = p_list.items()[index];
    // This relies on the list being sorted by order.
    if (item.order >= kBackdropBelow) break;  // sorted: the rest is the game in front of it
    // Leaving text out also keeps this pass away from the label cache, whose frame begins later in
    // Paint.
    if (item.kind != DrawItem::Kind::Text) PaintItem(item, p_list);
  }
  // Must run while the small texture is still the target; triangles left over would otherwise land
  // in the main picture.
  Flush();
  _mirrorX = _mirrorY = false;
  _device.SetClip(nullptr);
  // Renderers without smooth scaling (SDL's software one) would stretch the tiny picture into
  // blocks: it is read back, softened and enlarged here, and what the bar stretches is that.
  std::array<uint32_t, kBackdropWidth * kBackdropHeight> small{};
  // Read before the target is reset, since it is the small picture that is wanted. If reading
  // fails, or the larger texture cannot be made, the bar stretches the small texture itself.
  const bool read = _device.ReadPixels(small.data(), kBackdropWidth * 4);
  _device.SetTarget(nullptr);
  if (!read) return texture;
  DeviceTexture*& soft = _softBackdrops[static_cast<size_t>(p_index)];
  if (!soft) {
    soft = _device.CreateTexture(kSoftWidth, kSoftHeight, TextureAccess::Streaming, kTextureOpaque);
    if (!soft) return texture;
    _device.SetTextureShade(soft, kBarShade, kBarShade, kBarShade);
  }
  Soften(small.data(), _softPixels);
  _device.UpdateTexture(soft, nullptr, _softPixels.data(), kSoftWidth * 4);
  return soft;
}

// Pixels are ARGB in 32 bits: for c of 0, 1 and 2 the shift 16 - 8 * c gives 16, 8 and 0, so red,
// green and blue.
void Painter::Soften(const uint32_t* p_small, std::vector<uint32_t>& p_out) {
  // A 3 x 3 box blur of the tiny picture, then a bilinear enlargement of it.
  std::array<float, kBackdropWidth * kBackdropHeight * 3> blurred{};
  for (int y = 0; y < kBackdropHeight; ++y)
    for (int x = 0; x < kBackdropWidth; ++x) {
      float sum[3] = {0, 0, 0};
      int count = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Clamping repeats the edge pixels, so nine samples are counted everywhere; at a corner,
          // the corner pixel itself counts four times.
          const int sx = std::clamp(x + dx, 0, kBackdropWidth - 1), sy = std::clamp(y + dy, 0, kBackdropHeight - 1);
          const uint32_t pixel = p_small[sy * kBackdropWidth + sx];
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<float>((pixel >> (16 - 8 * c)) & 0xff);
          ++count;
        }
      for (int c = 0; c < 3; ++c) blurred[static_cast<size_t>((y * kBackdropWidth + x) * 3 + c)] = sum[c] / count;
    }
  p_out.resize(static_cast<size_t>(kSoftWidth * kSoftHeight));
  for (int y = 0; y < kSoftHeight; ++y) {
    // Maps pixel centre to pixel centre. If the enlargement were fourfold, row 2 would read from
    // 2.5 / 4 - 0.5 = 0.125, and row 0 from -0.375, which is clamped to 0.
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) * kBackdropHeight / kSoftHeight - 0.5f, 0.0f,
                                static_cast<float>(kBackdropHeight - 1));
    // fy is not negative, so the cast rounds down; on the last row y1 equals y0 and the blend
    // stays inside the array.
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
        // A blend of values from 0 to 255 stays in that range, so no channel spills into the next.
        pixel |= static_cast<uint32_t>(std::lround(top + (bottom - top) * ty)) << (16 - 8 * c);
      }
      p_out[static_cast<size_t>(y * kSoftWidth + x)] = pixel;
    }
  }
}

void Painter::PaintBars(const DrawList& p_list, const CameraView& p_view, const SDL_Rect& p_picture,
                        const Color& p_background) {
  int width = 0, height = 0;
  if (!_device.OutputSize(&width, &height)) return;
  // Left, right, top, bottom. For a 1920 x 1080 picture at y 60 in a 1920 x 1200 output, the side
  // bars have no width and the others are 60 high.
  const SDL_Rect bars[4] = {{0, 0, p_picture.x, height},
                            {p_picture.x + p_picture.w, 0, width - p_picture.x - p_picture.w, height},
                            {0, 0, width, p_picture.y},
                            {0, p_picture.y + p_picture.h, width, height - p_picture.y - p_picture.h}};
  // Where the mirrored picture lies beside each edge, stretched when the bar is wider than it.
  const int across = std::max(p_picture.w, bars[0].w), down = std::max(p_picture.h, bars[2].h);
  // In that example the top mirror spans y from -1020 to 60. Being upside down, it meets the
  // picture with the picture's own top rows, and the clip leaves only the last 60 rows visible.
  const SDL_Rect mirrors[4] = {{p_picture.x - across, p_picture.y, across, p_picture.h},
                               {p_picture.x + p_picture.w, p_picture.y, across, p_picture.h},
                               {p_picture.x, p_picture.y - down, p_picture.w, down},
                               {p_picture.x, p_picture.y + p_picture.h, p_picture.w, down}};
  DeviceTexture* made[2] = {nullptr, nullptr};
  for (int i = 0; i < 4; ++i) {
    if (bars[i].w <= 0 || bars[i].h <= 0) continue;
    const int mirror = i < 2 ? 0 : 1;
    // Made on first need and shared by the two bars of a pair, as drawing and softening it is the
    // costly part.
    if (!made[mirror]) made[mirror] = Backdrop(mirror, p_list, p_view, p_background);
    if (!made[mirror]) return;
    // Backdrop and its clip changes leave other device state behind, so the bar sets viewport and
    // clip itself.
    _device.SetViewport(nullptr);
    _device.SetClip(&bars[i]);
    _device.Copy(made[mirror], mirrors[i]);
    ++_drawCalls;
  }
  _device.SetClip(nullptr);
}

void Painter::SetClip(int p_clip, const DrawList& p_list) {
  if (p_clip == _clip) return;
  // The triangles gathered so far belong to the old clip, so they go out before it changes.
  Flush();
  _clip = p_clip;
  if (p_clip < 0) {
    _device.SetClip(nullptr);
    return;
  }
  const ClipRect& c = p_list.clips()[static_cast<size_t>(p_clip)];
  const SDL_FPoint a = ToScreen({c.min.x, c.max.y}), b = ToScreen({c.max.x, c.min.y});
  const int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
  // Rounded outwards so that partly covered pixels stay in: edges at 10.3 and 20.2 give x 10 and
  // width 11. A negative size becomes 0.
  const SDL_Rect rect{x, y, std::max(0, static_cast<int>(std::ceil(b.x)) - x), std::max(0, static_cast<int>(std::ceil(b.y)) - y)};
  _device.SetClip(&rect);
}

// A null texture stands for plain colour and is a batch of its own like any other. Call this
// before adding vertices, since they are drawn with whatever _texture is at the flush.
void Painter::Use(DeviceTexture* p_texture) {
  if (p_texture == _texture) return;
  Flush();
  _texture = p_texture;
}

// Callers flush before they change the clip, texture or target, because the batch is drawn with
// the state of this moment. Clearing the vectors keeps their memory for the next batch.
void Painter::Flush() {
  if (_indices.empty()) return;
  ++_drawCalls;
  _device.DrawTriangles(_texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                        static_cast<int>(_indices.size()));
  _vertices.clear();
  _indices.clear();
}

DeviceTexture* Painter::TextureOf(const DrawItem& p_item) {
  switch (p_item.texture) {
    case DrawTexture::Sprite: return _textures.ForSprite(p_item.textureId);
    case DrawTexture::Disc: return _textures.Disc();
    default: return nullptr;
  }
}

// Only sprites need their uv converted; a disc, or a sprite the library does not have, keeps the
// uv it came with.
Vec2 Painter::TextureUv(const DrawItem& p_item, Vec2 p_uv) const {
  if (p_item.texture != DrawTexture::Sprite) return p_uv;
  const Sprite* sprite = SpriteLibrary::Instance().Get(p_item.textureId);
  return sprite ? sprite->FileUv(p_uv) : p_uv;
}

void Painter::PaintItem(const DrawItem& p_item, const DrawList& p_list) {
  SetClip(p_item.clip, p_list);
  // For text, textureId is an index into the list's texts and not a texture.
  if (p_item.kind == DrawItem::Kind::Text) return PaintText(p_list.texts()[static_cast<size_t>(p_item.textureId)]);
  const DrawVertex* v = p_list.vertices().data() + p_item.firstVertex;
  DeviceTexture* texture = TextureOf(p_item);
  Use(texture);
  if (p_item.kind == DrawItem::Kind::Mesh) {
    if (p_item.vertexCount == 0 || p_item.indexCount == 0) return;
    // Read after SetClip and Use, as either may flush and empty _vertices. An item's indices count
    // from its own first vertex: with 8 vertices waiting, its index 2 becomes 10.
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
  // Corners run bottom left, bottom right, top right, top left, and v grows downwards, so the
  // smallest v comes from corner 3 and the largest from corner 0.
  Vec2 uvMin{v[0].uv.x, v[3].uv.y}, uvMax{v[1].uv.x, v[0].uv.y};
  // Left at zero, this tells AddQuad that there is no natural size to snap to.
  Vec2 pixels{};
  if (texture && p_item.texture == DrawTexture::Sprite) {
    if (const Sprite* sprite = SpriteLibrary::Instance().Get(p_item.textureId)) {
      // Worked out before FileUv changes the uv, while they are still fractions of the sprite:
      // 0.25 to 0.75 of a sprite 64 wide is 32 pixels. The absolute value covers flipped sprites.
      pixels = {std::fabs(uvMax.x - uvMin.x) * sprite->width(), std::fabs(uvMax.y - uvMin.y) * sprite->height()};
      uvMin = sprite->FileUv(uvMin);
      uvMax = sprite->FileUv(uvMax);
    }
  }
  AddQuad(corners, uvMin, uvMax, pixels, v[0].color);
}

// The corners come by value because snapping moves them. The whole quad takes one colour.
void Painter::AddQuad(Corners p_c, Vec2 p_uvMin, Vec2 p_uvMax, Vec2 p_pixels, Color32 p_color) {
  if (p_color.a == 0) return;
  const float w = p_c.p[1].x - p_c.p[0].x, h = p_c.p[3].y - p_c.p[0].y;
  const bool upright = std::fabs(p_c.p[1].y - p_c.p[0].y) < kFlat && std::fabs(p_c.p[3].x - p_c.p[0].x) < kFlat;
  // Drawn upright at its own size: land on whole pixels so it stays sharp (labels above all).
  if (upright && p_pixels.x > 0 && std::fabs(std::fabs(w) - p_pixels.x) < 0.75f && std::fabs(std::fabs(h) - p_pixels.y) < 0.75f) {
    const float left = std::round(std::min(p_c.p[0].x, p_c.p[1].x)), top = std::round(std::min(p_c.p[0].y, p_c.p[3].y));
    // A flipped quad stays flipped: with corner 0 at 80.4, corner 1 at 30.4 and 50 pixels of
    // width, left is 30, x0 becomes 80 and x1 30.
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

// Rasterises for the vertical scale, then places the picture in the text's local units so that it
// comes back to its own pixel size on screen, which lets AddQuad snap it.
void Painter::PaintText(const TextRequest& p_text) {
  const float unitX = p_text.frame.ax.Length(), unitY = p_text.frame.ay.Length();
  const float pxX = unitX * _scaleX, pxY = unitY * _scaleY;  // viewport pixels per local unit
  if (pxX <= 0 || pxY <= 0) return;
  const LabelCache::Label* label = _labels.Get(p_text, pxY);
  if (!label) return;
  // At 2 pixels per unit a label 100 pixels wide takes 50 units, and ToScreen makes 100 pixels of
  // them again.
  const float w = label->width / pxX, h = label->height / pxY;
  const float padX = label->outline / pxX, padY = label->outline / pxY;
  // Anchor 5 gives column 2 and row 1: right, middle.
  const int column = static_cast<int>(p_text.alignment) % 3, row = static_cast<int>(p_text.alignment) / 3;
  const Vec2 lo = p_text.rectMin, hi = p_text.rectMax;
  // The padding moves the outline outside the rect, so the letters line up with its edge. For a
  // rect from 0 to 100, a width of 40 and a padding of 2, left is -2, 30 or 62 by column.
  const float left = column == 0 ? lo.x - padX : column == 1 ? (lo.x + hi.x - w) * 0.5f : hi.x - w + padX;
  const float top = row == 0 ? hi.y + padY : row == 1 ? (lo.y + hi.y + h) * 0.5f : lo.y + h - padY;
  Corners corners;
  corners.p[0] = ToScreen(p_text.frame.Apply({left, top - h}));
  corners.p[1] = ToScreen(p_text.frame.Apply({left + w, top - h}));
  corners.p[2] = ToScreen(p_text.frame.Apply({left + w, top}));
  corners.p[3] = ToScreen(p_text.frame.Apply({left, top}));
  // A label that is not white has its colours in the picture already, so tinting it again would
  // colour it twice; only the alpha is passed on.
  const Color tint = label->white ? p_text.color : Color{1, 1, 1, p_text.color.a};
  Use(label->texture);
  AddQuad(corners, label->uvMin, label->uvMax, {static_cast<float>(label->width), static_cast<float>(label->height)},
          tint.ToColor32());
}

}  // namespace sky
