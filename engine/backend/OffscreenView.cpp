/*
 * Paints a scene into a CPU picture and lets the caller read single pixels or save it. The
 * constructor either makes both device and painter or leaves both null with _error set, and the
 * other methods rest on that. Render fills the device's picture, which PixelAt and SavePng then
 * read directly.
 */
#include "engine/backend/OffscreenView.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/backend/SdlLibraries.h"
#include "engine/backend/SoftSpans.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

// At four bytes a pixel, the largest picture takes 256 MiB.
constexpr int kMaxSide = 8192;

}  // namespace

OffscreenView::OffscreenView(int p_width, int p_height) : _width(p_width), _height(p_height) {
  if (p_width <= 0 || p_height <= 0 || p_width > kMaxSide || p_height > kMaxSide) {
    _error = "picture size " + std::to_string(p_width) + "x" + std::to_string(p_height) + " is out of range";
    return;
  }
  if (!SdlLibraries::EnsureText(&_error)) return;
  _device = std::make_unique<SoftRenderDevice>(p_width, p_height);
  _painter = std::make_unique<Painter>(*_device);
}

OffscreenView::~OffscreenView() {
  _painter.reset();  // its textures go before their device
}

void OffscreenView::Render(Scene& p_scene) {
  if (!ok()) return;
  const DrawList& list = p_scene.System<RenderSystem>().Build();
  _painter->Paint(list, Camera::MainView(), Letterbox(_width, _height, CameraView::kDefaultAspect), Camera::MainBackground());
  _device->Finish();
}

// Outside the picture, or without a device, the answer is transparent black.
Color32 OffscreenView::PixelAt(int p_x, int p_y) const {
  if (!_device || p_x < 0 || p_y < 0 || p_x >= _width || p_y >= _height) return {0, 0, 0, 0};
  return soft::Unpack(_device->picture().Row(p_y)[p_x]);
}

bool OffscreenView::SavePng(const std::string& p_path, std::string* p_error) const {
  if (!ok()) {
    if (p_error) *p_error = _error;
    return false;
  }
  // Written beside the target and renamed over it, so a failed write never leaves half a picture.
  const std::string temporary = p_path + ".part";
  // The surface only borrows the picture's pixels for the write.
  const SoftTexture& picture = _device->picture();
  // SDL asks for a writable pointer, but saving only reads the pixels.
  auto* pixels = const_cast<uint32_t*>(picture.pixels().data());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, _width, _height, 32, picture.pitch() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (p_error) *p_error = "cannot write " + p_path + ": " + SDL_GetError();
    return false;
  }
  const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
  // Frees the surface alone; the borrowed pixels stay with the device.
  SDL_FreeSurface(surface);
  if (!written) {
    if (p_error) *p_error = "cannot write " + p_path + ": " + IMG_GetError();
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code failed;
  // With an error_code the rename reports failure here in place of throwing, so the temporary file
  // can still be removed.
  std::filesystem::rename(temporary, p_path, failed);
  if (failed) {
    if (p_error) *p_error = "cannot write " + p_path + ": " + failed.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace sky
