#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One collider and where its node sits: a circle when size is zero, else a box.
struct Placed {
  float radius;
  Vec2 size;
  Vec2 at;
  Vec2 scale{1, 1};
  float degrees = 0;
  Vec2 offset{};
  Vec2 parentScale{1, 1};
};

// Sets local values, so the parent's scale comes on top. With a parent scale of 2, a circle of
// radius 0.5 at (1, 0) lands at (2, 0) with radius 1 and reaches x = 3, where a circle of 0.1 at
// 3.05 touches it.
Collider2D* Build(Scene& p_scene, const Placed& p_placed) {
  Node* parent = p_scene.CreateNode("parent");
  parent->SetLocalScale(p_placed.parentScale);
  Node* node = p_scene.CreateNode("shape", parent);
  node->SetLocalPosition(p_placed.at);
  node->SetLocalScale(p_placed.scale);
  node->SetLocalRotation(p_placed.degrees);
  Collider2D* collider = nullptr;
  // Only the width decides, so a box needs an x above zero to be built as one.
  if (p_placed.size.x > 0) {
    auto* box = node->AddComponent<BoxCollider2D>();
    box->SetSize(p_placed.size);
    collider = box;
  } else {
    auto* circle = node->AddComponent<CircleCollider2D>();
    circle->SetRadius(p_placed.radius);
    collider = circle;
  }
  collider->SetOffset(p_placed.offset);
  return collider;
}

struct ShapeCase {
  const char* name;
  Placed a;
  Placed b;
  bool touching;
};

TEST(PhysicsShapes, WorldShapesFollowPositionScaleRotationAndOffset) {
  const Vec2 none{};
  // The distances sit close to the limit on purpose. A radius of 0.5 scaled by (1, 3) becomes 1.5,
  // so a circle of 0.1 touches at 1.55 and not at 1.65. A circle at (1.2, 1.2) is 0.28 from the
  // box corner at (1, 1): 0.25 falls short, 0.3 reaches it.
  const ShapeCase cases[] = {
      {"circles that just touch", {0.5f, none, {0, 0}}, {0.5f, none, {1, 0}}, true},
      {"circles a hair apart", {0.5f, none, {0, 0}}, {0.5f, none, {1.01f, 0}}, false},
      {"scaled circle grows", {0.5f, none, {0, 0}, {2, 2}}, {0.1f, none, {1.05f, 0}}, true},
      {"uneven scale takes the larger", {0.5f, none, {0, 0}, {1, 3}}, {0.1f, none, {1.55f, 0}}, true},
      {"uneven scale is not summed", {0.5f, none, {0, 0}, {1, 3}}, {0.1f, none, {1.65f, 0}}, false},
      {"mirrored scale counts by size", {0.5f, none, {0, 0}, {-2, 1}}, {0.1f, none, {1.05f, 0}}, true},
      {"parent scale moves and grows", {0.5f, none, {1, 0}, {1, 1}, 0, none, {2, 2}}, {0.1f, none, {3.05f, 0}}, true},
      {"offset turns with the node", {0.2f, none, {0, 0}, {1, 1}, 90, {1, 0}}, {0.1f, none, {0, 1.25f}}, true},
      {"offset not where unturned", {0.2f, none, {0, 0}, {1, 1}, 90, {1, 0}}, {0.1f, none, {1, 0}}, false},
      {"circle meets a box side", {0, {2, 1}, {0, 0}}, {0.25f, none, {1.2f, 0}}, true},
      {"circle short of a box top", {0, {2, 1}, {0, 0}}, {0.25f, none, {0, 0.8f}}, false},
      {"circle short of a box corner", {0, {2, 2}, {0, 0}}, {0.25f, none, {1.2f, 1.2f}}, false},
      {"circle reaches a box corner", {0, {2, 2}, {0, 0}}, {0.3f, none, {1.2f, 1.2f}}, true},
      {"box scaled per axis (wide)", {0, {1, 1}, {0, 0}, {2, 0.5f}}, {0.05f, none, {0.9f, 0}}, true},
      {"box scaled per axis (flat)", {0, {1, 1}, {0, 0}, {2, 0.5f}}, {0.3f, none, {0, 0.6f}}, false},
      {"box offset scales too", {0, {1, 1}, {0, 0}, {2, 2}, 0, {1, 0}}, {0.1f, none, {3.05f, 0}}, true},
      {"turned box reaches along its corner", {0, {2, 2}, {0, 0}, {1, 1}, 45}, {0.25f, none, {1.6f, 0}}, true},
      {"turned box: inside its bounds, off its face", {0, {2, 2}, {0, 0}, {1, 1}, 45}, {0.2f, none, {1, 1}}, false},
      {"boxes overlap", {0, {2, 2}, {0, 0}}, {0, {1, 1}, {1.4f, 0.5f}}, true},
      {"turned box faces a corner, apart", {0, {2, 2}, {0, 0}}, {0, {2, 2}, {2.3f, 2.3f}, {1, 1}, 45}, false},
      {"turned box faces a corner, touching", {0, {2, 2}, {0, 0}}, {0, {2, 2}, {1.6f, 1.6f}, {1, 1}, 45}, true},
  };
  // Comparing bounds would not do for the turned boxes. The one at 2.3 has bounds from 0.89, past
  // the other's corner at 1, yet its face lies 1 from its centre and that corner 1.84, so they are
  // apart. At 1.6 the corner is 0.85 away and inside.
  for (const ShapeCase& test : cases) {
    SCOPED_TRACE(test.name);
    Scene scene;
    Collider2D* a = Build(scene, test.a);
    Collider2D* b = Build(scene, test.b);
    scene.Step(kFrame);
    EXPECT_EQ(scene.System<ContactSystem>().IsTouching(a, b), test.touching);
    // Asked from both sides, because a circle against a box and a box against a circle have to
    // agree.
    EXPECT_EQ(a->Overlaps(*b), test.touching);
    EXPECT_EQ(b->Overlaps(*a), test.touching);
  }
}

// A circle keeps its world radius while its node only moves; a scale from above, a turn with an
// uneven scale or a new radius each make it grow or shrink at once.
TEST(PhysicsShapes, ACircleFollowsEveryChangeOfScaleAndRadiusAsItMoves) {
  Scene scene;
  Node* parent = scene.CreateNode("p");
  Node* node = scene.CreateNode("n", parent);
  auto* circle = node->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  const auto radius = [&] { return circle->ComputeWorldShape().radius; };
  EXPECT_FLOAT_EQ(radius(), 0.5f);
  node->SetLocalPosition({3, 1});
  EXPECT_FLOAT_EQ(radius(), 0.5f);
  parent->SetLocalScale(2.0f);
  EXPECT_FLOAT_EQ(radius(), 1.0f);
  node->SetLocalPosition({4, 1});
  node->SetLocalScale({1.0f, 3.0f});
  EXPECT_FLOAT_EQ(radius(), 3.0f);
  circle->SetRadius(0.25f);
  EXPECT_FLOAT_EQ(radius(), 1.5f);
  parent->SetLocalScale(1.0f);
  EXPECT_FLOAT_EQ(radius(), 0.75f);
  EXPECT_FLOAT_EQ(circle->WorldRadius(), 0.75f);
}

TEST(PhysicsShapes, BoundsEncloseTheTurnedBox) {
  Scene scene;
  // Turned by 90 degrees, the 2 by 1 box is 1 wide and 2 high around (3, 0). The bounds are right
  // without a step, and the tolerance takes up the rounding of the rotation.
  Collider2D* box = Build(scene, {0, {2, 1}, {3, 0}, {1, 1}, 90});
  const Aabb bounds = box->Bounds();
  EXPECT_NEAR(bounds.min.x, 2.5f, 1e-5f);
  EXPECT_NEAR(bounds.max.x, 3.5f, 1e-5f);
  EXPECT_NEAR(bounds.min.y, -1.0f, 1e-5f);
  EXPECT_NEAR(bounds.max.y, 1.0f, 1e-5f);
}

// Counts what each listener was told so a test can check every enter got its one exit. A node
// with two colliders hears each of them meet the same other one.
struct Ledger : Component {
  std::map<Collider2D*, int> open;
  int faults = 0;
  void OnTriggerEnter2D(Collider2D* p_other) override { faults += ++open[p_other] > 2; }
  void OnTriggerStay2D(Collider2D* p_other) override { faults += !open.count(p_other); }
  void OnTriggerExit2D(Collider2D* p_other) override {
    auto it = open.find(p_other);
    if (it == open.end()) {
      ++faults;
      return;
    }
    if (--it->second == 0) open.erase(it);
  }
};

// Layers for the i-th collider of a mix: name, then the layers it meets (null: all).
struct LayerMix {
  const char* name;
  std::vector<std::pair<const char*, const char*>> cycle;
  bool bodies = true;  // without, only two colliders on one node are of one body
  std::pair<const char*, const char*> second{nullptr, nullptr};  // for the second shapes (null: as made)
};

// A handful of seekers among hundreds of shapes nobody else looks for: each seeker tests every
// shape instead of sweeping.
LayerMix FewSeekers() {
  LayerMix mix{"FewSeekers", {{"Ship", "Bullet"}, {"Ring", "Ship"}}, true, {"Bullet", ""}};
  mix.cycle.resize(40, {"Bullet", ""});
  return mix;
}

class PhysicsBroadphase : public ::testing::TestWithParam<LayerMix> {};

// The broadphase and the bookkeeping against the plain truth: every frame, with things moving,
// leaving, coming back and changing bodies, the contacts are exactly the overlapping pairs of
// different bodies whose layers meet, and every side's messages stay balanced.
TEST_P(PhysicsBroadphase, MatchesEveryPairCheckedByHandWhileThingsComeAndGo) {
  const LayerMix& mix = GetParam();
  Scene scene;
  std::mt19937 random(20240611);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<Node*> bodies;
  for (int i = 0; i < 12; ++i) {
    Node* body = scene.CreateNode("body");
    if (mix.bodies) body->AddComponent<Rigidbody2D>();
    bodies.push_back(body);
  }
  std::vector<Collider2D*> colliders;
  std::vector<Vec2> velocity;
  for (int i = 0; i < 420; ++i) {  // enough for the sweep to cut the arena into strips
    Node* parent = i % 5 == 0 ? bodies[static_cast<size_t>(i / 5) % bodies.size()] : nullptr;
    Node* node = scene.CreateNode("n", parent);
    node->SetPosition({uniform(-5, 5), uniform(-8, 8)});
    node->SetLocalRotation(i % 7 == 0 ? uniform(0, 90) : 0.0f);
    node->AddComponent<Ledger>();
    if (i % 100 == 3) {  // walls taller than half the arena, which the sweep leaves to a pass of their own
      auto* wall = node->AddComponent<BoxCollider2D>();
      wall->SetSize({uniform(0.3f, 1.0f), uniform(10.0f, 16.0f)});
      colliders.push_back(wall);
    } else if (i % 4 == 0) {
      auto* box = node->AddComponent<BoxCollider2D>();
      box->SetSize({uniform(0.1f, 1.5f), uniform(0.1f, 1.5f)});
      colliders.push_back(box);
    } else {
      auto* circle = node->AddComponent<CircleCollider2D>();
      circle->SetRadius(i % 10 == 1 ? uniform(1.0f, 2.0f) : uniform(0.05f, 0.4f));
      colliders.push_back(circle);
    }
    if (i % 11 == 5) colliders.back()->SetGroup(static_cast<uint8_t>(1 + i % 2));
    if (!mix.cycle.empty()) {
      const auto& [layer, meets] = mix.cycle[static_cast<size_t>(i) % mix.cycle.size()];
      colliders.back()->SetLayer(layer);
      if (meets) colliders.back()->SetMeets(meets);
    }
    velocity.push_back({uniform(-0.2f, 0.2f), uniform(-0.2f, 0.2f)});
    if (i % 9 == 2) {  // a second shape on the node (which moves with the first), of its body
      auto* second = node->AddComponent<CircleCollider2D>();
      second->SetRadius(uniform(0.3f, 0.6f));
      second->SetOffset({0.2f, 0.0f});
      if (mix.second.first) {
        second->SetLayer(mix.second.first);
        second->SetMeets(mix.second.second);
      }
      colliders.push_back(second);
      velocity.push_back({});
    }
  }
  ContactSystem& contacts = scene.System<ContactSystem>();
  for (int frame = 0; frame < 120; ++frame) {
    for (size_t i = 0; i < colliders.size(); ++i) {
      Node* node = colliders[i]->node();
      node->SetPosition(node->position() + velocity[i]);
      if (std::abs(node->position().x) > 5) velocity[i].x = -velocity[i].x;
      if (std::abs(node->position().y) > 8) velocity[i].y = -velocity[i].y;
    }
    for (int k = 0; k < 6; ++k) {
      Collider2D* pick = colliders[random() % colliders.size()];
      switch (random() % 3) {
        case 0: pick->SetEnabled(!pick->enabled()); break;
        case 1: pick->node()->SetActive(!pick->node()->activeSelf()); break;
        default: pick->node()->SetParent(random() % 2 ? bodies[random() % bodies.size()] : nullptr); break;
      }
    }
    if (mix.bodies && frame % 30 == 0) {
      Rigidbody2D* body = bodies[random() % bodies.size()]->GetComponent<Rigidbody2D>();
      body->SetEnabled(!body->enabled());
    }
    scene.Step(kFrame);

    std::vector<Node*> bodyOf;
    std::vector<WorldShape> shapes;
    for (Collider2D* c : colliders) {
      Node* body = c->node();
      for (Node* up = body; up; up = up->parent())
        if (auto* rb = up->GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) {
          body = up;
          break;
        }
      bodyOf.push_back(body);
      shapes.push_back(c->ComputeWorldShape());
    }
    size_t expected = 0;
    for (size_t i = 0; i < colliders.size(); ++i) {
      for (size_t j = i + 1; j < colliders.size(); ++j) {
        Collider2D* a = colliders[i];
        Collider2D* b = colliders[j];
        const bool live = a->isActiveAndEnabled() && b->isActiveAndEnabled();
        const bool meet = ((a->meets() & b->layer()) | (b->meets() & a->layer())) != 0;
        const bool oneGroup = a->group() != 0 && a->group() == b->group();
        if (!live || !meet || oneGroup || bodyOf[i] == bodyOf[j] || !shapes[i].Overlaps(shapes[j])) continue;
        ++expected;
        ASSERT_TRUE(contacts.IsTouching(a, b)) << "frame " << frame << " pair " << i << "," << j;
      }
    }
    // Every true pair is in, so an equal count leaves room for no false one.
    ASSERT_EQ(contacts.contactCount(), expected) << "frame " << frame;
  }
  for (Collider2D* c : colliders) c->node()->SetActive(false);
  for (Collider2D* c : colliders) {
    auto* ledger = c->node()->GetComponent<Ledger>();
    EXPECT_EQ(ledger->faults, 0);
    EXPECT_TRUE(ledger->open.empty()) << "every enter ends with an exit";
  }
  EXPECT_EQ(contacts.contactCount(), 0u);
  EXPECT_EQ(contacts.colliderCount(), 0u);
}

// Shapes that meet no layer are found only by those that meet theirs; shapes nobody meets (the
// ghosts) touch nothing; the default meets all and keeps the sweep crowded enough for strips.
INSTANTIATE_TEST_SUITE_P(Layers, PhysicsBroadphase,
                         ::testing::Values(LayerMix{"AllDefault", {}},
                                           LayerMix{"SeekersAmongDefaults", {{"Default", nullptr}, {"Bullet", ""}, {"Ship", "Bullet"}}},
                                           LayerMix{"NoDefaults", {{"Bullet", ""}, {"Ship", "Bullet,Ring"}, {"Ghost", ""}, {"Ring", "Ship"}, {"Bullet", ""}}},
                                           LayerMix{"NoBodies", {}, false}, FewSeekers()),
                         [](const ::testing::TestParamInfo<LayerMix>& p_info) { return std::string(p_info.param.name); });

}  // namespace
}  // namespace sky
