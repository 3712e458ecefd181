// Shots, controllers and bullets as templates declare them.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/bullets/NWayHomingShot.h"
#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Resources.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

// Lets each test write its templates as files and load them the way the game loads resources. A
// temporary directory is made the only root, so a path such as "WuQi/Bullet01" inside the XML
// leads to a file written here.
class ShotTemplateTest : public BulletFixture {
 protected:
  ShotTemplateTest() {
    // The process id keeps test processes that run at the same time out of each other's files.
    _root = std::filesystem::temp_directory_path() / ("sky-bullets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_root / "Player");
    std::filesystem::create_directories(_root / "WuQi");
    Resources::Instance().SetRoots({_root.string()});
    // The bullet used by the shots in these tests. It has no scale, so a shot's size shows
    // unchanged on its bullets.
    Write("WuQi/Bullet01", R"(<Node name="PlayerBullet01"><Bullet upright="true"/></Node>)");
  }
  ~ShotTemplateTest() override {
    // Resources is shared by the whole process and outlives the fixture. The roots go back to the
    // test assets before the directory is deleted, or later tests would look in a place that is
    // gone.
    Resources::Instance().SetRoots({SKYSPLIT_TEST_ASSETS});
    std::filesystem::remove_all(_root);
  }
  // Takes the path without its extension, as the loader does. The folder must exist already; the
  // constructor makes just Player and WuQi.
  void Write(const std::string& p_path, const std::string& p_text) {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a load reads it.
    std::ofstream(_root / (p_path + ".xml")) << p_text;
  }
  Node* Load(const char* p_path) { return _scene.Instantiate(Resources::Instance().LoadTemplate(p_path)); }

  std::filesystem::path _root;
};

TEST_F(ShotTemplateTest, ShipTemplateWiresItsControllerToTheFiveWayShot) {
  Write("Player/Ship", R"(
    <Node name="Player001">
      <ShotController>
        <Entry shot="5WayShot" afterDelay="0.25"/>
      </ShotController>
      <Node name="5WayShot" pos="0,0.5">
        <NWayShot bullet="WuQi/Bullet01" count="3" ways="3" angle="10" speed="12" size="0.5"/>
      </Node>
    </Node>)");
  Node* ship = Load("Player/Ship");
  ASSERT_NE(ship, nullptr);
  auto* ctrl = ship->GetComponent<ShotController>();
  auto* shot = ship->FindChild("5WayShot")->GetComponent<NWayShot>();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_EQ(ctrl->entryCount(), 1);
  // The entry names a node, but what it holds is the shot component on that node.
  EXPECT_EQ(ctrl->ShotAt(0), shot);
  EXPECT_FLOAT_EQ(ctrl->AfterDelay(0), 0.25f);
  EXPECT_TRUE(ctrl->loop());
  EXPECT_EQ(shot->ways(), 3);
  EXPECT_FLOAT_EQ(shot->betweenAngle(), 10.0f);
  EXPECT_FLOAT_EQ(shot->bulletSpeed(), 12.0f);

  ctrl->StartShotRoutine();
  ASSERT_EQ(Live().size(), 3u);
  for (const Bullet* bullet : Live()) {
    EXPECT_EQ(bullet->node()->name(), "PlayerBullet01");
    EXPECT_TRUE(bullet->upright());
    EXPECT_FLOAT_EQ(bullet->node()->localScale().x, 0.5f);
    // The ship stands at the origin and the shot's node 0.5 above it: bullets start at the shot,
    // not at the controller.
    EXPECT_NEAR(bullet->node()->position().y, 0.5f, 1e-5f);
  }
  // 15 frames are the entry's 0.25 s, so the loop has just sent its second volley of three.
  Step(15);
  EXPECT_EQ(Live().size(), 6u);
}

TEST_F(ShotTemplateTest, HomingTargetAndAutoStartComeFromTheTemplate) {
  // The "." names the controller's own node, which also carries the homing shot, while the target
  // is a child found by name.
  Write("Player/Coins", R"(
    <Node name="GoldAnimation">
      <ShotController loop="false" autoStart="true">
        <Entry shot="." afterDelay="0"/>
      </ShotController>
      <NWayHomingShot bullet="WuQi/Bullet01" count="4" ways="4" angle="90" speed="5"
                      target="counter" homingDelay="0.25" turnRate="90"/>
      <Node name="counter" pos="0,5"/>
    </Node>)");
  Node* coins = Load("Player/Coins");
  ASSERT_NE(coins, nullptr);
  auto* shot = coins->GetComponent<NWayHomingShot>();
  EXPECT_EQ(shot->homingTarget(), coins->FindChild("counter"));
  EXPECT_FLOAT_EQ(shot->homingDelay(), 0.25f);
  EXPECT_FLOAT_EQ(shot->turnRate(), 90.0f);
  // Loading alone fires nothing; the automatic start waits for the first frame.
  EXPECT_TRUE(Live().empty());
  Step();
  EXPECT_EQ(Live().size(), 4u) << "fired in its first frame";
  // Without a loop and with no delay after its one entry, the routine is over in the frame it
  // began.
  EXPECT_FALSE(coins->GetComponent<ShotController>()->shooting());
  Step(30);
  coins->SetActive(false);
  coins->SetActive(true);
  Step();
  // The first four are still in flight, so 8 means one more volley of 4.
  EXPECT_EQ(Live().size(), 8u) << "shown again after waiting idle, it starts again";
}

TEST_F(ShotTemplateTest, BadEntriesAreLoggedAndSkipped) {
  // Each entry fails in its own way: no shot given, a name that matches no node, and a node that
  // carries no shot. Each has its own log message below.
  Write("Player/Bad", R"(
    <Node name="Bad">
      <ShotController>
        <Entry afterDelay="0.1"/>
        <Entry shot="nowhere" afterDelay="0.1"/>
        <Entry shot="plain" afterDelay="0.1"/>
      </ShotController>
      <Node name="plain"/>
    </Node>)");
  Node* bad = Load("Player/Bad");
  ASSERT_NE(bad, nullptr);
  auto* ctrl = bad->GetComponent<ShotController>();
  EXPECT_EQ(ctrl->entryCount(), 3) << "kept, so entry numbers stay as written";
  EXPECT_NE(_log.find("needs shot="), std::string::npos);
  EXPECT_NE(_log.find("names no node"), std::string::npos);
  EXPECT_NE(_log.find("names a node without a shot"), std::string::npos);
  ctrl->StartShotRoutine();
  Step(30);
  // The delays of the bad entries still run, 18 frames a round, and the list loops by default.
  // After 30 frames the routine is in its second round without having fired.
  EXPECT_TRUE(ctrl->shooting());
  EXPECT_TRUE(Live().empty());
}

}  // namespace
}  // namespace sky::test
