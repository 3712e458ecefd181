#pragma once
// Packs the cooked pictures into a few large pages, so the game uploads a handful of textures and
// draws whole runs of sprites from one page at a time. Rows of pictures, tallest first; those
// asked for first (what the first frame shows) go ahead of all the others, on pages of their own,
// so the first frame reads one page and nothing else. Each page is cut below its last row, so no
// page costs more to read than the pictures on it. Each picture is framed by copies of its own edge pixels, so smooth sampling at
// its border never picks up a neighbour.
#include <string>
#include <vector>

struct SDL_Surface;

namespace sky::cook {

class AtlasPacker {
 public:
  struct Placed {
    std::string path;  // resource path, "Ui/Panel"
    int page, x, y, w, h;
  };

  explicit AtlasPacker(int p_pageSide) : _side(p_pageSide) {}
  ~AtlasPacker();
  AtlasPacker(const AtlasPacker&) = delete;
  AtlasPacker& operator=(const AtlasPacker&) = delete;

  /// Takes the picture (owned from now on); false when it is too large to share a page, and then
  /// it stays in its own file. p_first pictures are placed before all the others.
  bool Add(std::string p_path, SDL_Surface* p_picture, bool p_first = false);
  /// Places every picture added; then pages() and placed() hold the result.
  void Pack();
  const std::vector<SDL_Surface*>& pages() const { return _pages; }
  const std::vector<Placed>& placed() const { return _placed; }

 private:
  static constexpr int kEdge = 1;  // copied border pixels around each picture
  static constexpr int kGap = 1;   // clear pixels between framed pictures
  struct Input {
    std::string path;
    SDL_Surface* picture;
    bool first;
  };
  SDL_Surface* NewPage();
  /// p_page cut to its top p_rows: what lies below holds no picture and only costs reading.
  static SDL_Surface* CutBelow(SDL_Surface* p_page, int p_rows);
  static void Blit(SDL_Surface* p_from, SDL_Surface* p_page, int p_x, int p_y);

  int _side;
  std::vector<Input> _inputs;
  std::vector<SDL_Surface*> _pages;
  std::vector<Placed> _placed;
};

}  // namespace sky::cook
