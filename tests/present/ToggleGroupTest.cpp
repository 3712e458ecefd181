/*
 * Puts three toggles into one ToggleGroup and checks which are on after clicks, direct sets,
 * hiding and the loss of the group. Group records each change as a string such as "2+" or "2-",
 * and States gives one digit per toggle. Together they show both the final state and who was told,
 * in what order. Stepping the scene runs the group's start, so tests that skip the step begin with
 * all toggles off.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

struct Group {
  UiScene ui;
  ToggleGroup* group;
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;

  explicit Group(bool p_allowSwitchOff) {
    group = ui.canvas->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(p_allowSwitchOff);
    for (int i = 0; i < 3; ++i) {
      Node* node = ui.AddImage("t" + std::to_string(i), {i * 200.0f - 200, 0}, {150, 150});
      Toggle* toggle = node->AddComponent<Toggle>();
      toggle->SetGroup(group);
      // The handler keeps a pointer to this Group, so a Group must stay where it was built and not
      // be copied or moved.
      toggle->onValueChanged.Add([this, i](bool p_on) { changes.push_back(std::to_string(i) + (p_on ? "+" : "-")); });
      toggles.push_back(toggle);
    }
  }
  // The same spacing as in the constructor, giving centres at -200, 0 and 200; change both
  // together.
  void Click(int p_index) { ui.Click({p_index * 200.0f - 200, 0}); }
  std::string States() const {
    std::string s;
    for (const Toggle* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  }
};

TEST(ToggleGroup, KeepsOneOnAndSwitchesTheOthersOff) {
  Group g(false);
  g.ui.scene.Step(test::kFrame);  // the group's start turns its first toggle on
  EXPECT_EQ(g.States(), "100");
  g.Click(2);
  EXPECT_EQ(g.States(), "001");
  g.Click(2);  // the last one on stays on, and nothing changed, so nobody is told
  EXPECT_EQ(g.States(), "001");
  // "0+" comes from the start, not from a click. The toggle that goes off is reported before the
  // one that comes on.
  EXPECT_EQ(g.changes, (std::vector<std::string>{"0+", "0-", "2+"}));
}

TEST(ToggleGroup, MayGoAllOffWhenAllowed) {
  Group g(true);
  g.ui.scene.Step(test::kFrame);
  // When all may be off, the start turns nothing on.
  EXPECT_EQ(g.States(), "000");
  g.Click(1);
  // Turning on toggle 0 switches toggle 1 off; the next click on toggle 0 then turns it off
  // itself.
  g.Click(0);
  g.Click(0);
  EXPECT_EQ(g.States(), "000");
  EXPECT_EQ(g.changes, (std::vector<std::string>{"1+", "1-", "0+", "0-"}));
}

TEST(ToggleGroup, OnlyLiveTogglesTakePart) {
  Group g(false);
  g.toggles[1]->SetIsOn(true);
  g.toggles[1]->node()->SetActive(false);  // a recycled cell keeps its state while away
  g.toggles[2]->SetIsOn(true);
  // Toggle 1 is inactive while toggle 2 is set, so it is left alone and both are on.
  EXPECT_EQ(g.States(), "011");
  g.toggles[1]->node()->SetActive(true);  // coming back doesn't switch the others off
  EXPECT_EQ(g.States(), "011");
  g.toggles[0]->SetIsOn(true);
  // Both others are live again by now, so setting toggle 0 switches the two of them off at once.
  EXPECT_EQ(g.States(), "100");
}

TEST(ToggleGroup, CheckMarkShowsOnlyWhileOnAndWithoutNotifyIsSilent) {
  Group g(true);
  Node* check = g.ui.AddImage("check", {0, 0}, {50, 50}, g.toggles[0]->node());
  g.toggles[0]->SetGraphic(check->GetComponent<Graphic>());
  // Handing over the graphic hides it straight away, because the toggle is off.
  EXPECT_FALSE(check->GetComponent<Graphic>()->shown());
  g.toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check->GetComponent<Graphic>()->shown());
  EXPECT_TRUE(g.changes.empty());
}

TEST(ToggleGroup, AToggleOutlivingItsGroupForgetsIt) {
  Group g(true);
  g.ui.scene.Destroy(g.group);
  g.ui.scene.Step(test::kFrame);
  EXPECT_EQ(g.toggles[0]->group(), nullptr);
  g.toggles[0]->SetIsOn(true);
  g.toggles[1]->SetIsOn(true);
  // With no group left to keep them apart, both toggles stay on.
  EXPECT_EQ(g.States(), "110");
}

}  // namespace
}  // namespace sky
