#pragma once
// The pictures of one render device as textures, loaded from their PNG on first use (one texture for
// all the pictures of an atlas page); plus the soft round spot that particles use. A picture that
// fails to load is logged once and drawn flat.
#include <map>
#include <string>
#include <vector>

#include "engine/backend/RenderDevice.h"

namespace sky {

class Sprite;

class TextureCache {
 public:
  explicit TextureCache(RenderDevice& p_device);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The picture's texture, or null (missing or unreadable: draw it flat).
  DeviceTexture* ForSprite(int p_id);
  DeviceTexture* Disc();
  /// Seconds spent reading pictures and making their textures so far (the boot benchmark).
  double loadSeconds() const { return _loadSeconds; }

 private:
  enum class Slot { Unloaded, Loaded, Failed };
  DeviceTexture* Upload(const Sprite& p_sprite);

  RenderDevice& _device;
  std::map<std::string, DeviceTexture*> _byFile;
  std::vector<DeviceTexture*> _bySprite;
  std::vector<Slot> _slots;
  DeviceTexture* _disc = nullptr;
  double _loadSeconds = 0;
};

}  // namespace sky
