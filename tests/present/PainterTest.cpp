#include <gtest/gtest.h>

#include "engine/backend/OffscreenView.h"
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
    return view.PixelAt(static_cast<int>(270 + p_world.x * 50), static_cast<int>(480 - p_world.y * 50));
  }
};

TEST(Painter, PlainShapesBlendWithWhatIsUnder) {
  Canvas c;
  auto* line = c.ui.scene.CreateNode("line")->AddComponent<LineRenderer>();
  line->SetPositions({{-4, 0}, {4, 0}});
  line->SetWidth(1, 1);
  line->SetColor({1, 1, 1, 0.5f});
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
  square("block at the left edge", {-4.9f, 0}, {1, 1}, {1, 1, 1, 1}, 0);
  view.Render(ui.scene);
  for (int x : {20, 300, 540}) {
    const Color32 bar = view.PixelAt(x, 450);
    EXPECT_GT(bar.r, 40) << x << ": the bar is black";
    EXPECT_LT(bar.r, 200) << x << ": the bar is not darkened";
    EXPECT_LT(bar.g, 40) << x << ": the block in front shows in the bar";
  }
  EXPECT_EQ(view.PixelAt(800, 450), (Color32{255, 0, 0, 255})) << "the picture itself is untouched";
  EXPECT_EQ(view.PixelAt(1580, 450).g, view.PixelAt(20, 450).g);
}

TEST(Painter, NothingInsideAListShowsOutsideIt) {
  Canvas c;
  Node* list = c.ui.AddImage("list", {0, 0}, {200, 200});
  list->GetComponent<Image>()->SetColor(Color::Clear());
  list->AddComponent<ScrollList>();
  c.ui.AddImage("wide", {0, 0}, {600, 100}, list);  // three times as wide as the list
  EXPECT_EQ(c.At({0.5f, 0}), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(c.At({2.0f, 0}), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace sky
