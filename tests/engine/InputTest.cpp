// Input as the game reads it: the axes from keys, the d-pad and the stick (past its dead zone,
// analog), a press seen by exactly one frame, and the input in use following the last key, pad
// or pointer.
#include <gtest/gtest.h>

#include "engine/scene/Input.h"

namespace sky {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { input().Clear(); }
  void TearDown() override { input().Clear(); }
  static Input& input() { return Input::Instance(); }
};

TEST_F(InputTest, TheAxesAddKeysDpadAndStickAndStayWithinOne) {
  struct Case {
    const char* key;
    Vec2 stick;
    float horizontal;
    float vertical;
  };
  const Case cases[] = {
      {"", {0.1f, -0.15f}, 0.0f, 0.0f},   // a resting stick drifts inside the dead zone
      {"", {0.6f, 0.0f}, 0.5f, 0.0f},     // part way: half speed past the dead zone
      {"", {-1.0f, 1.0f}, -1.0f, 1.0f},
      {"pad_left", {}, -1.0f, 0.0f},
      {"pad_up", {0.0f, 1.0f}, 0.0f, 1.0f},  // d-pad and stick together: still full, not double
      {"d", {-0.6f, 0.0f}, 0.5f, 0.0f},
      {"s", {}, 0.0f, -1.0f},
  };
  for (const Case& c : cases) {
    input().Clear();
    if (*c.key) input().SetKey(c.key, true);
    input().SetPadStick(c.stick);
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), c.horizontal) << c.key << " " << c.stick.x;
    EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), c.vertical) << c.key << " " << c.stick.y;
  }
}

TEST_F(InputTest, APressIsSeenByTheNextFrameOnlyEvenWhenReleasedBeforeIt) {
  input().SetPadButton("start", true);
  input().SetPadButton("start", false);
  EXPECT_FALSE(input().GetKeyDown("pad_start")) << "not before the frame's input step";
  input().ApplyQueued();
  EXPECT_TRUE(input().GetKeyDown("pad_start"));
  EXPECT_FALSE(input().GetKey("pad_start"));
  input().ApplyQueued();
  EXPECT_FALSE(input().GetKeyDown("pad_start"));
  input().SetKey("escape", true);
  input().SetKey("escape", true);  // held: the repeat is no new press
  input().ApplyQueued();
  input().ApplyQueued();
  EXPECT_FALSE(input().GetKeyDown("escape"));
  EXPECT_TRUE(input().GetKey("escape"));
}

TEST_F(InputTest, TheInputInUseIsTheLastThatDidSomething) {
  input().SetKey("a", true);
  EXPECT_EQ(input().lastDevice(), Input::Device::Keyboard);
  input().SetPadStick({0.05f, 0.0f});
  EXPECT_EQ(input().lastDevice(), Input::Device::Keyboard) << "a stick at rest says nothing";
  input().SetPadStick({0.9f, 0.0f});
  EXPECT_EQ(input().lastDevice(), Input::Device::Gamepad);
  input().Push({PointerEvent::Type::Move, {1, 1}});
  EXPECT_EQ(input().lastDevice(), Input::Device::Gamepad) << "a pointer without a device says nothing";
  input().Push({PointerEvent::Type::Down, {1, 1}}, Input::Device::Touch);
  EXPECT_EQ(input().lastDevice(), Input::Device::Touch);
  input().SetPadButton("a", true);
  EXPECT_EQ(input().lastDevice(), Input::Device::Gamepad);
}

}  // namespace
}  // namespace sky
