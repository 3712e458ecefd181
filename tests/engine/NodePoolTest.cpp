/*
 * Checks the pool's shelves: components are returned under a kind and taken back first in, first
 * out, with null for a shelf that is empty or was never used. The fixture's scene makes the nodes,
 * and the pool hands back the very pointers it was given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

class Parked : public Component {};

class NodePoolTest : public ::testing::Test {
 protected:
  Parked* Make() { return scene.CreateNode("n")->AddComponent<Parked>(); }
  std::vector<Component*> Shelf(std::string_view p_kind) const {
    auto parked = pool.Parked(p_kind);
    return {parked.begin(), parked.end()};
  }

  // Declared first and so destroyed last: the nodes are still there while the pool goes.
  Scene scene;
  NodePool pool;
};

TEST_F(NodePoolTest, HandsOutTheOneParkedLongestAndOnlyOfItsKind) {
  Parked* a = Make();
  Parked* b = Make();
  Parked* c = Make();
  pool.Return("x", a);
  pool.Return("y", b);
  pool.Return("x", c);
  EXPECT_EQ(pool.Take<Parked>("x"), a);
  pool.Return("x", a);
  EXPECT_EQ(Shelf("x"), (std::vector<Component*>{c, a}));
  EXPECT_EQ(pool.Take<Parked>("x"), c);
  EXPECT_EQ(pool.Take<Parked>("x"), a);
  EXPECT_EQ(pool.Take<Parked>("x"), nullptr);
  EXPECT_EQ(pool.Take<Parked>("never"), nullptr);
  EXPECT_EQ(pool.Count("y"), 1);
  EXPECT_EQ(pool.Total(), 1);
}

TEST_F(NodePoolTest, KeepsQueueOrderAcrossTheDropOfTakenEntries) {
  // A shelf that never runs dry compacts as it goes; the order must survive it.
  std::vector<Parked*> made;
  for (int i = 0; i < 5; ++i) pool.Return("x", made.emplace_back(Make()));
  // Round r takes made[r] and appends it as made[r + 5], so made lists the expected order for the
  // whole run: round 5 gets what round 0 took.
  for (int round = 0; round < 20; ++round) {
    Parked* next = pool.Take<Parked>("x");
    ASSERT_EQ(next, made[static_cast<size_t>(round)]) << "round " << round;
    pool.Return("x", next);
    made.push_back(next);
    ASSERT_EQ(pool.Count("x"), 5);
  }
}

TEST_F(NodePoolTest, HoldsAndForgetSeeOnlyWhatIsStillParked) {
  Parked* a = Make();
  Parked* b = Make();
  pool.Return("x", a);
  pool.Return("x", b);
  // b is returned under a second kind while still on "x"; one Forget must leave nothing of it.
  pool.Return("y", b);
  ASSERT_EQ(pool.Take<Parked>("x"), a);
  EXPECT_FALSE(pool.Holds("x", a)) << "taken";
  EXPECT_TRUE(pool.Holds("x", b));
  EXPECT_FALSE(pool.Forget(a));
  EXPECT_TRUE(pool.Forget(b));
  EXPECT_EQ(pool.Total(), 0);
  EXPECT_EQ(pool.Take<Parked>("x"), nullptr);
}

}  // namespace
}  // namespace sky
