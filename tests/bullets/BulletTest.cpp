/*
 * Fires single bullets from templates parsed out of XML text and checks where they are after a
 * counted number of 1/60 s frames. A test takes its bullet from the pool of its template, steps
 * the scene and then reads the node's place, the distance travelled or whether the bullet went
 * back to the pool. For bursts, the bullet system is given a recorder that notes the effect and
 * sound calls in order. The captured log covers the case with no recorder set.
 */
#include "engine/bullets/Bullet.h"

#include "engine/bullets/BulletBurstHandler.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

// Both kinds of call go into one list, so a test can check their order as well as their names.
struct BurstLog : BulletBurstHandler {
  std::vector<std::string> calls;
  // Set by the effect call alone; the place of the sound is not kept.
  Vec2 at;
  void PlayBurstEffect(std::string_view p_name, Vec2 p_position) override {
    calls.push_back("effect " + std::string(p_name));
    at = p_position;
  }
  void PlayBurstSound(std::string_view p_name, Vec2 /*p_position*/) override {
    calls.push_back("sound " + std::string(p_name));
  }
};

// Notes where its node is when its Update runs, as a game component riding on a bullet might.
struct PlaceProbe : Component {
  // Overwritten on each Update, so after a step it holds the place the node had during that
  // frame's update pass.
  Vec2 seen;
  void Update() override { seen = node()->position(); }
};

class BulletTest : public BulletFixture {
 protected:
  // Launches start at (0, -2), so expected places are offsets from there: at angle 0 and speed 6 a
  // frame moves the bullet 0.1 up, to y -1.9 after the first.
  Bullet* Fire(const Template* p_template, float p_angle, float p_speed) {
    BulletLaunch launch;
    launch.position = {0.0f, -2.0f};
    launch.angle = p_angle;
    launch.speed = p_speed;
    return bullets().Pool(p_template)->Fire(launch);
  }
};

TEST_F(BulletTest, FliesBySpeedAndAngleAndTurnsItsSpriteUnlessUpright) {
  const Template* turning = Parse(R"(<Node name="b"><Bullet/></Node>)", "Test/b");
  const Template* upright = Parse(R"(<Node name="coin"><Bullet upright="true"/></Node>)", "Test/coin");
  Bullet* a = Fire(turning, 90.0f, 3.0f);
  Bullet* b = Fire(upright, 90.0f, 3.0f);
  // Sixty frames are one second, so speed 3 gives 3 units, and the start at x 0 becomes -3 with y
  // unchanged.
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
  // The system gets a pointer to a local, while the scene lives in the fixture and outlasts the
  // test body. The handler is therefore taken out again at the end.
  bullets().SetBurstHandler(&handler);
  const Template* bomb = Parse(R"(<Node name="WuQiBullet002"><Bullet burst="WuQi002Bomb" burstDistance="2" burstWait="0.25"/></Node>)",
                               "Test/bomb");
  Bullet* bullet = Fire(bomb, 0.0f, 6.0f);
  Step(20);  // 2 units at 0.1 a frame
  EXPECT_NEAR(bullet->node()->position().y, 0.0f, 1e-4f);
  EXPECT_TRUE(handler.calls.empty());
  // The wait of 0.25 s is 15 frames: after 14 the bullet must still be held, and the single step
  // that follows ends the wait.
  Step(14);
  EXPECT_FALSE(bullet->pooled()) << "still waiting";
  EXPECT_NEAR(bullet->node()->position().y, 0.0f, 1e-4f) << "held at its distance while it waits";
  Step();
  EXPECT_TRUE(bullet->pooled());
  EXPECT_FALSE(bullet->node()->activeSelf());
  // Comparing the whole list also proves that the bullet burst just once.
  EXPECT_EQ(handler.calls, (std::vector<std::string>{"effect WuQi002Bomb", "sound WuQi002Bomb"}));
  EXPECT_NEAR(handler.at.y, 0.0f, 1e-4f);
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
  // The wait starts after 1 unit, but the bullet flies on for its 30 frames at 0.1 each. It bursts
  // 4 units from the start, at y 2, not at y -1 where the wait began.
  EXPECT_NEAR(handler.at.y, -2.0f + 4.0f, 1e-3f);
  bullets().SetBurstHandler(nullptr);
}

TEST_F(BulletTest, BurstWithNoHandlerIsLoggedOnceAndStillReleases) {
  // With no distance and no wait, the burst falls due in the first frame.
  const Template* bomb = Parse(R"(<Node name="b"><Bullet burst="Boom" burstDistance="0" burstWait="0"/></Node>)", "Test/b0");
  Bullet* first = Fire(bomb, 0.0f, 1.0f);
  Bullet* second = Fire(bomb, 0.0f, 1.0f);
  Step();
  EXPECT_TRUE(first->pooled());
  EXPECT_TRUE(second->pooled());
  EXPECT_NE(_log.find("no burst handler"), std::string::npos);
  // The first and last occurrence coincide only if the message is there once, although two bullets
  // burst. The check before it rules out that both searches found nothing.
  EXPECT_EQ(_log.find("no burst handler"), _log.rfind("no burst handler"));
}

TEST_F(BulletTest, OfFindsTheBulletFromAColliderChild) {
  const Template* nested = Parse(R"(<Node name="PlayerBullet"><Bullet/><Node name="hit"/></Node>)", "Test/nested");
  Bullet* bullet = Fire(nested, 0.0f, 1.0f);
  // The child carries no Bullet itself, so the lookup has to go on to the node above it. A node
  // with no bullet on or above it gives null, as null does.
  EXPECT_EQ(Bullet::Of(bullet->node()->FindChild("hit")), bullet);
  EXPECT_EQ(Bullet::Of(bullet->node()), bullet);
  EXPECT_EQ(Bullet::Of(_scene.CreateNode("stranger")), nullptr);
  EXPECT_EQ(Bullet::Of(nullptr), nullptr);
}

// Straight flights are moved together after the update pass; what a player sees of one must
// stay as if the bullet had moved itself.
TEST_F(BulletTest, AStraightFlightMovesFromTheNextFrameAndStopsWhileItsBulletIsDisabled) {
  const Template* plain = Parse(R"(<Node name="PlayerBullet"><Bullet/></Node>)", "Test/plain");
  Bullet* bullet = Fire(plain, 0.0f, 6.0f);
  EXPECT_FLOAT_EQ(bullet->node()->position().y, -2.0f) << "at the muzzle in the frame it is fired";
  Step(1);
  EXPECT_FLOAT_EQ(bullet->node()->position().y, -1.9f);
  bullet->SetEnabled(false);
  Step(10);
  EXPECT_FLOAT_EQ(bullet->node()->position().y, -1.9f) << "a disabled bullet on a shown node stays put";
  bullet->SetEnabled(true);
  // The ten disabled frames count for nothing: 1 frame before and 9 after make 10 moves of 0.1,
  // which is y -1 and 1 unit travelled.
  Step(9);
  EXPECT_NEAR(bullet->node()->position().y, -1.0f, 1e-5f);
  EXPECT_NEAR(bullet->travelled(), 1.0f, 1e-5f);
}

TEST_F(BulletTest, AComponentRidingOnAStraightBulletSeesItMovedAsBeforeItsOwnUpdate) {
  // Registered before the template is fired, so that its PlaceProbe tag can become a component on
  // the bullet's node.
  ComponentRegistry::Instance().Add<PlaceProbe>("PlaceProbe");
  const Template* ridden = Parse(R"(<Node name="PlayerBullet"><Bullet/><PlaceProbe/></Node>)", "Test/ridden");
  Bullet* bullet = Fire(ridden, 0.0f, 6.0f);
  const PlaceProbe* probe = bullet->node()->GetComponent<PlaceProbe>();
  for (int i = 0; i < 5; ++i) {
    // The node is read after the whole step, so an equal place also shows that nothing moved the
    // bullet again later in the same frame.
    Step(1);
    // The bullet comes first on its node: by the probe's Update it has made this frame's move.
    EXPECT_EQ(probe->seen, bullet->node()->position()) << "frame " << i + 1;
  }
}

}  // namespace
}  // namespace sky::test
