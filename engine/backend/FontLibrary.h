#pragma once
// The type faces labels are set in, found once with fontconfig: a sans face with CJK coverage
// (Latin included) as the main face, and a plain sans face for any glyph the main one lacks.
// Fonts are opened per pixel size, weight and outline width and kept open; a face file that
// can't be opened is replaced by the next installed face that covers the same texts.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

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

  /// The font of p_face at p_pixels (clamped to a sane range), or null.
  TTF_Font* Get(int p_face, int p_pixels, bool p_bold, int p_outline);
  /// The face to set p_codepoint in: the main one unless only the fallback has it.
  int FaceFor(uint32_t p_codepoint, bool p_bold);

 private:
  struct FaceFile {
    std::string path;
    int index = 0;
  };
  void Discover();
  TTF_Font* Open(const FaceFile& p_file, int p_pixels);
  /// When p_face's file can't be opened: the next face fontconfig ranks that covers the same
  /// texts takes its place (logged once); null when none opens.
  TTF_Font* Replace(int p_face, bool p_bold, int p_pixels);

  FaceFile _files[kFaces][2];  // [face][bold]
  std::map<std::tuple<int, int, bool, int>, TTF_Font*> _open;
};

}  // namespace sky
