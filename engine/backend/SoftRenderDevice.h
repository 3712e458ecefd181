#pragma once
// A render device that draws on the CPU into a picture in memory, with no SDL renderer: the
// screenshots and the drawing benchmark use it. It takes the same batches as the window's device;
// an upright quad (the two triangles the Painter makes of a picture or a label) is laid down as a
// rectangle, any other triangle as a triangle, through SoftRasterizer.
//
// Drawing (clears too) is gathered, not done at once: at Finish (or when the target is read or
// changed, or a texture being drawn from changes) the target is drawn band by band, every shape
// of the band in order. A band stays in the processor's cache while all that covers it is laid down,
// where shape after shape over the whole picture would fetch it from memory again and again.
#include <cstdint>
#include <vector>

#include "engine/backend/RenderDevice.h"
#include "engine/backend/SoftRasterizer.h"
#include "engine/backend/SoftTexture.h"

namespace sky {

class SoftRenderDevice : public RenderDevice {
 public:
  SoftRenderDevice(int p_width, int p_height);
  SoftRenderDevice(const SoftRenderDevice&) = delete;
  SoftRenderDevice& operator=(const SoftRenderDevice&) = delete;

  /// The picture everything lands in when no texture is the target, as of the last Finish.
  const SoftTexture& picture() const { return _picture; }

  DeviceTexture* CreateTexture(int p_width, int p_height, TextureAccess p_access, unsigned p_look) override;
  DeviceTexture* CreateTexture(SDL_Surface* p_surface, unsigned p_look) override;
  void DestroyTexture(DeviceTexture* p_texture) override;
  void UpdateTexture(DeviceTexture* p_texture, const SDL_Rect* p_rect, const uint32_t* p_pixels, int p_pitch) override;
  void SetTextureShade(DeviceTexture* p_texture, Uint8 p_r, Uint8 p_g, Uint8 p_b) override;

  bool OutputSize(int* p_width, int* p_height) override;
  bool SetTarget(DeviceTexture* p_texture) override;
  void SetViewport(const SDL_Rect* p_viewport) override;
  void SetClip(const SDL_Rect* p_clip) override;

  void Clear(Color32 p_color) override;
  void FillViewport(Color32 p_color) override;
  void Copy(DeviceTexture* p_texture, const SDL_Rect& p_destination) override;
  void DrawTriangles(DeviceTexture* p_texture, const SDL_Vertex* p_vertices, int p_vertexCount, const int* p_indices,
                     int p_indexCount) override;
  bool ReadPixels(uint32_t* p_pixels, int p_pitch) override;
  void Finish() override;

 private:
  static constexpr int kBand = 32;  // rows: 540 pixels wide, a band is 69 KB

  /// A shape waiting to be drawn, in target pixels.
  struct Shape {
    const SoftTexture* texture;
    SDL_Rect bounds;  // where it may draw: the viewport and clip it was given under
    int top, bottom;  // the rows it may touch, bottom excluded
    int corners;  // 0: the rectangle, else that many of the corners
    SoftRasterizer::Rect rect;
    Color32 tint;
    SDL_Vertex corner[4];
  };

  void AddRect(SoftTexture* p_texture, const SoftRasterizer::Rect& p_rect, Color32 p_tint);
  /// A triangle or a parallelogram, corners in target pixels.
  void AddConvex(SoftTexture* p_texture, const SDL_Vertex* p_corners, int p_count);
  /// Takes p_texture's texels for the batch being gathered.
  void Use(SoftTexture* p_texture);
  /// Draws what has been gathered.
  void Draw();
  /// Lists the shapes each band holds, in order.
  void SortIntoBands();
  /// Whether the shape lays an opaque colour over every pixel of the band.
  static bool Covers(const Shape& p_shape, const SDL_Rect& p_band);
  /// Draws what has been gathered first when it takes texels from p_texture.
  void DrawBefore(const SoftTexture* p_texture);
  /// Where drawing may land, in target pixels: the viewport, within the clip when there is one.
  void UpdateBounds();
  /// Draws the quad of the six indices from p_indices when it is an upright rectangle of one
  /// colour with its texture upright too; false: it is not one.
  bool AddUprightQuad(SoftTexture* p_texture, const SDL_Vertex* p_vertices, const int* p_indices);
  /// The same for a turned quad: a parallelogram of one colour with its texture mapped evenly.
  bool AddTurnedQuad(SoftTexture* p_texture, const SDL_Vertex* p_vertices, const int* p_indices);

  SoftTexture _picture;
  SoftTexture* _target;
  SDL_Rect _viewport{};
  SDL_Rect _clip{};
  bool _clipping = false;
  // The picture's viewport and clip while a texture is the target: they come back with it.
  SDL_Rect _pictureViewport{}, _pictureClip{};
  bool _pictureClipping = false;
  SDL_Rect _bounds{};
  SoftRasterizer _rasterizer;
  std::vector<Shape> _shapes;  // gathered, in order
  // The shapes of band b are _bandShapes[_bandStarts[b]] up to _bandStarts[b + 1].
  std::vector<uint32_t> _bandStarts, _bandShapes, _bandFill;
  uint64_t _batch = 1;         // of the shapes gathered; the next batch is another number
  bool _clearing = false;      // the target is cleared to _clear before the shapes gathered
  uint32_t _clear = 0;
};

}  // namespace sky
