// The boot's check that the scene holds every manager the game needs: one missing stops the
// run at its first frame with the manager's name, instead of a game that skips what it lacks.
#include <set>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "game/battle/BackgroundManager.h"
#include "game/flow/ScreenFlow.h"
#include "game/pickups/GoldAnimation.h"
#include "game/services/AnalyticsManager.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {
namespace {

class BattleBoot : public BattleFixture {
 protected:
  /// The message of the first frame's failure, or "" when the frame ran.
  std::string FirstFrameFailure(Scene& p_scene) {
    try {
      p_scene.Step(kFrame);
    } catch (const MissingService& p_error) {
      return p_error.what();
    }
    return "";
  }
};

struct Withdrawn {
  const char* name;
  void (*withdraw)(Scene&);
};

class BattleBootWithout : public BattleBoot, public ::testing::WithParamInterface<Withdrawn> {};

TEST_P(BattleBootWithout, TheFirstFrameFailsNamingTheMissingManager) {
  Scene game;
  ASSERT_TRUE(BootScene(game));
  GetParam().withdraw(game);
  const std::string failure = FirstFrameFailure(game);
  EXPECT_NE(failure.find(GetParam().name), std::string::npos) << failure;
}

template <typename T> void Withdraw(Scene& p_scene) { p_scene.Withdraw(p_scene.Service<T>()); }

INSTANTIATE_TEST_SUITE_P(Managers, BattleBootWithout,
                         ::testing::Values(Withdrawn{"LevelManager", &Withdraw<LevelManager>},
                                           Withdrawn{"ScreenFlow", &Withdraw<ScreenFlow>},
                                           Withdrawn{"BackgroundManager", &Withdraw<BackgroundManager>},
                                           Withdrawn{"GoldAnimation", &Withdraw<GoldAnimation>},
                                           Withdrawn{"AnalyticsManager", &Withdraw<AnalyticsManager>}),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

TEST_F(BattleBoot, TheOpeningAndTheMainScreenDrawFromOneAtlasPage) {
  // The packer puts the pictures assets/Art/FirstScreen.txt names on the first page: a picture
  // these screens gain belongs in that list, or the boot has every page read before it shows.
  Scene game;
  ASSERT_TRUE(BootScene(game));
  std::set<std::string> pages;
  for (int frame = 0; frame < 600 && !(BackgroundManager::Instance() && BackgroundManager::Instance()->isStart); ++frame) {
    game.Step(kFrame);
    for (const DrawItem& item : game.System<RenderSystem>().Build().items()) {
      if (item.kind == DrawItem::Kind::Text || item.texture != DrawTexture::Sprite) continue;
      const Sprite* sprite = SpriteLibrary::Instance().Get(item.textureId);
      if (sprite && !sprite->missing() && sprite->file().find("/Atlas/") != std::string::npos) pages.insert(sprite->file());
    }
  }
  EXPECT_EQ(pages.size(), 1u) << ::testing::PrintToString(pages);
}

TEST_F(BattleBoot, GodAloneWithoutTheScreensFailsAtItsFirstFrame) {
  Scene game;
  game.CreateNode("Main Camera")->AddComponent<Camera>();
  game.CreateNode("God")->AddComponent<God>();
  const std::string failure = FirstFrameFailure(game);
  EXPECT_NE(failure.find("ScreenFlow"), std::string::npos) << failure;
}

TEST_F(BattleBoot, TheWholeBootRunsItsFirstFrame) {
  Scene game;
  ASSERT_TRUE(BootScene(game));
  EXPECT_EQ(FirstFrameFailure(game), "");
}

}  // namespace
}  // namespace sky::test
