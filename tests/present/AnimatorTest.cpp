/*
 * Drives animators built from markup templates by stepping a scene in fixed frames, then reads
 * back the state name and the node values the tracks write. Most tests use Turret, which parses
 * and instantiates the template; they call SetBool or Play and let Frames advance time. Some
 * effects need a stepped frame, such as a transition on a parameter, while others show at once,
 * such as Play and disabling, and the tests depend on that difference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/PresentationComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace sky {
namespace {

// At this step 15 frames make a quarter second and 30 make half a second, which is how the frame
// counts below relate to key times.
constexpr float kFrame = 1.0f / 60.0f;

// Two launchers that unfold while "m_active" is set, and a flash that plays once and goes back.
constexpr const char* kTurret = R"(<Node name="turret">
  <Animator default="folded">
    <Bool name="m_active"/>
    <State name="folded">
      <Track node="left" property="rot"><Key t="0" value="0"/></Track>
    </State>
    <State name="open">
      <Track node="left" property="rot"><Key t="0" value="0"/><Key t="0.5" value="90"/></Track>
      <Track node="left" property="scale"><Key t="0" value="1"/><Key t="0.5" value="1.5,2"/></Track>
    </State>
    <State name="flash" length="0.2">
      <Track node="body" property="color"><Key t="0" value="#ff0000"/><Key t="0.2" value="#ffffff"/></Track>
      <Track node="spark" property="active"><Key t="0" value="true"/><Key t="0.1" value="false"/></Track>
    </State>
    <Transition from="folded" to="open" bool="m_active" is="true"/>
    <Transition from="open" to="folded" bool="m_active" is="false"/>
    <Transition from="flash" to="folded" onEnd="true"/>
  </Animator>
  <Node name="left"/>
  <Node name="body"><SpriteRenderer/></Node>
  <Node name="spark" active="false"/>
</Node>)";

// Holds the template next to the scene so that it outlives the stepping in a test. The root and
// animator pointers are borrowed and are not deleted here.
struct Turret {
  Scene scene;
  std::unique_ptr<Template> parsed;
  Node* root = nullptr;
  Animator* animator = nullptr;

  Turret() {
    // The template names Animator and SpriteRenderer, so the components are registered before it
    // is parsed.
    RegisterPresentationComponents();
    std::string error;
    parsed = Template::Parse(kTurret, "Test/Turret", &error);
    EXPECT_TRUE(parsed) << error;
    root = scene.Instantiate(parsed.get());
    animator = root->GetComponent<Animator>();
  }
  void Frames(int p_count) {
    for (int i = 0; i < p_count; ++i) scene.Step(kFrame);
  }
  Node* left() const { return root->Find("left"); }
};

TEST(Animator, BoolParametersDriveTheStatesAndTheirKeys) {
  Turret t;
  EXPECT_EQ(t.animator->currentState(), "folded");
  t.animator->SetBool("m_active", true);
  t.Frames(15);  // the first frame switches to "open"; a quarter second later it is half way
  EXPECT_EQ(t.animator->currentState(), "open");
  // The track turns 90 degrees in 0.5 s, or 3 degrees a frame, so 15 frames give 45. The frame
  // that switches state therefore counts towards the new state's time; otherwise this would read
  // 42.
  EXPECT_NEAR(t.left()->localRotation(), 45.0f, 1e-3f);
  t.Frames(30);
  EXPECT_FLOAT_EQ(t.left()->localRotation(), 90.0f);  // a state that doesn't loop holds its end
  EXPECT_FLOAT_EQ(t.left()->localScale().y, 2.0f);
  t.animator->SetBool("m_active", false);
  // A single frame is enough: the switch back and the first key of "folded" take effect together,
  // with no blending from 90 degrees.
  t.Frames(1);
  EXPECT_EQ(t.animator->currentState(), "folded");
  EXPECT_FLOAT_EQ(t.left()->localRotation(), 0.0f);
}

TEST(Animator, PlayedStateRunsToItsEndAndMovesOn) {
  Turret t;
  t.animator->Play("flash");
  auto* body = t.root->Find("body")->GetComponent<SpriteRenderer>();
  // No frame has been stepped yet, so Play itself must apply the keys at time 0: red for the body
  // and active for the spark.
  EXPECT_EQ(body->color(), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(t.root->Find("spark")->activeSelf());
  // Eight frames are about 0.13 s, past the spark's key at 0.1. Ten more reach 0.3 s, beyond the
  // state's length of 0.2, and the onEnd transition has fired.
  t.Frames(8);
  EXPECT_FALSE(t.root->Find("spark")->activeSelf());
  t.Frames(10);
  EXPECT_EQ(t.animator->currentState(), "folded");
}

TEST(Animator, DisablingPutsEverythingBackAndEnablingStartsOver) {
  Turret t;
  t.animator->SetBool("m_active", true);
  t.Frames(40);
  t.animator->SetEnabled(false);
  // Disabling restores the values from before the animation immediately, without a frame in
  // between.
  EXPECT_FLOAT_EQ(t.left()->localRotation(), 0.0f);
  EXPECT_FLOAT_EQ(t.left()->localScale().x, 1.0f);
  t.animator->SetEnabled(true);
  // The flag is still true, yet the state is the default one, because the transition to "open" is
  // not taken until a frame is stepped.
  EXPECT_EQ(t.animator->currentState(), "folded");
  EXPECT_TRUE(t.animator->GetBool("m_active"));  // parameters are kept
}

// A looping state's time is wrapped by its length every frame; the wrap must be the remainder to
// the last bit, round after round, or a long-lived loop drifts off its keys.
TEST(Animator, ALoopingStateWrapsItsTimeExactlyRoundAfterRound) {
  RegisterPresentationComponents();
  std::string error;
  const auto spinner = Template::Parse(R"(<Node name="spinner">
    <Animator default="spin">
      <State name="spin" loop="true">
        <Track property="rot"><Key t="0" value="0"/><Key t="0.35" value="350"/></Track>
      </State>
    </Animator>
  </Node>)", "Test/Spinner", &error);
  ASSERT_TRUE(spinner) << error;
  Scene scene;
  Node* root = scene.Instantiate(spinner.get());
  const Animator* animator = root->GetComponent<Animator>();
  int wrong = 0;
  // 20000 frames are about 333 seconds, or some 950 rounds of 0.35 s. Stopping at three mismatches
  // keeps a broken wrap from flooding the output.
  for (int frame = 0; frame < 20000 && wrong < 3; ++frame) {
    scene.Step(kFrame);
    const float time = animator->stateTime();
    // std::fmod gives the exact remainder, which makes it a fit reference for a bit-for-bit
    // comparison.
    const float t = time < 0.35f ? time : std::fmod(time, 0.35f);
    // Linear interpolation between the two keys, spelled out in full because the result is
    // compared with ==. A shortened form such as 1000 * t could round differently in the last bit.
    const float expected = 0.0f + (350.0f - 0.0f) * ((t - 0.0f) / (0.35f - 0.0f));
    if (root->localRotation() == expected) continue;
    ++wrong;
    ADD_FAILURE() << "at " << time << " s the rotation is " << root->localRotation() << ", not " << expected;
  }
}

TEST(Animator, UnknownNamesAreLoggedNotFatal) {
  Turret t;
  std::string logged;
  Log::Capture(&logged);
  t.animator->SetBool("nope", true);
  t.animator->Play("nowhere");
  // Ends the capture while the string is still alive, since the log was given a pointer to this
  // local.
  Log::Capture(nullptr);
  EXPECT_NE(logged.find("no bool parameter \"nope\""), std::string::npos) << logged;
  EXPECT_NE(logged.find("no state \"nowhere\""), std::string::npos) << logged;
  EXPECT_EQ(t.animator->currentState(), "folded");
}

}  // namespace
}  // namespace sky
