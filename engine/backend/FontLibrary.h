#pragma once
// The type faces labels are set in, found once with fontconfig: a sans face with CJK coverage
// (Latin included) as the main face, and a plain sans face for any glyph the main one lacks.
// Each face and weight is opened once and kept open, and set to the size and outline asked for
// when it is asked for: opening a large CJK face costs milliseconds, setting its size next to
// nothing, so a screen of labels in a dozen sizes opens two files instead of dozens. A face file
// that can't be opened is replaced by the next installed face that covers the same texts.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace sky {

class FontLibrary {
 public:
  static constexpr int kFaces = 2;  // 0: main, 1: fallback

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// False when no face at all could be found (logged once).
  bool usable() const { return !_files[0][0].path.empty(); }
  /// The face file in use (tests and the log).
  const std::string& file(int p_face, bool p_bold) const { return _files[p_face][p_bold ? 1 : 0].path; }

  /// The font of p_face set to p_pixels (clamped to a sane range) and p_outline, or null. The
  /// font is shared: it keeps that size only until the next Get of the same face and weight.
  TTF_Font* Get(int p_face, int p_pixels, bool p_bold, int p_outline);
  /// The face to set p_codepoint in: the main one unless only the fallback has it.
  int FaceFor(uint32_t p_codepoint, bool p_bold);

 private:
  struct FaceFile {
    std::string path;
    int index = 0;
  };
  void Discover();
  /// A face and weight open at whatever size it was last set to; null when it can't be opened.
  struct Opened {
    TTF_Font* font = nullptr;
    int pixels = 0;
    int outline = 0;
  };
  Opened* Face(int p_face, bool p_bold, int p_pixels);
  TTF_Font* Open(const FaceFile& p_file, int p_pixels);
  /// When p_face's file can't be opened: the next face fontconfig ranks that covers the same
  /// texts takes its place (logged once); null when none opens.
  TTF_Font* Replace(int p_face, bool p_bold, int p_pixels);

  FaceFile _files[kFaces][2];  // [face][bold]
  std::map<std::pair<int, bool>, Opened> _open;
};

}  // namespace sky
