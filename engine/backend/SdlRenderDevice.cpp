/*
 * Passes each drawing call of the engine straight to one SDL renderer, which the device uses but
 * does not destroy. Textures travel as DeviceTexture pointers: Wrap puts an SDL texture into an
 * SdlTexture that owns it, and Of takes it out again at each call. Target, viewport, clip and draw
 * colour are state of the renderer, so calls take effect in the order they are made.
 */
#include "engine/backend/SdlRenderDevice.h"

namespace sky {
namespace {

class SdlTexture : public DeviceTexture {
 public:
  // Takes ownership of p_texture.
  SdlTexture(SDL_Texture* p_texture, int p_width, int p_height) : DeviceTexture(p_width, p_height), texture(p_texture) {}
  // Has to run while the renderer still lives, since SDL frees a renderer's textures along with
  // it.
  ~SdlTexture() override { SDL_DestroyTexture(texture); }
  SDL_Texture* const texture;
};

// The cast is unchecked, so the texture must be one this device made. Null stays null, which means
// the default target to SetTarget and untextured shapes to DrawTriangles.
SDL_Texture* Of(DeviceTexture* p_texture) { return p_texture ? static_cast<SdlTexture*>(p_texture)->texture : nullptr; }

DeviceTexture* Wrap(SDL_Texture* p_texture, unsigned p_look) {
  // A failed creation passes through as null, with SDL's error left for the caller to read.
  if (!p_texture) return nullptr;
  if (p_look & kTextureBlend) SDL_SetTextureBlendMode(p_texture, SDL_BLENDMODE_BLEND);
  if (p_look & kTextureSmooth) SDL_SetTextureScaleMode(p_texture, SDL_ScaleModeLinear);
  int w = 0, h = 0;
  SDL_QueryTexture(p_texture, nullptr, nullptr, &w, &h);
  return new SdlTexture(p_texture, w, h);
}

}  // namespace

DeviceTexture* SdlRenderDevice::CreateTexture(int p_width, int p_height, TextureAccess p_access, unsigned p_look) {
  const int access = p_access == TextureAccess::Target      ? SDL_TEXTUREACCESS_TARGET
                     : p_access == TextureAccess::Streaming ? SDL_TEXTUREACCESS_STREAMING
                                                            : SDL_TEXTUREACCESS_STATIC;
  return Wrap(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, access, p_width, p_height), p_look);
}

DeviceTexture* SdlRenderDevice::CreateTexture(SDL_Surface* p_surface, unsigned p_look) {
  return Wrap(SDL_CreateTextureFromSurface(_renderer, p_surface), p_look);
}

void SdlRenderDevice::DestroyTexture(DeviceTexture* p_texture) { delete p_texture; }

void SdlRenderDevice::UpdateTexture(DeviceTexture* p_texture, const SDL_Rect* p_rect, const uint32_t* p_pixels, int p_pitch) {
  SDL_UpdateTexture(Of(p_texture), p_rect, p_pixels, p_pitch);
}

void SdlRenderDevice::SetTextureShade(DeviceTexture* p_texture, Uint8 p_r, Uint8 p_g, Uint8 p_b) {
  SDL_SetTextureColorMod(Of(p_texture), p_r, p_g, p_b);
}

bool SdlRenderDevice::OutputSize(int* p_width, int* p_height) {
  return SDL_GetRendererOutputSize(_renderer, p_width, p_height) == 0;
}

bool SdlRenderDevice::SetTarget(DeviceTexture* p_texture) { return SDL_SetRenderTarget(_renderer, Of(p_texture)) == 0; }

void SdlRenderDevice::SetViewport(const SDL_Rect* p_viewport) { SDL_RenderSetViewport(_renderer, p_viewport); }

void SdlRenderDevice::SetClip(const SDL_Rect* p_clip) { SDL_RenderSetClipRect(_renderer, p_clip); }

void SdlRenderDevice::Clear(Color32 p_color) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, p_color.r, p_color.g, p_color.b, p_color.a);
  SDL_RenderClear(_renderer);
}

void SdlRenderDevice::FillViewport(Color32 p_color) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  // The alpha given is ignored: with blending off, the fill replaces what is there with an opaque
  // colour.
  SDL_SetRenderDrawColor(_renderer, p_color.r, p_color.g, p_color.b, 255);
  SDL_RenderFillRect(_renderer, nullptr);
}

void SdlRenderDevice::Copy(DeviceTexture* p_texture, const SDL_Rect& p_destination) {
  SDL_RenderCopy(_renderer, Of(p_texture), nullptr, &p_destination);
}

void SdlRenderDevice::DrawTriangles(DeviceTexture* p_texture, const SDL_Vertex* p_vertices, int p_vertexCount,
                                    const int* p_indices, int p_indexCount) {
  // Plain shapes blend like pictures do; colours come with the vertices.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_Texture* texture = Of(p_texture);
  if (texture) {
    // SetTextureShade leaves its colour on the SDL texture, where it would multiply the vertex
    // colours. Setting it back to white also means a shade must be set again before the next Copy
    // that wants it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(_renderer, texture, p_vertices, p_vertexCount, p_indices, p_indexCount);
}

bool SdlRenderDevice::ReadPixels(uint32_t* p_pixels, int p_pitch) {
  return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p_pixels, p_pitch) == 0;
}

void SdlRenderDevice::Finish() { SDL_RenderFlush(_renderer); }

}  // namespace sky
