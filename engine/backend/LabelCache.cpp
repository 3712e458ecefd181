#include "engine/backend/LabelCache.h"

#include <SDL.h>

#include <cmath>
#include <functional>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextLayout.h"
#include "engine/render/DrawList.h"

namespace sky {
namespace {

// A label not drawn for this many frames (about ten seconds) is dropped.
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kSweepEvery = 120;

uint64_t Mix(uint64_t p_hash, uint64_t p_value) { return (p_hash ^ p_value) * 0x100000001b3ull; }
uint32_t Pack(Color32 p_c) { return (uint32_t{p_c.r} << 24) | (uint32_t{p_c.g} << 16) | (uint32_t{p_c.b} << 8) | p_c.a; }

int HorizontalAlign(TextAnchor p_anchor) { return static_cast<int>(p_anchor) % 3; }

}  // namespace

LabelCache::LabelCache(SDL_Renderer* p_renderer)
    : _renderer(p_renderer), _fonts(std::make_unique<FontLibrary>()), _layout(std::make_unique<TextLayout>(*_fonts)) {}

LabelCache::~LabelCache() {
  for (auto& [hash, entry] : _entries)
    if (entry.label.texture) SDL_DestroyTexture(entry.label.texture);
}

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

const LabelCache::Label* LabelCache::Get(const TextRequest& p_text, float p_pixelsPerUnit) {
  if (!_fonts->usable() || p_pixelsPerUnit <= 0) return nullptr;
  const int pixels = static_cast<int>(std::lround(p_text.fontSize * p_pixelsPerUnit));
  if (pixels < 2) return nullptr;  // too small to read
  Key& key = _probe;
  key.text.assign(p_text.text);
  key.pixels = pixels;
  key.outline = p_text.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(p_text.outlineWidth * p_pixelsPerUnit))) : 0;
  key.wrap = p_text.wrap ? static_cast<int>(std::floor((p_text.rectMax.x - p_text.rectMin.x) * p_pixelsPerUnit)) : 0;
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
  key.color = key.white ? Color32{} : opaque.ToColor32();
  key.outlineColor = key.outline > 0 ? outline.ToColor32() : Color32{};

  const uint64_t hash = Hash(key);
  auto [begin, end] = _entries.equal_range(hash);
  for (auto it = begin; it != end; ++it)
    if (Same(it->second.key, key)) {
      it->second.lastFrame = _frame;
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
  Label label;
  label.outline = key.outline;
  label.white = key.white;
  if (SDL_Surface* surface = _layout->Render(p_text.text, style)) {
    label.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    label.width = surface->w;
    label.height = surface->h;
    SDL_FreeSurface(surface);
    if (label.texture) {
      SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
    }
  }
  ++_rasterizations;
  auto made = _entries.emplace(hash, Entry{key, label, _frame});
  return made->second.label.texture ? &made->second.label : nullptr;
}

void LabelCache::EndFrame() {
  ++_frame;
  if (_frame % kSweepEvery != 0) return;
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_frame - it->second.lastFrame < kUnusedFrames) {
      ++it;
      continue;
    }
    if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
    it = _entries.erase(it);
  }
}

}  // namespace sky
