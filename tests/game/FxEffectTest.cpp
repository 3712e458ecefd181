// The effect manager: effects built on first use, pooled by name when done, reused at the new
// place; the bursts of bullets; the missile collider's radius put back for the next flight.
#include <memory>
#include <string>

#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletComponents.h"
#include "engine/bullets/BulletLaunch.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PresentationComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Template.h"
#include "game/fx/Effect.h"
#include "game/fx/FxComponents.h"
#include "game/fx/Sound.h"
#include "tests/game/FxTestScene.h"

namespace sky::test {
namespace {

// Plays effects by name and checks where they appear, when they return to the pool and whether the
// next request reuses them. Effects stay children of the god node whether playing or pooled, so
// Built counts both and pooledCount tells them apart. Bursts from the bullet system reach the same
// manager through its burst handler. The last test leaves the effects aside and sends one missile
// through a bullet pool twice.
class FxEffectTest : public FxTestScene {
 protected:
  void SetUp() override {
    // Templates name their components, so the types are registered before the base fixture sets up
    // and before any template is built.
    RegisterCoreComponents();
    RegisterPresentationComponents();
    RegisterBulletComponents();
    RegisterFxComponents();
    FxTestScene::SetUp();
  }

  /// The effects of p_name under the manager, playing or pooled.
  int Built(const std::string& p_name) const {
    int count = 0;
    for (int i = 0; i < god->childCount(); ++i) count += god->GetChild(i)->name() == p_name ? 1 : 0;
    return count;
  }
  // Gives the earliest child of that name, or null when none was built. With several of one name
  // it can't reach the later ones.
  Node* First(const std::string& p_name) const {
    for (int i = 0; i < god->childCount(); ++i)
      if (god->GetChild(i)->name() == p_name) return god->GetChild(i);
    return nullptr;
  }
};

TEST_F(FxEffectTest, TwoRequestsInOneFrameBuildTwoAndBothArePooledAfter) {
  effects->Play("bombLv1_beiF", {1.0f, 2.0f});
  // The first effect is still playing and the pool is empty, so this request has to build a second
  // one.
  effects->Play("bombLv1_beiF", {-1.0f, 2.0f});
  EXPECT_EQ(Built("bombLv1_beiF"), 2);
  EXPECT_EQ(effects->pooledCount("bombLv1_beiF"), 0);
  Node* first = First("bombLv1_beiF");
  ASSERT_NE(first, nullptr);
  auto* particle = first->GetComponent<ParticleSystem>();
  ASSERT_NE(particle, nullptr);
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_EQ(first->position(), Vec2(1.0f, 2.0f));

  // An effect returns to the pool once its duration has passed; the extra 0.05 seconds make sure
  // that moment is behind.
  Seconds(particle->duration() + 0.05f);
  EXPECT_EQ(effects->pooledCount("bombLv1_beiF"), 2);
  EXPECT_FALSE(particle->isEmitting());
}

TEST_F(FxEffectTest, ReusedEffectPlaysAtTheNewPosition) {
  effects->Play("MagicNovaBlue", {0.0f, -3.0f});
  Node* nova = First("MagicNovaBlue");
  ASSERT_NE(nova, nullptr);
  auto* particle = nova->GetComponent<ParticleSystem>();
  Seconds(particle->duration() + 0.05f);
  ASSERT_EQ(effects->pooledCount("MagicNovaBlue"), 1);
  EXPECT_EQ(nova->position(), Vec2(0.0f, -3.0f)) << "a pooled effect stays where it was";

  effects->Play("MagicNovaBlue", {2.5f, 4.0f});
  // The count stays at one and the pool is empty again, so the finished node itself was moved and
  // restarted.
  EXPECT_EQ(Built("MagicNovaBlue"), 1);
  EXPECT_EQ(effects->pooledCount("MagicNovaBlue"), 0);
  EXPECT_EQ(nova->position(), Vec2(2.5f, 4.0f));
  EXPECT_TRUE(particle->isPlaying());
  // Particles appear only as the scene steps, so a few frames must run before they are counted.
  Frames(2);
  EXPECT_GT(particle->particleCount(), 0);
}

TEST_F(FxEffectTest, EveryNamedEffectIsAParticleBurstThatEnds) {
  const char* names[] = {"MagicNovaBlue", "MagicSwordHitBlue", "MagicSwordHitBlue_big", "bombLv1_beiF",
                         "bombLv2_beiF", "bombLv3_beiF", "ExplosionFireballBlue", "WuQi002Bomb",
                         "WuQi005Bomb", "PowerupActivateGreen", "LightningExplosionBlue", "MagicSoftmuzzleFire"};
  for (const char* name : names) {
    effects->Play(name, {0.0f, 0.0f});
    Node* made = First(name);
    ASSERT_NE(made, nullptr) << name;
    auto* particle = made->GetComponent<ParticleSystem>();
    ASSERT_NE(particle, nullptr) << name;
    // A looping effect would never finish and so never return to the pool.
    EXPECT_FALSE(particle->looping()) << name;
    Frames(2);
    EXPECT_GT(particle->particleCount(), 0) << name << " shows nothing";
  }
  // Long enough for each listed effect to end. A new effect that lasts longer would fail the pool
  // check below unless this wait grows with it.
  Seconds(1.5f);
  for (const char* name : names) EXPECT_EQ(effects->pooledCount(name), 1) << name;
  // Leaving out the first letter matches both "Error" and "error".
  EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

TEST_F(FxEffectTest, NameWithoutATemplatePlaysNothing) {
  effects->Play("NoSuchEffect", {0.0f, 0.0f});
  // The second request shows that a failed name leaves nothing half built for a later one to pick
  // up.
  effects->Play("NoSuchEffect", {0.0f, 0.0f});
  EXPECT_EQ(god->childCount(), 0);
  EXPECT_NE(log.find("NoSuchEffect"), std::string::npos);
}

TEST_F(FxEffectTest, BulletBurstShowsTheEffectAndSoundOfItsName) {
  // PlayBurst reaches the effects only through this handler, so the link is checked before the
  // burst.
  ASSERT_EQ(scene().System<BulletSystem>().burstHandler(), effects);
  scene().System<BulletSystem>().PlayBurst("WuQi002Bomb", {1.0f, 1.0f});
  Node* made = First("WuQi002Bomb");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->position(), Vec2(1.0f, 1.0f));
  ASSERT_NE(audio->playing("WuQi002Bomb"), nullptr);
  EXPECT_EQ(audio->playing("WuQi002Bomb")->size(), 1u);
}

TEST_F(FxEffectTest, MissileColliderGetsItsTemplateRadiusBackOnTheNextFlight) {
  // Pools keep their template for as long as the scene runs.
  static std::string error;
  static const std::unique_ptr<Template> missile = Template::Parse(
      R"(<Node name="PlayerBullet_Missile"><Bullet/><CircleCollider2D radius="0.15"/><RadiusReset radius="0.15"/></Node>)",
      "test/Missile", &error);
  ASSERT_TRUE(missile) << error;
  BulletPool* pool = scene().System<BulletSystem>().Pool(missile.get());
  BulletLaunch launch;
  launch.position = {0.0f, 0.0f};
  // Without speed the missile stays where it was fired, so only the explicit Release ends its
  // flight.
  launch.speed = 0.0f;
  Bullet* flight = pool->Fire(launch);
  ASSERT_NE(flight, nullptr);
  auto* circle = flight->GetComponent<CircleCollider2D>();
  circle->SetRadius(2.0f);  // the blast
  flight->Release();
  // Runs a frame between the release and the next shot, so the missile is back in the pool when
  // Fire looks for one.
  Frames(1);

  Bullet* again = pool->Fire(launch);
  // The circle pointer belongs to the first flight's bullet. Only if the same bullet comes back
  // does the radius below say anything about the new flight: it was 2.0 at the release and must be
  // 0.15 again.
  ASSERT_EQ(again, flight) << "the pool hands the same missile out again";
  EXPECT_FLOAT_EQ(circle->radius(), 0.15f);
}

}  // namespace
}  // namespace sky::test
