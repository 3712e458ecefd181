#pragma once
// The pictures of one renderer as textures, loaded from their PNG on first use (one texture for
// all the pictures of an atlas page); plus the soft round spot that particles use. A picture that
// fails to load is logged once and drawn flat.
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace sky {

class Sprite;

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
  SDL_Texture* Upload(const Sprite& p_sprite);

  SDL_Renderer* _renderer;
  std::map<std::string, SDL_Texture*> _byFile;
  std::vector<SDL_Texture*> _bySprite;
  std::vector<Slot> _slots;
  SDL_Texture* _disc = nullptr;
};

}  // namespace sky
