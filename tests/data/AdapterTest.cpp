// The pointer and trigger adapters: one per node however often it is asked for, every
// subscriber runs, empty lists do nothing, and drags pass on unless someone listens for them.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/core/Trigger2DEventListener.h"
#include "game/core/UiEventListener.h"

namespace sky {
namespace {

// Exercises the pointer and trigger adapters that a static Get hands out for a node. The pointer
// tests call the adapter's handlers directly with a default event, while the trigger test moves a
// collider and steps the scene, so the contact comes from physics. Subscribers append to a local
// trace string, so one comparison shows both which of them ran and in what order.
constexpr float kFrame = 1.0f / 60.0f;

TEST(UiEventListenerTest, GetReturnsOneSharedAdapterPerNode) {
  Scene scene;
  Node* button = scene.CreateNode("bt_start");
  UiEventListener* first = UiEventListener::Get(button);
  UiEventListener* second = UiEventListener::Get(button);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);

  std::string trace;
  // Subscribed through both pointers but fired through first alone, so the trace would miss
  // letters if Get had made a second adapter.
  first->onPointerClick.Add([&](const PointerEventData&) { trace += "a"; });
  second->onPointerClick.Add([&](const PointerEventData&) { trace += "b"; });
  second->onPointerClickNoParameter.Add([&] { trace += "n"; });
  // A click must not reach the pointer-down list, hence no "d" in the expected trace.
  first->onPointerDown.Add([&](const PointerEventData&) { trace += "d"; });
  PointerEventData event;
  first->OnPointerClick(event);
  EXPECT_EQ(trace, "abn");  // with arguments first, then the argument-free list
  EXPECT_EQ(UiEventListener::Get(nullptr), nullptr);
}

TEST(UiEventListenerTest, ClickWithoutSubscribersDoesNothing) {
  Scene scene;
  UiEventListener* adapter = UiEventListener::Get(scene.CreateNode("empty"));
  PointerEventData event;
  EXPECT_NO_FATAL_FAILURE(adapter->OnPointerClick(event));
  EXPECT_NO_FATAL_FAILURE(adapter->OnDrag(event));
}

TEST(UiEventListenerTest, TakesDragsOnlyWhenSomeoneListensForThem) {
  Scene scene;
  UiEventListener* adapter = UiEventListener::Get(scene.CreateNode("cell"));
  // A click subscriber alone must not make the adapter claim drags; only the onDrag list counts.
  adapter->onPointerClick.Add([](const PointerEventData&) {});
  EXPECT_FALSE(adapter->HandlesDrag());
  adapter->onDrag.Add([](const PointerEventData&) {});
  EXPECT_TRUE(adapter->HandlesDrag());
}

TEST(Trigger2DEventListenerTest, ForwardsRealContactsOfItsNode) {
  Scene scene;
  Node* body = scene.CreateNode("Enemy001");
  Node* bodyChild = scene.CreateNode("body", body);
  bodyChild->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  Node* bullet = scene.CreateNode("PlayerBullet");
  bullet->SetPosition({5, 0});
  auto* bulletCollider = bullet->AddComponent<CircleCollider2D>();
  bulletCollider->SetRadius(0.1f);

  std::string trace;
  Trigger2DEventListener* adapter = Trigger2DEventListener::Get(bodyChild);
  EXPECT_EQ(Trigger2DEventListener::Get(bodyChild), adapter);
  adapter->mTriggerEnter.Add([&](Collider2D* p_other) { trace += "enter:" + p_other->name() + ";"; });
  adapter->mTriggerExit.Add([&](Collider2D* p_other) { trace += "exit:" + p_other->name() + ";"; });

  // The radii add up to 0.6, so a bullet 5 units away does not touch the body and 0.2 units away
  // it does.
  scene.Step(kFrame);
  EXPECT_EQ(trace, "");
  bullet->SetPosition({0.2f, 0});
  scene.Step(kFrame);
  scene.Step(kFrame);  // staying inside has no listener
  EXPECT_EQ(trace, "enter:PlayerBullet;");
  bullet->SetPosition({5, 0});
  scene.Step(kFrame);
  EXPECT_EQ(trace, "enter:PlayerBullet;exit:PlayerBullet;");
}

}  // namespace
}  // namespace sky
