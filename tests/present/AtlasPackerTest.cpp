#include <gtest/gtest.h>

#include <SDL.h>

#include "tools/cook/AtlasPacker.h"

namespace sky {
namespace {

SDL_Surface* Solid(int p_w, int p_h, uint32_t p_argb) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, p_w, p_h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, p_argb);
  return surface;
}

uint32_t At(SDL_Surface* p_page, int p_x, int p_y) {
  // Rows are stepped in bytes by the pitch, which may include padding, and only then indexed as
  // 32-bit pixels.
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p_page->pixels) + p_y * p_page->pitch)[p_x];
}

// Frames that merely touch don't overlap: with x=1 and w=60 the frame ends before column 62, so a
// neighbour at x=63, whose frame starts at 62, passes.
bool Overlap(const cook::AtlasPacker::Placed& p_a, const cook::AtlasPacker::Placed& p_b) {
  // Each picture with its one-pixel frame of copied edge.
  return p_a.page == p_b.page && p_a.x - 1 < p_b.x + p_b.w + 1 && p_b.x - 1 < p_a.x + p_a.w + 1 &&
         p_a.y - 1 < p_b.y + p_b.h + 1 && p_b.y - 1 < p_a.y + p_a.h + 1;
}

TEST(AtlasPacker, PicturesGetTheirOwnFramedPlacesAndFillFurtherPagesWhenOneIsFull) {
  cook::AtlasPacker packer(128);
  // The half-transparent 0x80ffffff must arrive bit for bit; blending it onto an empty page
  // instead of copying it would darken its colour channels.
  const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0x80ffffffu, 0xffffff00u, 0xff00ffffu};
  const int sizes[][2] = {{60, 40}, {30, 60}, {50, 50}, {7, 3}, {60, 60}, {40, 20}};
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(packer.Add("P/" + std::to_string(i), Solid(sizes[i][0], sizes[i][1], colours[i])));
  EXPECT_FALSE(packer.Add("P/large", Solid(100, 10, 0xffffffffu)));  // would fill most of a page
  packer.Pack();
  ASSERT_EQ(packer.placed().size(), 6u);
  // With frames the six cover 12105 of a page's 16384 pixels, so the second page comes from how
  // they are placed, not from area alone.
  EXPECT_GE(packer.pages().size(), 2u);
  for (size_t i = 0; i < packer.placed().size(); ++i) {
    const auto& p = packer.placed()[i];
    const int source = std::stoi(p.path.substr(2));
    EXPECT_EQ(p.w, sizes[source][0]);
    EXPECT_EQ(p.h, sizes[source][1]);
    EXPECT_GE(p.x, 1);
    EXPECT_GE(p.y, 1);
    EXPECT_LE(p.x + p.w + 1, 128);
    EXPECT_LE(p.y + p.h + 1, 128);
    SDL_Surface* page = packer.pages()[static_cast<size_t>(p.page)];
    const uint32_t colour = colours[source];
    EXPECT_EQ(At(page, p.x, p.y), colour) << p.path;
    EXPECT_EQ(At(page, p.x + p.w - 1, p.y + p.h - 1), colour) << p.path;
    // The frame repeats the edge, so smooth sampling at the border sees the picture's own colour.
    EXPECT_EQ(At(page, p.x - 1, p.y - 1), colour) << p.path;
    EXPECT_EQ(At(page, p.x + p.w, p.y + p.h), colour) << p.path;
    for (size_t j = i + 1; j < packer.placed().size(); ++j)
      EXPECT_FALSE(Overlap(p, packer.placed()[j])) << p.path << " and " << packer.placed()[j].path;
  }
}

TEST(AtlasPacker, PicturesAskedForFirstGoOnTheFirstPageAheadOfTallerOnes) {
  cook::AtlasPacker packer(128);
  // Left to their height, the two small ones would come after the tall ones, on the second page.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(packer.Add("Tall/" + std::to_string(i), Solid(60, 60, 0xff0000ffu)));
  ASSERT_TRUE(packer.Add("First/b", Solid(10, 5, 0xff00ff00u), true));
  ASSERT_TRUE(packer.Add("First/a", Solid(8, 20, 0xffff0000u), true));
  packer.Pack();
  ASSERT_EQ(packer.placed().size(), 7u);
  EXPECT_EQ(packer.placed()[0].path, "First/a");
  EXPECT_EQ(packer.placed()[1].path, "First/b");
  EXPECT_EQ(packer.placed()[0].page, 0);
  EXPECT_EQ(packer.placed()[1].page, 0);
  // Page 0 holds them alone, cut below their row: the boot reads nothing it does not show.
  for (size_t i = 2; i < packer.placed().size(); ++i) EXPECT_NE(packer.placed()[i].page, 0) << packer.placed()[i].path;
  EXPECT_EQ(packer.pages()[0]->w, 128);
  EXPECT_EQ(packer.pages()[0]->h, 20 + 3);
  EXPECT_EQ(At(packer.pages()[0], packer.placed()[0].x, packer.placed()[0].y + 19), 0xffff0000u);
  for (size_t i = 0; i < packer.placed().size(); ++i)
    for (size_t j = i + 1; j < packer.placed().size(); ++j) EXPECT_FALSE(Overlap(packer.placed()[i], packer.placed()[j]));
}

}  // namespace
}  // namespace sky
