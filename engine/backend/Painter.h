#pragma once
// Draws a frame's draw list with an SDL renderer, as seen through a camera view, into the
// letterboxed picture of the target: bars black, the picture cleared to the background colour,
// then the items in sorted order. Plain upright quads go through SDL's copies (smooth scaling in
// the software renderer too), turned ones through rotated copies, the rest as triangles.
#include <vector>

#include <SDL.h>

#include "engine/backend/LabelCache.h"
#include "engine/backend/TextureCache.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace sky {

class Painter {
 public:
  explicit Painter(SDL_Renderer* p_renderer);

  void Paint(const DrawList& p_list, const CameraView& p_view, const ScreenRect& p_picture, const Color& p_background);

  LabelCache& labels() { return _labels; }
  /// SDL draw calls the last Paint made (copies, geometry and fills of the items).
  int drawCalls() const { return _drawCalls; }
  TextureCache& textures() { return _textures; }

 private:
  struct Corners {
    SDL_FPoint p[4];  // bottom-left, bottom-right, top-right, top-left, in viewport pixels
  };
  SDL_FPoint ToScreen(Vec2 p_world) const;
  void SetClip(int p_clip, const DrawList& p_list);
  void DrawQuad(const Corners& p_corners, Vec2 p_uvMin, Vec2 p_uvMax, Color32 p_color, SDL_Texture* p_texture);
  void DrawGeometry(const DrawVertex* p_vertices, size_t p_count, const uint16_t* p_indices, size_t p_indexCount,
                    SDL_Texture* p_texture);
  void PaintItem(const DrawItem& p_item, const DrawList& p_list);
  void DrawText(const TextRequest& p_text);
  SDL_Texture* TextureOf(const DrawItem& p_item);

  SDL_Renderer* _renderer;
  TextureCache _textures;
  LabelCache _labels;
  CameraView _view;
  float _scaleX = 1, _scaleY = 1;  // viewport pixels per world unit
  int _clip = -2;
  int _drawCalls = 0;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace sky
