/*
 * Fires volleys from a gun at (1, -3) and checks the fan of angles, the speed and size of the
 * bullets, and how a count above the number of ways is split into rows sent over time. A test sets
 * values on the shot and calls Shot, which sends the first row at once; stepping the scene sends
 * the later rows. Results come from the bullets in flight, or from a template's pool where it
 * matters which template was used or whether bullets were reused.
 */
#include "engine/bullets/NWayShot.h"

#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

class NWayShotTest : public BulletFixture {
 protected:
  NWayShotTest() {
    // The scale of 2 lets the size test tell multiplying from replacing: size 0.4 must give 0.8.
    _bullet = Parse(R"(<Node name="PlayerBullet01" scale="2"><Bullet/></Node>)", "Test/PlayerBullet01");
    _gun = _scene.CreateNode("gun");
    _gun->SetPosition({1.0f, -3.0f});
    _shot = _gun->AddComponent<NWayShot>();
    _shot->SetBulletTemplate(_bullet);
    _shot->SetBulletSpeed(6.0f);
  }

  // Owned by the fixture's template list; this is only a pointer into it.
  const Template* _bullet;
  Node* _gun;
  NWayShot* _shot;
};

TEST_F(NWayShotTest, FiveWayVolleyFansSymmetricallyAtTheSetAngle) {
  struct Case {
    float gunRotation, direction, between;
    std::vector<float> angles;
  };
  // Five ways reach two steps to either side of the centre, which is the gun's rotation plus the
  // direction. Direction 90 with 15 between gives 90 - 30 = 60 up to 90 + 30 = 120; a gun at 180
  // reaches 190, which wraps to -170.
  const Case cases[] = {
      {0, 0, 10, {-20, -10, 0, 10, 20}},
      {0, 90, 15, {60, 75, 90, 105, 120}},
      {180, 0, 10, {160, 170, 180, -170, -160}},  // wrapped into (-180, 180]
  };
  for (const Case& c : cases) {
    // Bullets of the previous case would be counted with this one's. Live() returns a list of its
    // own, so releasing them does not disturb the loop.
    for (Bullet* live : Live()) live->Release();
    _gun->SetRotation(c.gunRotation);
    _shot->SetDirection(c.direction);
    _shot->SetBulletCount(5);
    _shot->SetWays(5);
    _shot->SetBetweenAngle(c.between);
    _shot->Shot();
    // The cases list angles in fan order, while LiveAngles sorts them, which puts wrapped ones
    // first: -170, -160, 160, 170, 180.
    std::vector<float> expected = c.angles;
    std::sort(expected.begin(), expected.end());
    const std::vector<float> angles = LiveAngles();
    ASSERT_EQ(angles.size(), expected.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3f) << "gun at " << c.gunRotation;
    for (const Bullet* bullet : Live()) EXPECT_NEAR(Vec2::Distance(bullet->node()->position(), {1, -3}), 0, 1e-5f);
  }
}

TEST_F(NWayShotTest, BulletsFlyAlongTheirWayAtTheSetSpeed) {
  _shot->SetBulletCount(3);
  _shot->SetWays(3);
  // Three ways 90 apart fly at -90, 0 and 90 degrees, and 90 is to the left. Half a second at
  // speed 6 is 3 units.
  _shot->SetBetweenAngle(90.0f);
  _shot->Shot();
  Step(30);  // 0.5 s
  std::vector<Vec2> places;
  for (const Bullet* bullet : Live()) places.push_back(bullet->node()->position());
  ASSERT_EQ(places.size(), 3u);
  // Sorted by x so that the check does not depend on the order in which the ways are fired.
  std::sort(places.begin(), places.end(), [](Vec2 p, Vec2 q) { return p.x < q.x; });
  const Vec2 expected[] = {{-2, -3}, {1, 0}, {4, -3}};  // 3 units left, up, right
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(places[i].x, expected[i].x, 1e-3f);
    EXPECT_NEAR(places[i].y, expected[i].y, 1e-3f);
  }
}

TEST_F(NWayShotTest, BulletSizeScalesEveryBulletFired) {
  _shot->SetBulletCount(4);
  _shot->SetWays(4);
  _shot->SetBulletSize(0.4f);
  _shot->Shot();
  ASSERT_EQ(Live().size(), 4u);
  for (const Bullet* bullet : Live()) {
    EXPECT_FLOAT_EQ(bullet->node()->localScale().x, 0.8f) << "the template's scale 2 times the size";
    EXPECT_FLOAT_EQ(bullet->node()->localScale().y, 0.8f);
  }
  // A reused bullet takes the size of the volley that fires it, not the one before.
  for (Bullet* live : Live()) live->Release();
  _shot->SetBulletSize(1.5f);
  _shot->Shot();
  for (const Bullet* bullet : Live()) EXPECT_FLOAT_EQ(bullet->node()->localScale().x, 3.0f);
  // Still four, so the second volley reused the first one's bullets. Their size of 3 is thus 2
  // times 1.5, worked out from the template and not from the 0.8 left on them, which would give
  // 1.2.
  EXPECT_EQ(bullets().Pool(_bullet)->size(), 4);
}

TEST_F(NWayShotTest, MoreBulletsThanWaysFireInRowsAndChangesWaitForTheNextVolley) {
  _shot->SetBulletCount(7);
  _shot->SetWays(3);
  _shot->SetRowDelay(0.1f);
  // Seven bullets on three ways make rows of 3, 3 and 1. The first leaves at once and the others
  // follow 6 frames (0.1 s) apart, hence the counts 3, 6 and 7.
  _shot->Shot();
  EXPECT_EQ(Live().size(), 3u);
  EXPECT_TRUE(_shot->shooting());
  // Changed in the middle of the volley: its remaining rows keep the old values.
  const Template* other = Parse(R"(<Node name="PlayerBullet02"><Bullet/></Node>)", "Test/PlayerBullet02");
  _shot->SetBulletTemplate(other);
  _shot->SetBulletCount(1);
  _shot->SetWays(1);
  Step(6);
  EXPECT_EQ(Live().size(), 6u);
  Step(6);
  EXPECT_EQ(Live().size(), 7u);
  EXPECT_FALSE(_shot->shooting());
  // The last row holds the one left over, centred on the direction.
  EXPECT_EQ(bullets().Pool(_bullet)->liveCount(), 7);
  _shot->Shot();
  EXPECT_EQ(bullets().Pool(other)->liveCount(), 1);
  EXPECT_EQ(Live().back()->node()->name(), "PlayerBullet02");
}

TEST_F(NWayShotTest, AVolleyCalledWhileRowsArePendingSendsThemFirst) {
  _shot->SetBulletCount(6);
  _shot->SetWays(2);
  _shot->SetRowDelay(1.0f);
  _shot->Shot();
  // No frame passes between the calls, so two rows of the first volley are still waiting. They go
  // out now, making 6, and the new volley adds its first row of 2.
  _shot->Shot();
  EXPECT_EQ(Live().size(), 8u);  // all 6 of the first, the first row of the second
}

TEST_F(NWayShotTest, AShotLeftIdleBetweenVolleysStillSpacesTheRowsOfTheNext) {
  _shot->SetBulletCount(4);
  _shot->SetWays(2);
  _shot->SetRowDelay(0.1f);
  _shot->Shot();
  Step(60);  // the volley is long sent; the shot has waited idle since
  ASSERT_EQ(Live().size(), 4u);
  _shot->Shot();
  EXPECT_EQ(Live().size(), 6u);
  // Five frames are short of the 0.1 s delay. If the idle second counted towards it, the second
  // row would already be out here.
  Step(5);
  EXPECT_EQ(Live().size(), 6u);
  Step(1);
  EXPECT_EQ(Live().size(), 8u) << "the second row, 0.1 s after the first";
}

TEST_F(NWayShotTest, HiddenShotOrMissingTemplateFiresNothing) {
  // The template is still set, so being hidden is the only thing that holds this shot back; the
  // missing template is tried with the gun shown.
  _gun->SetActive(false);
  _shot->Shot();
  _gun->SetActive(true);
  EXPECT_TRUE(Live().empty());
  _shot->SetBulletTemplate(nullptr);
  _shot->Shot();
  // Called twice so that the check for a single log message means something.
  _shot->Shot();
  EXPECT_TRUE(Live().empty());
  EXPECT_NE(_log.find("no bullet template"), std::string::npos);
  EXPECT_EQ(_log.find("no bullet template"), _log.rfind("no bullet template")) << "logged once";
}

}  // namespace
}  // namespace sky::test
