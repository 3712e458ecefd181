/*
 * Builds the demo scene, steps it at a fixed 60 frames a second and checks both its picture and
 * its behaviour. The picture tests render off screen or to a file and sample colours; the others
 * push pointer events, step the scene so that they take effect, and read the state of the
 * components. Pointer events go through one shared Input instance, which outlives a single test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <sstream>

#include "engine/audio/AudioComponents.h"
#include "engine/backend/OffscreenView.h"
#include "engine/backend/Painter.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/ScriptRunner.h"
#include "engine/demo/DemoController.h"
#include "engine/demo/DemoScene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PresentationComponents.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"

namespace sky {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Demo {
  Scene scene;
  Node* root = nullptr;

  Demo() {
    RegisterCoreComponents();
    RegisterAudioComponents();
    RegisterPresentationComponents();
    RegisterDemoComponents();
    // Drops events an earlier test may have left in the shared queue; the frames stepped below
    // would otherwise deliver them to this scene.
    Input::Instance().Clear();
    BuildDemoScene(scene);
    root = scene.Find("DemoScene");
    // The drifting stars land anywhere: keep them out of the colour checks.
    if (root) root->Find("World/Stars")->SetActive(false);
    Frames(2);
  }
  void Frames(int p_count) {
    for (int i = 0; i < p_count; ++i) scene.Step(kFrame);
  }
  // The path is relative to the DemoScene node. The point is worked out at the time of the click,
  // so a row that has scrolled is hit where it is now; press and release at the same point are
  // both queued before the one frame.
  void Click(const char* p_path) {
    const Vec2 at = RectTransform::ClickPoint(root->Find(p_path));
    Input::Instance().Push({PointerEvent::Type::Down, at});
    Input::Instance().Push({PointerEvent::Type::Up, at});
    Frames(1);
  }
  DemoController* controller() const { return root->GetComponent<DemoController>(); }
  ScrollList* list() const { return root->Find("Canvas/ListPanel/List")->GetComponent<ScrollList>(); }
};

/// A pixel of the 540 x 960 picture at a world point.
Color32 At(const OffscreenView& p_view, Vec2 p_world) {
  // Goes through a default view, not the scene's camera, so it holds while the demo is seen at the
  // default size and position. World (1, -1.6) in a 540 x 960 view is pixel (320, 560), at 50
  // pixels a unit from the centre (270, 480).
  const Vec2 px = CameraView{}.WorldToScreen(p_world, Letterbox(p_view.width(), p_view.height(), CameraView::kDefaultAspect));
  return p_view.PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
}

TEST(DemoScene, ScreenshotShowsTheSceneInItsColours) {
  Demo demo;
  ASSERT_NE(demo.root, nullptr);
  OffscreenView view(540, 960);
  ASSERT_TRUE(view.ok()) << view.error();
  view.Render(demo.scene);
  const Color32 background = At(view, {-5.2f, 2.5f});
  EXPECT_EQ(background, (Color32{0x0d, 0x12, 0x30, 255}));  // the camera's background
  const Color32 button = At(view, {1.0f, -1.6f});           // the gold face of "Burst!"
  // The background is a flat fill and is compared exactly; the drawn things get bounds that tell
  // their hue, so small differences in shading pass.
  EXPECT_GT(button.r, 220);
  EXPECT_GT(button.g, 120);
  EXPECT_LT(button.b, 120);
  const Color32 block = At(view, {-2.15f, 4.45f});  // the orange block
  EXPECT_GT(block.r, 200);
  EXPECT_LT(block.b, 110);
  const Color32 ship = At(view, {0.0f, 0.9f});  // the blue hull
  EXPECT_GT(ship.b, ship.r + 60);
  const Color32 row = At(view, {-0.85f, -2.7f});  // row 1 of the list, not selected
  EXPECT_NEAR(row.r, 0x3b, 24);
  EXPECT_NEAR(row.b, 0x92, 24);
  const Color32 selected = At(view, {-0.85f, -1.58f});  // row 0, selected: gold
  EXPECT_GT(selected.r, 200);
  EXPECT_GT(selected.g, 160);
}

TEST(DemoScene, ScreenshotFileIsAPictureOfTheGameSize) {
  Demo demo;
  // The process id keeps test runs going on at the same time from writing to the same file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("sky_demo_" + std::to_string(getpid()) + ".png")).string();
  Camera::SetScreenSize(540, 960);
  std::string error;
  ASSERT_TRUE(SaveScreenshot(demo.scene, file, &error)) << error;
  SDL_Surface* picture = IMG_Load(file.c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 540);
  EXPECT_EQ(picture->h, 960);
  SDL_FreeSurface(picture);
  EXPECT_GT(std::filesystem::file_size(file), 20000u);  // a scene, not a flat fill
  std::filesystem::remove(file);
  // The folder does not exist, so the write must fail and leave a message that says what failed.
  EXPECT_FALSE(SaveScreenshot(demo.scene, "/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("screenshot"), std::string::npos) << error;
}

TEST(DemoScene, WideWindowLetterboxesThePictureBetweenBarsOfItsDarkenedBackground) {
  Demo demo;
  OffscreenView view(1200, 960);
  view.Render(demo.scene);
  // The picture takes x from 330 to 870 of the 1200 pixels, so 10 and 1190 lie in the bars and
  // 345, checked below, is 15 pixels inside. The margin of 2 absorbs rounding when the shade is
  // applied.
  for (int x : {10, 1190}) {
    const Color32 bar = view.PixelAt(x, 480);
    EXPECT_NEAR(bar.r, 0x0d * Painter::kBarShade / 255, 2) << x;
    EXPECT_NEAR(bar.b, 0x30 * Painter::kBarShade / 255, 2) << x;
  }
  EXPECT_EQ(view.PixelAt(345, 590), (Color32{0x0d, 0x12, 0x30, 255}));  // just inside the picture
}

TEST(DemoScene, ButtonAndToggleWorkThroughThePointer) {
  Demo demo;
  demo.Click("Canvas/Controls/BurstButton");
  EXPECT_EQ(demo.controller()->clicks(), 1);
  EXPECT_TRUE(demo.root->Find("World/Burst")->GetComponent<ParticleSystem>()->isPlaying());
  demo.Click("Canvas/Controls/BoostToggle");
  EXPECT_TRUE(demo.root->Find("Canvas/Controls/BoostToggle")->GetComponent<Toggle>()->isOn());
  // Gives the toggle's change time to reach the ship's animator before its state is read.
  demo.Frames(2);
  EXPECT_EQ(demo.root->Find("World/Ship")->GetComponent<Animator>()->currentState(), "boost");
}

TEST(DemoScene, ListOfAHundredRowsKeepsOnlyWhatFitsPlusOne) {
  Demo demo;
  ScrollList* list = demo.list();
  ASSERT_EQ(list->numberOfCells(), 100);
  // Rows that can show at once, rounded up: a viewport 4.5 rows long gives 5, and the list may
  // then create 6 cells at most, however far it scrolls.
  const int fit = static_cast<int>(std::ceil(list->viewportLength() / (DemoController::kRowSize + list->spacing())));
  demo.Click("Canvas/Controls/JumpButton");
  // 1.5 s, enough for the jump to bring row 50 into view.
  demo.Frames(90);
  EXPECT_NE(list->GetCellViewAtDataIndex(50), nullptr);
  // Drag it back up a long way, then let it fling.
  const Vec2 at = RectTransform::ClickPoint(list->node());
  Input::Instance().Push({PointerEvent::Type::Down, at});
  demo.Frames(1);
  // One move a frame, 0.3 units lower each time, so the list sees a steady drag and not a single
  // leap. The release is at 20 * 0.3 = 6 units, where the last move ended, and the 4 s stepped
  // after it let the fling run out.
  for (int i = 1; i <= 20; ++i) {
    Input::Instance().Push({PointerEvent::Type::Move, at - Vec2{0, 0.3f * i}});
    demo.Frames(1);
  }
  Input::Instance().Push({PointerEvent::Type::Up, at - Vec2{0, 6.0f}});
  demo.Frames(240);
  EXPECT_LT(list->scrollPosition(), 4000.0f);
  EXPECT_LE(list->createdCellCount(), fit + 1);
  // A row clicked is selected; the selection follows the row.
  demo.list()->JumpToDataIndex(3, 0, 0);
  demo.Frames(1);
  demo.Click(("Canvas/ListPanel/List/Content/Cell 4"));
  EXPECT_EQ(demo.controller()->selected(), 4);
}

TEST(DemoScene, ScriptRunnerClicksByPathAndDumpsTheUi) {
  Demo demo;
  ScriptHooks hooks;
  // The runner takes its click points from this hook, so scripted clicks land where the helper
  // above would put them.
  hooks.clickPoint = [](Node* p_node) { return RectTransform::ClickPoint(p_node); };
  ScriptRunner runner(demo.scene, hooks);
  // Both clicks must be counted before the first expect line, so the order of the script matters.
  // The expectations are judged inside Run and reach the test as its single result code.
  std::istringstream script(
      "click DemoScene/Canvas/Controls/BurstButton\n"
      "click DemoScene/Canvas/Controls/BurstButton\n"
      "expect DemoScene clicks 2\n"
      "expect DemoScene/Canvas/Counter text \"Clicks: 2  点击 2 次\"\n"
      "click DemoScene/Canvas/Controls/BoostToggle\n"
      "expect DemoScene/Canvas/Controls/BoostToggle isOn true\n"
      "expect DemoScene/Canvas/Controls/BurstButton interactable true\n");
  EXPECT_EQ(runner.Run(script, "demo"), ScriptRunner::kOk);
}

}  // namespace
}  // namespace sky
