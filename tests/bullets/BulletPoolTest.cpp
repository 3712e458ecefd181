/*
 * Checks how a bullet pool builds, hides and reuses bullets. Each test fires through one pool and
 * compares the bullet returned, the pool's counts and a probe component that counts enables and
 * disables. Firing takes an idle bullet before building another, and a bullet goes back by
 * Release, by being hidden, or leaves the pool by being destroyed. The pool's size covers flying
 * and idle bullets together, while the live count covers those in flight.
 */
#include "engine/bullets/BulletPool.h"

#include "engine/scene/ComponentRegistry.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

// Counts the flights its bullet sees, as the game's per-flight components (radius reset,
// missile sounds) rely on.
struct FlightProbe : Component {
  int enables = 0;
  int disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class BulletPoolTest : public BulletFixture {
 protected:
  BulletPoolTest() {
    // The template below names FlightProbe, so the type has to be registered before a bullet is
    // built from it.
    ComponentRegistry::Instance().Add<FlightProbe>("FlightProbe");
    _template = Parse(R"(<Node name="PlayerBullet_WuQiBullet005"><Bullet/><FlightProbe/></Node>)", "Test/missile");
    _pool = bullets().Pool(_template);
  }

  Bullet* Fire() { return _pool->Fire(BulletLaunch{}); }
  static FlightProbe* Probe(Bullet* p_bullet) { return p_bullet->node()->GetComponent<FlightProbe>(); }

  const Template* _template;
  BulletPool* _pool;
};

TEST_F(BulletPoolTest, ReleasedBulletsAreReusedAndEveryFlightIsSeen) {
  Bullet* first = Fire();
  EXPECT_EQ(Probe(first)->enables, 1);
  first->Release();
  EXPECT_EQ(Probe(first)->disables, 1);
  EXPECT_FALSE(first->node()->activeSelf());
  Bullet* again = Fire();
  EXPECT_EQ(again, first) << "the hidden one is handed out again";
  EXPECT_EQ(Probe(again)->enables, 2);
  Bullet* second = Fire();
  EXPECT_NE(second, first);
  // Three shots needed two bullets: the second shot reused the first one, and the third had to
  // build another because that one was flying.
  EXPECT_EQ(_pool->size(), 2);
  EXPECT_EQ(_pool->liveCount(), 2);
  for (Bullet* b : {first, second}) EXPECT_EQ(b->node()->name(), "PlayerBullet_WuQiBullet005");
}

TEST_F(BulletPoolTest, ReleasingTwiceIsHarmless) {
  Bullet* bullet = Fire();
  bullet->Release();
  bullet->Release();
  EXPECT_EQ(Probe(bullet)->disables, 1);
  // A second idle entry for the same bullet would let the next two shots share one object, which
  // the check on a and b rules out.
  EXPECT_EQ(_pool->idleCount(), 1);
  Bullet* a = Fire();
  Bullet* b = Fire();
  EXPECT_NE(a, b) << "a bullet released twice is handed out once";
}

TEST_F(BulletPoolTest, ReleaseFromItsOwnOnDisableIsHarmless) {
  // Release hides the bullet, which runs this OnDisable and so calls Release again before the
  // first call has finished. The nested call must not return the bullet twice.
  struct ReleasesOnDisable : Component {
    void OnDisable() override {
      if (Bullet* bullet = Bullet::Of(node())) bullet->Release();  // none once the scene tears down
    }
  };
  Bullet* bullet = Fire();
  bullet->node()->AddComponent<ReleasesOnDisable>();
  bullet->Release();
  EXPECT_EQ(_pool->idleCount(), 1);
  EXPECT_EQ(Fire(), bullet);
  EXPECT_EQ(_pool->size(), 1);
}

TEST_F(BulletPoolTest, HidingABulletAnyWayReturnsIt) {
  Bullet* hidden = Fire();
  // Hiding the node directly, without Release, must still mark the bullet as pooled.
  hidden->node()->SetActive(false);
  EXPECT_TRUE(hidden->pooled());
  // Hidden with the whole container: each bullet hides itself, so a hand-out shows it again.
  Bullet* other = Fire();
  EXPECT_EQ(other, hidden);
  Node* container = _scene.Find("BulletPool");
  container->SetActive(false);
  // Showing the container again must not bring the bullet back. Its own active flag was cleared
  // when the container was hidden, so it stays hidden until it is fired.
  container->SetActive(true);
  EXPECT_TRUE(other->pooled());
  EXPECT_FALSE(other->node()->activeSelf());
  EXPECT_EQ(Fire(), other);
  EXPECT_TRUE(other->node()->activeInHierarchy());
  // Shown behind the pool's back: in flight, so not handed out twice.
  other->Release();
  // The bullet was idle and is now visible without having been fired, so the pool has to pass over
  // it and supply a different one.
  other->node()->SetActive(true);
  EXPECT_NE(Fire(), other);
}

// One bullet is destroyed in flight and one while idle, so the pool must forget both kinds. The
// size is read after a frame has run.
TEST_F(BulletPoolTest, DestroyedBulletsLeaveThePoolWorking) {
  Bullet* a = Fire();
  Bullet* b = Fire();
  b->Release();
  _scene.Destroy(a->node());
  _scene.Destroy(b->node());
  Step();
  EXPECT_EQ(_pool->size(), 0);
  EXPECT_NE(Fire(), nullptr);
  EXPECT_EQ(_pool->size(), 1);
  // Even the container can go: the next bullet is built in a new one.
  _scene.Destroy(_scene.Find("BulletPool"));
  Step();
  EXPECT_EQ(_pool->size(), 0);
  Bullet* fresh = Fire();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->node()->activeInHierarchy());
}

TEST_F(BulletPoolTest, PrewarmBuildsHiddenBulletsThatWakeOnTheirFirstFlight) {
  bullets().Prewarm(_template, 5);
  EXPECT_EQ(_pool->size(), 5);
  EXPECT_EQ(_pool->liveCount(), 0);
  Bullet* bullet = Fire();
  EXPECT_EQ(_pool->size(), 5);
  // Building a hidden bullet must not count as a flight: one enable here means the probe first
  // woke when the bullet was fired.
  EXPECT_EQ(Probe(bullet)->enables, 1);
  // The number is a total to reach, not an amount to add: with 5 already built, asking for 3
  // builds nothing.
  bullets().Prewarm(_template, 3);
  EXPECT_EQ(_pool->size(), 5);
}

TEST_F(BulletPoolTest, ATemplateWithoutABulletIsFiredAsAPlainOne) {
  const Template* plain = Parse(R"(<Node name="jinbi" scale="0.5"/>)", "Test/jinbi");
  BulletLaunch launch;
  launch.size = 2.0f;
  launch.speed = 6.0f;
  Bullet* bullet = bullets().Pool(plain)->Fire(launch);
  ASSERT_NE(bullet, nullptr);
  // The launch size multiplies the template's scale: 0.5 times 2 gives 1. The plain node then
  // flies 11 frames at 0.1 each, to y = 1.1.
  EXPECT_FLOAT_EQ(bullet->node()->localScale().x, 1.0f);
  Step(11);
  EXPECT_NEAR(bullet->node()->position().y, 1.1f, 1e-4f);
}

TEST_F(BulletPoolTest, ABrokenTemplateFiresNothingAndSaysSoOnce) {
  const Template* broken = Parse(R"(<Node template="Test/NoSuchThing"/>)", "Test/broken");
  // Asking for the pool of a broken template still works; the failure shows when firing, as a null
  // bullet that callers have to expect.
  BulletPool* pool = bullets().Pool(broken);
  EXPECT_EQ(pool->Fire(BulletLaunch{}), nullptr);
  EXPECT_EQ(pool->Fire(BulletLaunch{}), nullptr);
  EXPECT_NE(_log.find("could not be built"), std::string::npos);
  // The first and last match are at the same place, so the message appears once for two failed
  // shots. The check above is needed as well, since two failed searches would also compare equal.
  EXPECT_EQ(_log.find("could not be built"), _log.rfind("could not be built"));
}

}  // namespace
}  // namespace sky::test
