#pragma once
// Rasterised labels of one render device, by what they show: a label is set and uploaded once and
// reused every frame while its text, size and look stay the same (colour and alpha changes of
// plain labels are free: they are tinted when drawn). Labels share large page textures, so a run
// of labels draws as one batch; each has a slot sized up to a size class, and a label whose text
// changes takes over the slot of one no longer shown of the same class, set into the page where
// it is: no new texture and no allocation. Labels not drawn for a while are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/RenderDevice.h"
#include "engine/render/Color.h"
#include "engine/scene/Vec2.h"

namespace sky {

class FontLibrary;
class TextLayout;
struct TextRequest;

class LabelCache {
 public:
  struct Label {
    DeviceTexture* texture = nullptr;  // a page, or the label's own when too large for one
    Vec2 uvMin, uvMax;               // its part of the texture
    int width = 0, height = 0;       // pixels
    int outline = 0;                 // pixels of padding the outline adds on each side
    bool white = true;               // tint with the label's colour; else only its alpha
  };

  explicit LabelCache(RenderDevice& p_device);
  ~LabelCache();
  LabelCache(const LabelCache&) = delete;
  LabelCache& operator=(const LabelCache&) = delete;

  /// The label for p_text drawn at p_pixelsPerUnit (pixels per unit of its local rect), or null
  /// when there is nothing to draw.
  const Label* Get(const TextRequest& p_text, float p_pixelsPerUnit);
  /// Starts a frame: labels drawn from now on are the ones in use.
  void BeginFrame() { ++_frame; }
  /// Ends a frame: labels unused for long enough go.
  void EndFrame();

  /// How many labels were set and uploaded so far.
  int rasterizations() const { return _rasterizations; }
  /// Seconds spent setting labels so far (the boot benchmark).
  double setSeconds() const { return _setSeconds; }
  size_t size() const { return _entries.size(); }
  /// Page textures made so far.
  size_t pages() const { return _pages.size(); }

 private:
  struct Key {
    std::string text;
    int pixels, outline, wrap, spacing, align;
    bool bold, rich, white;
    Color32 color, outlineColor;
  };
  /// A place on a page: its size class, not the label's own size.
  struct Slot {
    int page = -1;  // -1: the label has a texture of its own
    int x = 0, y = 0, w = 0, h = 0;
  };
  struct Entry {
    Key key;
    Label label;
    Slot slot;
    uint64_t lastFrame;
  };
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    DeviceTexture* texture;
    std::vector<Shelf> shelves;
    int top = 0;  // below the last shelf
  };
  using Entries = std::unordered_multimap<uint64_t, Entry>;

  static uint64_t Hash(const Key& p_key);
  static bool Same(const Key& p_a, const Key& p_b);
  /// A slot of the class for w x h: freed, taken from a label not drawn for a few frames (p_taken
  /// then names it), or new space. False when there is none.
  bool FindSlot(int p_w, int p_h, Slot& p_slot, Entries::iterator& p_taken);
  bool NewSpace(int p_w, int p_h, Slot& p_slot);
  bool AddPage();
  /// Sets the surface into p_entry's slot (or a texture of its own) and its uv.
  void Place(Entry& p_entry, SDL_Surface* p_surface);
  void Release(Entry& p_entry);

  RenderDevice& _device;
  std::unique_ptr<FontLibrary> _fonts;
  std::unique_ptr<TextLayout> _layout;
  Entries _entries;
  std::vector<Page> _pages;
  std::vector<Slot> _free;
  std::vector<uint32_t> _upload;  // a band of a new page, cleared
  std::vector<uint32_t> _clear;   // see-through pixels for the part of a slot its label leaves
  Key _probe;                     // reused, so a hit allocates nothing once the text fits
  uint64_t _frame = 0;
  int _rasterizations = 0;
  double _setSeconds = 0;
};

}  // namespace sky
