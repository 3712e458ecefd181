/*
 * Lays out rects under the UiScene's canvas, by hand and from parsed templates, and checks where
 * they end up. Two scales are in play: sizes, anchored positions and these nodes' local positions
 * are in UI units, while corners and centres are in world units, 100 times larger. The template
 * tests register the presentation components before parsing, because the text names RectTransform.
 */
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/PresentationComponents.h"
#include "engine/scene/Template.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

// The margin serves both scales: a thousandth is a tenth of a UI unit when the values are world
// units.
void ExpectNear(Vec2 p_actual, Vec2 p_wanted) {
  EXPECT_NEAR(p_actual.x, p_wanted.x, 1e-3f);
  EXPECT_NEAR(p_actual.y, p_wanted.y, 1e-3f);
}

TEST(RectTransform, ScreenCanvasCoversTheCameraView) {
  UiScene ui;
  Vec2 corners[4];
  ui.canvas->GetComponent<RectTransform>()->GetWorldCorners(corners);
  // Corner 0 is the lower left and corner 2 the upper right, so the canvas is 1080 x 1920 UI units
  // around the origin.
  ExpectNear(corners[0], {-5.4f, -9.6f});
  ExpectNear(corners[2], {5.4f, 9.6f});
}

TEST(RectTransform, AnchorsAndPivotPlaceTheRect) {
  UiScene ui;
  Node* node = ui.scene.CreateNode("bar", ui.canvas);
  auto* rect = node->AddComponent<RectTransform>();
  // Stretched along the top edge, 40 units in from each side, 100 high, hanging from its top.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({-80, 100});
  rect->SetAnchoredPosition({0, -20});
  // The width is the stretched 1080 less 80. The anchors meet vertically, so the height is the
  // plain 100. The pivot sits 20 below the top edge at 960, giving 940, and the centre is 50
  // lower, at 890 units or 8.9 in the world.
  ExpectNear(rect->size(), {1000, 100});
  ExpectNear(node->localPosition(), {0, 940});
  ExpectNear(rect->WorldCenter(), {0, 8.9f});
  ExpectNear(rect->anchoredPosition(), {0, -20});
}

TEST(RectTransform, ResizingKeepsWhatIsInsideAnchored) {
  UiScene ui;
  Node* panel = ui.AddImage("panel", {0, 0}, {400, 400});
  Node* corner = ui.scene.CreateNode("corner", panel);
  auto* rect = corner->AddComponent<RectTransform>();
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetSizeDelta({50, 50});
  rect->SetAnchoredPosition({-25, -25});
  // The panel's top-right corner is at (200, 200) from its middle, and 25 in from it is 175. At
  // 600 x 200 that corner moves to (300, 100), which gives (275, 75).
  ExpectNear(corner->localPosition(), {175, 175});
  panel->GetComponent<RectTransform>()->SetSizeDelta({600, 200});
  ExpectNear(corner->localPosition(), {275, 75});  // still tucked into the top-right corner
  rect->SetSize({80, 80});
  ExpectNear(rect->size(), {80, 80});
}

TEST(RectTransform, TemplatesLayOutChildrenWrittenBeforeTheirParentsRect) {
  RegisterPresentationComponents();
  std::string error;
  // The child's rect comes first in the file; it must still be placed in the parent's final rect.
  auto parsed = Template::Parse(R"(<Node name="panel">
      <Node name="badge"><RectTransform anchor="0,0" pivot="0,0" pos="10,10" size="20,20"/></Node>
      <RectTransform pos="100,0" size="300,200"/>
    </Node>)", "Test/Panel", &error);
  ASSERT_TRUE(parsed) << error;
  UiScene ui;
  Node* panel = ui.scene.Instantiate(parsed.get(), ui.canvas);
  ExpectNear(panel->localPosition(), {100, 0});
  // A 300 x 200 parent has its lower-left corner at (-150, -100) from its pivot, and the badge
  // sits 10 in from there each way.
  ExpectNear(panel->Find("badge")->localPosition(), {-140, -90});
}

TEST(RectTransform, TemplateChildFillsAParentThatHangsFromItsSide) {
  RegisterPresentationComponents();
  std::string error;
  // The parent's pivot moves its rect after the child was placed: the child must follow it.
  auto parsed = Template::Parse(R"(<Node name="box">
      <RectTransform anchor="0,0.5" pivot="0,0.5" pos="10,0" size="96,96"/>
      <Node name="check"><RectTransform anchorMin="0,0" anchorMax="1,1" size="0,0"/></Node>
      <Node name="mark" pos="5,5"><RectTransform size="10,10"/></Node>
    </Node>)", "Test/Box", &error);
  ASSERT_TRUE(parsed) << error;
  UiScene ui;
  Node* box = ui.scene.Instantiate(parsed.get(), ui.canvas);
  Vec2 outer[4], inner[4];
  box->GetComponent<RectTransform>()->GetWorldCorners(outer);
  box->Find("check")->GetComponent<RectTransform>()->GetWorldCorners(inner);
  // Anchored to all four sides with no size of its own, the child must match its parent exactly.
  // The parent's rect runs 96 units to the right of its pivot, so a child centred on the pivot
  // would be 48 units off.
  for (int i = 0; i < 4; ++i) ExpectNear(inner[i], outer[i]);
  // This rect has no pos of its own, so the one written on the node has to become its anchored
  // position.
  ExpectNear(box->Find("mark")->GetComponent<RectTransform>()->anchoredPosition(), {5, 5});
}

}  // namespace
}  // namespace sky
