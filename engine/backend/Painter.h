#pragma once
// Draws a frame's draw list with an SDL renderer, as seen through a camera view, into the
// letterboxed picture of the target: the bars show the backdrop (the items drawn below order 0)
// mirrored out from the picture, darkened and blurred; the picture is cleared to the background
// colour, then the items drawn in sorted order. Consecutive items drawn from the same texture (an
// atlas page, the label page, the particle spot, or none for plain shapes) under the same clip go
// to SDL as one batch of triangles; a batch ends where the texture or the clip changes, so the
// sorting order stays exactly as listed. The window and the offscreen picture share this code: only
// the device the batches go to differs.
#include <vector>

#include "engine/backend/LabelCache.h"
#include "engine/backend/RenderDevice.h"
#include "engine/backend/TextureCache.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace sky {

class Painter {
 public:
  /// Items below this order are the backdrop, which the bars carry on.
  static constexpr int kBackdropBelow = 0;
  /// The backdrop's size for the bars: small, so stretching it blurs it.
  static constexpr int kBackdropWidth = 27;
  static constexpr int kBackdropHeight = 48;
  static constexpr Uint8 kBarShade = 110;  // of 255: how bright the bars are
  /// The softened enlargement the bars stretch (renderers without smooth scaling stretch it too).
  static constexpr int kSoftWidth = 108;
  static constexpr int kSoftHeight = 192;

  explicit Painter(RenderDevice& p_device);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const DrawList& p_list, const CameraView& p_view, const ScreenRect& p_picture, const Color& p_background);

  LabelCache& labels() { return _labels; }
  /// Draw calls the last Paint made for its items (one a batch).
  int drawCalls() const { return _drawCalls; }
  TextureCache& textures() { return _textures; }

 private:
  struct Corners {
    SDL_FPoint p[4];  // bottom-left, bottom-right, top-right, top-left, in viewport pixels
  };
  SDL_FPoint ToScreen(Vec2 p_world) const;
  void SetClip(int p_clip, const DrawList& p_list);
  DeviceTexture* Backdrop(int p_index, const DrawList& p_list, const CameraView& p_view, const Color& p_background);
  static void Soften(const uint32_t* p_small, std::vector<uint32_t>& p_out);
  void PaintBars(const DrawList& p_list, const CameraView& p_view, const SDL_Rect& p_picture, const Color& p_background);
  /// Starts a batch on p_texture unless the open one already uses it.
  void Use(DeviceTexture* p_texture);
  void Flush();
  /// p_uvMin is the top-left of the part shown, p_uvMax its bottom-right, in texture coordinates;
  /// p_pixels is that part's size in texels (0: never snapped to whole pixels).
  void AddQuad(Corners p_corners, Vec2 p_uvMin, Vec2 p_uvMax, Vec2 p_pixels, Color32 p_color);
  void PaintItem(const DrawItem& p_item, const DrawList& p_list);
  void PaintText(const TextRequest& p_text);
  DeviceTexture* TextureOf(const DrawItem& p_item);
  /// Where a picture's own uv lands in its texture (atlas pages hold many pictures).
  Vec2 TextureUv(const DrawItem& p_item, Vec2 p_uv) const;

  RenderDevice& _device;
  TextureCache _textures;
  LabelCache _labels;
  CameraView _view;
  float _scaleX = 1, _scaleY = 1;  // viewport pixels per world unit
  int _clip = -2;
  int _drawCalls = 0;
  DeviceTexture* _texture = nullptr;  // of the open batch
  DeviceTexture* _backdrops[2] = {nullptr, nullptr};  // the bars' backdrop, mirrored left-right / top-bottom
  DeviceTexture* _softBackdrops[2] = {nullptr, nullptr};
  std::vector<uint32_t> _softPixels;
  bool _backdropFailed = false;  // the renderer can't draw into textures: the bars stay black
  bool _mirrorX = false, _mirrorY = false;  // while drawing a mirrored backdrop
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace sky
