/*
 * Drives tweens by stepping a real Scene in fixed frames and compares nodes, captured values and
 * callback counts at chosen frames. Tweens are started through static calls that are given no
 * scene, so a test sets up its Scene first and then steps it to make them advance. Many checks sit
 * on the last frame before an end and on the end itself, which ties durations to frame counts. The
 * later tests cover lifetime: kills, destroyed targets, callbacks that start or kill tweens, and
 * handles that outlive their tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace sky {
namespace {

// Sixty of these steps have to finish a one-second tween, and 59 must not; the frame counts below
// are worked out from that.
constexpr float kFrame = 1.0f / 60.0f;

void RunFrames(Scene& p_scene, int p_count) {
  for (int i = 0; i < p_count; ++i) p_scene.Step(kFrame);
}

/// A node under a moved, scaled and turned parent, so world and local placements differ.
Node* NodeUnderParent(Scene& p_scene) {
  Node* parent = p_scene.CreateNode("parent");
  parent->SetLocalPosition({1.5f, -2.0f});
  parent->SetLocalScale(2.0f);
  parent->SetLocalRotation(30.0f);
  Node* node = p_scene.CreateNode("node", parent);
  node->SetLocalPosition({0.25f, 0.5f});
  return node;
}

TEST(Tween, NodeTweensLandExactlyOnTheirTargetsAfterTheirDuration) {
  // The start and arrived lambdas capture nothing, so they convert to plain function pointers.
  // Local values must match exactly; Move gets a tolerance of 1e-5 because its world position is
  // computed through the turned and scaled parent.
  struct Case {
    const char* name;
    Tween (*start)(Node*);
    bool (*arrived)(const Node*);
  };
  const Case cases[] = {
      {"LocalMove", [](Node* n) { return Tween::LocalMove(n, {3.1f, -0.7f}, 1.0f); },
       [](const Node* n) { return n->localPosition() == Vec2{3.1f, -0.7f}; }},
      {"Scale", [](Node* n) { return Tween::Scale(n, {0.3f, 1.7f}, 1.0f); },
       [](const Node* n) { return n->localScale() == Vec2{0.3f, 1.7f}; }},
      {"LocalRotate", [](Node* n) { return Tween::LocalRotate(n, 2430.0f, 1.0f).SetEase(Ease::InOutSine); },
       [](const Node* n) { return n->localRotation() == 2430.0f; }},
      {"Move", [](Node* n) { return Tween::Move(n, {-4.0f, 6.5f}, 1.0f).SetEase(Ease::OutBack); },
       [](const Node* n) { return Vec2::Distance(n->position(), {-4.0f, 6.5f}) < 1e-5f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Node* node = NodeUnderParent(scene);
    Tween tween = c.start(node);
    // One frame short of the second the node must still be on its way, which catches a tween that
    // ends early. The 60th frame lands it, and five more show that nothing moves it afterwards.
    RunFrames(scene, 59);
    EXPECT_FALSE(c.arrived(node));
    EXPECT_TRUE(tween.IsActive());
    RunFrames(scene, 1);
    EXPECT_TRUE(c.arrived(node));
    EXPECT_FALSE(tween.IsActive());
    RunFrames(scene, 5);
    EXPECT_TRUE(c.arrived(node));
  }
}

TEST(Tween, DefaultCurveIsOutQuadFromWhereTheNodeStands) {
  Scene scene;
  Node* node = scene.CreateNode("n");
  node->SetLocalPosition({2.0f, 0.0f});
  Tween::LocalMove(node, {6.0f, 0.0f}, 1.0f);
  RunFrames(scene, 30);
  // 30 of 60 frames is t = 0.5, where OutQuad gives 0.75: 2 + 4 * 0.75 = 5. A linear default would
  // give 4.
  EXPECT_NEAR(node->localPosition().x, 2.0f + 4.0f * 0.75f, 1e-4f);
}

TEST(Tween, RotationGoesTheLongWayRound) {
  Scene scene;
  Node* node = scene.CreateNode("pointer");
  Tween::LocalRotate(node, 2160.0f + 90.0f, 5.0f).SetEase(Ease::Linear);
  RunFrames(scene, 150);
  // 150 frames are 2.5 of 5 seconds, so half of 2250 degrees. Reducing the target to its shortest
  // turn, 90 degrees, would give 45 here.
  EXPECT_NEAR(node->localRotation(), 1125.0f, 0.05f);
}

TEST(Tween, UpdatesComeEveryStepAndCompletionOnceAfterTheEndValue) {
  Scene scene;
  std::vector<std::string> log;
  float value = -1.0f;
  // Starts at -1, outside the tween's range, and is written before OnUpdate runs, so the log shows
  // the value of the same frame. The text is cut, not rounded: 0.666667 logs as 0.66. Six frames
  // are run for a three-frame tween to catch a late update or a second completion.
  Tween::Float(0.0f, 1.0f, 3 * kFrame, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .OnUpdate([&] { log.push_back("update " + std::to_string(value).substr(0, 4)); })
      .OnComplete([&] { log.push_back("complete " + std::to_string(value).substr(0, 4)); });
  RunFrames(scene, 6);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"update 0.33", "update 0.66", "update 1.00", "complete 1.00"}));
}

TEST(Tween, IntAndVectorTweensEndOnTheirExactValues) {
  Scene scene;
  std::vector<int> ints;
  Vec2 vector;
  Tween::Int(0, 7, 0.1f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
  Tween::Vector({1, 1}, {0.1f, -2.3f}, 0.1f, [&](Vec2 v) { vector = v; });
  RunFrames(scene, 6);
  // Six frames give 1.17, 2.33, 3.5, 4.67, 5.83 and 7, rounded to the nearest whole number.
  // Cutting off the fraction would give 1, 2, 3, 4, 5, 7.
  EXPECT_EQ(ints, (std::vector<int>{1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(vector, (Vec2{0.1f, -2.3f}));
}

TEST(Tween, ZeroDurationSetsTheEndOnTheNextStep) {
  Scene scene;
  Node* node = scene.CreateNode("n");
  bool done = false;
  Tween::Scale(node, 3.0f, 0.0f).OnComplete([&] { done = true; });
  // Starting the tween must not touch the node yet, which leaves time to chain OnComplete before
  // the end is applied.
  EXPECT_EQ(node->localScale(), (Vec2{1, 1}));
  RunFrames(scene, 1);
  EXPECT_EQ(node->localScale(), (Vec2{3, 3}));
  EXPECT_TRUE(done);
}

TEST(Tween, DelayWaitsThenStartsFromWhereTheNodeIsThen) {
  Scene scene;
  Node* node = scene.CreateNode("n");
  Tween::LocalMove(node, {10.0f, 0.0f}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  RunFrames(scene, 20);
  EXPECT_EQ(node->localPosition(), (Vec2{0, 0}));
  node->SetLocalPosition({4.0f, 0.0f});  // moved during the delay: the tween starts from here
  // Ten frames use up the rest of the 30-frame delay and 15 are half of the move: from 4 to 10
  // that is 7. A start position taken when the tween was created would give 5.
  RunFrames(scene, 10 + 15);
  EXPECT_NEAR(node->localPosition().x, 7.0f, 1e-3f);
  RunFrames(scene, 15);
  EXPECT_EQ(node->localPosition(), (Vec2{10, 0}));
}

TEST(Tween, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "plain");
    Scene scene;
    Node* node = scene.CreateNode("n");
    Node* other = scene.CreateNode("other");
    int completions = 0;
    Tween::LocalMove(node, {8, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tween::Scale(node, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween bystander = Tween::LocalMove(other, {1, 1}, 1.0f);
    RunFrames(scene, 10);
    const Vec2 end{8, 0};
    const Vec2 before = node->localPosition();
    const float scaleBefore = node->localScale().x;
    // Kill by node ends both the move and the scale and returns how many it ended. With complete
    // set, the end values and completions are already there when the call returns, without another
    // step.
    EXPECT_EQ(Tween::Kill(node, complete), 2);
    EXPECT_EQ(node->localPosition(), complete ? end : before);
    EXPECT_EQ(node->localScale().x, complete ? 2.0f : scaleBefore);
    EXPECT_EQ(completions, complete ? 2 : 0);
    // Together with the first 10 frames this outlasts the one-second tweens, so a killed tween
    // that still ran would move its node or complete again.
    RunFrames(scene, 60);
    EXPECT_EQ(node->localPosition(), complete ? end : before);
    EXPECT_EQ(node->localScale().x, complete ? 2.0f : scaleBefore);
    EXPECT_EQ(completions, complete ? 2 : 0);
    EXPECT_EQ(other->localPosition(), (Vec2{1, 1}));  // another node's tween ran on
    EXPECT_FALSE(bystander.IsActive());
  }
}

TEST(Tween, KillAllEndsEveryTweenOfTheScene) {
  Scene scene;
  Node* a = scene.CreateNode("a");
  Node* b = scene.CreateNode("b");
  float value = 0.0f;
  Tween::LocalMove(a, {1, 0}, 1.0f);
  Tween::Scale(b, 2.0f, 1.0f);
  Tween::Float(0, 5, 1.0f, [&](float v) { value = v; });
  RunFrames(scene, 1);
  // The count includes the Float tween, which has no node and so could not be reached by a kill by
  // node.
  EXPECT_EQ(Tween::KillAll(true), 3);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(b->localScale(), (Vec2{2, 2}));
  EXPECT_EQ(scene.System<TweenManager>().liveCount(), 0u);
}

TEST(Tween, RealTimeTweenRunsWhileGameTimeIsFrozen) {
  Scene scene;
  Node* real = scene.CreateNode("real");
  Node* game = scene.CreateNode("game");
  bool realDone = false;
  // SetUpdate(true) puts this tween on real time; the other one keeps following the time scale.
  Tween::LocalMove(real, {0, 5}, 1.0f).SetUpdate(true).OnComplete([&] { realDone = true; });
  Tween::LocalMove(game, {0, 5}, 1.0f);
  Time::SetTimeScale(0.0f);
  RunFrames(scene, 60);
  EXPECT_TRUE(realDone);
  EXPECT_EQ(real->localPosition(), (Vec2{0, 5}));
  EXPECT_EQ(game->localPosition(), (Vec2{0, 0}));
  Time::SetTimeScale(0.5f);  // half speed: a second of game time takes two
  // At half speed a frame brings 1/120 s of game time, so 119 frames fall just short and the 120th
  // lands. The frozen second before must have added nothing.
  RunFrames(scene, 119);
  EXPECT_NE(game->localPosition(), (Vec2{0, 5}));
  RunFrames(scene, 1);
  EXPECT_EQ(game->localPosition(), (Vec2{0, 5}));
}

TEST(Tween, DestroyedTargetStopsSilently) {
  Scene scene;
  Node* parent = scene.CreateNode("parent");
  Node* child = scene.CreateNode("child", parent);
  int calls = 0;
  Tween moving = Tween::LocalMove(child, {5, 5}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  // A value tween has no node of its own; SetTarget ties it to the parent so that it stops when
  // the parent is destroyed.
  Tween valued = Tween::Float(0, 1, 1.0f, [&](float) { ++calls; }).SetTarget(parent);
  RunFrames(scene, 5);
  const int before = calls;
  scene.Destroy(parent);  // the child goes with it
  RunFrames(scene, 1);    // the tweens still step this frame; the nodes go at its end
  const int atDestroy = calls;
  RunFrames(scene, 120);  // nothing may touch the freed nodes (the sanitizer build checks)
  EXPECT_GT(atDestroy, before);
  // Neither updates nor completions may follow: 120 frames would have been enough for both tweens
  // to finish.
  EXPECT_EQ(calls, atDestroy);
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(valued.IsActive());
  EXPECT_EQ(scene.System<TweenManager>().liveCount(), 0u);
}

TEST(Tween, ShakesSwingWithinTheirStrengthAndComeBackExactly) {
  Scene scene;
  Node* camera = scene.CreateNode("camera");
  camera->SetLocalPosition({0.5f, 1.0f});
  Node* label = scene.CreateNode("label");
  label->SetLocalScale(1.2f);
  Tween::ShakePosition(camera, 0.5f, {0.05f, 0.05f});
  Tween::ShakeScale(label, 0.5f, {0.3f, 0.3f});
  bool moved = false;
  // Half a second is 30 frames: the first 29 are checked against the limits, and the last must put
  // back the starting values exactly.
  for (int i = 0; i < 29; ++i) {
    RunFrames(scene, 1);
    const Vec2 offset = camera->localPosition() - Vec2{0.5f, 1.0f};
    EXPECT_LE(std::fabs(offset.x), 0.05f + 1e-6f);
    EXPECT_LE(std::fabs(offset.y), 0.05f + 1e-6f);
    // Strength limits each axis, so the length may reach 0.3 times the square root of 2; 1.4143 is
    // just above that root.
    EXPECT_LE((label->localScale() - Vec2{1.2f, 1.2f}).Length(), 0.3f * 1.4143f);
    // The limits alone would also pass for a camera that never moved.
    moved = moved || offset.Length() > 0.01f;
  }
  EXPECT_TRUE(moved);
  RunFrames(scene, 1);
  EXPECT_EQ(camera->localPosition(), (Vec2{0.5f, 1.0f}));
  EXPECT_EQ(label->localScale(), (Vec2{1.2f, 1.2f}));
}

TEST(Tween, CompletionMayChainTheNextTweenOnTheSameNode) {
  Scene scene;
  Node* node = scene.CreateNode("n");
  bool second = false;
  Tween::LocalMove(node, {1, 0}, 0.1f).OnComplete([&] {
    // Starts a tween while the finished one is still being handled. Each takes 6 frames, so 12 in
    // all leave no room for a lost frame between them.
    Tween::LocalMove(node, {1, 1}, 0.1f).OnComplete([&] { second = true; });
  });
  RunFrames(scene, 12);
  EXPECT_TRUE(second);
  EXPECT_EQ(node->localPosition(), (Vec2{1, 1}));
}

TEST(Tween, CallbacksMayKillTweensWhileTheyRun) {
  Scene scene;
  Node* node = scene.CreateNode("n");
  int completions = 0;
  // Declared before it is assigned so that the OnUpdate lambda can refer to it; the handle is
  // filled in before the first step calls that lambda.
  Tween self;
  self = Tween::LocalMove(node, {1, 0}, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { ++completions; });
  // Ends all tweens from inside an update, including the one whose callback is running. These are
  // plain kills, so no completion may be counted.
  Tween::Float(0, 1, 0.1f, [](float) {}).OnUpdate([] { Tween::KillAll(); });
  Tween::Scale(node, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  RunFrames(scene, 3);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(scene.System<TweenManager>().liveCount(), 0u);
}

TEST(Tween, OldHandleDoesNotReachTheTweenThatReusedItsRecord) {
  Scene scene;
  Node* node = scene.CreateNode("n");
  Tween old = Tween::LocalMove(node, {1, 0}, 0.05f);
  RunFrames(scene, 3);
  // 0.05 s is three frames. The old tween has to be over before the next one starts, or its record
  // could not be reused.
  ASSERT_FALSE(old.IsActive());
  Tween fresh = Tween::LocalMove(node, {0, 3}, 0.5f);
  old.Kill();
  // A stale handle must ignore every call, setters included. If the callback were attached to the
  // new tween, it would fail the test when that tween completes.
  old.SetEase(Ease::InBack).OnComplete([] { FAIL() << "reached through a stale handle"; });
  EXPECT_TRUE(fresh.IsActive());
  RunFrames(scene, 30);
  EXPECT_EQ(node->localPosition(), (Vec2{0, 3}));
}

TEST(Tween, StartingTweensInPlayReusesThePool) {
  Scene scene;
  std::vector<Node*> nodes;
  for (int i = 0; i < 200; ++i) nodes.push_back(scene.CreateNode("n" + std::to_string(i)));
  auto wave = [&] {
    // The node is captured by value because the loop variable is gone by the time the completion
    // runs.
    for (Node* node : nodes) Tween::LocalMove(node, {1, 1}, 0.2f).OnComplete([node] { node->SetActive(true); });
    // The tweens last 12 frames; the 13th makes sure that all have ended before the next wave
    // starts.
    RunFrames(scene, 13);
  };
  wave();
  // The first wave may grow the pool to hold 200 tweens. The five after it must fit in what is
  // already there.
  const size_t warm = scene.System<TweenManager>().capacity();
  for (int i = 0; i < 5; ++i) wave();
  EXPECT_EQ(scene.System<TweenManager>().capacity(), warm);
}

TEST(Tween, MissingNodeOrSceneGivesAnInertHandle) {
  // Chained setters must accept the inert handle too, so callers can build a tween on a null node
  // without checking first.
  Tween none = Tween::Move(nullptr, {1, 1}, 1.0f).SetEase(Ease::Linear).OnComplete([] {});
  EXPECT_FALSE(none.IsActive());
  none.Kill(true);
  EXPECT_EQ(Tween::Kill(nullptr), 0);
}

}  // namespace
}  // namespace sky
