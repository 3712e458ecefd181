#include "tools/cook/AtlasPacker.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <cstdint>
#include <cstring>

namespace sky::cook {

AtlasPacker::~AtlasPacker() {
  for (Input& input : _inputs) SDL_FreeSurface(input.picture);
  for (SDL_Surface* page : _pages) SDL_FreeSurface(page);
}

bool AtlasPacker::Add(std::string p_path, SDL_Surface* p_picture, bool p_first) {
  const int frame = 2 * kEdge + kGap;
  // A picture filling most of a page gains nothing from sharing one.
  if (p_picture->w + frame > _side / 2 || p_picture->h + frame > _side / 2) {
    SDL_FreeSurface(p_picture);
    return false;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(p_picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(p_picture);
  if (!argb) return false;
  _inputs.push_back({std::move(p_path), argb, p_first});
  return true;
}

SDL_Surface* AtlasPacker::NewPage() {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, _side, _side, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, 0);
  _pages.push_back(page);
  return page;
}

void AtlasPacker::Blit(SDL_Surface* p_from, SDL_Surface* p_page, int p_x, int p_y) {
  // Pixel by pixel with the edge clamped: the frame repeats the picture's outermost pixels.
  for (int y = -kEdge; y < p_from->h + kEdge; ++y) {
    const int sy = std::clamp(y, 0, p_from->h - 1);
    // Rows are stepped in bytes by the pitch, which may be larger than the width times four.
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p_from->pixels) + sy * p_from->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(p_page->pixels) + (p_y + y) * p_page->pitch);
    for (int x = -kEdge; x < p_from->w + kEdge; ++x) dst[p_x + x] = src[std::clamp(x, 0, p_from->w - 1)];
  }
}

void AtlasPacker::Pack() {
  // Those asked for first (tallest first: one page, packed tight), then the rest folder by folder
  // (pictures drawn together share a folder, and a batch lasts as long as its pictures share a
  // page), tallest first within one; then by path, so the same pictures always give the same pages.
  const auto folder = [](const std::string& p_path) { return std::string_view(p_path).substr(0, p_path.find('/')); };
  std::sort(_inputs.begin(), _inputs.end(), [&folder](const Input& p_a, const Input& p_b) {
    if (p_a.first != p_b.first) return p_a.first;
    if (!p_a.first && folder(p_a.path) != folder(p_b.path)) return folder(p_a.path) < folder(p_b.path);
    return p_a.picture->h != p_b.picture->h ? p_a.picture->h > p_b.picture->h : p_a.path < p_b.path;
  });
  SDL_Surface* page = nullptr;
  int x = 0, y = 0, rowHeight = 0;
  std::vector<int> used;  // rows each page fills
  for (size_t i = 0; i < _inputs.size(); ++i) {
    const Input& input = _inputs[i];
    const int w = input.picture->w + 2 * kEdge + kGap, h = input.picture->h + 2 * kEdge + kGap;
    if (page && x + w > _side) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    // The first pictures keep their pages to themselves: the first frame reads no more than it shows.
    const bool firstDone = i > 0 && _inputs[i - 1].first && !input.first;
    if (!page || y + h > _side || firstDone) {
      page = NewPage();
      x = y = rowHeight = 0;
      used.push_back(0);
    }
    Blit(input.picture, page, x + kEdge, y + kEdge);
    _placed.push_back({input.path, static_cast<int>(_pages.size()) - 1, x + kEdge, y + kEdge, input.picture->w, input.picture->h});
    x += w;
    rowHeight = std::max(rowHeight, h);
    used.back() = y + rowHeight;
  }
  for (size_t i = 0; i < _pages.size(); ++i) _pages[i] = CutBelow(_pages[i], used[i]);
}

SDL_Surface* AtlasPacker::CutBelow(SDL_Surface* p_page, int p_rows) {
  if (p_rows >= p_page->h) return p_page;
  SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, p_page->w, p_rows, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!cut) return p_page;  // a whole page still holds every picture where the index says
  for (int y = 0; y < p_rows; ++y)
    std::memcpy(static_cast<uint8_t*>(cut->pixels) + y * cut->pitch,
                static_cast<const uint8_t*>(p_page->pixels) + y * p_page->pitch, static_cast<size_t>(p_page->w) * 4);
  SDL_FreeSurface(p_page);
  return cut;
}

}  // namespace sky::cook
