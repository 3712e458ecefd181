/*
 * Runs a controller through its list of shots and checks the frame in which each one fires. The
 * two shots sit on child nodes of one gun and have a bullet template each, so the size of a
 * template's pool tells which shot fired and how often. Tests add entries, start the routine and
 * step the scene at 1/60 s, which turns delays into frame counts: 0.1 s is 6 frames. The shooting
 * flag is checked alongside, since a list can end, be stopped or be refused.
 */
#include "engine/bullets/ShotController.h"

#include "engine/bullets/NWayShot.h"
#include "engine/time/Time.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

class ShotControllerTest : public BulletFixture {
 protected:
  ShotControllerTest() {
    _a = Parse(R"(<Node name="BulletA"><Bullet/></Node>)", "Test/A");
    _b = Parse(R"(<Node name="BulletB"><Bullet/></Node>)", "Test/B");
    Node* gun = _scene.CreateNode("gun");
    _ctrl = gun->AddComponent<ShotController>();
    _shotA = MakeShot(gun, "a", _a);
    _shotB = MakeShot(gun, "b", _b);
  }

  NWayShot* MakeShot(Node* p_gun, const char* p_name, const Template* p_bullet) {
    auto* shot = _scene.CreateNode(p_name, p_gun)->AddComponent<NWayShot>();
    shot->SetBulletTemplate(p_bullet);
    // The bullets stay at the gun, and no test releases them, so a new volley cannot reuse an old
    // bullet and the pool grows with each one.
    shot->SetBulletSpeed(0.0f);
    return shot;
  }

  // Counts the bullets the pool holds, in flight or not. The shots keep their default count, which
  // adds one per volley.
  int Fired(const Template* p_bullet) { return bullets().Pool(p_bullet)->size(); }

  /// The frames in which each shot fired over the next p_frames frames (the first is frame 1),
  /// with frame 0 for a volley fired just before.
  void Run(int p_frames, std::vector<int>& p_framesA, std::vector<int>& p_framesB, bool p_justStarted = true) {
    // Taken at the call, so bullets from an earlier run are not reported as new ones.
    int seenA = Fired(_a), seenB = Fired(_b);
    // A pool that is still empty belongs to a shot that has not had its turn, so it gets no frame
    // 0.
    if (p_justStarted && seenA) p_framesA.push_back(0);
    if (p_justStarted && seenB) p_framesB.push_back(0);
    for (int frame = 1; frame <= p_frames; ++frame) {
      Step();
      if (Fired(_a) > seenA) p_framesA.push_back(frame);
      if (Fired(_b) > seenB) p_framesB.push_back(frame);
      seenA = Fired(_a);
      seenB = Fired(_b);
    }
  }

  const Template* _a;
  const Template* _b;
  ShotController* _ctrl;
  NWayShot* _shotA;
  NWayShot* _shotB;
};

TEST_F(ShotControllerTest, LoopOfTwoEntriesFiresEachAfterThePreviousOnesDelay) {
  _ctrl->AddEntry(_shotA, 0.5f);
  _ctrl->AddEntry(_shotB, 0.25f);
  _ctrl->StartShotRoutine();
  EXPECT_TRUE(_ctrl->shooting());
  std::vector<int> a, b;
  Run(100, a, b);
  // A at once, B 0.5 s (30 frames) later, A again 0.25 s (15 frames) after B, and so on.
  EXPECT_EQ(a, (std::vector<int>{0, 45, 90}));
  EXPECT_EQ(b, (std::vector<int>{30, 75}));
}

TEST_F(ShotControllerTest, AfterDelayChangedWhileRunningCountsFromTheLastShot) {
  _ctrl->AddEntry(_shotA, 1.0f);
  _ctrl->StartShotRoutine();
  Step(6);  // 0.1 s into a 1 s wait
  _ctrl->SetAfterDelay(0, 0.25f);
  std::vector<int> a, b;
  // The start lies 6 frames back, so no frame 0 is noted. The third shot, 45 frames after the
  // start, is number 39 here.
  Run(40, a, b, false);
  // Shots at 0.25 s and 0.5 s after the start: frames 15 and 30, i.e. 9 and 24 from here.
  EXPECT_EQ(a, (std::vector<int>{9, 24, 39}));
  EXPECT_FLOAT_EQ(_ctrl->AfterDelay(0), 0.25f);
}

TEST_F(ShotControllerTest, WithoutLoopTheListRunsOnceAndTheFlagDrops) {
  _ctrl->SetLoop(false);
  _ctrl->AddEntry(_shotA, 0.1f);
  _ctrl->AddEntry(_shotB, 0.1f);
  _ctrl->StartShotRoutine();
  std::vector<int> a, b;
  // B's own delay also has to pass before the list is done, at frame 12; 30 frames leave room for
  // that.
  Run(30, a, b);
  EXPECT_EQ(a, (std::vector<int>{0}));
  EXPECT_EQ(b, (std::vector<int>{6}));
  EXPECT_FALSE(_ctrl->shooting());
}

TEST_F(ShotControllerTest, AListThatRunsOnceStartsOverOnEveryStart) {
  _ctrl->SetLoop(false);
  _ctrl->AddEntry(_shotA, 0.0f);
  // With no delay to wait for, the list ends inside the call, and the flag is down without a
  // single step.
  _ctrl->StartShotRoutine();
  EXPECT_FALSE(_ctrl->shooting()) << "done once its last shot has no delay";
  _ctrl->StartShotRoutine();
  EXPECT_EQ(Fired(_a), 2);
  _ctrl->SetAfterDelay(0, 1.0f);
  _ctrl->StartShotRoutine();
  // For a list that does not loop, a start during the wait begins again and fires at once. A
  // looping list ignores it, as the next test shows.
  _ctrl->StartShotRoutine();
  EXPECT_EQ(Fired(_a), 4) << "started again while it waits";
  EXPECT_TRUE(_ctrl->shooting());
}

TEST_F(ShotControllerTest, StopEndsTheRoutineAndAStartWhileRunningKeepsTheRhythm) {
  _ctrl->AddEntry(_shotA, 0.5f);
  _ctrl->StartShotRoutine();
  Step(10);
  _ctrl->StartShotRoutine();  // no extra volley, no restart of the wait
  EXPECT_EQ(Fired(_a), 1);
  // 10 + 20 frames make the 0.5 s since the first start. Had the second start restarted the wait,
  // the shot would come only at frame 40.
  Step(20);
  EXPECT_EQ(Fired(_a), 2);
  _ctrl->StopShotRoutine();
  EXPECT_FALSE(_ctrl->shooting());
  Step(120);
  EXPECT_EQ(Fired(_a), 2);
}

TEST_F(ShotControllerTest, AControllerLeftIdleStartsAgainOnTime) {
  _ctrl->SetLoop(false);
  _ctrl->AddEntry(_shotA, 0.1f);
  _ctrl->AddEntry(_shotB, 0.1f);
  _ctrl->StartShotRoutine();
  Step(60);  // ran once and has waited idle since
  ASSERT_FALSE(_ctrl->shooting());
  _ctrl->StartShotRoutine();
  std::vector<int> a, b;
  // B's pool still holds its bullet from the first run, so asking for frame 0 here would credit B
  // with a shot it did not fire.
  Run(10, a, b, false);
  EXPECT_EQ(b, (std::vector<int>{6})) << "the second entry 0.1 s after the start";
}

TEST_F(ShotControllerTest, HidingTheGunStopsIt) {
  _ctrl->AddEntry(_shotA, 0.1f);
  _ctrl->StartShotRoutine();
  _ctrl->node()->SetActive(false);
  EXPECT_FALSE(_ctrl->shooting());
  _ctrl->StartShotRoutine();
  EXPECT_FALSE(_ctrl->shooting());
  Step(30);
  // The one shot is from the start before the gun was hidden; the start while hidden added none.
  EXPECT_EQ(Fired(_a), 1);
}

TEST_F(ShotControllerTest, TimeScaleStretchesTheDelays) {
  _ctrl->AddEntry(_shotA, 0.25f);
  _ctrl->StartShotRoutine();
  // At half speed, 0.25 s of game time takes 0.5 s of frames, so the shots are 30 frames apart
  // instead of 15.
  Time::SetTimeScale(0.5f);
  std::vector<int> a, b;
  Run(60, a, b);
  // The scale is set by a static call and not on this test's scene, so it would carry over into
  // later tests.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(a, (std::vector<int>{0, 30, 60}));
}

TEST_F(ShotControllerTest, MisuseIsLoggedAndHarmless) {
  _ctrl->StartShotRoutine();
  EXPECT_FALSE(_ctrl->shooting());
  EXPECT_NE(_log.find("no shot entries"), std::string::npos);
  // The list is empty, so index 3 is out of range: setting its delay logs, and asking for its shot
  // gives null.
  _ctrl->SetAfterDelay(3, 1.0f);
  EXPECT_NE(_log.find("no entry 3"), std::string::npos);
  EXPECT_EQ(_ctrl->ShotAt(3), nullptr);
}

}  // namespace
}  // namespace sky::test
