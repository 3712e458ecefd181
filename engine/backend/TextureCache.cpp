/*
 * Makes textures on demand and remembers the outcome twice: by sprite id for quick repeat lookups,
 * and by file so that sprites of one file share a texture. The file map owns the textures and the
 * id table only borrows them. The device is held by reference and must outlive the cache, whose
 * destructor still calls it.
 */
#include "engine/backend/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/SdlLibraries.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace sky {
namespace {

constexpr int kDiscPixels = 64;

}  // namespace

TextureCache::TextureCache(RenderDevice& p_device) : _device(p_device) {}

TextureCache::~TextureCache() {
  // Goes by file because several ids may hold the same pointer, which would otherwise be destroyed
  // twice.
  for (auto& [file, texture] : _byFile)
    if (texture) _device.DestroyTexture(texture);
  if (_disc) _device.DestroyTexture(_disc);
}

DeviceTexture* TextureCache::ForSprite(int p_id) {
  const Sprite* sprite = SpriteLibrary::Instance().Get(p_id);
  if (!sprite || sprite->missing()) return nullptr;
  const auto index = static_cast<size_t>(p_id);
  if (index >= _slots.size()) {
    _slots.resize(index + 1, Slot::Unloaded);
    _bySprite.resize(index + 1, nullptr);
  }
  if (_slots[index] != Slot::Unloaded) return _bySprite[index];
  // Stays Failed unless a texture comes out below, so later calls return null without trying
  // again.
  _slots[index] = Slot::Failed;
  // Pictures on one atlas page share its texture.
  auto [file, fresh] = _byFile.try_emplace(sprite->file(), nullptr);
  // A failed file keeps its null entry, so other sprites of that file neither read it nor log it
  // again.
  if (fresh) {
    const uint64_t start = SDL_GetPerformanceCounter();
    file->second = Upload(*sprite);
    _loadSeconds += static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
  }
  _bySprite[index] = file->second;
  if (file->second) _slots[index] = Slot::Loaded;
  return file->second;
}

DeviceTexture* TextureCache::Upload(const Sprite& p_sprite) {
  std::string error;
  if (!SdlLibraries::EnsureImages(&error)) {
    Log::Error("picture \"{}\": {}", p_sprite.path(), error);
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(p_sprite.file().c_str());
  if (!surface) {
    Log::Error("picture \"{}\": cannot read {}: {}", p_sprite.path(), p_sprite.file(), IMG_GetError());
    return nullptr;
  }
  DeviceTexture* texture = _device.CreateTexture(surface, kTextureBlend | kTextureSmooth);
  SDL_FreeSurface(surface);
  if (!texture) Log::Error("picture \"{}\": {}", p_sprite.path(), SDL_GetError());
  return texture;
}

DeviceTexture* TextureCache::Disc() {
  // A failure leaves _disc null, so the next call tries again.
  if (_disc) return _disc;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kDiscPixels, kDiscPixels, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const float r = kDiscPixels * 0.5f;
  for (int y = 0; y < kDiscPixels; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kDiscPixels; ++x) {
      // Distance from the pixel's centre, 1 at the rim: 0.8 gives alpha 0.6, stored as 153, and
      // the corners beyond 1 clamp to 0.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      // Solid in the middle, fading over the outer third: reads as a glowing spark.
      const float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
      // White even where alpha is 0, so smooth scaling doesn't darken the edge.
      row[x] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | 0xffffffu;
    }
  }
  _disc = _device.CreateTexture(surface, kTextureBlend | kTextureSmooth);
  SDL_FreeSurface(surface);
  return _disc;
}

}  // namespace sky
