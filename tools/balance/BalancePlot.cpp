/*
 * Draws a run's results as two stacked charts on an off-screen surface and saves it as a PNG.
 * Write makes the surface, renderer and font, picks the top of the time axis from the results,
 * then passes one small drawing wrapper to DrawTimes and DrawGold in turn. Each chart maps a
 * result's index to x and its value to y inside a fixed rectangle. Colour is renderer state, so a
 * shape or line takes whichever colour was set last, and later drawing covers earlier drawing.
 */
#include "tools/balance/BalancePlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/SdlLibraries.h"
#include "tools/balance/BalanceReport.h"

namespace sky::balance {
namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 900;
constexpr int kLeft = 90;
constexpr int kRight = 30;
// The time chart ends at y 430 and the gold chart starts at 500, with its title at 462 in the gap.
// The level numbers go at 858, just under the gold chart's end at 850.
constexpr SDL_Rect kTime{kLeft, 50, kWidth - kLeft - kRight, 380};
constexpr SDL_Rect kGold{kLeft, 500, kWidth - kLeft - kRight, 350};

/// Digits of a big number as a double's logarithm (gold outgrows every machine number).
double Log10(const BigInteger& p_value) {
  const std::string digits = p_value.ToString();
  // Zero and negative amounts have no logarithm; they are put on the chart's bottom line.
  if (digits.empty() || digits[0] == '-' || digits == "0") return 0.0;
  // The first 15 digits fit a double exactly, and each digit left out adds one to the logarithm:
  // 20 digits starting 123456789012345 give 14.09 + 5 = 19.09.
  const size_t lead = std::min<size_t>(digits.size(), 15);
  return std::log10(std::stod(digits.substr(0, lead))) + static_cast<double>(digits.size() - lead);
}

class Canvas {
 public:
  Canvas(SDL_Renderer* p_renderer, TTF_Font* p_font) : _renderer(p_renderer), _font(p_font) {}
  void Color(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) { SDL_SetRenderDrawColor(_renderer, r, g, b, a); }
  void Fill(const SDL_Rect& p_rect) { SDL_RenderFillRect(_renderer, &p_rect); }
  void Frame(const SDL_Rect& p_rect) { SDL_RenderDrawRect(_renderer, &p_rect); }
  void Line(int x0, int y0, int x1, int y1) { SDL_RenderDrawLine(_renderer, x0, y0, x1, y1); }
  void Text(const std::string& p_text, int p_x, int p_y, SDL_Color p_color = {40, 40, 60, 255}) {
    // Without a font the labels are skipped and the charts are still drawn.
    if (!_font) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(_font, p_text.c_str(), p_color);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const SDL_Rect at{p_x, p_y, surface->w, surface->h};
    SDL_RenderCopy(_renderer, texture, nullptr, &at);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
  }

 private:
  SDL_Renderer* _renderer;
  TTF_Font* _font;
};

void DrawTimes(Canvas& p_canvas, const std::vector<LevelResult>& p_results, double p_top) {
  const int count = static_cast<int>(p_results.size());
  // Screen y grows downwards, so the height is taken off the bottom edge: with p_top 180, 90 s
  // gives 430 - 190 = 240. Times above p_top stop at the frame.
  auto y = [&](double s) { return kTime.y + kTime.h - static_cast<int>(std::min(s, p_top) / p_top * kTime.h); };
  p_canvas.Color(200, 240, 205);
  // The longer time lies higher on the screen, so it gives the top of the band. Drawn first, the
  // band stays behind the bars.
  p_canvas.Fill({kTime.x, y(BalanceReport::kLongest), kTime.w, y(BalanceReport::kShortest) - y(BalanceReport::kLongest)});
  for (int i = 0; i < count; ++i) {
    const LevelResult& r = p_results[static_cast<size_t>(i)];
    const int x0 = kTime.x + kTime.w * i / count;
    // A bar is at least one pixel wide however many results there are. Below 200 results one pixel
    // is left clear between bars: with 30, the first runs from x 90 to 131.
    const int x1 = std::max(x0 + 1, kTime.x + kTime.w * (i + 1) / count - (count < 200 ? 1 : 0));
    // Losing is tested first, so a lost boss level is red and not orange.
    if (!r.won) p_canvas.Color(220, 50, 50);
    else if (r.boss) p_canvas.Color(240, 150, 30);
    else p_canvas.Color(50, 120, 220);
    p_canvas.Fill({x0, y(r.seconds), x1 - x0, kTime.y + kTime.h - y(r.seconds)});
  }
  p_canvas.Color(60, 60, 80);
  p_canvas.Frame(kTime);
  // Write passes a multiple of 60, so either step ends exactly on the top edge.
  for (double s = 0; s <= p_top; s += p_top > 200 ? 60 : 20) {
    p_canvas.Line(kTime.x - 6, y(s), kTime.x, y(s));
    p_canvas.Text(fmt::format("{:.0f}", s), 30, y(s) - 10);
  }
  p_canvas.Text("Game seconds per level (green band: 20-120 s; blue level, orange boss, red lost)", kTime.x, 12);
}

void DrawGold(Canvas& p_canvas, const std::vector<LevelResult>& p_results) {
  const int count = static_cast<int>(p_results.size());
  // Starting at 1 keeps the divisions by top away from zero when no gold was earned or spent.
  double top = 1.0;
  for (const LevelResult& r : p_results) top = std::max({top, Log10(r.goldEarned), Log10(r.goldSpent)});
  top = std::ceil(top);
  auto y = [&](const BigInteger& g) { return kGold.y + kGold.h - static_cast<int>(Log10(g) / top * kGold.h); };
  // The first result sits on the left edge and the last on the right; max keeps a single result
  // from dividing by zero.
  auto x = [&](int i) { return kGold.x + kGold.w * i / std::max(1, count - 1); };
  p_canvas.Color(60, 60, 80);
  p_canvas.Frame(kGold);
  for (int d = 0; d <= static_cast<int>(top); ++d) {
    const int at = kGold.y + kGold.h - static_cast<int>(d / top * kGold.h);
    p_canvas.Color(225, 225, 235);
    p_canvas.Line(kGold.x, at, kGold.x + kGold.w, at);
    p_canvas.Text(fmt::format("1e{}", d), 30, at - 10);
  }
  // Earned as a line; spent as a dot per level that bought something (many buy nothing).
  p_canvas.Color(230, 170, 20);
  for (int i = 1; i < count; ++i)
    p_canvas.Line(x(i - 1), y(p_results[static_cast<size_t>(i - 1)].goldEarned), x(i), y(p_results[static_cast<size_t>(i)].goldEarned));
  p_canvas.Color(130, 60, 200);
  for (int i = 0; i < count; ++i) {
    const BigInteger& spent = p_results[static_cast<size_t>(i)].goldSpent;
    // Nothing spent gets no dot, since on this scale it would look the same as spending 1.
    if (spent > BigInteger(0)) p_canvas.Fill({x(i) - 2, y(spent) - 2, 5, 5});
  }
  p_canvas.Text("Gold per level, log scale (gold line: earned, purple dots: spent on upgrades)", kGold.x, kGold.y - 38);
  // At most about 20 labels: 30 results label every third one, 19 label each. The text is the
  // level, which repeats when an attempt was retried.
  for (int i = 0; i < count; i += std::max(1, count / 10)) {
    p_canvas.Text(std::to_string(p_results[static_cast<size_t>(i)].level), x(i) - 8, kGold.y + kGold.h + 8);
  }
}

}  // namespace

bool BalancePlot::Write(const std::vector<LevelResult>& p_results, const std::string& p_path, std::string* p_error) {
  if (!SdlLibraries::EnsureImages(p_error) || !SdlLibraries::EnsureText(p_error)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  // The software renderer draws into the surface's own memory, so no window is needed and the
  // surface can be saved directly.
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    *p_error = std::string("cannot draw the plot: ") + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  FontLibrary fonts;
  Canvas canvas(renderer, fonts.usable() ? fonts.Get(0, 20, false, 0) : nullptr);
  canvas.Color(250, 250, 252);
  SDL_RenderClear(renderer);
  // The axis reaches at least 180 s, which keeps the whole target band in view. A level of 200 s
  // raises it to 240, the next multiple of 60.
  double top = BalanceReport::kLongest * 1.5;
  for (const LevelResult& r : p_results) top = std::max(top, r.seconds);
  DrawTimes(canvas, p_results, std::ceil(top / 60.0) * 60.0);
  DrawGold(canvas, p_results);
  // Carries out drawing commands still queued, so the surface is complete before it is saved.
  SDL_RenderPresent(renderer);
  const bool ok = IMG_SavePNG(surface, p_path.c_str()) == 0;
  if (!ok) *p_error = "cannot write " + p_path + ": " + IMG_GetError();
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace sky::balance
