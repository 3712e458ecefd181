/*
 * Draws small scenes offscreen and reads back single pixels or the number of draw calls. Each
 * scene has a camera with a black background, to which sprites, a line or UI images are added;
 * colours are then looked up by world position or by pixel. The two reading helpers differ: At
 * renders first, while Pixel reads the last picture drawn, so it needs a render before it and
 * misses later changes. The tests of picture pages rely on the cooked demo pictures, the others on
 * plain shapes.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/OffscreenView.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollList.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

// A black background, a 540 x 960 picture: 50 pixels to a world unit, the origin at (270, 480).
struct Canvas {
  UiScene ui;
  OffscreenView view{540, 960};

  Canvas() {
    ui.scene.CreateNode("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  }
  Color32 At(Vec2 p_world) {
    view.Render(ui.scene);
    return Pixel(p_world);
  }
  Color32 Pixel(Vec2 p_world) const {
    // World y points up and pixel y down, hence the minus: (1, 1) is read at (320, 430).
    return view.PixelAt(static_cast<int>(270 + p_world.x * 50), static_cast<int>(480 - p_world.y * 50));
  }
  SpriteRenderer* Add(const char* p_picture, Vec2 p_at, int p_order, float p_size = 2) {
    Node* node = ui.scene.CreateNode(p_picture);
    node->SetPosition(p_at);
    auto* sprite = node->AddComponent<SpriteRenderer>();
    sprite->SetSprite(p_picture);
    sprite->SetSize({p_size, p_size});
    sprite->SetSortingOrder(p_order);
    return sprite;
  }
};

Color32 CentreOf(const std::string& p_file) {
  SDL_Surface* loaded = IMG_Load(p_file.c_str());
  if (!loaded) return {};
  // One known format gives four bytes a pixel, whatever the file holds.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // pitch is in bytes and may include padding, so the row is found with a byte pointer before the
  // cast to pixels.
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + argb->h / 2 * argb->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[argb->w / 2], argb->format, &r, &g, &b, &a);
  SDL_FreeSurface(argb);
  return {r, g, b, a};
}

// Compares red, green and blue, each within p_by; alpha is left out.
void ExpectNear(Color32 p_a, Color32 p_b, int p_by) {
  EXPECT_NEAR(p_a.r, p_b.r, p_by);
  EXPECT_NEAR(p_a.g, p_b.g, p_by);
  EXPECT_NEAR(p_a.b, p_b.b, p_by);
}

TEST(Painter, PlainShapesBlendWithWhatIsUnder) {
  Canvas c;
  auto* line = c.ui.scene.CreateNode("line")->AddComponent<LineRenderer>();
  line->SetPositions({{-4, 0}, {4, 0}});
  line->SetWidth(1, 1);
  line->SetColor({1, 1, 1, 0.5f});
  // Half white over black is 127.5 of 255. The line reaches 0.5 to either side, so the later
  // point, 1 above, lies clear of it.
  const Color32 p = c.At({0, 0});
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.g, 128, 3);
  EXPECT_EQ(c.At({0, 1}), (Color32{0, 0, 0, 255}));
}

TEST(Painter, TurnedPicturesAreDrawnTurned) {
  Canvas c;
  Node* node = c.ui.scene.CreateNode("diamond");
  auto* sprite = node->AddComponent<SpriteRenderer>();
  sprite->SetSprite(SpriteLibrary::Instance().Load("Painter/Missing"));  // a flat one-unit square
  sprite->SetSize({2, 2});
  // Turned by 45 degrees, the square has its tips 1.41 from the centre, so 1.3 up is inside; (0.9,
  // 0.9) is 1.27 from the centre, past the turned side at 1.
  node->SetLocalRotation(45);
  EXPECT_EQ(c.At({0, 0}), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(c.At({0, 1.3f}), (Color32{255, 255, 255, 255}));  // a tip of the diamond
  EXPECT_EQ(c.At({0.9f, 0.9f}), (Color32{0, 0, 0, 255}));    // where the upright square's corner was
}

TEST(Painter, TheBarsOfAWideWindowCarryTheBackdropOnDarkenedAndLeaveTheGameOut) {
  UiScene ui;
  ui.scene.CreateNode("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  OffscreenView view{1600, 900};  // the 506 x 900 picture from x = 547
  auto square = [&](const char* p_name, Vec2 p_at, Vec2 p_size, Color p_color, int p_order) {
    Node* node = ui.scene.CreateNode(p_name);
    node->SetPosition(p_at);
    auto* sprite = node->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SpriteLibrary::Instance().Load("Painter/Missing"));
    sprite->SetSize(p_size);
    sprite->SetColor(p_color);
    sprite->SetSortingOrder(p_order);
  };
  square("backdrop", {0, 0}, {10.8f, 19.2f}, {1, 0, 0, 1}, -100);
  // Reaches from -5.4 to -4.4, flush with the picture's left edge, where it would be the first
  // thing to leak into the bar. White raises green, which the red backdrop lacks, so green gives
  // it away.
  square("block at the left edge", {-4.9f, 0}, {1, 1}, {1, 1, 1, 1}, 0);
  view.Render(ui.scene);
  for (int x : {20, 300, 540}) {
    const Color32 bar = view.PixelAt(x, 450);
    EXPECT_GT(bar.r, 40) << x << ": the bar is black";
    EXPECT_LT(bar.r, 200) << x << ": the bar is not darkened";
    EXPECT_LT(bar.g, 40) << x << ": the block in front shows in the bar";
  }
  EXPECT_EQ(view.PixelAt(800, 450), (Color32{255, 0, 0, 255})) << "the picture itself is untouched";
  // The right bar is compared with the left one at the mirrored place.
  EXPECT_EQ(view.PixelAt(1580, 450).g, view.PixelAt(20, 450).g);
}

TEST(Painter, NothingInsideAListShowsOutsideIt) {
  Canvas c;
  Node* list = c.ui.AddImage("list", {0, 0}, {200, 200});
  // Clear, so that the list's own picture doesn't add white of its own.
  list->GetComponent<Image>()->SetColor(Color::Clear());
  list->AddComponent<ScrollList>();
  c.ui.AddImage("wide", {0, 0}, {600, 100}, list);  // three times as wide as the list
  EXPECT_EQ(c.At({0.5f, 0}), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(c.At({2.0f, 0}), (Color32{0, 0, 0, 255}));
}

TEST(Painter, PicturesOfOnePageDrawAsOneBatchAndAShapeBetweenSplitsItInOrder) {
  Canvas c;
  ASSERT_TRUE(c.view.ok()) << c.view.error();
  SpriteRenderer* block = c.Add("Demo/Block", {-1, 0}, 0);
  ASSERT_NE(block->sprite()->file().find("Atlas"), std::string::npos) << "the cooked pictures are packed into pages";
  // Which demo picture shares the block's page depends on how the pages fill: any one that does.
  std::string mate;
  for (const char* path : {"Demo/Ship", "Demo/Button", "Demo/Panel", "Demo/Cell", "Demo/Highlight", "Demo/Ring"})
    if (mate.empty() && SpriteLibrary::Instance().Load(path)->file() == block->sprite()->file()) mate = path;
  ASSERT_FALSE(mate.empty()) << "no other demo picture on the block's page";
  SpriteRenderer* ship = c.Add(mate.c_str(), {1, 0}, 0);
  c.Add("Demo/Block", {0, 3}, 0);
  c.view.Render(c.ui.scene);
  EXPECT_EQ(c.view.painter().drawCalls(), 1);

  // A flat square sorted between the two pictures, over both: the one above it still shows.
  SpriteRenderer* flat = c.Add("Painter/Missing", {0, 0}, 1, 6);
  // The order is now blocks, square, ship: the square breaks the run of pictures from one page,
  // which makes three calls. At 6 units wide it covers both centres, at x = -1 and 1.
  ship->SetSortingOrder(2);
  const Color32 shipCentre = c.At({1, 0});
  EXPECT_EQ(c.view.painter().drawCalls(), 3);
  // Reads the frame that At drew just above.
  EXPECT_EQ(c.Pixel({-1, 0}), (Color32{255, 255, 255, 255}));  // the block is under the square
  // With the ship back under the square its centre turns white, and hiding the square brings back
  // the colour from before.
  ship->SetSortingOrder(0);
  EXPECT_EQ(c.At({1, 0}), (Color32{255, 255, 255, 255}));
  flat->node()->SetActive(false);
  EXPECT_EQ(c.At({1, 0}), shipCentre);
}

TEST(Painter, APictureFromItsPageShowsItsOwnPixels) {
  Canvas c;
  SpriteRenderer* block = c.Add("Demo/Block", {0, 0}, 0, 4);
  const std::string own = Resources::Instance().FindFile("Demo/Block", {".png"}).value_or("");
  ASSERT_FALSE(own.empty());
  // The sprite must come from a page and not from the picture's own file, or the test would
  // compare the file with itself.
  ASSERT_NE(block->sprite()->file(), own);
  const Color32 centre = CentreOf(own);
  ASSERT_EQ(centre.a, 255) << "the test wants an opaque centre";
  ExpectNear(c.At({0, 0}), centre, 3);
  // Just outside its edge the background is untouched: nothing of the page's neighbours shows.
  EXPECT_EQ(c.Pixel({2.05f, 0}), (Color32{0, 0, 0, 255}));
  // 2.05 is 2.5 pixels past the edge at 2, close enough to catch a neighbour on the page bleeding
  // in.
  EXPECT_EQ(c.Pixel({0, -2.05f}), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace sky
