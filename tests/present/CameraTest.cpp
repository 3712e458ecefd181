/*
 * Checks the conversions between viewport fractions, world units and screen pixels, and the
 * letterbox rectangle that the pixel conversions are given. Viewport and world y grow upward while
 * screen y grows downward, so the screen tests cover the flip too.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

void ExpectNear(Vec2 p_actual, Vec2 p_wanted) {
  EXPECT_NEAR(p_actual.x, p_wanted.x, 1e-3f);
  EXPECT_NEAR(p_actual.y, p_wanted.y, 1e-3f);
}

TEST(Camera, DefaultViewIsCentredNineteenPointTwoUnitsHigh) {
  Scene scene;
  const CameraView view = Camera::MainView();
  // The default half height is 9.6 units, and 9.6 * 9 / 16 gives the half width of 5.4.
  ExpectNear(view.ViewportToWorld({0, 0}), {-5.4f, -9.6f});
  ExpectNear(view.ViewportToWorld({1, 1}), {5.4f, 9.6f});
  ExpectNear(view.ViewportToWorld({0.5f, 0.5f}), {0, 0});
  ExpectNear(view.WorldToViewport({2.7f, 4.8f}), {0.75f, 0.75f});
}

TEST(Camera, MainCameraFollowsItsNodeAndSize) {
  Scene scene;
  Node* node = scene.CreateNode("Main Camera");
  node->SetPosition({1, 2});
  auto* camera = node->AddComponent<Camera>();
  camera->SetOrthographicSize(4.8f);
  EXPECT_EQ(Camera::main(), camera);
  // The orthographic size is half the height: 4.8 up and 4.8 * 9 / 16 = 2.7 across, added to the
  // node's position.
  ExpectNear(camera->ViewportToWorldPoint({1, 1}), {1 + 2.7f, 2 + 4.8f});
  // A camera on an inactive node no longer counts as the main one, and MainView falls back to the
  // default view.
  node->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  ExpectNear(Camera::MainView().ViewportToWorld({1, 1}), {5.4f, 9.6f});
}

TEST(Camera, WorldAndScreenPointsRoundTripThroughTheLetterbox) {
  const CameraView view;
  // A wide window: bars left and right, the picture 540 x 960 in the middle of 1600 x 960.
  const ScreenRect picture = Letterbox(1600, 960, CameraView::kDefaultAspect);
  // 960 pixels over 19.2 units make 50 pixels a unit, and the picture starts at (1600 - 540) / 2 =
  // 530.
  ExpectNear(view.WorldToScreen({0, 0}, picture), {800, 480});
  ExpectNear(view.WorldToScreen({-5.4f, 9.6f}, picture), {530, 0});
  ExpectNear(view.WorldToScreen({5.4f, -9.6f}, picture), {1070, 960});
  for (Vec2 world : {Vec2{1.25f, -3.5f}, Vec2{-5, 9}, Vec2{0, 0}})
    ExpectNear(view.ScreenToWorld(view.WorldToScreen(world, picture), picture), world);
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(picture), 50.0f);
}

TEST(Letterbox, KeepsNineBySixteenInAnyWindow) {
  // For 1920 x 1080 the height decides: 1080 * 9 / 16 = 607.5 wide, with (1920 - 607.5) / 2 =
  // 656.25 on either side. For 1080 x 2400 the width decides: 1920 high, 240 above and below. A
  // zero width must give an empty rectangle.
  struct Case {
    int w, h;
    ScreenRect wanted;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},        // exact
      {1920, 1080, {656.25f, 0, 607.5f, 1080}},  // landscape: bars at the sides
      {1080, 2400, {0, 240, 1080, 1920}},  // taller phone: bars above and below
      {0, 960, {0, 0, 0, 0}},              // minimised
  };
  for (const Case& c : cases) {
    const ScreenRect r = Letterbox(c.w, c.h, 9.0f / 16.0f);
    EXPECT_FLOAT_EQ(r.x, c.wanted.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.y, c.wanted.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.w, c.wanted.w) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.h, c.wanted.h) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace sky
