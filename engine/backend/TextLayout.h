#pragma once
// Sets a label's text into a picture: splits it into runs of one colour and one face, breaks it
// into lines (at blanks, and between CJK characters, which need none) no wider than the wrap
// width, aligns the lines and draws the glyphs, outline first, onto one transparent surface.
// Each word is set once: the font gives a word's picture exactly as wide as it measures it, so
// the picture is made first and its width taken from it (setting text is most of a label's cost).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/RichText.h"

struct SDL_Surface;

namespace sky {

class FontLibrary;

struct LabelStyle {
  int pixels = 16;
  int outline = 0;    // pixels; 0: none
  int wrapWidth = 0;  // pixels; 0: one line per line of text
  float lineSpacing = 1;
  int align = 1;  // 0 left, 1 centre, 2 right
  bool bold = false;
  bool rich = true;
  /// Glyphs in white, to be tinted when drawn (no colour tags, no outline): colour changes are free.
  bool white = true;
  /// The text's colour where no tag says otherwise; its alpha is applied when the label is drawn.
  Color color;
  Color outlineColor{0, 0, 0, 1};
};

class TextLayout {
 public:
  explicit TextLayout(FontLibrary& p_fonts) : _fonts(p_fonts) {}

  /// The label's picture (ARGB8888, the caller frees it), or null when there is nothing to draw.
  SDL_Surface* Render(std::string_view p_text, const LabelStyle& p_style);
  /// How many lines the last Render set.
  int lineCount() const { return static_cast<int>(_lines.size()); }

 private:
  struct Token {
    std::string_view text;
    Color color;
    int face;
    int width;
    bool breakBefore;  // a line may start here
    bool blank;
    bool newline;
    SDL_Surface* glyphs;   // the word set, until it is drawn (null for blanks)
    SDL_Surface* outline;  // its outline, when the style has one
  };
  struct Line {
    size_t first, last;  // tokens [first, last)
    int width;
  };
  void Tokenize(std::string_view p_text, const LabelStyle& p_style);
  void BreakLines(const LabelStyle& p_style);
  int Measure(const Token& p_token, const LabelStyle& p_style);
  /// A blank's width; the last one asked is kept, as labels keep asking the same.
  int MeasureBlank(const Token& p_token, const LabelStyle& p_style);
  /// Sets the word's glyphs (and outline) and gives its width.
  int Set(Token& p_token, const LabelStyle& p_style);
  void DrawToken(SDL_Surface* p_target, const Token& p_token, int p_x, int p_y, const LabelStyle& p_style);
  void FreeTokens();
  /// Lines broken, aligned and drawn from the set words, p_skip pixels apart.
  SDL_Surface* Draw(const LabelStyle& p_style, int p_skip, int p_height);

  FontLibrary& _fonts;
  std::vector<TextRun> _runs;
  std::vector<Token> _tokens;
  std::vector<Line> _lines;
  std::string _scratch;
  struct Blank {
    std::string text;
    int face = -1, pixels = 0, width = 0;
    bool bold = false;
  } _blank;
};

}  // namespace sky
