#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/engine/support/Recorder.h"

namespace sky {
namespace {

using test::Record;
using Log = std::vector<std::string>;
// One frame at 60 per second; the lifecycle tests depend on the number of steps, not on this
// length.
constexpr float kFrame = 1.0f / 60.0f;

TEST(SceneLifecycle, ActiveNodeRunsAwakeEnableAtOnceStartBeforeFirstUpdate) {
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Record(scene.CreateNode("a"), log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  scene.Step(kFrame);
  scene.Step(kFrame);
  // Start appears once, in the first step and ahead of that step's Update; the second step adds
  // just Update and LateUpdate.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(SceneLifecycle, InactiveNodeDefersAwakeUntilFirstActivation) {
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* parent = scene.CreateNode("parent");
  parent->SetActive(false);
  Node* child = scene.CreateNode("child", parent);
  Record(child, log, "c");
  scene.Step(kFrame);
  EXPECT_TRUE(log.empty());
  // The child's own flag stays true under an inactive parent; only the combined state is false,
  // and that is what holds back Awake.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  // A second activation repeats OnDisable and OnEnable but not Awake, which a component gets once.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
  scene.Step(kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.Start"), 1);
}

TEST(SceneLifecycle, DisabledComponentIsAwokenButNotEnabled) {
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* node = scene.CreateNode("n");
  node->SetActive(false);
  auto* recorder = Record(node, log, "r");
  // Disabled while the node is still inactive, so the activation below finds the component already
  // off and skips OnEnable.
  recorder->SetEnabled(false);
  node->SetActive(true);
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"r.Awake"}));
  recorder->SetEnabled(true);
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* parent = scene.CreateNode("p");
  Record(parent, log, "p");
  Record(scene.CreateNode("c", parent), log, "c");
  scene.Step(kFrame);
  log.clear();
  // Only the parent is named, yet the child goes with it. The log below shows OnDisable running
  // parent first and OnDestroy running child first.
  scene.Destroy(parent);
  EXPECT_EQ(scene.Find("p"), nullptr) << "a node being destroyed is no longer found";
  EXPECT_TRUE(log.empty());
  scene.Step(kFrame);
  // Still updated in the frame it was destroyed in, then disabled and destroyed.
  EXPECT_EQ(log, (Log{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                      "c.OnDestroy", "p.OnDestroy"}));
  EXPECT_EQ(scene.root()->childCount(), 0);
  EXPECT_EQ(scene.componentCount(), 0u);
}

TEST(SceneLifecycle, DestroyingOneComponentLeavesTheNode) {
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* node = scene.CreateNode("n");
  auto* first = Record(node, log, "a");
  Record(node, log, "b");
  scene.Destroy(first);
  scene.Step(kFrame);
  EXPECT_EQ(node->components().size(), 1u);
  EXPECT_NE(std::find(log.begin(), log.end(), "a.OnDestroy"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "b.OnDestroy"), log.end());
}

TEST(SceneLifecycle, ComponentMadeDuringUpdateStartsNextFrame) {
  // Adds a recorder from inside Update, while the scene is stepping its components. The done flag
  // limits it to one, so the counts below belong to a single newcomer.
  struct Spawner : Component {
    Log* log = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      Record(node(), *log, "new");
    }
  };
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  auto* spawner = scene.CreateNode("n")->AddComponent<Spawner>();
  // AddComponent takes no arguments here, so the pointer is filled in afterwards; it must be set
  // before the first step, when Update dereferences it.
  spawner->log = &log;
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"new.Awake", "new.OnEnable"}));
  scene.Step(kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), "new.Start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "new.Update"), 1);
}

TEST(SceneLifecycle, UpdatesJumpIdleComponentsButSeeWhatThePassChanges) {
  // Pools leave long runs of idle components between the live ones, across many 64-slot words;
  // what an earlier Update switches on or off counts for the rest of the same pass.
  struct Switcher : Component {
    Component* off = nullptr;
    Component* on = nullptr;
    Log* log = nullptr;
    void Update() override {
      log->push_back("switch");
      if (off) off->SetEnabled(false);
      if (on) on->SetEnabled(true);
      off = on = nullptr;
    }
  };
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* node = scene.CreateNode("n");
  auto* switcher = node->AddComponent<Switcher>();
  switcher->log = &log;
  std::vector<test::Recorder*> slots{nullptr};  // by slot: 1..200
  for (int i = 1; i <= 200; ++i) slots.push_back(Record(node, log, std::to_string(i)));
  scene.Step(kFrame);  // all have started
  const std::vector<int> live = {1, 64, 65, 128, 190, 200};
  for (int i = 1; i <= 200; ++i)
    if (std::find(live.begin(), live.end(), i) == live.end()) slots[i]->SetEnabled(false);
  switcher->off = slots[128];
  switcher->on = slots[100];
  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"switch", "128.OnDisable", "100.OnEnable", "1.Update", "64.Update", "65.Update", "100.Update",
                      "190.Update", "200.Update", "1.LateUpdate", "64.LateUpdate", "65.LateUpdate", "100.LateUpdate",
                      "190.LateUpdate", "200.LateUpdate"}));

  // Enough of the idle ones go for the list to be packed: the rest keep their order.
  for (int i = 2; i < 100; ++i)
    if (i != 64 && i != 65) scene.Destroy(slots[i]);
  scene.Step(kFrame);
  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"switch", "1.Update", "64.Update", "65.Update", "100.Update", "190.Update", "200.Update",
                      "1.LateUpdate", "64.LateUpdate", "65.LateUpdate", "100.LateUpdate", "190.LateUpdate",
                      "200.LateUpdate"}));
}

TEST(SceneLifecycle, ARestingComponentMissesThePassesUntilWoken) {
  // Rests on its first Update; switching its node off and on again does not wake it.
  struct Sleeper : test::Recorder {
    void Update() override {
      Recorder::Update();
      SetResting(true);
    }
    void Wake() { SetResting(false); }
  };
  Log log;
  Scene scene;
  Node* node = scene.CreateNode("n");
  auto* sleeper = node->AddComponent<Sleeper>();
  sleeper->log = &log;
  sleeper->tag = "s";
  Record(node, log, "r");
  scene.Step(kFrame);
  log.clear();
  scene.Step(kFrame);
  node->SetActive(false);
  node->SetActive(true);
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"r.Update", "r.LateUpdate", "s.OnDisable", "r.OnDisable", "s.OnEnable", "r.OnEnable", "r.Update",
                      "r.LateUpdate"}));
  log.clear();
  sleeper->Wake();
  scene.Step(kFrame);
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"s.Update", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST(SceneComponents, LookupsByInterfaceFindItWhereverTheKindKeepsIt) {
  struct Named {
    virtual ~Named() = default;
    virtual std::string Say() const = 0;
  };
  struct Plain : Component {};
  struct Speaker : Component, Named {
    std::string Say() const override { return "speaker"; }
  };
  // The interface first: the component part sits past it, the other way round from Speaker.
  struct Loud : Named, Component {
    std::string Say() const override { return "loud"; }
  };
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* a = scene.CreateNode("a");
  a->AddComponent<Plain>();
  a->AddComponent<Speaker>();
  Node* b = scene.CreateNode("b");
  auto* loud = b->AddComponent<Loud>();
  Node* c = scene.CreateNode("c");
  Record(c, log, "r");  // made without its kind known: cast the ordinary way
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first worked out
    ASSERT_NE(a->GetComponent<Named>(), nullptr);
    EXPECT_EQ(a->GetComponent<Named>()->Say(), "speaker");
    ASSERT_NE(b->GetComponent<Named>(), nullptr);
    EXPECT_EQ(b->GetComponent<Named>()->Say(), "loud");
    EXPECT_EQ(b->GetComponent<Loud>(), loud);
    EXPECT_EQ(static_cast<Component*>(b->GetComponent<Loud>()), b->components()[0].get());
    EXPECT_EQ(a->GetComponent<Loud>(), nullptr);
    EXPECT_EQ(c->GetComponent<Named>(), nullptr);
    EXPECT_NE(c->GetComponent<test::Recorder>(), nullptr);
  }
}

TEST(SceneTransform, WorldPlacementFollowsParentsAndReparentingKeepsWhatWasAsked) {
  Scene scene;
  Node* parent = scene.CreateNode("p");
  parent->SetLocalPosition({2, 1});
  parent->SetLocalScale(2.0f);
  parent->SetLocalRotation(90);
  Node* child = scene.CreateNode("c", parent);
  child->SetLocalPosition({1, 0});
  // The local point (1,0) is scaled by 2 to (2,0), turned by 90 degrees to (0,2), then moved by
  // (2,1) to (2,3). The up vector (0,1) turns to (-1,0).
  EXPECT_NEAR(child->position().x, 2.0f, 1e-5);
  EXPECT_NEAR(child->position().y, 3.0f, 1e-5);
  EXPECT_NEAR(child->up().x, -1.0f, 1e-5);
  EXPECT_NEAR(child->lossyScale().x, 2.0f, 1e-5);

  Node* other = scene.CreateNode("o");
  other->SetLocalPosition({-5, 0});
  // With true the world placement is kept, so the local position is recomputed: (2,3) minus (-5,0)
  // gives (7,3). With false, further down, those local numbers stay and the world position changes
  // instead.
  child->SetParent(other, true);
  EXPECT_NEAR(child->position().x, 2.0f, 1e-5);
  EXPECT_NEAR(child->position().y, 3.0f, 1e-5);
  EXPECT_NEAR(child->rotation(), 90.0f, 1e-3);
  EXPECT_NEAR(child->lossyScale().x, 2.0f, 1e-5);

  child->SetParent(parent, false);
  EXPECT_NEAR(child->localPosition().x, 7.0f, 1e-4) << "local placement kept as it was under the other parent";
  child->SetPosition({0, 0});
  EXPECT_NEAR(child->position().x, 0.0f, 1e-5);
  EXPECT_NEAR(child->position().y, 0.0f, 1e-5);
}

TEST(SceneTransform, MovingAParentMovesEveryDescendant) {
  Scene scene;
  Node* a = scene.CreateNode("a");
  Node* b = scene.CreateNode("b", a);
  Node* c = scene.CreateNode("c", b);
  c->SetLocalPosition({0, 1});
  EXPECT_FLOAT_EQ(c->position().y, 1.0f);  // caches the whole chain
  a->SetLocalPosition({0, 5});
  // Both moves come after the position was read, so a stale cached value would show up here. The
  // offsets (0,5), (1,0) and (0,1) finally add up to (1,6).
  EXPECT_FLOAT_EQ(c->position().y, 6.0f);
  b->SetLocalPosition({1, 0});
  EXPECT_FLOAT_EQ(c->position().x, 1.0f);
  EXPECT_FLOAT_EQ(c->position().y, 6.0f);
}

// A move alone refreshes only where a node sits; a turn or scale from above, arriving while the
// node waits with only its move to redo, must still reach it and what is under it.
TEST(SceneTransform, AMovedNodeStillTurnsAndScalesWithWhatIsAbove) {
  Scene scene;
  Node* parent = scene.CreateNode("p");
  Node* child = scene.CreateNode("c", parent);
  Node* grandchild = scene.CreateNode("g", child);
  grandchild->SetLocalPosition({0, 1});
  EXPECT_FLOAT_EQ(grandchild->position().y, 1.0f);  // everything clean
  child->SetLocalPosition({2, 0});                   // moved only
  parent->SetLocalRotation(90);
  parent->SetLocalScale(2.0f);
  EXPECT_NEAR(child->position().x, 0.0f, 1e-5);
  EXPECT_NEAR(child->position().y, 4.0f, 1e-5);
  EXPECT_NEAR(child->rotation(), 90.0f, 1e-3);
  EXPECT_NEAR(grandchild->position().x, -2.0f, 1e-5);
  EXPECT_NEAR(grandchild->position().y, 4.0f, 1e-5);
  EXPECT_NEAR(grandchild->lossyScale().y, 2.0f, 1e-5);
}

// Moving a node again and again lands it bit for bit where a node placed there afresh is.
TEST(SceneTransform, AMovedNodeSitsExactlyWhereAFreshOneWould) {
  Scene scene;
  Node* parent = scene.CreateNode("p");
  parent->SetLocalPosition({0.3f, -1.7f});
  parent->SetLocalRotation(33.0f);
  parent->SetLocalScale({1.3f, 0.7f});
  Node* moved = scene.CreateNode("m", parent);
  moved->SetLocalRotation(-12.0f);
  for (int i = 0; i < 50; ++i) {
    const Vec2 at{0.37f * static_cast<float>(i) - 4.0f, 1.0f / static_cast<float>(i + 3)};
    moved->SetLocalPosition(at);
    Node* fresh = scene.CreateNode("f", parent);
    fresh->SetLocalRotation(-12.0f);
    fresh->SetLocalPosition(at);
    const Vec2 a = moved->TransformPoint({0.5f, 0.25f}), b = fresh->TransformPoint({0.5f, 0.25f});
    ASSERT_EQ(0, std::memcmp(&a, &b, sizeof(Vec2))) << "step " << i;
    scene.Destroy(fresh);
  }
}

TEST(SceneHierarchy, FindWalksPathsAndActivationReparents) {
  Log log;  // outlives the scene, which still reports its teardown
  Scene scene;
  Node* canvas = scene.CreateNode("Canvas");
  Node* view = scene.CreateNode("View_main", canvas);
  Node* button = scene.CreateNode("bt_start", view);
  EXPECT_EQ(scene.Find("Canvas/View_main/bt_start"), button);
  EXPECT_EQ(canvas->Find("View_main/bt_start"), button);
  // Each ".." climbs one level, from the button to the view and on to the canvas, before the name
  // is looked up among the children there.
  EXPECT_EQ(button->Find("../../View_main"), view);
  EXPECT_EQ(scene.Find("Canvas/nothing"), nullptr);
  EXPECT_EQ(button->Path(), "Canvas/View_main/bt_start");
  EXPECT_EQ(view->GetChild(0), button);
  EXPECT_EQ(view->GetChild(1), nullptr);

  Node* hidden = scene.CreateNode("hidden");
  hidden->SetActive(false);
  Record(button, log, "b");
  button->SetParent(hidden);
  EXPECT_EQ(log.back(), "b.OnDisable") << "moving under an inactive parent deactivates";
}

}  // namespace
}  // namespace sky
