#pragma once
// The pictures of one renderer as textures, loaded from their PNG on first use; plus the soft
// round spot that particles use. A picture that fails to load is logged once and drawn flat.
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace sky {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* p_renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The picture's texture, or null (missing or unreadable: draw it flat).
  SDL_Texture* ForSprite(int p_id);
  SDL_Texture* Disc();

 private:
  enum class Slot { Unloaded, Loaded, Failed };
  SDL_Renderer* _renderer;
  std::vector<SDL_Texture*> _textures;
  std::vector<Slot> _slots;
  SDL_Texture* _disc = nullptr;
};

}  // namespace sky
