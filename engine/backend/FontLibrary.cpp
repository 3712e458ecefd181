#include "engine/backend/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

#include "engine/backend/SdlLibraries.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace sky {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr int kProbePixels = 16;  // size of the fonts opened only to ask which glyphs a face has

// Used when fontconfig finds nothing fit: Debian's places for the faces the project installs.
struct KnownFace {
  const char* path;
  int index;
  bool bold;
  bool cjk;
};
constexpr KnownFace kKnownFaces[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, false, true},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, true, true},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, false, false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0, true, false},
};

/// The best match for p_pattern that has every one of p_needed, or an empty path.
std::pair<std::string, int> Match(const char* p_pattern, bool p_bold, std::initializer_list<FcChar32> p_needed) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(p_pattern));
  if (!pattern) return {};
  FcPatternAddInteger(pattern, FC_WEIGHT, p_bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::pair<std::string, int> found;
  FcChar8* file = nullptr;
  FcCharSet* charset = nullptr;
  int index = 0;
  bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch;
  for (FcChar32 c : p_needed) covers = covers && FcCharSetHasChar(charset, c);
  if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found = {reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return found;
}

// What each face must cover: the main one the game's Chinese, the fallback Latin.
constexpr const char* kPatterns[FontLibrary::kFaces] = {"sans-serif:lang=zh-cn", "sans-serif"};
const std::initializer_list<FcChar32> kCoverage[FontLibrary::kFaces] = {{'A', 0x4e2d, 0x6587}, {'A', 'z', '0'}};

/// Every installed face fontconfig ranks for p_pattern that has every one of p_needed, best first.
std::vector<std::pair<std::string, int>> Ranked(const char* p_pattern, bool p_bold,
                                                std::initializer_list<FcChar32> p_needed) {
  std::vector<std::pair<std::string, int>> faces;
  if (!FcInit()) return faces;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(p_pattern));
  if (pattern) {
    FcPatternAddInteger(pattern, FC_WEIGHT, p_bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        int index = 0;
        bool covers = FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch;
        for (FcChar32 c : p_needed) covers = covers && FcCharSetHasChar(charset, c);
        if (!covers || FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        faces.emplace_back(reinterpret_cast<const char*>(file), index);
      }
      FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
  }
  FcFini();
  return faces;
}

}  // namespace

FontLibrary::FontLibrary() {
  std::string error;
  if (!SdlLibraries::EnsureText(&error)) {
    Log::Error("text: {}; labels are not drawn", error);
    return;
  }
  Discover();
}

FontLibrary::~FontLibrary() {
  for (auto& [key, opened] : _open)
    if (opened.font) TTF_CloseFont(opened.font);
}

void FontLibrary::Discover() {
  if (FcInit()) {
    for (int bold = 0; bold < 2; ++bold) {
      // Simplified Chinese first: the game's Chinese texts are written in it.
      auto cjk = Match("sans-serif:lang=zh-cn", bold, {'A', 0x4e2d, 0x6587});
      _files[0][bold] = {cjk.first, cjk.second};
      auto latin = Match("sans-serif", bold, {'A', 'z', '0'});
      _files[1][bold] = {latin.first, latin.second};
    }
    FcFini();  // only the file names are kept: fontconfig is not needed again
  }
  for (int bold = 0; bold < 2; ++bold) {
    for (const KnownFace& known : kKnownFaces) {
      if (known.bold != static_cast<bool>(bold) || !Files::Exists(known.path)) continue;
      FaceFile& slot = _files[known.cjk ? 0 : 1][bold];
      if (slot.path.empty()) slot = {known.path, known.index};
    }
    // One face is better than none: each slot falls back on the other, bold on regular.
    if (_files[0][bold].path.empty()) _files[0][bold] = _files[1][bold];
    if (_files[1][bold].path.empty()) _files[1][bold] = _files[0][bold];
  }
  for (int face = 0; face < kFaces; ++face)
    if (_files[face][1].path.empty()) _files[face][1] = _files[face][0];
  if (!usable()) {
    Log::Error("text: no usable font found (install fonts-noto-cjk or fonts-dejavu-core); labels are not drawn");
    return;
  }
  Log::Info("text: main face {} ({}), fallback {}", _files[0][0].path, _files[0][0].index, _files[1][0].path);
}

TTF_Font* FontLibrary::Open(const FaceFile& p_file, int p_pixels) {
  TTF_Font* font = TTF_OpenFontIndex(p_file.path.c_str(), p_pixels, p_file.index);
  if (!font) Log::Error("text: cannot open {} at {} px: {}", p_file.path, p_pixels, TTF_GetError());
  return font;
}

FontLibrary::Opened* FontLibrary::Face(int p_face, bool p_bold, int p_pixels) {
  const auto key = std::make_pair(p_face, p_bold);
  auto [it, fresh] = _open.try_emplace(key);
  if (fresh) {
    TTF_Font* font = Open(_files[p_face][p_bold ? 1 : 0], p_pixels);
    if (!font) font = Replace(p_face, p_bold, p_pixels);
    // Replace may drop failed entries: look the key up again. A failure is kept, so it is
    // reported once.
    it = _open.insert_or_assign(key, Opened{font, p_pixels, 0}).first;
  }
  return it->second.font ? &it->second : nullptr;
}

TTF_Font* FontLibrary::Get(int p_face, int p_pixels, bool p_bold, int p_outline) {
  if (!usable()) return nullptr;
  const int face = std::clamp(p_face, 0, kFaces - 1);
  const int pixels = std::clamp(p_pixels, kMinPixels, kMaxPixels);
  const int outline = std::clamp(p_outline, 0, pixels);
  Opened* opened = Face(face, p_bold, pixels);
  if (!opened) return nullptr;
  // Each change drops the font's glyph cache, so only a real change is made.
  if (opened->pixels != pixels) {
    if (TTF_SetFontSize(opened->font, pixels) != 0) {
      Log::Error("text: cannot set {} to {} px: {}", _files[face][p_bold ? 1 : 0].path, pixels, TTF_GetError());
      return nullptr;
    }
    opened->pixels = pixels;
  }
  if (opened->outline != outline) {
    TTF_SetFontOutline(opened->font, outline);
    opened->outline = outline;
  }
  return opened->font;
}

TTF_Font* FontLibrary::Replace(int p_face, bool p_bold, int p_pixels) {
  FaceFile& slot = _files[p_face][p_bold ? 1 : 0];
  const std::string broken = slot.path;
  for (const auto& [path, index] : Ranked(kPatterns[p_face], p_bold, kCoverage[p_face])) {
    if (path == broken) continue;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), p_pixels, index);
    if (!font) continue;
    Log::Warning("text: {} cannot be opened; {} sets its texts instead", broken, path);
    for (auto& faces : _files)
      for (FaceFile& file : faces)
        if (file.path == broken) file = {path, index};
    // Fonts already open from the broken file stay failed in the cache: drop them so they reopen.
    std::erase_if(_open, [](const auto& p_entry) { return p_entry.second.font == nullptr; });
    return font;
  }
  return nullptr;
}

int FontLibrary::FaceFor(uint32_t p_codepoint, bool p_bold) {
  // Which glyphs a face has does not depend on its size: the size it has is left alone.
  if (!usable()) return 0;
  const Opened* main = Face(0, p_bold, kProbePixels);
  if (!main || TTF_GlyphIsProvided32(main->font, p_codepoint)) return 0;
  const Opened* fallback = Face(1, p_bold, kProbePixels);
  return fallback && TTF_GlyphIsProvided32(fallback->font, p_codepoint) ? 1 : 0;
}

}  // namespace sky
