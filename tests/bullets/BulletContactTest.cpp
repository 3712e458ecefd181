// Bullets carry trigger colliders: each flight is a fresh contact, and a release ends it.
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/CoreComponents.h"
#include "tests/bullets/support/BulletFixture.h"

namespace sky::test {
namespace {

struct ContactLog : Component {
  // One list holds both kinds of event, so a test checks their order as well as their number. The
  // name logged is that of the node carrying the other collider, here the bullet's child "hit".
  std::vector<std::string> seen;
  void OnTriggerEnter2D(Collider2D* p_other) override { seen.push_back("enter " + p_other->node()->name()); }
  void OnTriggerExit2D(Collider2D* p_other) override { seen.push_back("exit " + p_other->node()->name()); }
};

// Releases a bullet that touches it, the way an enemy or a border does.
struct Catcher : Component {
  // The release happens inside the contact callback itself. A collider that belongs to no bullet
  // gives null and is left alone.
  void OnTriggerEnter2D(Collider2D* p_other) override {
    if (Bullet* bullet = Bullet::Of(p_other->node())) bullet->Release();
  }
};

class BulletContactTest : public BulletFixture {
 protected:
  BulletContactTest() {
    RegisterCoreComponents();
    // The collider sits on a child node, so Bullet::Of has to climb from "hit" to the parent to
    // find the bullet.
    _bullet = Parse(R"(<Node name="PlayerBullet"><Bullet/><Node name="hit"><CircleCollider2D radius="0.1"/></Node></Node>)",
                    "Test/PlayerBullet");
  }
  // The box is 0.2 high and centred on p_at. With the bullet's radius of 0.1, contact begins 0.2
  // below the centre, at y = 0.8 for a wall at 1.0.
  Node* Wall(const char* p_name, Vec2 p_at) {
    const Template* wall = Parse(std::string(R"(<Node name=")") + p_name + R"("><BoxCollider2D size="4,0.2"/></Node>)",
                                 std::string("Test/") + p_name);
    Node* node = _scene.Instantiate(wall);
    node->SetPosition(p_at);
    return node;
  }
  Bullet* Fire(float p_speed) {
    BulletLaunch launch;
    launch.speed = p_speed;
    return bullets().Pool(_bullet)->Fire(launch);
  }
  const Template* _bullet;
};

TEST_F(BulletContactTest, EveryFlightEntersAfreshAndAReleaseEndsTheContact) {
  Node* wall = Wall("Enemy", {0.0f, 1.0f});
  auto* log = wall->AddComponent<ContactLog>();
  Bullet* bullet = Fire(6.0f);
  // After 10 frames at 0.1 a frame the bullet is at about y = 1.0, still inside the wall, so the
  // exit logged below comes from the release and not from flying out.
  Step(10);  // reaches the wall at y = 0.8 after 7 frames
  EXPECT_EQ(log->seen, (std::vector<std::string>{"enter hit"}));
  bullet->Release();
  Step();
  EXPECT_EQ(log->seen, (std::vector<std::string>{"enter hit", "exit hit"}));
  // The pool hands out the same object, so the second "enter hit" shows that a reused collider
  // starts a new contact.
  EXPECT_EQ(Fire(6.0f), bullet);
  Step(10);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"enter hit", "exit hit", "enter hit"}));
}

TEST_F(BulletContactTest, BulletsFlyingTogetherNeverTouchEachOtherButStillHitTargets) {
  Node* wall = Wall("Enemy", {0.0f, 1.0f});
  auto* log = wall->AddComponent<ContactLog>();
  Fire(6.0f);
  Fire(6.0f);  // the same path: the two overlap for the whole flight
  Step(10);
  EXPECT_EQ(_scene.System<ContactSystem>().contactCount(), 2u) << "each bullet with the wall, not with each other";
  EXPECT_EQ(log->seen, (std::vector<std::string>{"enter hit", "enter hit"}));
}

TEST_F(BulletContactTest, ABorderThatReleasesBulletsKeepsThePoolSmall) {
  // At 12 units a second a bullet covers 0.2 a frame and meets the border near y = 2.8 after about
  // 14 frames. With a shot every 5 frames about three are in flight at once, well under the limit
  // of 6.
  Wall("borderUp", {0.0f, 3.0f})->AddComponent<Catcher>();
  for (int volley = 0; volley < 20; ++volley) {
    Fire(12.0f);
    Step(5);
  }
  // Long enough for the last bullet fired to reach the border too.
  Step(30);
  EXPECT_EQ(bullets().liveCount(), 0);
  EXPECT_LE(bullets().Pool(_bullet)->size(), 6) << "each bullet is back in the pool within 0.3 s";
}

}  // namespace
}  // namespace sky::test
