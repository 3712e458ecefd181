#pragma once
// The render device of an SDL renderer: the window's (a GPU renderer, or SDL's software one when
// there is none) and the browser's. Batches go to SDL as they are.
#include "engine/backend/RenderDevice.h"

namespace sky {

class SdlRenderDevice : public RenderDevice {
 public:
  explicit SdlRenderDevice(SDL_Renderer* p_renderer) : _renderer(p_renderer) {}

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
  SDL_Renderer* _renderer;
};

}  // namespace sky
