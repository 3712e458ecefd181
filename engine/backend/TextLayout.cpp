/*
 * Turns a string and a style into one ARGB8888 surface. Render has Tokenize cut the text into
 * words, blanks and newlines and render each word, then BreakLines groups token indices into lines
 * and Draw blends the words onto a surface sized for them. Tokens hold views of text, not copies,
 * so they serve only during the call. The word surfaces are freed at the end, while the lines stay
 * for lineCount.
 */
#include "engine/backend/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/FontLibrary.h"

namespace sky {
namespace {

/// The code point at p_text[p_at] and its length in bytes (a bad byte counts as one).
uint32_t Decode(std::string_view p_text, size_t p_at, size_t& p_length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(p_text[i]); };
  const unsigned char lead = byte(p_at);
  // A stray continuation byte (0x80 to 0xbf), or a sequence cut short by the end of the text,
  // falls back to length 1, so the caller's loop moves on whatever the input.
  p_length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  if (p_at + p_length > p_text.size()) p_length = 1;
  if (p_length == 1) return lead < 0x80 ? lead : 0xfffd;
  // The mask keeps the lead's payload bits: for C3 A9, 0xc3 & 0x1f is 3, then (3 << 6) | 0x29
  // gives 0xe9.
  uint32_t cp = lead & (0x3f >> (p_length - 1));
  for (size_t i = 1; i < p_length; ++i) cp = (cp << 6) | (byte(p_at + i) & 0x3f);
  return cp;
}

/// Scripts written without blanks: a line may break before any of their characters.
bool BreaksAnywhere(uint32_t p_cp) {
  return (p_cp >= 0x2e80 && p_cp <= 0x9fff) || (p_cp >= 0xac00 && p_cp <= 0xd7af) ||
         (p_cp >= 0xf900 && p_cp <= 0xfaff) || (p_cp >= 0xff00 && p_cp <= 0xffef) ||
         (p_cp >= 0x20000 && p_cp <= 0x2fa1f);
}

SDL_Color ToSdl(const Color& p_color, bool p_white) {
  const Color32 c = (p_white ? Color::White() : p_color).ToColor32();
  return {c.r, c.g, c.b, c.a};
}

/// Draws p_src over p_dst at (p_x, p_y), both ARGB8888 with straight (not premultiplied) alpha.
void BlendOver(SDL_Surface* p_dst, SDL_Surface* p_src, int p_x, int p_y) {
  // Clips to both surfaces: with p_x at -3 the first three source columns are skipped.
  const int x0 = std::max(0, -p_x), x1 = std::min(p_src->w, p_dst->w - p_x);
  const int y0 = std::max(0, -p_y), y1 = std::min(p_src->h, p_dst->h - p_y);
  for (int y = y0; y < y1; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p_src->pixels) + y * p_src->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(p_dst->pixels) + (p_y + y) * p_dst->pitch);
    for (int x = x0; x < x1; ++x) {
      const uint32_t s = src[x];
      const uint32_t sa = s >> 24;
      if (sa == 0) continue;
      uint32_t& out = dst[p_x + x];
      const uint32_t d = out;
      const uint32_t da = d >> 24;
      if (da == 0) {  // what the sums below give over nothing, without the divisions
        out = s;
        continue;
      }
      // Alpha 128 over an opaque pixel gives oa = 128 + 127 = 255, and a channel of 200 over 100
      // gives (25600 + 12700) / 255 = 150. Dividing by oa keeps the result straight; it can't be
      // zero, as sa isn't.
      const uint32_t oa = sa + da * (255 - sa) / 255;
      auto channel = [&](int p_shift) {
        const uint32_t sc = (s >> p_shift) & 0xff, dc = (d >> p_shift) & 0xff;
        return (sc * sa + dc * da * (255 - sa) / 255) / oa;
      };
      out = (oa << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

}  // namespace

void TextLayout::Tokenize(std::string_view p_text, const LabelStyle& p_style) {
  _tokens.clear();
  if (p_style.rich) RichText::Parse(p_text, p_style.color, _runs);
  else _runs.assign(1, TextRun{p_text, p_style.color, false});
  // Carried from run to run, so a colour change inside a word opens no place to break.
  bool afterBlank = true;
  for (const TextRun& run : _runs) {
    size_t start = 0;
    while (start < run.text.size()) {
      size_t length = 0;
      const uint32_t cp = Decode(run.text, start, length);
      if (cp == '\n') {
        _tokens.push_back({run.text.substr(start, 1), run.color, 0, 0, true, false, true, nullptr, nullptr});
        start += length;
        afterBlank = true;
        continue;
      }
      const bool blank = cp == ' ' || cp == '\t';
      const int face = blank ? 0 : _fonts.FaceFor(cp, p_style.bold);
      const bool cjk = BreaksAnywhere(cp);
      // A token grows while the character continues it: same kind (blank or not), same face,
      // and nothing that may start a line.
      Token* last = _tokens.empty() ? nullptr : &_tokens.back();
      const bool startsLine = cjk || (!blank && afterBlank);
      // The last test wants the bytes adjacent in memory, because the token's view is then simply
      // lengthened over them.
      const bool continues = last && !last->newline && last->blank == blank && last->face == face && !startsLine &&
                             last->text.data() + last->text.size() == run.text.data() + start;
      if (continues) last->text = std::string_view(last->text.data(), last->text.size() + length);
      else _tokens.push_back({run.text.substr(start, length), run.color, face, 0, startsLine, blank, false, nullptr, nullptr});
      afterBlank = blank || cjk;
      start += length;
    }
  }
  // Waits until the tokens have stopped growing, so each word is rendered once, whole.
  for (Token& token : _tokens) token.width = token.newline ? 0 : token.blank ? MeasureBlank(token, p_style) : Set(token, p_style);
}

int TextLayout::Measure(const Token& p_token, const LabelStyle& p_style) {
  TTF_Font* font = _fonts.Get(p_token.face, p_style.pixels, p_style.bold, 0);
  if (!font) return 0;
  // The copy supplies the terminating zero that SDL_ttf needs and a string_view lacks.
  _scratch.assign(p_token.text);
  int w = 0, h = 0;
  TTF_SizeUTF8(font, _scratch.c_str(), &w, &h);
  return w;
}

int TextLayout::MeasureBlank(const Token& p_token, const LabelStyle& p_style) {
  // The outline is not part of the key, as Measure takes the font without one.
  if (_blank.face == p_token.face && _blank.pixels == p_style.pixels && _blank.bold == p_style.bold && _blank.text == p_token.text)
    return _blank.width;
  _blank.text.assign(p_token.text);
  _blank.face = p_token.face;
  _blank.pixels = p_style.pixels;
  _blank.bold = p_style.bold;
  _blank.width = Measure(p_token, p_style);
  return _blank.width;
}

// Renders the outline before asking for the plain font, as fonts are shared and a later Get may
// change one. If no glyphs come out, the measured width still keeps the following words in place.
int TextLayout::Set(Token& p_token, const LabelStyle& p_style) {
  _scratch.assign(p_token.text);
  if (p_style.outline > 0)
    if (TTF_Font* outline = _fonts.Get(p_token.face, p_style.pixels, p_style.bold, p_style.outline))
      p_token.outline = TTF_RenderUTF8_Blended(outline, _scratch.c_str(), ToSdl(p_style.outlineColor, false));
  if (TTF_Font* font = _fonts.Get(p_token.face, p_style.pixels, p_style.bold, 0))
    p_token.glyphs = TTF_RenderUTF8_Blended(font, _scratch.c_str(), ToSdl(p_token.color, p_style.white));
  return p_token.glyphs ? p_token.glyphs->w : Measure(p_token, p_style);
}

void TextLayout::FreeTokens() {
  for (Token& token : _tokens) {
    SDL_FreeSurface(token.glyphs);
    SDL_FreeSurface(token.outline);
    token.glyphs = token.outline = nullptr;
  }
}

// Fills lines greedily. With a wrap width of 100 and tokens of 60, a blank of 5 and 50, the third
// would reach 115, so it starts line two; line one is 65 less the trailing 5, 60 wide. A newline
// token belongs to no line.
void TextLayout::BreakLines(const LabelStyle& p_style) {
  _lines.clear();
  Line line{0, 0, 0};
  auto finish = [&](size_t p_end) {
    line.last = p_end;
    // Blanks at the end of a line take no room.
    int width = 0, trailing = 0;
    for (size_t i = line.first; i < line.last; ++i) {
      width += _tokens[i].width;
      trailing = _tokens[i].blank ? trailing + _tokens[i].width : 0;
    }
    line.width = width - trailing;
    _lines.push_back(line);
  };
  int width = 0;
  for (size_t i = 0; i < _tokens.size(); ++i) {
    const Token& token = _tokens[i];
    if (token.newline) {
      finish(i);
      line = {i + 1, i + 1, 0};
      width = 0;
      continue;
    }
    // With width at 0 nothing counts as full, so a word wider than the wrap width gets a line to
    // itself instead of leaving an empty one before it. A word's later piece, which may not start
    // a line, runs past the edge.
    const bool full = p_style.wrapWidth > 0 && width + token.width > p_style.wrapWidth && width > 0;
    if (full && token.breakBefore) {
      finish(i);
      line = {i, i, 0};
      width = 0;
    } else if (full && token.blank) {
      width += token.width;  // a blank hangs past the edge; the next word starts the line
      continue;
    }
    width += token.width;
  }
  finish(_tokens.size());
}

void TextLayout::DrawToken(SDL_Surface* p_target, const Token& p_token, int p_x, int p_y, const LabelStyle& p_style) {
  // An outlined picture is larger by the outline on every side, so it starts that much further up
  // and left to sit around the glyphs.
  if (p_token.outline) BlendOver(p_target, p_token.outline, p_x - p_style.outline, p_y - p_style.outline);
  if (p_token.glyphs) BlendOver(p_target, p_token.glyphs, p_x, p_y);
}

SDL_Surface* TextLayout::Render(std::string_view p_text, const LabelStyle& p_style) {
  // Cleared before the early return, so lineCount gives 0 when nothing is set.
  _lines.clear();
  TTF_Font* main = _fonts.Get(0, p_style.pixels, p_style.bold, 0);
  if (!main || p_text.empty()) return nullptr;
  // Read before the text is set: fonts are shared, and setting may leave main at another size.
  const int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(main) * p_style.lineSpacing)));
  const int height = TTF_FontHeight(main);
  Tokenize(p_text, p_style);
  SDL_Surface* surface = Draw(p_style, skip, height);
  FreeTokens();
  return surface;
}

SDL_Surface* TextLayout::Draw(const LabelStyle& p_style, int p_skip, int p_height) {
  BreakLines(p_style);
  int widest = 0;
  for (const Line& line : _lines) widest = std::max(widest, line.width);
  const int pad = p_style.outline;
  const int w = widest + 2 * pad;
  // BreakLines makes at least one line, so the subtraction can't wrap. Three lines with skip 20,
  // height 24 and pad 2 give 40 + 24 + 4 = 68.
  const int h = static_cast<int>(_lines.size() - 1) * p_skip + p_height + 2 * pad;
  if (widest <= 0 || w <= 0 || h <= 0) return nullptr;
  // Made see-through: SDL clears a new surface's pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (size_t l = 0; l < _lines.size(); ++l) {
    const Line& line = _lines[l];
    // With widest 100, a line of 60 and pad 2, x starts at 2, 22 or 42 for left, centre and right.
    int x = pad + (p_style.align == 0 ? 0 : p_style.align == 1 ? (widest - line.width) / 2 : widest - line.width);
    const int y = pad + static_cast<int>(l) * p_skip;
    for (size_t i = line.first; i < line.last; ++i) {
      DrawToken(surface, _tokens[i], x, y, p_style);
      x += _tokens[i].width;
    }
  }
  return surface;
}

}  // namespace sky
