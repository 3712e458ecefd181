/*
 * Drives the contact system through whole scene frames and checks the exact order of the trigger
 * messages it sends. Circles carry a listener that appends each message to a shared log; a test
 * moves, disables, destroys or reparents nodes, steps the scene, and compares the log with the
 * expected list. Listeners can also run a handler from inside a message, which is how changes in
 * the middle of delivery are provoked. Most expectations rest on simple distances: two circles of
 * radius 0.5 touch when their centres are less than 1 apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace sky {
namespace {

using Log = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

// Writes down the trigger messages its node gets, naming the other collider's node; may act on
// an enter, as game handlers do.
struct Listener : Component {
  Log* log = nullptr;
  std::string tag;
  std::vector<Collider2D*> others;
  // Optional reactions that a test sets from outside; an empty one is skipped.
  std::function<void(Collider2D*)> onEnter, onStay, onExit;

  void OnTriggerEnter2D(Collider2D* p_other) override { Note("enter", p_other, onEnter); }
  void OnTriggerStay2D(Collider2D* p_other) override { Note("stay", p_other, onStay); }
  void OnTriggerExit2D(Collider2D* p_other) override { Note("exit", p_other, onExit); }

  // The message is logged before the handler runs, so whatever the handler causes appears after
  // the message that caused it. The expected lists depend on this: in "a.enter(b)", "a.exit(b)"
  // the exit comes from inside a's enter handler. The name in brackets is that of the other
  // collider's node, so two colliders on one node look alike in the log; others keeps the pointers
  // that tell them apart.
  void Note(const char* p_what, Collider2D* p_other, const std::function<void(Collider2D*)>& p_then) {
    others.push_back(p_other);
    if (log) log->push_back(tag + "." + p_what + "(" + p_other->node()->name() + ")");
    if (p_then) p_then(p_other);
  }
};

// Each test runs both ways a frame can find its pairs: testing every shape against the few
// seekers, and the sweep.
class PhysicsContactTest : public ::testing::TestWithParam<bool> {
 protected:
  // The scene member is already built when this body runs, so the choice of path is made before
  // any collider exists.
  PhysicsContactTest() { contacts().ScanAllWhenFew(GetParam()); }
  // The listener is tagged with the node's name, so a log entry reads as receiver.message(other).
  // The order of calls to this helper matters, because messages are expected in the order in which
  // the colliders first went live.
  CircleCollider2D* Circle(const std::string& p_name, Vec2 p_at, float p_radius, Node* p_parent = nullptr) {
    Node* node = _scene.CreateNode(p_name, p_parent);
    node->SetPosition(p_at);
    auto* circle = node->AddComponent<CircleCollider2D>();
    circle->SetRadius(p_radius);
    Listen(node, p_name);
    return circle;
  }
  // The tag can differ from the node's name, which lets two listeners on one node be told apart.
  // Each listener writes through a pointer to the fixture's log.
  Listener* Listen(Node* p_node, const std::string& p_tag) {
    auto* listener = p_node->AddComponent<Listener>();
    listener->log = &_log;
    listener->tag = p_tag;
    return listener;
  }
  /// What one frame delivered.
  Log Frame() {
    // Messages sent since the last frame are dropped here, so the result holds only what the step
    // delivers. To check something that is delivered at once, outside a step, call Taken() before
    // the next Frame().
    _log.clear();
    _scene.Step(kFrame);
    return Taken();
  }
  // Swapping with an empty log both returns the messages and clears them, so no message is counted
  // twice.
  Log Taken() {
    Log taken;
    taken.swap(_log);
    return taken;
  }
  ContactSystem& contacts() { return _scene.System<ContactSystem>(); }

  Log _log;  // outlives the scene, which still reports its teardown
  Scene _scene;
};

// The radii add up to 1, so b is apart at distance 3 and touching at 0.8. The contact enters once,
// stays on each later frame, and exits on the first frame that finds the circles apart, after
// which nothing more is sent.
TEST_P(PhysicsContactTest, EnterStayExitAsTwoNodesMeetAndPart) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {3, 0}, 0.5f);
  EXPECT_EQ(Frame(), Log{});
  b->node()->SetPosition({0.8f, 0});
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)"})) << "this frame's positions count";
  EXPECT_TRUE(contacts().IsTouching(a, b));
  EXPECT_EQ(contacts().contactCount(), 1u);
  EXPECT_EQ(Frame(), (Log{"a.stay(b)", "b.stay(a)"}));
  EXPECT_EQ(Frame(), (Log{"a.stay(b)", "b.stay(a)"}));
  b->node()->SetPosition({3, 0});
  EXPECT_EQ(Frame(), (Log{"a.exit(b)", "b.exit(a)"}));
  EXPECT_FALSE(contacts().IsTouching(a, b));
  EXPECT_EQ(contacts().contactCount(), 0u);
  EXPECT_EQ(Frame(), Log{});
}

// At first a touches b (0.5) and c (0.6), while b and c are 1.1 apart and do not touch. With c at
// 1.2 the gap to a is 1.2 and to b 0.7, so one frame holds an exit, an enter and a stay, and their
// order can be seen.
TEST_P(PhysicsContactTest, ExitsGoFirstThenEntersThenStaysEachInFirstLiveOrder) {
  Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  CircleCollider2D* c = Circle("c", {-0.6f, 0}, 0.5f);
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)", "a.enter(c)", "c.enter(a)"}));
  c->node()->SetPosition({1.2f, 0});  // leaves a, meets b
  EXPECT_EQ(Frame(), (Log{"a.exit(c)", "c.exit(a)", "b.enter(c)", "c.enter(b)", "a.stay(b)", "b.stay(a)"}));
}

// The box goes live after b, so in the second pair b is the earlier side and is told first. That
// is why the list has "b.enter(a)" twice in a row: once for a's circle and once for the box, both
// on node a.
TEST_P(PhysicsContactTest, EachSideGetsTheOtherColliderOnEveryComponentOfItsNode) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f);
  Listener* second = Listen(a->node(), "a2");
  auto* box = a->node()->AddComponent<BoxCollider2D>();  // same node: one body, no contact with a
  box->SetSize({0.1f, 0.1f});
  // b meets both shapes of a; a's node hears of each meeting on all its components.
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "a2.enter(b)", "b.enter(a)", "b.enter(a)", "a.enter(b)", "a2.enter(b)"}));
  // The log shows only node names, so the pointers confirm which collider each message carried: b
  // twice for the node's second listener, then the circle and the box for b.
  EXPECT_EQ(second->others, (std::vector<Collider2D*>{b, b}));
  EXPECT_EQ(b->node()->GetComponent<Listener>()->others, (std::vector<Collider2D*>{a, box}));
  EXPECT_FALSE(contacts().IsTouching(a, box));
}

// One way for a collider to leave play, with its undo where there is one. The flag selects which
// of the two delivery timings the test expects.
struct LeaveCase {
  const char* name;
  std::function<void(Scene&, Collider2D*)> leave;
  bool atFrameEnd;                                 // destroying waits for the end of the frame
  std::function<void(Collider2D*)> back;           // null: gone for good
};

// Here a touches b and c at distance 0.6 against a radius sum of 0.8, while b and c are 1.2 apart
// with a sum of 0.6. That gives two contacts and four messages, and all of them must end when a
// leaves, however it leaves.
TEST_P(PhysicsContactTest, LeavingPlayEndsEveryContactWithExitsAndComingBackEntersAgain) {
  const LeaveCase cases[] = {
      {"collider disabled", [](Scene&, Collider2D* c) { c->SetEnabled(false); }, false,
       [](Collider2D* c) { c->SetEnabled(true); }},
      {"node deactivated", [](Scene&, Collider2D* c) { c->node()->SetActive(false); }, false,
       [](Collider2D* c) { c->node()->SetActive(true); }},
      {"parent deactivated", [](Scene&, Collider2D* c) { c->node()->parent()->SetActive(false); }, false,
       [](Collider2D* c) { c->node()->parent()->SetActive(true); }},
      {"collider destroyed", [](Scene& s, Collider2D* c) { s.Destroy(c); }, true, nullptr},
      {"node destroyed", [](Scene& s, Collider2D* c) { s.Destroy(c->node()); }, true, nullptr},
      {"parent destroyed", [](Scene& s, Collider2D* c) { s.Destroy(c->node()->parent()); }, true, nullptr},
  };
  for (const LeaveCase& test : cases) {
    SCOPED_TRACE(test.name);
    Node* holder = _scene.CreateNode("holder");
    CircleCollider2D* a = Circle("a", {0, 0}, 0.5f, holder);
    CircleCollider2D* b = Circle("b", {0.6f, 0}, 0.3f);
    CircleCollider2D* c = Circle("c", {-0.6f, 0}, 0.3f);
    EXPECT_EQ(Frame().size(), 4u);
    test.leave(_scene, a);
    if (test.atFrameEnd) {
      // Destroy() sends nothing by itself. The collider still takes part in the next frame, so
      // both pairs get their stays first and the exits follow in the same step.
      EXPECT_EQ(Taken(), Log{});
      EXPECT_EQ(Frame(), (Log{"a.stay(b)", "b.stay(a)", "a.stay(c)", "c.stay(a)", "a.exit(b)", "b.exit(a)", "a.exit(c)", "c.exit(a)"}));
    } else {
      // Taken() is read before any step, which proves that the exits were sent from inside the
      // call that disabled or deactivated. The frame after it must then be silent, or the exits
      // would be sent twice.
      EXPECT_EQ(Taken(), (Log{"a.exit(b)", "b.exit(a)", "a.exit(c)", "c.exit(a)"})) << "at once, both sides";
      EXPECT_EQ(Frame(), Log{});
    }
    EXPECT_EQ(contacts().contactCount(), 0u);
    if (test.back) {
      test.back(a);
      // Although a came back last, it is still named first in both pairs: the order goes by when a
      // collider first went live, not by when it was last enabled.
      EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)", "a.enter(c)", "c.enter(a)"}))
          << "a keeps its place in the order";
      EXPECT_TRUE(contacts().IsTouching(a, b));
      _scene.Destroy(holder);
    }
    // Cases share one scene, so each must leave no collider behind. The step carries out the
    // destruction, and the messages it causes are thrown away because the next case starts with a
    // clean log.
    _scene.Destroy(b->node());
    _scene.Destroy(c->node());
    _scene.Step(kFrame);
    _log.clear();
    EXPECT_EQ(contacts().colliderCount(), 0u);
  }
}

// The ship at 1.5 with radius 0.2 is inside the warning circle's reach of 2.2, but outside that of
// the body (0.7) and of the star (1.2 away, 0.3 needed). Only one contact is therefore expected,
// although warning, body and star all overlap one another.
TEST_P(PhysicsContactTest, CollidersUnderOneBodyNeverMeetEachOther) {
  Node* enemy = _scene.CreateNode("enemy");
  auto* rigidbody = enemy->AddComponent<Rigidbody2D>();
  CircleCollider2D* warning = Circle("warning", {0, 0}, 2.0f, enemy);
  CircleCollider2D* body = Circle("body", {0, 0}, 0.5f, enemy);
  Circle("star", {0.3f, 0}, 0.1f, body->node());  // deeper down, same body
  CircleCollider2D* ship = Circle("ship", {1.5f, 0}, 0.2f);
  EXPECT_EQ(Frame(), (Log{"warning.enter(ship)", "ship.enter(warning)"}));

  ship->node()->SetParent(enemy);  // carried by the enemy: now part of its body
  // The exit arrives with the step, not with SetParent(): Frame() clears the log first, so a
  // message sent during the reparenting would have been lost here.
  EXPECT_EQ(Frame(), (Log{"warning.exit(ship)", "ship.exit(warning)"}));
  ship->node()->SetParent(nullptr);
  EXPECT_EQ(Frame(), (Log{"warning.enter(ship)", "ship.enter(warning)"}));

  rigidbody->SetEnabled(false);  // three separate nodes again
  const Log unbound = Frame();
  // Entries are counted instead of comparing the whole list, because this frame also brings the
  // enters of warning and star and the stays of warning and ship.
  EXPECT_EQ(std::count(unbound.begin(), unbound.end(), "warning.enter(body)"), 1) << ::testing::PrintToString(unbound);
  EXPECT_EQ(std::count(unbound.begin(), unbound.end(), "body.enter(star)"), 1) << ::testing::PrintToString(unbound);
  EXPECT_TRUE(contacts().IsTouching(warning, body));
}

// Sharing a parent is not enough to make one body; without a Rigidbody2D on the holder each node
// counts by itself.
TEST_P(PhysicsContactTest, SiblingsWithoutABodyDoMeet) {
  Node* holder = _scene.CreateNode("holder");
  Circle("left", {0, 0}, 0.5f, holder);
  Circle("right", {0.5f, 0}, 0.5f, holder);
  EXPECT_EQ(Frame(), (Log{"left.enter(right)", "right.enter(left)"}));
}

// All three circles overlap: a and b are 0.3 apart, as are a and c, and b and c are 0.6 apart.
// Only the shared group keeps a and b from meeting. Changing b's group starts that contact on the
// next frame without any movement, and the contacts with c go on as stays.
TEST_P(PhysicsContactTest, CollidersOfOneContactGroupNeverMeetButMeetEveryoneElse) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {0.3f, 0}, 0.5f);
  a->SetGroup(1);
  b->SetGroup(1);
  Circle("c", {-0.3f, 0}, 0.5f);
  EXPECT_EQ(Frame(), (Log{"a.enter(c)", "c.enter(a)", "b.enter(c)", "c.enter(b)"}));
  b->SetGroup(2);
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)", "a.stay(c)", "c.stay(a)", "b.stay(c)", "c.stay(b)"}));
}

TEST_P(PhysicsContactTest, HandlerThatDeactivatesTheOtherSideMidDeliveryIsSafe) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {0.3f, 0}, 0.5f);
  Circle("c", {-0.3f, 0}, 0.5f);
  // Only b is switched off; reacting to every enter would also deactivate c and end the pair that
  // has to survive.
  a->node()->GetComponent<Listener>()->onEnter = [b](Collider2D* p_other) {
    if (p_other == b) p_other->node()->SetActive(false);
  };
  // a hears of b first and switches it off: b's contacts end on the spot, and b, never told of
  // them, is owed nothing. The a-c pair goes on.
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "a.exit(b)", "a.enter(c)", "c.enter(a)"}));
  // The pair of b and c had its enter pending when b went off. Neither side had heard of it, so it
  // disappears without a message and only a and c remain.
  EXPECT_EQ(contacts().contactCount(), 1u);
  EXPECT_EQ(Frame(), (Log{"a.stay(c)", "c.stay(a)"}));
  a->node()->GetComponent<Listener>()->onEnter = nullptr;
  b->node()->SetActive(true);
  // All of b's contacts were ended, so its return brings fresh enters, while the pair of a and c,
  // which never broke, gets its stays after them.
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)", "b.enter(c)", "c.enter(b)", "a.stay(c)", "c.stay(a)"}));
}

TEST_P(PhysicsContactTest, HandlerThatSwitchesTheOtherSideOffDuringAStayOrAnExitIsSafe) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {0.3f, 0}, 0.5f);
  CircleCollider2D* c = Circle("c", {-0.3f, 0}, 0.5f);
  auto off = [](Collider2D* p_other) { p_other->node()->SetActive(false); };
  // Three mutually overlapping circles make three pairs, and each pair tells both sides: six
  // messages. The same count below confirms that everything was restored before the next part.
  EXPECT_EQ(Frame().size(), 6u);
  a->node()->GetComponent<Listener>()->onStay = off;
  // b's contacts end on the spot, both sides told; the stay b was about to get is off.
  EXPECT_EQ(Frame(), (Log{"a.stay(b)", "a.exit(b)", "b.exit(a)", "b.exit(c)", "c.exit(b)", "a.stay(c)", "a.exit(c)",
                          "c.exit(a)"}));
  a->node()->GetComponent<Listener>()->onStay = nullptr;
  b->node()->SetActive(true);
  c->node()->SetActive(true);
  EXPECT_EQ(Frame().size(), 6u);

  // Exits whose handler switches the other side off: a (told already) ends its pair with c on
  // the spot, and c, switched off while b hears of it, still gets its own exit.
  b->node()->GetComponent<Listener>()->onExit = off;
  // Moving b away ends its pairs with a and c, but a and c still overlap. The a-c exits in the
  // list therefore come only from b's handler switching a off.
  b->node()->SetPosition({5, 0});
  EXPECT_EQ(Frame(), (Log{"a.exit(b)", "b.exit(a)", "a.exit(c)", "c.exit(a)", "b.exit(c)", "c.exit(b)"}));
  EXPECT_FALSE(a->node()->activeSelf());
  EXPECT_FALSE(c->node()->activeSelf());
  EXPECT_EQ(contacts().contactCount(), 0u);

  // Ending a's contacts one by one while a handler ends b's from inside.
  a->node()->SetActive(true);
  c->node()->SetActive(true);
  b->node()->SetPosition({0.3f, 0});
  b->node()->GetComponent<Listener>()->onExit = nullptr;
  EXPECT_EQ(Frame().size(), 6u);
  // The handler starts ending b's contacts while a's are still being ended. The pair of a and b is
  // already being told, so the inner pass sends only the b-c exits; b then gets its exit from a
  // once, and the outer pass goes on with c.
  a->node()->GetComponent<Listener>()->onExit = [b](Collider2D* p_other) {
    if (p_other == b) b->node()->SetActive(false);
  };
  a->SetEnabled(false);
  EXPECT_EQ(Taken(), (Log{"a.exit(b)", "b.exit(c)", "c.exit(b)", "b.exit(a)", "a.exit(c)", "c.exit(a)"}));
  EXPECT_EQ(contacts().contactCount(), 0u);
}

TEST_P(PhysicsContactTest, HandlersMayDestroyMoveAndAddCollidersMidDelivery) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {0.3f, 0}, 0.5f);
  CircleCollider2D* c = Circle("c", {-0.3f, 0}, 0.5f);
  a->node()->GetComponent<Listener>()->onEnter = [&](Collider2D* p_other) {
    // Without this guard the later enter from c would run the block again and add a second d.
    if (p_other != b) return;
    _scene.Destroy(b->node());
    c->node()->SetPosition({5, 0});
    Circle("d", {0, 0.2f}, 0.5f);
  };
  // b goes at the end of the frame, so it is still told, then both sides get the exit; c's move
  // and d's arrival count from the next update.
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)", "a.enter(c)", "c.enter(a)", "b.enter(c)", "c.enter(b)",
                          "a.exit(b)", "b.exit(a)", "b.exit(c)", "c.exit(b)"}));
  EXPECT_EQ(Frame(), (Log{"a.exit(c)", "c.exit(a)", "a.enter(d)", "d.enter(a)"}));
  // Four circles were made and b is gone, which leaves a, c and d.
  EXPECT_EQ(contacts().colliderCount(), 3u);
}

// From (0.3, 0) with radius 0.2 the query reaches a (0.3 away, 0.7 allowed), b at its new place
// (0.6 away, 0.7 allowed) and late (0.1 away, 0.3 allowed). At its old place b would be 1.7 away
// and missed, so the result shows that current positions are used.
TEST_P(PhysicsContactTest, OverlapCircleSeesWhereThingsAreNowInFirstLiveOrder) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {2, 0}, 0.5f);
  CircleCollider2D* off = Circle("off", {0, 0}, 0.5f);
  off->SetEnabled(false);
  _scene.Step(kFrame);
  CircleCollider2D* late = Circle("late", {0.2f, 0}, 0.1f);  // not yet updated
  b->node()->SetPosition({0.9f, 0});                          // moved since the update
  // The list starts with a collider that must not be found, to show that the query replaces the
  // old contents instead of adding to them.
  std::vector<Collider2D*> found{off};
  EXPECT_EQ(contacts().OverlapCircle({0.3f, 0}, 0.2f, found), 3u);
  EXPECT_EQ(found, (std::vector<Collider2D*>{a, b, late}));
  EXPECT_EQ(contacts().OverlapCircle({-3, 0}, 0.5f, found), 0u);
  EXPECT_TRUE(found.empty());
}

TEST_P(PhysicsContactTest, TemplatesGiveShapesTheirValues) {
  RegisterCoreComponents();
  std::string error;
  auto parsed = Template::Parse(R"(<Node name="enemy">
      <Rigidbody2D/>
      <Node name="warning"><CircleCollider2D radius="2" offset="0,1"/></Node>
      <Node name="Enemy"><CircleCollider2D radius="0.5" enabled="false"/></Node>
      <Node name="plate"><BoxCollider2D size="3,0.5" offset="1,0"/></Node>
    </Node>)", "Test/Enemy", &error);
  ASSERT_NE(parsed, nullptr) << error;
  Node* enemy = _scene.Instantiate(parsed.get());
  ASSERT_NE(enemy, nullptr);
  auto* warning = enemy->Find("warning")->GetComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(warning->radius(), 2.0f);
  EXPECT_EQ(warning->offset(), Vec2(0, 1));
  auto* body = enemy->Find("Enemy")->GetComponent<CircleCollider2D>();
  EXPECT_FALSE(body->enabled());
  auto* plate = enemy->Find("plate")->GetComponent<BoxCollider2D>();
  EXPECT_EQ(plate->size(), Vec2(3, 0.5f));
  EXPECT_EQ(plate->offset(), Vec2(1, 0));
  _scene.Step(kFrame);
  // Three colliders are declared, but the disabled one does not count. The warning circle and the
  // plate overlap, so zero contacts follows from the Rigidbody2D on their common ancestor, not
  // from distance.
  EXPECT_EQ(contacts().colliderCount(), 2u);
  EXPECT_EQ(contacts().contactCount(), 0u) << "one body";
}

TEST_P(PhysicsContactTest, NonsenseSizesAreLoggedAndTakenAsZero) {
  std::string logged;
  // The qualified name is needed because Log alone means the list of messages in this file. The
  // capture points at a local string, so it has to be taken off again before the test returns.
  sky::Log::Capture(&logged);
  sky::Log::SetQuiet(true);
  CircleCollider2D* a = Circle("a", {0, 0}, -1.0f);
  auto* box = a->node()->AddComponent<BoxCollider2D>();
  box->SetSize({-2, 1});
  sky::Log::Capture(nullptr);
  sky::Log::SetQuiet(false);
  EXPECT_FLOAT_EQ(a->radius(), 0.0f);
  // Only the negative side becomes zero; the valid height of 1 is kept.
  EXPECT_EQ(box->size(), Vec2(0, 1));
  EXPECT_NE(logged.find("circle collider radius -1"), std::string::npos) << logged;
  EXPECT_NE(logged.find("box collider size -2,1"), std::string::npos) << logged;
}

TEST_P(PhysicsContactTest, ColliderAtNoFinitePlaceTouchesNothingAndSpoilsNothing) {
  std::string logged;
  sky::Log::Capture(&logged);
  sky::Log::SetQuiet(true);
  CircleCollider2D* lost = Circle("lost", {0, 0}, 0.5f);
  // The bad position is set before the first step, and the collider is the earliest in the order,
  // so a pass that let the NaN disturb its search would upset the pair that follows.
  lost->node()->SetPosition({std::nanf(""), 0});
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f);
  EXPECT_EQ(Frame(), (Log{"a.enter(b)", "b.enter(a)"}));
  EXPECT_EQ(Frame(), (Log{"a.stay(b)", "b.stay(a)"}));
  sky::Log::Capture(nullptr);
  sky::Log::SetQuiet(false);
  // Two frames ran but only one line was logged: the bad position is reported once, not on every
  // frame.
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  EXPECT_NE(logged.find("lost"), std::string::npos) << logged;
  EXPECT_TRUE(contacts().IsTouching(a, b));
}

// Hears enters only: the contacts must not spend stays on it.
struct EnterOnly : Component {
  int enters = 0;
  void OnTriggerEnter2D(Collider2D* /*p_other*/) override { ++enters; }
};

TEST_P(PhysicsContactTest, LayersFromTemplatesDecideWhichPairsMeet) {
  RegisterCoreComponents();
  std::string error;
  // A ring that reacts to the ship alone, a bullet that reacts to nothing, the ship that reacts
  // to bullets, and a collider that names no layers (it meets all).
  auto parsed = Template::Parse(R"(<Node name="arena">
      <Node name="ring"><CircleCollider2D radius="3" layer="Warning" meets="Ship"/></Node>
      <Node name="bullet"><CircleCollider2D radius="0.2" layer="Bullet" meets=""/></Node>
      <Node name="bullet2"><CircleCollider2D radius="0.2" layer="Bullet" meets=""/></Node>
      <Node name="ship"><CircleCollider2D radius="0.5" layer="Ship" meets=" Bullet , Prop"/></Node>
      <Node name="plain"><CircleCollider2D radius="0.1"/></Node>
    </Node>)", "Test/Arena", &error);
  ASSERT_NE(parsed, nullptr) << error;
  Node* arena = _scene.Instantiate(parsed.get());
  ASSERT_NE(arena, nullptr);
  auto collider = [&](const char* p_name) { return arena->Find(p_name)->GetComponent<CircleCollider2D>(); };
  for (const char* name : {"ring", "bullet", "bullet2", "ship", "plain"}) Listen(arena->Find(name), name);
  _scene.Step(kFrame);  // all at the origin, all overlapping
  struct Case {
    const char* a;
    const char* b;
    bool touching;
  } cases[] = {
      {"ring", "ship", true},      {"ring", "bullet", false}, {"bullet", "bullet2", false},
      {"ship", "bullet", true},    {"plain", "ring", true},   {"plain", "bullet", true},
  };
  // One willing side is enough for a pair to meet. Ring and ship touch because the ring names
  // Ship, although the ship does not name Warning; ship and bullet touch because the ship names
  // Bullet, whose surrounding spaces in the list are ignored.
  for (const Case& c : cases)
    EXPECT_EQ(contacts().IsTouching(collider(c.a), collider(c.b)), c.touching) << c.a << " / " << c.b;
  EXPECT_EQ(contacts().LayerBits("Ship,Warning"), contacts().LayerBit("Ship") | contacts().LayerBit("Warning"));
  EXPECT_EQ(contacts().LayerBit("Default"), 1u);
}

TEST_P(PhysicsContactTest, StaysGoOnlyToKindsThatHandleThem) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  Node* quiet = _scene.CreateNode("quiet");
  quiet->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  auto* enterOnly = quiet->AddComponent<EnterOnly>();
  EXPECT_FALSE(enterOnly->hearsTriggerStay());
  EXPECT_TRUE(a->node()->GetComponent<Listener>()->hearsTriggerStay());
  EXPECT_EQ(Frame(), (Log{"a.enter(quiet)"}));
  EXPECT_EQ(Frame(), (Log{"a.stay(quiet)"})) << "the pair still stands for the side that listens";
  // Two frames of contact gave this component a single enter, so the second frame did not start
  // the contact again.
  EXPECT_EQ(enterOnly->enters, 1);

  // A side that starts to listen hears the very next stay, even one of the pair being handed out.
  Listener* added = nullptr;
  // The pointer is never reset, even after the listener is destroyed, so this handler adds just
  // one. Otherwise the last frame would bring a new listener and another "quiet.stay(a)".
  a->node()->GetComponent<Listener>()->onStay = [&](Collider2D*) {
    if (!added) added = Listen(quiet, "quiet");
  };
  EXPECT_EQ(Frame(), (Log{"a.stay(quiet)", "quiet.stay(a)"}));
  _scene.Destroy(added);
  EXPECT_EQ(Frame(), (Log{"a.stay(quiet)", "quiet.stay(a)"})) << "still there until the end of the frame";
  EXPECT_EQ(Frame(), (Log{"a.stay(quiet)"}));
}

// The pair q1 and q2 touches from the first frame, yet no stay is due to either side. The new
// enter of c and d is delivered before the stays of that frame, so the listener it adds to q2 is
// in place in time for q2's stay.
TEST_P(PhysicsContactTest, AListenerAddedMidDeliveryHearsAStayNeitherSideHeardBefore) {
  auto quiet = [&](const char* p_name, Vec2 p_at) {
    Node* node = _scene.CreateNode(p_name);
    node->SetPosition(p_at);
    node->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    node->AddComponent<EnterOnly>();
    return node;
  };
  quiet("q1", {10, 0});
  Node* q2 = quiet("q2", {10, 0.2f});
  CircleCollider2D* c = Circle("c", {20, 0}, 0.5f);
  CircleCollider2D* d = Circle("d", {30, 0}, 0.5f);
  EXPECT_EQ(Frame(), Log{}) << "the quiet pair stands, and nobody hears it";
  c->node()->GetComponent<Listener>()->onEnter = [&](Collider2D*) {
    if (!q2->GetComponent<Listener>()) Listen(q2, "q2");
  };
  d->node()->SetPosition({20, 0.2f});
  EXPECT_EQ(Frame(), (Log{"c.enter(d)", "d.enter(c)", "q2.stay(q1)"}));
  EXPECT_EQ(Frame(), (Log{"q2.stay(q1)", "c.stay(d)", "d.stay(c)"}));
}

// Here c and d go live before q1 and q2, so their enter is delivered first when both pairs meet in
// one frame. The listener added by c's handler must then hear q2's enter, even though its node had
// nothing to tell when the frame began.
TEST_P(PhysicsContactTest, AListenerAddedMidDeliveryHearsAnEnterOfANodeThatHadNone) {
  CircleCollider2D* c = Circle("c", {20, 0}, 0.5f);
  CircleCollider2D* d = Circle("d", {30, 0}, 0.5f);
  auto bare = [&](const char* p_name, Vec2 p_at) {  // a collider and nothing that listens
    Node* node = _scene.CreateNode(p_name);
    node->SetPosition(p_at);
    node->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    return node;
  };
  bare("q1", {10, 0});
  Node* q2 = bare("q2", {12, 0});
  EXPECT_EQ(Frame(), Log{});
  c->node()->GetComponent<Listener>()->onEnter = [&](Collider2D*) {
    if (!q2->GetComponent<Listener>()) Listen(q2, "q2");
  };
  d->node()->SetPosition({20, 0.2f});
  q2->SetPosition({10, 0.2f});
  EXPECT_EQ(Frame(), (Log{"c.enter(d)", "d.enter(c)", "q2.enter(q1)"}));
  // At 2 apart the pair ends, and the late listener gets its exit like any other, ahead of the
  // stays.
  q2->SetPosition({12, 0});
  EXPECT_EQ(Frame(), (Log{"q2.exit(q1)", "c.stay(d)", "d.stay(c)"}));
}

// Every test runs once for each way of finding pairs and must give the same messages in the same
// order. The suffix in the test name tells which path failed.
INSTANTIATE_TEST_SUITE_P(Paths, PhysicsContactTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p_info) { return p_info.param ? "ScanOfAll" : "Sweep"; });

}  // namespace
}  // namespace sky
