#pragma once
// Lays textured, tinted, alpha-blended rectangles and triangles into an ARGB8888 picture, only
// within the part of it given as the bounds. A pixel is drawn when its centre lies inside the
// shape (triangles sharing an edge never both draw a pixel on it). Rectangles of a smooth texture
// that are scaled are sampled bilinearly; everything else takes the nearest texel. Texels are
// never taken from outside the part of the texture the shape maps, so neighbours on an atlas page
// do not bleed in.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/backend/SoftTexture.h"

namespace sky {

class SoftRasterizer {
 public:
  /// An upright rectangle in target pixels (x0 < x1, y0 < y1) and the texture coordinates (0 to
  /// 1) at its left, top, right and bottom edges: u0 > u1 shows the texture mirrored.
  struct Rect {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
  };

  /// Draws into p_target from now on, only within p_bounds (target pixels, inside the target).
  void SetTarget(SoftTexture* p_target, const SDL_Rect& p_bounds);

  /// Null texture: the tint alone. Blended unless the texture is made to be copied.
  void DrawRect(const SoftTexture* p_texture, const Rect& p_rect, Color32 p_tint);
  /// A triangle (3 corners) or a parallelogram (4, in order around), positions in target
  /// pixels; colours and texture coordinates are interpolated across from the first three.
  void DrawConvex(const SoftTexture* p_texture, const SDL_Vertex* p_corners, int p_count);

 private:
  void FillRect(int p_x0, int p_y0, int p_x1, int p_y1, Color32 p_color);

  SoftTexture* _target = nullptr;
  SDL_Rect _bounds{};
  // Of the rectangle being drawn: each column's texel, and its weight against the next (smooth);
  // of the triangle row being drawn, each pixel's texel.
  std::vector<int32_t> _columns;
  std::vector<uint32_t> _weights;
};

}  // namespace sky
