#include <gtest/gtest.h>

#include "engine/render/DrawScope.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiInput.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using Log = std::vector<std::string>;
using test::UiScene;

/// A window that clips what is under it to a world box, as a scroll list's view does.
class ClipWindow : public Component, public DrawScope {
 public:
  Vec2 min, max;
  bool Clips(Vec2& p_min, Vec2& p_max) const override {
    p_min = min;
    p_max = max;
    return true;
  }
};

/// The topmost target found the slow way: the whole draw walk, the last of the highest order.
class WalkOracle : public DrawVisitor {
 public:
  explicit WalkOracle(Vec2 p_world) : _world(p_world) {}
  void Visit(const DrawVisit& p_visit) override {
    const auto* graphic = dynamic_cast<const Graphic*>(p_visit.component);
    if (!graphic || !graphic->raycastTarget() || !graphic->Raycast(_world)) return;
    if (p_visit.clip && !p_visit.clip->Contains(_world)) return;
    if (hit && p_visit.order < order) return;
    hit = graphic->node();
    order = p_visit.order;
  }
  Node* hit = nullptr;
  int order = 0;

 private:
  Vec2 _world;
};

TEST(PointerDispatch, TopmostTargetGetsThePress) {
  UiScene ui;
  Log log;
  ui.Listen(ui.AddImage("back", {0, 0}, {400, 400}), log);
  ui.Listen(ui.AddImage("front", {50, 0}, {100, 100}), log);  // later sibling: drawn on top
  ui.Click({50, 0});
  // The first click at x = 50 is inside both images, the second only inside the back one. Going
  // there leaves the front image first, hence front.exit before back.enter. The pointer then
  // stays, so there is no back.exit.
  ui.Click({-150, 0});
  EXPECT_EQ(log, (Log{"front.enter", "front.down", "front.up", "front.click", "front.exit", "back.enter", "back.down",
                      "back.up", "back.click"}));
}

TEST(PointerDispatch, HigherSortingOrderWinsOverTreeOrder) {
  UiScene ui;
  Log log;
  Node* popupCanvas = ui.scene.CreateNode("Popup");
  auto* canvas = popupCanvas->AddComponent<Canvas>();
  canvas->SetSortingOrder(5);
  ui.Listen(ui.AddImage("popup", {0, 0}, {100, 100}, popupCanvas), log);
  ui.canvas->SetSiblingIndex(-1);  // the main canvas comes later in the tree but sorts lower
  ui.Listen(ui.AddImage("main", {0, 0}, {100, 100}), log);
  ui.Click({0, 0});
  // Both images cover the clicked spot, yet the main one logs nothing, not even an enter.
  EXPECT_EQ(log, (Log{"popup.enter", "popup.down", "popup.up", "popup.click"}));
}

TEST(PointerDispatch, EventsBubbleToTheNearestHandlerAndSkipNonTargets) {
  UiScene ui;
  Log log;
  Node* button = ui.AddImage("button", {0, 0}, {300, 120});
  ui.Listen(button, log);
  Node* label = ui.AddImage("label", {0, 0}, {300, 120}, button);  // no handler: the press goes up
  Node* glass = ui.AddImage("glass", {0, 0}, {300, 120});
  glass->GetComponent<Graphic>()->SetRaycastTarget(false);  // over it, but lets the pointer through
  ui.Click({0, 0});
  EXPECT_EQ(log, (Log{"button.enter", "button.down", "button.up", "button.click"}));
  // The raycast names the label, the topmost target, although the button got the events: finding
  // the hit node and finding its handler are separate steps.
  EXPECT_EQ(ui.scene.System<UiInput>().Raycast(UiScene::World({0, 0})), label);
}

TEST(PointerDispatch, TheTargetsAreTheDrawnRaycastTargetsInDrawingOrder) {
  UiScene ui;
  Node* popupCanvas = ui.scene.CreateNode("Popup");
  popupCanvas->AddComponent<Canvas>()->SetSortingOrder(5);
  Node* popup = ui.AddImage("popup", {0, 0}, {100, 100}, popupCanvas);
  ui.canvas->SetSiblingIndex(-1);
  Node* back = ui.AddImage("back", {0, 0}, {400, 400});
  Node* front = ui.AddImage("front", {0, 0}, {100, 100});
  ui.AddImage("glass", {0, 0}, {400, 400})->GetComponent<Graphic>()->SetRaycastTarget(false);
  ui.AddImage("hidden", {0, 0}, {100, 100})->SetActive(false);
  ui.scene.Step(test::kFrame);
  // Listed from the bottom up, so the last entry is the topmost. The popup comes last because its
  // canvas sorts higher, although that canvas is earlier in the tree. The glass and the inactive
  // image are left out.
  EXPECT_EQ(ui.scene.System<UiInput>().Targets(), (std::vector<Node*>{back, front, popup}));
}

TEST(PointerDispatch, TheRaycastFindsWhatTheDrawWalkDrawsOnTop) {
  // Random trees of pictures, nested canvases with their own orders, clipping windows, hidden and
  // switched-off parts; the raycast looks only at the live pictures and must agree with the walk.
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    UiScene ui;
    uint32_t state = seed;
    const auto next = [&state](int p_below) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % static_cast<uint32_t>(p_below));
    };
    std::vector<Node*> nodes{ui.canvas};
    for (int i = 0; i < 60; ++i) {
      Node* parent = nodes[static_cast<size_t>(next(static_cast<int>(nodes.size())))];
      Node* node = ui.AddImage("n" + std::to_string(i), {float(next(600) - 300), float(next(600) - 300)},
                               {float(50 + next(400)), float(50 + next(400))}, parent);
      switch (next(8)) {
        case 0: {
          auto* canvas = node->AddComponent<Canvas>();
          canvas->SetOverrideSorting(true);
          canvas->SetSortingOrder(next(5) - 2);
          break;
        }
        case 1: {
          auto* window = node->AddComponent<ClipWindow>();
          window->min = UiScene::World({float(next(400) - 300), float(next(400) - 300)});
          window->max = window->min + UiScene::World({float(100 + next(300)), float(100 + next(300))});
          break;
        }
        case 2: node->GetComponent<Graphic>()->SetRaycastTarget(false); break;
        case 3: node->GetComponent<Image>()->SetEnabled(false); break;
        default: break;
      }
      nodes.push_back(node);
    }
    for (int round = 0; round < 4; ++round) {
      for (int k = 0; k < 6; ++k) {  // the tree changes between rounds: order, parts shown
        Node* node = nodes[static_cast<size_t>(1 + next(60))];
        if (next(2)) node->SetSiblingIndex(next(3) - 1);
        else node->SetActive(!node->activeSelf());
      }
      ui.scene.Step(test::kFrame);
      for (int p = 0; p < 40; ++p) {
        const Vec2 at = UiScene::World({float(next(800) - 400), float(next(800) - 400)});
        WalkOracle oracle(at);
        ui.scene.System<RenderSystem>().Walk(ui.scene.root(), oracle);
        ASSERT_EQ(ui.scene.System<UiInput>().Raycast(at), oracle.hit)
            << "seed " << seed << " round " << round << " at " << at.x << "," << at.y;
      }
    }
  }
}

TEST(PointerDispatch, ReleaseElsewhereIsNoClick) {
  UiScene ui;
  Log log;
  ui.Listen(ui.AddImage("a", {-200, 0}, {100, 100}), log);
  ui.Listen(ui.AddImage("b", {200, 0}, {100, 100}), log);
  ui.Down({-200, 0});
  ui.Up({200, 0});
  // The release is reported to the node that was pressed, even with the pointer over another. The
  // second image is entered but gets no down, up or click.
  EXPECT_EQ(log, (Log{"a.enter", "a.down", "a.exit", "b.enter", "a.up"}));
}

TEST(PointerDispatch, DragGoesToTheDragHandlerAndCancelsTheClick) {
  UiScene ui;
  Log log;
  Node* list = ui.AddImage("list", {0, 0}, {400, 600});
  ui.Listen(list, log, /*drags=*/true);
  ui.Listen(ui.AddImage("cell", {0, 0}, {400, 100}, list), log);
  ui.Down({0, 0});
  ui.Move({0, 5});   // under the drag threshold
  ui.Move({0, 40});  // past it: the list drags, the cell's press ends without a click
  // The cell reaches from -50 to 50, so the pointer is still inside it at 40 and leaves it only
  // here. The list is 600 high and is never left, so it logs no exit.
  ui.Move({0, 80});
  ui.Up({0, 80});
  // Entering the cell enters the list around it too (child first, as exits are).
  EXPECT_EQ(log, (Log{"cell.enter", "list.enter", "cell.down", "list.begin", "cell.up", "list.drag", "cell.exit",
                      "list.drag", "list.drag", "list.drop", "list.end"}));
}

TEST(PointerDispatch, ButtonClicksOnlyWhileInteractableAndLive) {
  UiScene ui;
  Node* node = ui.AddImage("button", {0, 0}, {200, 100});
  auto* button = node->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  ui.Click({0, 0});
  // Each condition is tried alone: the button is made interactable again before it is disabled, so
  // the last refusal can only come from the disabled component.
  button->SetInteractable(false);
  ui.Click({0, 0});
  button->SetInteractable(true);
  button->SetEnabled(false);
  ui.Click({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST(PointerDispatch, ClickOfTheScriptRunnerLandsOnTheRectCentre) {
  UiScene ui;
  Node* node = ui.AddImage("corner", {0, 0}, {200, 100});
  auto* rect = node->GetComponent<RectTransform>();
  rect->SetPivot({0, 0});  // its position is now its lower-left corner
  rect->SetAnchoredPosition({300, 300});
  // The click point is the rect's middle, not the node's position, which is now a corner. The
  // middle is (300 + 100, 300 + 50) UI units, and at 100 units to a world unit that is (4, 3.5).
  const Vec2 centre = RectTransform::ClickPoint(node);
  EXPECT_NEAR(centre.x, 4.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 3.5f, 1e-4f);
  EXPECT_EQ(ui.scene.System<UiInput>().Raycast(centre), node);
  // One UI unit outside the lower-left corner there is no target; the canvas behind doesn't count
  // as one.
  EXPECT_EQ(ui.scene.System<UiInput>().Raycast(node->position() - Vec2{0.01f, 0.01f}), nullptr);
}

}  // namespace
}  // namespace sky
