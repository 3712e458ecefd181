#pragma once
// What the Painter draws through: textures, the target, viewport and clip, clears, copies and
// batches of coloured, textured triangles. SdlRenderDevice hands them to an SDL renderer (the
// window, the browser); SoftRenderDevice draws them itself into a picture in memory (screenshots,
// the drawing benchmark). The Painter builds its batches the same way for both.
#include <cstdint>

#include <SDL.h>

#include "engine/render/Color.h"

namespace sky {

/// A picture held by one device; only that device draws or destroys it.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;
  int width() const { return _width; }
  int height() const { return _height; }

 protected:
  DeviceTexture(int p_width, int p_height) : _width(p_width), _height(p_height) {}

 private:
  int _width, _height;
};

enum class TextureAccess { Static, Streaming, Target };

/// How a texture is drawn: blended over what is under it (else copied), scaled smoothly (else by
/// the renderer's default).
enum TextureLook : unsigned { kTextureOpaque = 0, kTextureBlend = 1, kTextureSmooth = 2 };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// An ARGB8888 texture of p_width x p_height, or null (the device says why in SDL_GetError).
  virtual DeviceTexture* CreateTexture(int p_width, int p_height, TextureAccess p_access, unsigned p_look) = 0;
  /// A texture holding a copy of the surface's pixels, or null.
  virtual DeviceTexture* CreateTexture(SDL_Surface* p_surface, unsigned p_look) = 0;
  virtual void DestroyTexture(DeviceTexture* p_texture) = 0;
  /// Replaces the pixels of p_rect (null: all) with ARGB8888 rows p_pitch bytes apart.
  virtual void UpdateTexture(DeviceTexture* p_texture, const SDL_Rect* p_rect, const uint32_t* p_pixels, int p_pitch) = 0;
  /// The colour every later copy of the texture is multiplied by.
  virtual void SetTextureShade(DeviceTexture* p_texture, Uint8 p_r, Uint8 p_g, Uint8 p_b) = 0;

  /// Pixels of the current target.
  virtual bool OutputSize(int* p_width, int* p_height) = 0;
  /// Draws into p_texture (made with TextureAccess::Target) from now on, or into the picture
  /// again (null); the viewport and clip of the picture come back with it.
  virtual bool SetTarget(DeviceTexture* p_texture) = 0;
  /// Null: the whole target.
  virtual void SetViewport(const SDL_Rect* p_viewport) = 0;
  /// In viewport pixels; null: no clip.
  virtual void SetClip(const SDL_Rect* p_clip) = 0;

  /// The whole target, whatever the viewport and clip.
  virtual void Clear(Color32 p_color) = 0;
  /// The viewport (within the clip) in an opaque colour.
  virtual void FillViewport(Color32 p_color) = 0;
  /// The whole texture stretched over p_destination (viewport pixels).
  virtual void Copy(DeviceTexture* p_texture, const SDL_Rect& p_destination) = 0;
  /// Triangles of p_vertices (viewport pixels) by p_indices, blended over what is there; null
  /// texture: plain colour.
  virtual void DrawTriangles(DeviceTexture* p_texture, const SDL_Vertex* p_vertices, int p_vertexCount, const int* p_indices,
                             int p_indexCount) = 0;
  /// The current target's pixels as ARGB8888 rows p_pitch bytes apart.
  virtual bool ReadPixels(uint32_t* p_pixels, int p_pitch) = 0;
  /// Everything drawn so far is in the target.
  virtual void Finish() = 0;
};

}  // namespace sky
