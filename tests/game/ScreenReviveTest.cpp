// The revive offer: which ways back it offers by the revive rules, the countdown in real time
// while the game stands still, the revive by a video (held while the video plays, kept when the
// video is given up), the free revive by the role's extra life, and the loss when it runs out.
#include "engine/render/Camera.h"
#include "engine/scene/SystemActions.h"
#include "engine/ui/Text.h"
#include "game/fx/AudioManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/core/RecordingHost.h"
#include "game/player/RoleSkillManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/battle/View_revive.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// Each test launches a level, has the ship hit, and then works the offer from both sides: clicks
// on its nodes, and ad events handed to HostBridge in place of a real host. Launch comes first,
// because it installs the recording host and enters the level; Hit then waits for the offer. While
// the offer is up the time scale is 0, so waiting is done in RealSeconds, and Time::time() proves
// that the field stood still.
class ScreenReviveTest : public ScreenFixture {
 protected:
  static constexpr int kPeachCat = 4;  // the role with the extra life

  void Launch(int p_role) {
    HostBridge::SetHost(&host);
    BootToMain();
    // The record is changed before the click below, so the level starts with this role.
    Record().CURRENT_ROLE = p_role;
    Record().teach[4] = 1;
    Record().UNLOCK_LEVEL_COUNT = 4;
    ASSERT_TRUE(Click("Canvas/View_main/startObj"));
    // Drops the calls made up to here, so a later CountOf of 1 means one call since the level
    // began.
    host.Clear();
  }
  /// The ship is touched; the offer comes 2 s later.
  void Hit() {
    Level().HitPlayer();
    const double hitAt = Time::time();
    // Ends on whichever comes first, the offer or a settled level; 3 s leaves slack over the 2 s
    // delay.
    RunUntil([this] { return Offer() || Level().levelSettle != SettleType::Null; }, 3.0f);
    // No offer is a valid outcome, so callers check Offer() themselves and the timing is checked
    // only when there is one.
    if (!Offer()) return;
    EXPECT_NEAR(Time::time() - hitAt, 2.0, 0.05);
    Frames(1);  // a finger comes a frame after the screen at the soonest
  }
  int Count() const { return View_revive::Instance()->count(); }
  std::string Digit() const { return Find("Canvas/View_revive/panel/ring/text")->GetComponent<Text>()->text(); }
  bool Offer() const { return Shown("Canvas/View_revive"); }
  bool VideoButton() const { return Shown("Canvas/View_revive/panel/bt_revive"); }
  bool SkillButton() const { return Shown("Canvas/View_revive/panel/bt_skill_revive"); }

  RecordingHost host;
};

TEST_F(ScreenReviveTest, TheHitExplodesAtTheShipFlashesAndHoldsTheFieldStillForAMoment) {
  // The switch is inverted: 0 shakes the camera, 1 keeps it still.
  struct Case {
    int shakeSwitch;
    bool shakes;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    Launch(0);
    Record().SWITCH_SHOT_SHAKE = c.shakeSwitch;
    // Ship, camera and clock are read before the hit, as the state everything afterwards is
    // compared with.
    const Vec2 ship = scene().Service<PlayerManager>().player->node()->position();
    const Vec2 camera = Camera::main()->node()->localPosition();
    const double gameTime = Time::time();
    auto* actions = dynamic_cast<LoggedSystemActions*>(&SystemActions::Current());
    ASSERT_NE(actions, nullptr);
    // The first case may already have added rumbles, so the check is for growth over this number.
    const int rumbles = actions->rumbles();
    Level().HitPlayer();
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    for (const char* effect : {"God/ExplosionFireballBlue", "God/HitFlash"}) {
      ASSERT_TRUE(Shown(effect)) << effect;
      EXPECT_NEAR((Find(effect)->position() - ship).Length(), 0.0f, 0.01f) << effect;
    }
    const auto* sound = scene().Service<AudioManager>().playing(LevelManager::kHitSound);
    EXPECT_TRUE(sound && !sound->empty());
    // The looks at 0.1 s and 0.2 s lie on either side of the pause's end at about 0.15 s.
    RealSeconds(0.1f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause lasts about 0.15 s";
    EXPECT_NEAR(Time::time(), gameTime, 1e-6) << "the field moved during the pause";
    RealSeconds(0.1f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The shake shows only once time runs again, so the camera is compared a few frames later.
    Frames(3);
    EXPECT_EQ(Camera::main()->node()->localPosition() != camera, c.shakes) << "shake switch " << c.shakeSwitch;
    EXPECT_EQ(actions->rumbles() > rumbles, c.shakes) << "the gamepads rumble with the camera";
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(RunUntil([this] { return Offer(); }, 2.5f));
    EXPECT_NEAR(Time::time() - gameTime, 2.0, 0.05) << "the offer comes 2 s of game time after the hit";
  }
}

TEST_F(ScreenReviveTest, AFirstHitWithoutExtraLifeOffersTheVideoOnlyAndFreezesTheGame) {
  Launch(0);
  Hit();
  ASSERT_TRUE(Offer());
  EXPECT_TRUE(VideoButton());
  EXPECT_FALSE(SkillButton());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Digit(), "5");
  EXPECT_EQ(host.CountOf("CreateAndloadBanner"), 1);
}

TEST_F(ScreenReviveTest, TheCountRunsInRealTimeAndTheShipDiesWhenItRunsOut) {
  Launch(0);
  Hit();
  const double gameTime = Time::time();
  Frames(2);  // each digit is checked a few frames into its second
  // Each digit from 5 down to 0 stays for a second, so the offer is still up at 0 and closes after
  // about 6 s, not 5.
  for (int expected : {4, 3, 2, 1, 0}) {
    RealSeconds(1.0f);
    EXPECT_EQ(Count(), expected);
    EXPECT_EQ(Digit(), std::to_string(expected));
    EXPECT_TRUE(Offer());
  }
  EXPECT_EQ(Time::time(), gameTime) << "game time stands still behind the offer";
  RealSeconds(1.0f);
  EXPECT_FALSE(Offer());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(host.CountOf("DestroyAndDetachBanner"), 1);
  // Game time runs again here, and the loss needs some of it before it settles.
  Seconds(2.5f);
  EXPECT_EQ(Level().levelSettle, SettleType::Fail);
  EXPECT_TRUE(Shown("Canvas/View_over"));
}

TEST_F(ScreenReviveTest, AWatchedVideoRevivesAndTheCountWaitsWhileItPlays) {
  Launch(0);
  Hit();
  RealSeconds(1.0f);
  ASSERT_TRUE(Click("Canvas/View_revive/panel/bt_revive"));
  EXPECT_EQ(host.calls().back().Text(), "CreateRewardVideo(\"revive\")");
  HostBridge::Receive("RewardedVideoAdOpenedEvent");
  RealSeconds(1.0f);  // the second running when the video opened ends
  const int held = Count();
  // About 2 s of the count's 6 are gone, so 4 s more would end the offer if the video did not hold
  // it.
  RealSeconds(4.0f);
  EXPECT_TRUE(Offer());
  EXPECT_EQ(Count(), held) << "the count waits for the video";
  // The ended event is what earns the revive; a close without it leaves the offer up, as the next
  // test shows.
  HostBridge::Receive("RewardedVideoAdEndedEvent");
  HostBridge::Receive("RewardedVideoAdClosedEvent");
  EXPECT_FALSE(Offer());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Level().leveling);
  EXPECT_EQ(Level().reviveTimes, 1);
}

TEST_F(ScreenReviveTest, AVideoGivenUpKeepsTheOfferFrozenAndCounting) {
  Launch(0);
  Hit();
  ASSERT_TRUE(Click("Canvas/View_revive/panel/bt_revive"));
  HostBridge::Receive("RewardedVideoAdOpenedEvent");
  HostBridge::Receive("RewardedVideoAdClosedEvent");
  EXPECT_TRUE(Offer());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(Level().leveling);
  // Six digits of a second each, and a little over.
  RealSeconds(6.2f);
  EXPECT_FALSE(Offer());
  EXPECT_EQ(Level().reviveTimes, 0);
}

TEST_F(ScreenReviveTest, TheRolesExtraLifeRevivesFreeOnceAndThenOnlyTheVideoIsLeft) {
  Launch(kPeachCat);
  Hit();
  EXPECT_TRUE(VideoButton());
  EXPECT_TRUE(SkillButton());
  ASSERT_TRUE(Click("Canvas/View_revive/panel/bt_skill_revive"));
  EXPECT_FALSE(Offer());
  EXPECT_TRUE(Level().leveling);
  // The free revive is not counted in reviveTimes, so the video is still on offer after the next
  // hit.
  EXPECT_EQ(Level().reviveTimes, 0);
  EXPECT_EQ(host.CountOf("CreateRewardVideo"), 0);
  Seconds(6.0f);  // past the revive shield
  Hit();
  EXPECT_TRUE(VideoButton());
  EXPECT_FALSE(SkillButton());
}

TEST_F(ScreenReviveTest, AfterABoughtReviveTheOfferComesOnlyWithTheExtraLife) {
  struct Case {
    int role;
    bool offer;
  };
  for (const Case c : {Case{0, false}, Case{kPeachCat, true}}) {
    SCOPED_TRACE(c.role);
    Launch(c.role);
    Hit();
    ASSERT_TRUE(Click("Canvas/View_revive/panel/bt_revive"));
    // This event alone pays the revive, with no opened or closed event around it.
    HostBridge::Receive("RewardVideoFinish");
    ASSERT_EQ(Level().reviveTimes, 1);
    Seconds(6.0f);
    Hit();
    // With reviveTimes at 1 the video is ruled out, so only a role with its extra life unspent
    // still has a way back.
    EXPECT_EQ(Offer(), c.offer);
    if (c.offer) {
      EXPECT_FALSE(VideoButton());
      EXPECT_TRUE(SkillButton());
    }
  }
}

}  // namespace
}  // namespace sky::test
