/*
 * Checks a single bullet's flight, its burst and the lookup of a bullet from a node. Bullets are
 * fired through their template's pool from (0, -2) and stepped frame by frame, at 60 frames a
 * second. A burst bullet flies to its distance, waits, then reports an effect and a sound to the
 * handler set on the bullet system and returns to its pool. Whether it holds still during the wait
 * depends on burstStop.
 */
#include "engine/bullets/Bullet.h"

#include "engine/bullets/BulletBurstHandler.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

// Effects and sounds share one list, so their order is checked too. The position is taken from the
// effect call alone.
struct BurstLog : BulletBurstHandler {
  std::vector<std::string> calls;
  Vec2 at;
  void PlayBurstEffect(std::string_view p_name, Vec2 p_position) override {
    calls.push_back("effect " + std::string(p_name));
    at = p_position;
  }
  void PlayBurstSound(std::string_view p_name, Vec2 /*p_position*/) override {
    calls.push_back("sound " + std::string(p_name));
  }
};

class BulletTest : public BulletFixture {
 protected:
  Bullet* Fire(const Template* p_template, float p_angle, float p_speed) {
    BulletLaunch launch;
    launch.position = {0.0f, -2.0f};
    launch.angle = p_angle;
    launch.speed = p_speed;
    return bullets().Pool(p_template)->Fire(launch);
  }
};

// Sixty frames at speed 3 make 3 units. Angles grow counter-clockwise from straight up, so 90
// changes x from 0 to -3 and leaves y at -2. Both bullets fly the same path; upright affects the
// node's rotation and not the direction of flight.
TEST_F(BulletTest, FliesBySpeedAndAngleAndTurnsItsSpriteUnlessUpright) {
  const Template* turning = Parse(R"(<Node name="b"><Bullet/></Node>)", "Test/b");
  const Template* upright = Parse(R"(<Node name="coin"><Bullet upright="true"/></Node>)", "Test/coin");
  Bullet* a = Fire(turning, 90.0f, 3.0f);
  Bullet* b = Fire(upright, 90.0f, 3.0f);
  Step(60);
  for (Bullet* bullet : {a, b}) {
    EXPECT_NEAR(bullet->node()->position().x, -3.0f, 1e-3f) << "90 degrees is to the left";
    EXPECT_NEAR(bullet->node()->position().y, -2.0f, 1e-3f);
    EXPECT_NEAR(bullet->travelled(), 3.0f, 1e-3f);
  }
  EXPECT_FLOAT_EQ(a->node()->rotation(), 90.0f);
  EXPECT_FLOAT_EQ(b->node()->rotation(), 0.0f);
}

TEST_F(BulletTest, BurstBulletStopsAtItsDistanceWaitsThenBurstsAndGoesBack) {
  BurstLog handler;
  bullets().SetBurstHandler(&handler);
  const Template* bomb = Parse(R"(<Node name="WuQiBullet002"><Bullet burst="WuQi002Bomb" burstDistance="2" burstWait="0.25"/></Node>)",
                               "Test/bomb");
  Bullet* bullet = Fire(bomb, 0.0f, 6.0f);
  Step(20);  // 2 units at 0.1 a frame
  EXPECT_NEAR(bullet->node()->position().y, 0.0f, 1e-4f);
  EXPECT_TRUE(handler.calls.empty());
  // The wait of 0.25 s is 15 frames. Fourteen of them leave the bullet waiting, and the single
  // step after that makes it burst.
  Step(14);
  EXPECT_FALSE(bullet->pooled()) << "still waiting";
  EXPECT_NEAR(bullet->node()->position().y, 0.0f, 1e-4f) << "held at its distance while it waits";
  Step();
  EXPECT_TRUE(bullet->pooled());
  EXPECT_FALSE(bullet->node()->activeSelf());
  EXPECT_EQ(handler.calls, (std::vector<std::string>{"effect WuQi002Bomb", "sound WuQi002Bomb"}));
  EXPECT_NEAR(handler.at.y, 0.0f, 1e-4f);
  // The handler is a local variable, so the bullet system must let go of its address before the
  // test returns.
  bullets().SetBurstHandler(nullptr);
}

TEST_F(BulletTest, BurstWithoutStoppingKeepsFlyingThroughTheWait) {
  BurstLog handler;
  bullets().SetBurstHandler(&handler);
  const Template* fuse = Parse(R"(<Node name="f"><Bullet burst="Fuse" burstDistance="1" burstWait="0.5" burstStop="false"/></Node>)",
                               "Test/fuse");
  Bullet* bullet = Fire(fuse, 0.0f, 6.0f);
  Step(40);  // 1 unit in 10 frames, then 0.5 s more
  EXPECT_TRUE(bullet->pooled());
  // The burst takes place where the bullet is after the wait, not where the distance was reached:
  // 10 frames plus 30 frames at 0.1 each make 4 units from y = -2, which is y = 2.
  EXPECT_NEAR(handler.at.y, -2.0f + 4.0f, 1e-3f);
  bullets().SetBurstHandler(nullptr);
}

// With distance and wait both zero the burst is due in the first frame. Two bullets reach it
// without a handler, so the test sees that both are still released and that the second adds no
// further message.
TEST_F(BulletTest, BurstWithNoHandlerIsLoggedOnceAndStillReleases) {
  const Template* bomb = Parse(R"(<Node name="b"><Bullet burst="Boom" burstDistance="0" burstWait="0"/></Node>)", "Test/b0");
  Bullet* first = Fire(bomb, 0.0f, 1.0f);
  Bullet* second = Fire(bomb, 0.0f, 1.0f);
  Step();
  EXPECT_TRUE(first->pooled());
  EXPECT_TRUE(second->pooled());
  EXPECT_NE(_log.find("no burst handler"), std::string::npos);
  EXPECT_EQ(_log.find("no burst handler"), _log.rfind("no burst handler"));
}

// The search starts at the given node and goes up through its parents, so a hit on a child
// collider leads to the bullet. An unrelated node or null gives null.
TEST_F(BulletTest, OfFindsTheBulletFromAColliderChild) {
  const Template* nested = Parse(R"(<Node name="PlayerBullet"><Bullet/><Node name="hit"/></Node>)", "Test/nested");
  Bullet* bullet = Fire(nested, 0.0f, 1.0f);
  EXPECT_EQ(Bullet::Of(bullet->node()->FindChild("hit")), bullet);
  EXPECT_EQ(Bullet::Of(bullet->node()), bullet);
  EXPECT_EQ(Bullet::Of(_scene.CreateNode("stranger")), nullptr);
  EXPECT_EQ(Bullet::Of(nullptr), nullptr);
}

}  // namespace
}  // namespace sky::test
