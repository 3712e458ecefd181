/*
 * Turns text requests into textured labels and keeps them between frames. Get rounds a request to
 * whole pixels, makes a key of it and looks that up; on a miss it rasterises the text, finds a
 * slot through FindSlot, NewSpace and AddPage, and uploads the picture with Place. The frame
 * counter ties these together: Get stamps the entry it finds or makes, and FindSlot and EndFrame
 * judge by that stamp what may be taken over or dropped. So BeginFrame has to come before a
 * frame's Get calls and EndFrame after them.
 */
#include "engine/backend/LabelCache.h"

#include <SDL.h>

#include <cmath>
#include <algorithm>
#include <functional>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextLayout.h"
#include "engine/render/DrawList.h"

namespace sky {
namespace {

// A label not drawn for this many frames (about ten seconds) is dropped.
constexpr uint64_t kUnusedFrames = 600;
// A sweep walks the whole map, so it runs on one frame in 120; a label whose slot is not taken
// sooner goes 600 to 719 frames after it was last drawn.
constexpr uint64_t kSweepEvery = 120;
constexpr uint64_t kIdleFrames = 3;
constexpr int kPageSide = 2048;
constexpr int kMaxPages = 4;
constexpr int kGap = 1;  // clear pixels between slots, so smooth sampling never picks a neighbour up
// Size classes: a label keeps its slot while its new text stays within the same steps.
constexpr int kClassWidth = 32, kClassHeight = 8;

// For values from 0 up: with step 32, 33 becomes 64 and 32 stays 32.
int RoundUp(int p_value, int p_step) { return (p_value + p_step - 1) / p_step * p_step; }

uint64_t Mix(uint64_t p_hash, uint64_t p_value) { return (p_hash ^ p_value) * 0x100000001b3ull; }
uint32_t Pack(Color32 p_c) { return (uint32_t{p_c.r} << 24) | (uint32_t{p_c.g} << 16) | (uint32_t{p_c.b} << 8) | p_c.a; }

// The column of the anchor. Labels that differ only in their row (2 and 5 both give 2) share one
// picture, as the row matters only when Painter places it.
int HorizontalAlign(TextAnchor p_anchor) { return static_cast<int>(p_anchor) % 3; }

}  // namespace

LabelCache::LabelCache(RenderDevice& p_device)
    : _device(p_device), _fonts(std::make_unique<FontLibrary>()), _layout(std::make_unique<TextLayout>(*_fonts)) {}

LabelCache::~LabelCache() {
  // Only a label off the pages owns its texture; the others point at a page's, which the next loop
  // destroys once.
  for (auto& [hash, entry] : _entries)
    if (entry.slot.page < 0 && entry.label.texture) _device.DestroyTexture(entry.label.texture);
  for (Page& page : _pages) _device.DestroyTexture(page.texture);
}

// Different keys may hash alike, so this only picks candidates and Same decides. A new field of
// Key must go into Same, or two looks would share one picture.
uint64_t LabelCache::Hash(const Key& p_key) {
  uint64_t h = std::hash<std::string>{}(p_key.text);
  for (int v : {p_key.pixels, p_key.outline, p_key.wrap, p_key.spacing, p_key.align}) h = Mix(h, static_cast<uint64_t>(v));
  h = Mix(h, (p_key.bold ? 1u : 0u) | (p_key.rich ? 2u : 0u) | (p_key.white ? 4u : 0u));
  h = Mix(h, Pack(p_key.color));
  return Mix(h, Pack(p_key.outlineColor));
}

bool LabelCache::Same(const Key& p_a, const Key& p_b) {
  return p_a.text == p_b.text && p_a.pixels == p_b.pixels && p_a.outline == p_b.outline && p_a.wrap == p_b.wrap &&
         p_a.spacing == p_b.spacing && p_a.align == p_b.align && p_a.bold == p_b.bold && p_a.rich == p_b.rich &&
         p_a.white == p_b.white && p_a.color == p_b.color && p_a.outlineColor == p_b.outlineColor;
}

// The result points into a map node, which inserting and rehashing leave in place. It ends when
// EndFrame drops the entry or a later miss takes it over, so fetch it anew each frame.
const LabelCache::Label* LabelCache::Get(const TextRequest& p_text, float p_pixelsPerUnit) {
  if (!_fonts->usable() || p_pixelsPerUnit <= 0) return nullptr;
  const int pixels = static_cast<int>(std::lround(p_text.fontSize * p_pixelsPerUnit));
  if (pixels < 2) return nullptr;  // too small to read
  Key& key = _probe;
  key.text.assign(p_text.text);
  key.pixels = pixels;
  // An outline keeps at least one pixel: 0.3 units at 1 pixel per unit would round to 0 and
  // becomes 1.
  key.outline = p_text.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(p_text.outlineWidth * p_pixelsPerUnit))) : 0;
  key.wrap = p_text.wrap ? static_cast<int>(std::floor((p_text.rectMax.x - p_text.rectMin.x) * p_pixelsPerUnit)) : 0;
  // Kept in hundredths (1.25 is 125) so that keys compare exactly.
  key.spacing = static_cast<int>(std::lround(p_text.lineSpacing * 100));
  key.align = HorizontalAlign(p_text.alignment);
  key.bold = p_text.bold;
  key.rich = p_text.richText;
  // Colour tags or an outline fix the colours in the picture; else it is white and tinted.
  const bool tagged = p_text.richText && p_text.text.find("<color") != std::string_view::npos;
  key.white = !tagged && key.outline == 0;
  Color opaque = p_text.color;
  opaque.a = 1;
  // The label's alpha is laid over the whole picture when drawn, outline included.
  const Color outline = p_text.outlineColor;
  // A fixed colour here lets a plain label change colour and still find its entry. It must be
  // written each time, because _probe still holds the previous request's values.
  key.color = key.white ? Color32{} : opaque.ToColor32();
  key.outlineColor = key.outline > 0 ? outline.ToColor32() : Color32{};

  const uint64_t hash = Hash(key);
  auto [begin, end] = _entries.equal_range(hash);
  for (auto it = begin; it != end; ++it)
    if (Same(it->second.key, key)) {
      it->second.lastFrame = _frame;
      // An entry without a texture remembers that the text gave no picture, so it is not laid out
      // again every frame.
      return it->second.label.texture ? &it->second.label : nullptr;
    }

  LabelStyle style;
  style.pixels = key.pixels;
  style.outline = key.outline;
  style.wrapWidth = key.wrap;
  style.lineSpacing = p_text.lineSpacing;
  style.align = key.align;
  style.bold = key.bold;
  style.rich = key.rich;
  style.white = key.white;
  style.color = opaque;
  style.outlineColor = outline;
  const uint64_t start = SDL_GetPerformanceCounter();
  SDL_Surface* surface = _layout->Render(p_text.text, style);
  _setSeconds += static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
  ++_rasterizations;
  // Page -1 stays when the label is too large or the pages are full; Place then makes it a texture
  // of its own.
  Slot slot;
  auto taken = _entries.end();
  if (surface && !FindSlot(surface->w, surface->h, slot, taken)) slot = {};
  Entries::iterator made;
  if (taken != _entries.end()) {
    // The node is reused as it is, so taking a slot over allocates nothing.
    auto node = _entries.extract(taken);
    // A node's key may change only while it is out of the map. Its slot is left alone, which is
    // how the new label inherits the place.
    node.key() = hash;
    node.mapped().key = key;
    made = _entries.insert(std::move(node));
  } else {
    made = _entries.emplace(hash, Entry{key, {}, slot, 0});
  }
  Entry& entry = made->second;
  entry.lastFrame = _frame;
  // The old texture pointer can simply go: an entry taken over sat on a page, and the page owns
  // the texture.
  entry.label = Label{};
  entry.label.outline = key.outline;
  entry.label.white = key.white;
  if (surface) {
    Place(entry, surface);
    SDL_FreeSurface(surface);
  }
  return entry.label.texture ? &entry.label : nullptr;
}

// Sources are tried from cheapest to dearest, so a page is added only when nothing can be reused.
// A 40 x 20 label asks for the class 64 x 24.
bool LabelCache::FindSlot(int p_w, int p_h, Slot& p_slot, Entries::iterator& p_taken) {
  const int w = RoundUp(p_w, kClassWidth), h = RoundUp(p_h, kClassHeight);
  if (w > kPageSide / 2 || h > kPageSide / 4) return false;  // a page would hold too few of these
  for (size_t i = 0; i < _free.size(); ++i)
    if (_free[i].w == w && _free[i].h == h) {
      p_slot = _free[i];
      _free[i] = _free.back();
      _free.pop_back();
      return true;
    }
  // The longest unseen label of the class gives its slot up, once it has been away a few frames:
  // a counter that moves on takes its old text's place, a label that flips back and forth keeps both.
  auto oldest = _entries.end();
  for (auto it = _entries.begin(); it != _entries.end(); ++it) {
    const Entry& e = it->second;
    // In frame 10 a label last drawn in frame 7 can be taken, one from frame 8 cannot. This also
    // spares labels of the current frame, whose quads may still be waiting to be drawn from their
    // slot.
    if (e.slot.page >= 0 && e.slot.w == w && e.slot.h == h && e.lastFrame + kIdleFrames <= _frame &&
        (oldest == _entries.end() || e.lastFrame < oldest->second.lastFrame))
      oldest = it;
  }
  if (oldest != _entries.end()) {
    p_slot = oldest->second.slot;
    p_taken = oldest;
    return true;
  }
  if (NewSpace(w, h, p_slot)) return true;
  return AddPage() && NewSpace(w, h, p_slot);
}

// A page is filled with shelves, each a row of slots of one height. Space handed out here comes
// back only through _free or a takeover.
bool LabelCache::NewSpace(int p_w, int p_h, Slot& p_slot) {
  for (size_t index = 0; index < _pages.size(); ++index) {
    Page& page = _pages[index];
    Shelf* shelf = nullptr;
    for (Shelf& s : page.shelves)
      if (s.h == p_h && s.x + p_w <= kPageSide) shelf = &s;
    if (!shelf && page.top + p_h <= kPageSide) {
      shelf = &page.shelves.emplace_back(Shelf{page.top, p_h, 0});
      // With the gap, a shelf 24 high at 0 puts the next one at 25.
      page.top += p_h + kGap;
    }
    if (!shelf) continue;
    p_slot = {static_cast<int>(index), shelf->x, shelf->y, p_w, p_h};
    shelf->x += p_w + kGap;
    return true;
  }
  return false;
}

bool LabelCache::AddPage() {
  if (_pages.size() >= static_cast<size_t>(kMaxPages)) return false;
  DeviceTexture* texture = _device.CreateTexture(kPageSide, kPageSide, TextureAccess::Static, kTextureBlend | kTextureSmooth);
  if (!texture) return false;
  // Cleared in bands: what lies between slots must be see-through.
  constexpr int kBand = 64;
  // 32 uploads of this one band clear the page without a 16 MiB buffer.
  _upload.assign(static_cast<size_t>(kPageSide) * kBand, 0);
  for (int y = 0; y < kPageSide; y += kBand) {
    const SDL_Rect band{0, y, kPageSide, kBand};
    _device.UpdateTexture(texture, &band, _upload.data(), kPageSide * 4);
  }
  _pages.push_back({texture, {}, 0});
  return true;
}

void LabelCache::Place(Entry& p_entry, SDL_Surface* p_surface) {
  Label& label = p_entry.label;
  label.width = p_surface->w;
  label.height = p_surface->h;
  const Slot& slot = p_entry.slot;
  if (slot.page < 0) {
    label.texture = _device.CreateTexture(p_surface, kTextureBlend | kTextureSmooth);
    label.uvMin = {0, 0};
    label.uvMax = {1, 1};
    return;
  }
  label.texture = _pages[static_cast<size_t>(slot.page)].texture;
  const int w = p_surface->w, h = p_surface->h;
  SDL_LockSurface(p_surface);
  const SDL_Rect set{slot.x, slot.y, w, h};
  _device.UpdateTexture(label.texture, &set, static_cast<const uint32_t*>(p_surface->pixels), p_surface->pitch);
  SDL_UnlockSurface(p_surface);
  // The rest of the slot is cleared, so the rest of a longer text that stood there before is gone.
  if (_clear.size() < static_cast<size_t>(slot.w) * slot.h) _clear.resize(static_cast<size_t>(slot.w) * slot.h, 0);
  // A 40 x 20 label in a 64 x 24 slot clears 24 x 20 to its right, then 64 x 4 below.
  if (slot.w > w) {
    const SDL_Rect right{slot.x + w, slot.y, slot.w - w, h};
    _device.UpdateTexture(label.texture, &right, _clear.data(), right.w * 4);
  }
  if (slot.h > h) {
    const SDL_Rect below{slot.x, slot.y + h, slot.w, slot.h - h};
    _device.UpdateTexture(label.texture, &below, _clear.data(), below.w * 4);
  }
  constexpr float kSide = kPageSide;
  label.uvMin = {slot.x / kSide, slot.y / kSide};
  label.uvMax = {(slot.x + p_surface->w) / kSide, (slot.y + p_surface->h) / kSide};
}

// The caller must erase the entry afterwards, or its slot would have two owners.
void LabelCache::Release(Entry& p_entry) {
  if (p_entry.slot.page >= 0) _free.push_back(p_entry.slot);
  else if (p_entry.label.texture) _device.DestroyTexture(p_entry.label.texture);
}

void LabelCache::EndFrame() {
  if (_frame % kSweepEvery != 0) return;
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_frame - it->second.lastFrame < kUnusedFrames) {
      ++it;
      continue;
    }
    Release(it->second);
    it = _entries.erase(it);
  }
}

}  // namespace sky
