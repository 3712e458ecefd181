/*
 * Checks what RenderSystem puts in its draw list, in which order and with which clipping. The
 * order tests give sprites and images a path ending in their node's name, build the list and turn
 * its sorted indices back into one line of names through the sprite library. The clip test reads
 * the unsorted items instead, and the headless test steps the scene to see when a list is built
 * without a direct call.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

// Each thing drawn gets a picture of its own name, so the sorted list can be read back by name.
void Sprite(Scene& p_scene, const std::string& p_name, int p_order, Node* p_parent = nullptr) {
  auto* renderer = p_scene.CreateNode(p_name, p_parent)->AddComponent<SpriteRenderer>();
  renderer->SetSprite("DrawOrder/" + p_name);
  renderer->SetSortingOrder(p_order);
}

Node* Picture(UiScene& p_ui, const std::string& p_name, Node* p_parent = nullptr) {
  Node* node = p_ui.AddImage(p_name, {0, 0}, {100, 100}, p_parent);
  node->GetComponent<Image>()->SetSprite("DrawOrder/" + p_name);
  return node;
}

std::string Order(const DrawList& p_list) {
  std::string out;
  // The sorted list holds indices into items(), not the items themselves.
  for (uint32_t i : p_list.sorted()) {
    // Qualified because the helper function Sprite above hides the type of the same name.
    const sky::Sprite* sprite = SpriteLibrary::Instance().Get(p_list.items()[i].textureId);
    // Cuts off the ten characters of "DrawOrder/", so the paths must start with that prefix. A
    // texture the library does not know shows as "?".
    out += (out.empty() ? "" : " ") + (sprite ? sprite->path().substr(10) : std::string("?"));
  }
  return out;
}

TEST(DrawOrder, SortingOrderFirstThenTreeOrder) {
  Scene scene;
  Sprite(scene, "a", 0);
  Sprite(scene, "b", 5);
  Sprite(scene, "c", -1);
  Sprite(scene, "d", 0);
  // The two at order 0 tie and keep the order in which they were created, a before d.
  EXPECT_EQ(Order(scene.System<RenderSystem>().Build()), "c a d b");
}

TEST(DrawOrder, CanvasDrawsItsTreeAsOneGroupAtItsOwnOrder) {
  UiScene ui;
  ui.canvas->GetComponent<Canvas>()->SetSortingOrder(2);
  Node* panel = Picture(ui, "panel");
  Picture(ui, "label", panel);  // a child draws over its parent
  Picture(ui, "top");           // a later sibling over both
  Sprite(ui.scene, "under", 1);
  Sprite(ui.scene, "tie", 2);   // same order as the canvas, later in the tree
  Sprite(ui.scene, "over", 3);
  auto* inner = ui.scene.CreateNode("popup", ui.canvas)->AddComponent<Canvas>();
  // With its own sorting the inner canvas leaves the group of its parent: popupFace is drawn at 9,
  // after "over" at 3, though the outer canvas is at 2.
  inner->SetOverrideSorting(true);
  inner->SetSortingOrder(9);
  Picture(ui, "popupFace", inner->node());
  EXPECT_EQ(Order(ui.scene.System<RenderSystem>().Build()), "under panel label top tie over popupFace");
}

TEST(DrawOrder, InactiveAndDisabledThingsAreLeftOut) {
  Scene scene;
  Sprite(scene, "shown", 0);
  Sprite(scene, "hidden", 0);
  Sprite(scene, "off", 0);
  scene.Find("hidden")->SetActive(false);
  scene.Find("off")->GetComponent<SpriteRenderer>()->SetEnabled(false);
  EXPECT_EQ(Order(scene.System<RenderSystem>().Build()), "shown");
}

TEST(DrawOrder, HeadlessFramesBuildNoListUntilAskedFor) {
  Scene scene;
  Sprite(scene, "a", 0);
  RenderSystem& render = scene.System<RenderSystem>();
  scene.Step(test::kFrame);
  // A step with drawing off leaves the list empty, which spares headless runs the work; after
  // SetDrawing(true) the same step fills it.
  EXPECT_TRUE(render.list().items().empty());
  scene.SetDrawing(true);
  scene.Step(test::kFrame);
  EXPECT_EQ(render.list().items().size(), 1u);
}

TEST(DrawOrder, ThingsInsideAScrollListAreClippedToIt) {
  UiScene ui;
  Node* list = ui.AddImage("list", {0, 0}, {400, 200});
  list->AddComponent<ScrollList>();
  Picture(ui, "inside", list);
  Picture(ui, "outside");
  const DrawList& drawn = ui.scene.System<RenderSystem>().Build();
  // The items come in tree order: the list's own image, then "inside", then "outside", which is
  // why they can be picked by index below.
  ASSERT_EQ(drawn.items().size(), 3u);
  const DrawItem& inside = drawn.items()[1];
  // The clip is an index into clips(), and -1 means unclipped, so it has to be checked before it
  // is used.
  ASSERT_GE(inside.clip, 0);
  const ClipRect& clip = drawn.clips()[static_cast<size_t>(inside.clip)];
  // 100 UI units are one world unit, so 400 x 200 around the origin spans -2 to 2 across and -1 to
  // 1 up.
  EXPECT_NEAR(clip.min.x, -2.0f, 1e-4f);
  EXPECT_NEAR(clip.max.y, 1.0f, 1e-4f);
  EXPECT_EQ(drawn.items()[2].clip, -1);
}

}  // namespace
}  // namespace sky
