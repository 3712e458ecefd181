/*
 * Keeps a 32-bit surface in memory with an SDL software renderer drawing into it, and hands that
 * renderer to a Painter. The constructor makes surface, renderer and painter in that order and
 * stops at the first failure, so a live painter means the whole chain exists; Render and SavePng
 * check for it first. Render leaves its picture in the surface, where PixelAt and SavePng read it
 * until the next Render paints over it.
 */
#include "engine/backend/OffscreenView.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/backend/SdlLibraries.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

constexpr int kMaxSide = 8192;

}  // namespace

OffscreenView::OffscreenView(int p_width, int p_height) : _width(p_width), _height(p_height) {
  if (p_width <= 0 || p_height <= 0 || p_width > kMaxSide || p_height > kMaxSide) {
    _error = "picture size " + std::to_string(p_width) + "x" + std::to_string(p_height) + " is out of range";
    return;
  }
  // From here on a failure leaves whatever was already made in its member, and the destructor
  // releases it.
  if (!SdlLibraries::EnsureText(&_error)) return;
  _surface = SDL_CreateRGBSurfaceWithFormat(0, p_width, p_height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!_surface) {
    _error = SDL_GetError();
    return;
  }
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!_renderer) {
    _error = SDL_GetError();
    return;
  }
  _painter = std::make_unique<Painter>(_renderer);
}

OffscreenView::~OffscreenView() {
  _painter.reset();  // its textures go before their renderer
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

void OffscreenView::Render(Scene& p_scene) {
  if (!ok()) return;
  const DrawList& list = p_scene.System<RenderSystem>().Build();
  _painter->Paint(list, Camera::MainView(), Letterbox(_width, _height, CameraView::kDefaultAspect), Camera::MainBackground());
  // SDL may hold draw commands back in a queue; flushing runs them, so the surface's pixels are
  // complete when they are read directly.
  SDL_RenderFlush(_renderer);
}

Color32 OffscreenView::PixelAt(int p_x, int p_y) const {
  if (!_surface || p_x < 0 || p_y < 0 || p_x >= _width || p_y >= _height) return {0, 0, 0, 0};
  // Rows lie pitch bytes apart, which can be more than four times the width, so the row is found
  // in bytes before it is read as pixels.
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(_surface->pixels) + p_y * _surface->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[p_x], _surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool OffscreenView::SavePng(const std::string& p_path, std::string* p_error) const {
  if (!ok()) {
    if (p_error) *p_error = _error;
    return false;
  }
  // Written beside the target and renamed over it, so a failed write never leaves half a picture.
  const std::string temporary = p_path + ".part";
  if (IMG_SavePNG(_surface, temporary.c_str()) != 0) {
    if (p_error) *p_error = "cannot write " + p_path + ": " + IMG_GetError();
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code failed;
  std::filesystem::rename(temporary, p_path, failed);
  if (failed) {
    if (p_error) *p_error = "cannot write " + p_path + ": " + failed.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace sky
