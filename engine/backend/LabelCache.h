#pragma once
// Rasterised labels of one renderer, by what they show: a label is set and uploaded once and
// reused every frame while its text, size and look stay the same (colour and alpha changes of
// plain labels are free: they are tinted when drawn). Labels not drawn for a while are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sky {

class FontLibrary;
class TextLayout;
struct TextRequest;

class LabelCache {
 public:
  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    int outline = 0;            // pixels of padding the outline adds on each side
    bool white = true;          // tint with the label's colour; else only its alpha
  };

  explicit LabelCache(SDL_Renderer* p_renderer);
  ~LabelCache();
  LabelCache(const LabelCache&) = delete;
  LabelCache& operator=(const LabelCache&) = delete;

  /// The label for p_text drawn at p_pixelsPerUnit (pixels per unit of its local rect), or null
  /// when there is nothing to draw.
  const Label* Get(const TextRequest& p_text, float p_pixelsPerUnit);
  /// Ends a frame: labels unused for long enough go.
  void EndFrame();

  /// How many labels were set and uploaded so far.
  int rasterizations() const { return _rasterizations; }
  size_t size() const { return _entries.size(); }

 private:
  struct Key {
    std::string text;
    int pixels, outline, wrap, spacing, align;
    bool bold, rich, white;
    Color32 color, outlineColor;
  };
  struct Entry {
    Key key;
    Label label;
    uint64_t lastFrame;
  };
  static uint64_t Hash(const Key& p_key);
  static bool Same(const Key& p_a, const Key& p_b);

  SDL_Renderer* _renderer;
  std::unique_ptr<FontLibrary> _fonts;
  std::unique_ptr<TextLayout> _layout;
  std::unordered_multimap<uint64_t, Entry> _entries;
  Key _probe;  // reused, so a hit allocates nothing once the text fits
  uint64_t _frame = 0;
  int _rasterizations = 0;
};

}  // namespace sky
