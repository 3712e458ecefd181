// Each sub-weapon bullet meeting an enemy, by the hit rule of its kind: whether it hurts, whether
// the bullet goes at once, whether it turns into a blast, and what it does to the enemy's motion.
// A bullet that names no kind only goes back to its pool, and says why.
#include <memory>
#include <string>

#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Template.h"
#include "game/player/PlayerManager.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {
namespace {

struct HitCase {
  const char* bullet;  // template under WuQi/
  bool hurts;
  bool releasedAtOnce;
  float blastRadius;  // 0: the collider keeps its size
  bool pushedUp;
  bool lured;
  bool stopped;
};

void PrintTo(const HitCase& p_case, std::ostream* p_out) { *p_out << p_case.bullet; }

class BattleHitRule : public BattleFixture, public ::testing::WithParamInterface<HitCase> {
 protected:
  static constexpr long long kHp = 1000000;

  /// Fires p_pool's bullet up at an enemy held at the centre and runs until they meet; the enemy.
  Enemy* HitOnce(BulletPool* p_pool, Bullet*& p_bullet) {
    Enemy* enemy = Spawn(EnemyType::Enemy01, 1, kHp, {0.0f, 0.0f});
    const Vec2 direction = enemy->direction();
    p_bullet = p_pool->Fire({{0.0f, -1.0f}, 0.0f, 3.0f});
    EXPECT_NE(p_bullet, nullptr);
    if (!p_bullet) return enemy;
    const bool met = RunUntil(
        [&] {
          enemy->node()->SetPosition({0.0f, 0.0f});
          return enemy->hp() != BigInteger(kHp) || p_bullet->pooled() || enemy->blackHole || enemy->moveStop() ||
                 enemy->moveTemptation() || enemy->direction().y != direction.y;
        },
        1.0f);
    EXPECT_TRUE(met) << "the bullet never reached the enemy";
    return enemy;
  }
};

TEST_P(BattleHitRule, TheKindsRuleDecidesWhatTheHitDoes) {
  const HitCase& hit = GetParam();
  Boot();
  const BigInteger damage(PlayerManager::EquippedWuQiAtk());
  ASSERT_GT(damage, 0);
  BulletPool* pool = scene().System<BulletSystem>().Pool(Resources::Instance().LoadTemplate(std::string("WuQi/") + hit.bullet));
  Bullet* bullet = nullptr;
  Enemy* enemy = HitOnce(pool, bullet);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(enemy->hp(), hit.hurts ? BigInteger(kHp) - damage : BigInteger(kHp));
  EXPECT_EQ(bullet->pooled(), hit.releasedAtOnce);
  if (hit.blastRadius > 0.0f) {
    EXPECT_FLOAT_EQ(bullet->GetComponent<CircleCollider2D>()->radius(), hit.blastRadius);
  }
  // A lured enemy steers toward the ship at once, so only the others' direction tells a push.
  if (!hit.lured) {
    EXPECT_EQ(enemy->direction().y > 0.0f, hit.pushedUp);
  }
  EXPECT_EQ(enemy->moveTemptation(), hit.lured);
  EXPECT_EQ(enemy->moveStop(), hit.stopped);
  EXPECT_EQ(log.find("WuQiBulletKind"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BattleHitRule,
                         ::testing::Values(HitCase{"WuQiBullet001", true, false, 0.0f, true, false, false},
                                           HitCase{"WuQiBullet002", true, true, 0.0f, false, false, false},
                                           HitCase{"WuQiBullet003", true, true, 0.0f, false, false, false},
                                           HitCase{"WuQiBullet005", true, false, 1.5f, false, false, false},
                                           HitCase{"WuQiBullet006", false, false, 0.0f, false, false, false},
                                           HitCase{"WuQiBullet007", true, true, 0.0f, false, false, false},
                                           HitCase{"WuQiBullet008", true, false, 2.0f, false, true, false},
                                           HitCase{"WuQiBullet009", true, false, 2.0f, false, false, true},
                                           HitCase{"WuQiBullet010", true, false, 0.0f, false, false, false}));

class BattleHitRuleMissing : public BattleFixture {};

TEST_F(BattleHitRuleMissing, ABulletWithoutAKindOnlyGoesBackAndIsNamed) {
  Boot();
  std::string error;
  std::unique_ptr<Template> bare = Template::Parse(
      R"(<Node name="PlayerBullet_WuQiBullet002"><Bullet/><CircleCollider2D radius="0.17"/></Node>)", "Test/bare", &error);
  ASSERT_TRUE(bare) << error;
  Enemy* enemy = Spawn(EnemyType::Enemy01, 1, 1000000, {0.0f, 0.0f});
  Bullet* bullet = scene().System<BulletSystem>().Pool(bare.get())->Fire({{0.0f, -1.0f}, 0.0f, 3.0f});
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(RunUntil(
      [&] {
        enemy->node()->SetPosition({0.0f, 0.0f});
        return bullet->pooled();
      },
      1.0f));
  EXPECT_EQ(enemy->hp(), BigInteger(1000000));
  EXPECT_NE(log.find("sub-weapon bullet PlayerBullet_WuQiBullet002 has no WuQiBulletKind"), std::string::npos) << log;
}

}  // namespace
}  // namespace sky::test
