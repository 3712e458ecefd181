/*
 * Scrolls, drags and reloads a ScrollList and checks which rows it shows, where they sit and how
 * few cells it creates. On a reload the list asks Rows for the row count and sizes, then for a
 * cell for each row in view. Rows gets that cell back from the list, which reuses old ones, and
 * stamps it with the row's index. ListScene wires this up, and Shown reads the stamps back, so the
 * tests see what was really filled in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PresentationComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollListDataSource.h"
#include "tests/present/UiFixture.h"

namespace sky {
namespace {

using test::UiScene;

class TestCell : public ScrollCell {
 public:
  // Rows count from 0, so -1 marks a cell that was never filled.
  int filledWith = -1;
};

class Rows : public ScrollListDataSource {
 public:
  Rows(int p_count, float p_size, const Template* p_cell) : count(p_count), size(p_size), cell(p_cell) {}
  int GetNumberOfCells(ScrollList&) override { return count; }
  float GetCellViewSize(ScrollList&, int) override { return size; }
  // The cell may have shown another row before, so it must be stamped each time. The cast holds
  // because the template's cell component is a TestCell.
  ScrollCell* GetCellView(ScrollList& p_list, int p_dataIndex, int) override {
    auto* made = static_cast<TestCell*>(p_list.GetCellView(cell));
    made->filledWith = p_dataIndex;
    return made;
  }
  int count;
  float size;
  const Template* cell;
};

// A 400 x 600 list of 100 rows of 100 units: six rows fit.
struct ListScene {
  UiScene ui;
  // Rows keeps a bare pointer to the template, so the template is declared first and outlives it.
  std::unique_ptr<Template> cellTemplate;
  std::unique_ptr<Rows> rows;
  ScrollList* list;

  explicit ListScene(int p_count = 100, bool p_loop = false) {
    // Both registrations come before Parse, because the template text names components from each.
    RegisterPresentationComponents();
    ComponentRegistry::Instance().Add<TestCell>("TestCell");
    std::string error;
    cellTemplate = Template::Parse("<Node name=\"row\"><RectTransform/><TestCell/><Image/></Node>", "Test/Row", &error);
    rows = std::make_unique<Rows>(p_count, 100.0f, cellTemplate.get());
    Node* node = ui.AddImage("list", {0, 0}, {400, 600});
    list = node->AddComponent<ScrollList>();
    list->SetLoop(p_loop);
    list->SetDataSource(rows.get());
    // Last, since this is what fills the list, using the loop setting and the source given above.
    list->ReloadData();
  }
  void Frames(int p_count) {
    for (int i = 0; i < p_count; ++i) ui.scene.Step(test::kFrame);
  }
  /// The top of the shown cell of p_row, in the list's own units (0 at the list's top edge).
  float TopOf(int p_row) const {
    const ScrollCell* cell = list->GetCellViewAtDataIndex(p_row);
    // A row that isn't shown gives NAN, which fails EXPECT_NEAR, so a missing cell can't pass as a
    // well placed one.
    if (!cell) return NAN;
    // The list is 600 high around the origin, so its top edge is at 300 UI units. Row 0 unscrolled
    // stands at y = 3 in the world: 300 - 300 = 0.
    return 300.0f - cell->node()->position().y * 100.0f;
  }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const ScrollCell* c : list->activeCells()) shown.push_back(static_cast<const TestCell*>(c)->filledWith);
    return shown;
  }
};

TEST(ScrollList, ShowsWhatFitsAndNeverMakesMoreThanFitPlusOne) {
  ListScene s;
  EXPECT_EQ(s.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // 100 rows of 100 units less the 600 in view.
  EXPECT_FLOAT_EQ(s.list->scrollSize(), 9400.0f);
  // Steps of 37 cut the rows at many different offsets. At 37 the first row is partly gone and row
  // 6 has come in, making seven; only at a multiple of 100 do six fill the view. The last stop is
  // 9398, where row 99 is in view for the check after the loop.
  for (float at = 0; at <= 9400; at += 37) {
    s.list->SetScrollPosition(at);
    const std::vector<int> shown = s.Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), static_cast<int>(at / 100)) << at;
    EXPECT_EQ(static_cast<int>(shown.size()), std::fmod(at, 100.0f) == 0 ? 6 : 7) << at;
    EXPECT_NEAR(s.TopOf(shown.front()), shown.front() * 100.0f - at, 1e-2f);
  }
  EXPECT_LE(s.list->createdCellCount(), 7);
  EXPECT_EQ(s.list->GetCellViewAtDataIndex(99)->node()->activeSelf(), true);
}

TEST(ScrollList, JumpPutsTheCellWhereAsked) {
  ListScene s;
  s.list->JumpToDataIndex(50, 0.5f, 0.5f);  // the row's middle at the list's middle
  // The row's middle is at 5050 and the view's middle is 300 down, giving 4750, so the row's top
  // stands at 5000 - 4750 = 250.
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 4750.0f);
  EXPECT_NEAR(s.TopOf(50), 250.0f, 1e-2f);
  s.list->JumpToDataIndex(99, 0, 0);  // past the end: as far as the list goes
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 9400.0f);
  // This asks for 50 - 300 = -250, so it stops at the top.
  s.list->JumpToDataIndex(0, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 0.0f);
  EXPECT_LE(s.list->createdCellCount(), 7);
}

TEST(ScrollList, TweenedJumpEasesInRealTimeAndReportsOnce) {
  ListScene s;
  int done = 0;
  // The time scale is shared by the whole program, which is why the test sets it back to 1 at the
  // end.
  Time::SetTimeScale(0);  // the UI keeps moving while the game is paused
  s.list->JumpToDataIndex(20, 0, 0, false, 1.0f, Ease::OutSine, ScrollList::JumpDirection::Closest, [&] { ++done; });
  s.Frames(30);
  // Half way through the second, the sine ease has covered about 0.71 of the way, near 1414. The
  // margin of 60 is a little more than a frame's movement there.
  EXPECT_NEAR(s.list->scrollPosition(), 2000.0f * Easing::Evaluate(Ease::OutSine, 0.5f), 60.0f);
  // 70 frames in all run past the one-second tween, so a second report would be caught.
  s.Frames(40);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 2000.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(s.Shown().front(), 20);
  Time::SetTimeScale(1);
}

TEST(ScrollList, DragScrollsAndFlingCarriesOnThenStops) {
  ListScene s;
  s.ui.Down({0, 0});
  s.ui.Move({0, 20});  // the drag starts here
  for (int y = 40; y <= 220; y += 20) s.ui.Move({0, static_cast<float>(y)});
  // Scrolling counts from y = 20, where the drag began, not from the press: 220 - 20 = 200.
  EXPECT_NEAR(s.list->scrollPosition(), 200.0f, 1e-2f);
  s.ui.Up({0, 220});
  const float released = s.list->scrollPosition();
  s.Frames(30);
  EXPECT_GT(s.list->scrollPosition(), released + 50.0f);
  s.Frames(600);
  EXPECT_FLOAT_EQ(s.list->velocity(), 0.0f);
  const float rest = s.list->scrollPosition();
  // Ten more frames show that the list has truly come to rest and doesn't creep.
  s.Frames(10);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), rest);
  EXPECT_LE(s.list->createdCellCount(), 7);
}

TEST(ScrollList, EdgeGivesWhenDraggedAndSpringsBack) {
  ListScene s;
  s.ui.Down({0, 0});
  s.ui.Move({0, -20});
  s.ui.Move({0, -420});  // 400 past the top
  EXPECT_LT(s.list->scrollPosition(), 0.0f);
  EXPECT_GT(s.list->scrollPosition(), -400.0f);  // it gives less than it is pulled
  s.ui.Up({0, -420});
  // A second and a half is enough for the spring to end at exactly 0, not just near it.
  s.Frames(90);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 0.0f);
}

TEST(ScrollList, LoopingListWrapsAndJumpsTheShortWay) {
  ListScene s(5, /*loop=*/true);
  s.list->SetScrollPosition(-50);  // half a row before row 0: the last row shows above it
  // The view runs from -50 to 550: row 4 above, rows 0 to 4 down to 500, then row 0 again. One row
  // can therefore have two cells at once.
  EXPECT_EQ(s.Shown(), (std::vector<int>{4, 0, 1, 2, 3, 4, 0}));  // 600 units show more than the 5 rows
  s.Frames(1);
  s.list->SetScrollPosition(100);
  s.list->JumpToDataIndex(4, 0, 0);  // from row 1, row 4 is nearer backwards (-200) than forwards (+300)
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), -100.0f);
  s.list->SetScrollPosition(100);
  // A fixed direction overrides the shorter way: row 4 is reached forwards at 400 instead of
  // backwards at -100.
  s.list->JumpToDataIndex(4, 0, 0, true, 0, Ease::Linear, ScrollList::JumpDirection::Down);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 400.0f);
  EXPECT_LE(s.list->createdCellCount(), 7);
}

TEST(ScrollList, ReloadAsksAgainAndEmptyListShowsNothing) {
  ListScene s;
  s.list->SetScrollPosition(500);
  s.rows->count = 3;
  s.list->ReloadData();
  EXPECT_EQ(s.Shown(), (std::vector<int>{0, 1, 2}));
  // Three rows are shorter than the view, so there is nothing to scroll and the size stops at 0
  // instead of going to -300.
  EXPECT_FLOAT_EQ(s.list->scrollSize(), 0.0f);
  s.rows->count = 0;
  s.list->ReloadData();
  EXPECT_TRUE(s.Shown().empty());
  int done = 0;
  s.list->JumpToDataIndex(3, 0, 0, true, 1, Ease::Linear, ScrollList::JumpDirection::Closest, [&] { ++done; });
  // With no row to go to, the callback still runs, and at once instead of after the second asked
  // for, so a caller waiting on it isn't left hanging.
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace sky
