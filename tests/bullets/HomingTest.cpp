/*
 * Checks shots whose bullets steer toward a target node. The shot holds the target, the delay
 * before steering and the turn rate, and its bullets follow the target's current position as
 * frames are stepped. Tests read a bullet's angle to check the steering for a frame, and its
 * closest approach to check that it arrives. A hidden or destroyed target leaves bullets flying
 * straight on. Angles are in degrees, with 0 up and positive to the left.
 */
#include "engine/bullets/HomingShot.h"
#include "engine/bullets/NWayHomingShot.h"
#include "engine/bullets/NWayShot.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

class HomingTest : public BulletFixture {
 protected:
  HomingTest() {
    _bullet = Parse(R"(<Node name="jinbi"><Bullet/></Node>)", "Test/jinbi");
    _target = _scene.CreateNode("target");
    _shot = _scene.CreateNode("gun")->AddComponent<HomingShot>();
    _shot->SetBulletTemplate(_bullet);
    _shot->SetBulletSpeed(6.0f);
    _shot->SetHomingTarget(_target);
  }

  // Takes the last live bullet as the one just fired, so it also works while earlier bullets are
  // flying. Null means that nothing is in flight.
  Bullet* FireOne() {
    _shot->Shot();
    return Live().empty() ? nullptr : Live().back();
  }

  const Template* _bullet;
  Node* _target;
  HomingShot* _shot;
};

TEST_F(HomingTest, TurnsTowardAMovingTargetAtTheTurnRate) {
  _target->SetPosition({4.0f, 0.0f});  // straight to the right of a bullet that leaves upward
  _shot->SetTurnRate(120.0f);
  Bullet* bullet = FireOne();
  ASSERT_NE(bullet, nullptr);
  Step();
  // 120 degrees a second over 60 frames is 2 degrees a frame, negative because the target lies to
  // the right.
  EXPECT_NEAR(bullet->angle(), -2.0f, 1e-3f) << "120 degrees a second, one frame, clockwise";
  // The target runs upward at half the bullet's speed; the bullet catches it.
  float closest = 100.0f;
  for (int i = 0; i < 180; ++i) {
    // 0.05 a frame is 3 units a second, against the bullet's 6.
    _target->SetPosition(_target->position() + Vec2{0.0f, 0.05f});
    Step();
    // The smallest distance is kept because the bullet isn't released on reaching the target and
    // may fly past it.
    closest = std::min(closest, Vec2::Distance(_target->position(), bullet->node()->position()));
  }
  EXPECT_LT(closest, 0.2f) << "within one frame's flight";
}

TEST_F(HomingTest, WaitsForTheHomingDelayAndTurnsAtOnceWithoutARate) {
  _target->SetPosition({-10.0f, 0.0f});
  _shot->SetHomingDelay(0.5f);
  // A rate of 0 means no limit on turning, not a bullet that can't turn.
  _shot->SetTurnRate(0.0f);
  Bullet* bullet = FireOne();
  // The delay of 0.5 s is 30 frames, so frame 29 is the last one flown straight and the next step
  // already faces the target.
  Step(29);
  EXPECT_FLOAT_EQ(bullet->angle(), 0.0f) << "straight on during the delay";
  Step();
  const Vec2 toTarget = (_target->position() - bullet->node()->position()).Normalized();
  EXPECT_GT(bullet->direction().Dot(toTarget), 0.9999f);
}

TEST_F(HomingTest, FliesStraightWhileTheTargetIsHiddenAndWhenItIsDestroyed) {
  _target->SetPosition({4.0f, 0.0f});
  _shot->SetTurnRate(90.0f);
  Bullet* bullet = FireOne();
  Step(10);
  const float turned = bullet->angle();
  // Ten frames at 1.5 degrees each allow a turn of about 15 degrees, still well short of facing
  // the target, so there is turning left to do when it is hidden.
  EXPECT_LT(turned, -10.0f);
  _target->SetActive(false);
  const Vec2 before = bullet->node()->position();
  Step(30);
  EXPECT_FLOAT_EQ(bullet->angle(), turned);
  const Vec2 flown = bullet->node()->position() - before;
  EXPECT_NEAR(flown.Normalized().Dot(bullet->direction()), 1.0f, 1e-5f);
  // Thirty frames at 0.1 make 3 units. The distance between start and end equals that only if the
  // path was straight.
  EXPECT_NEAR(flown.Length(), 3.0f, 1e-3f);

  _target->SetActive(true);
  Step();
  EXPECT_LT(bullet->angle(), turned) << "a target shown again is followed again";

  _scene.Destroy(_target);
  Step(2);
  // The shot reports null after the target is destroyed, so later volleys have no stale node to
  // follow.
  EXPECT_EQ(_shot->homingTarget(), nullptr);
  const float last = bullet->angle();
  Step(30);
  EXPECT_FLOAT_EQ(bullet->angle(), last);
  // A new node where the old one was is not taken for the old target.
  _scene.CreateNode("another")->SetPosition({-5.0f, 0.0f});
  Bullet* late = FireOne();
  Step(30);
  EXPECT_FLOAT_EQ(late->angle(), 0.0f);
}

TEST_F(HomingTest, NWayHomingVolleyFansOutThenConverges) {
  auto* ring = _scene.CreateNode("ring")->AddComponent<NWayHomingShot>();
  ring->SetBulletTemplate(_bullet);
  ring->SetBulletCount(10);
  ring->SetWays(10);
  // Ten ways of 36 degrees make a full circle, so some coins leave facing away from the target.
  // They fly outward for 0.15 s, 9 frames, and then turn by up to 12 degrees a frame.
  ring->SetBetweenAngle(36.0f);
  ring->SetBulletSpeed(8.0f);
  ring->SetHomingTarget(_target);
  ring->SetHomingDelay(0.15f);
  ring->SetTurnRate(720.0f);
  _target->SetPosition({0.0f, 6.0f});
  ring->Shot();
  std::vector<float> angles = LiveAngles();
  ASSERT_EQ(angles.size(), 10u);
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 36.0f, 1e-3f);
  std::vector<float> closest(10, 100.0f);
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    // Index i must stand for the same bullet in each frame, so nothing may release a bullet while
    // this loop runs.
    const std::vector<Bullet*> live = Live();
    for (size_t i = 0; i < live.size(); ++i)
      closest[i] = std::min(closest[i], Vec2::Distance(live[i]->node()->position(), _target->position()));
  }
  // The tolerance is a little over one frame's flight, 8 / 60 = 0.133, since a coin can step
  // across the target between two frames.
  for (float distance : closest) EXPECT_LT(distance, 0.15f) << "every coin reaches the target";
}

// The setter can be called on a shot that doesn't home, but it stores no target and logs a message
// instead.
TEST_F(HomingTest, HomingSettingsOnAPlainShotAreRefused) {
  auto* plain = _scene.CreateNode("plain")->AddComponent<NWayShot>();
  plain->SetHomingTarget(_target);
  EXPECT_FALSE(plain->homes());
  EXPECT_EQ(plain->homingTarget(), nullptr);
  EXPECT_NE(_log.find("does not home"), std::string::npos);
}

}  // namespace
}  // namespace sky::test
