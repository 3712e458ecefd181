// The power-up timer bar: drains in ten seconds, refills in place, frees its slot when empty.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/player/BuffTimer.h"

namespace sky::test {
namespace {

class PlayerBuffTimerTest : public ::testing::Test {
 protected:
  PlayerBuffTimerTest() {
    _strip = _scene.CreateNode("strip");
    _slot = _scene.CreateNode("slot0", _strip);
    Node* bar = _scene.CreateNode("bar", _slot);
    _scene.CreateNode("Image", bar)->AddComponent<Image>();
    _timer = bar->AddComponent<BuffTimer>();
    bar->SetActive(false);
  }
  void Seconds(float p_seconds) {
    for (int i = std::lround(p_seconds * 60.0f); i > 0; --i) _scene.Step(1.0f / 60.0f);
  }

  Scene _scene;
  Node* _strip;
  Node* _slot;
  BuffTimer* _timer;
};

TEST_F(PlayerBuffTimerTest, SetTwiceEmptiesTenSecondsAfterTheSecond) {
  _timer->Set();
  EXPECT_TRUE(_timer->node()->activeSelf());
  EXPECT_FLOAT_EQ(_timer->fillAmount(), 1.0f);
  Seconds(4.0f);
  EXPECT_NEAR(_timer->fillAmount(), 0.6f, 0.01f);
  _timer->Set();
  Seconds(9.9f);
  EXPECT_TRUE(_timer->node()->activeSelf());
  EXPECT_EQ(_timer->node()->parent(), _slot);
  Seconds(0.2f);
  EXPECT_FALSE(_timer->node()->activeSelf());
  // Out of the slot, keeping its local placement, so the next bar can take the slot.
  EXPECT_EQ(_timer->node()->parent(), _strip);
  EXPECT_EQ(_slot->childCount(), 0);
}

TEST_F(PlayerBuffTimerTest, DrainsInGameTime) {
  _timer->Set();
  Time::SetTimeScale(0.0f);
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(_timer->fillAmount(), 1.0f);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace sky::test
