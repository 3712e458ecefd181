// Bullets meeting the battle: the borders put them back in their pool, and a sub-weapon blast
// stays 0.1 s to hurt every enemy it reaches before it is released once.
#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/DelayBulletRecyle.h"
#include "game/player/PlayerManager.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {
namespace {

class BattleBullet : public BattleFixture {
 protected:
  BulletPool* Pool(const char* p_template) {
    return scene().System<BulletSystem>().Pool(Resources::Instance().LoadTemplate(p_template));
  }
};

TEST_F(BattleBullet, AShipBulletLeavingTheTopIsBackInThePoolTheFrameItTouchesTheBorder) {
  Boot();
  Bullet* bullet = Pool("Player/PlayerBullet_normal")->Fire({{0.0f, 9.0f}, 0.0f, 12.0f});
  ASSERT_NE(bullet, nullptr);
  // 0.2 units a frame: its top passes the edge at 9.6 in the third frame, and the next frame's
  // contacts see it touch the border.
  int frames = 0;
  while (!bullet->pooled() && frames < 10) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(bullet->pooled());
  EXPECT_LE(frames, 4);
}

TEST_F(BattleBullet, AMissileBlastHurtsEveryEnemyItReachesInTenthOfASecondAndGoesOnce) {
  Boot();
  const BigInteger damage(PlayerManager::EquippedWuQiAtk());
  ASSERT_GT(damage, 0);
  const long long hp = 1000000;
  Enemy* enemies[3];
  const Vec2 spots[3] = {{0.0f, 0.0f}, {1.0f, 0.3f}, {-1.0f, -0.3f}};
  for (int i = 0; i < 3; ++i) enemies[i] = Spawn(EnemyType::Enemy01, 1, hp, spots[i]);
  // Straight at the first; the blast (radius 1.5) then takes in the other two.
  Bullet* missile = Pool("WuQi/WuQiBullet005")->Fire({{0.0f, -1.0f}, 0.0f, 3.0f});
  ASSERT_NE(missile, nullptr);
  int released = 0;
  for (int frame = 0; frame < 30; ++frame) {
    for (int i = 0; i < 3; ++i) enemies[i]->node()->SetPosition(spots[i]);
    const bool flying = !missile->pooled();
    Frames(1);
    released += flying && missile->pooled() ? 1 : 0;
  }
  for (Enemy* enemy : enemies) EXPECT_EQ(enemy->hp(), BigInteger(hp) - damage);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(missile->pooled());
}

TEST_F(BattleBullet, ADelayedReleaseIsScheduledOnceAndStartsUnscheduledOnTheNextFlight) {
  Boot();
  BulletPool* pool = Pool("WuQi/WuQiBullet005");
  Bullet* missile = pool->Fire({{0.0f, -5.0f}, 0.0f, 0.0f});
  DelayBulletRecyle::Get(missile);
  Frames(3);
  DelayBulletRecyle::Get(missile);  // a second hit schedules nothing more
  Seconds(0.06f);
  EXPECT_TRUE(missile->pooled()) << "0.1 s after the first scheduling";
  Bullet* again = pool->Fire({{0.0f, -5.0f}, 0.0f, 0.0f});
  ASSERT_EQ(again, missile);
  EXPECT_FALSE(again->GetComponent<DelayBulletRecyle>()->scheduled());
  Seconds(0.3f);
  EXPECT_FALSE(again->pooled());
}

}  // namespace
}  // namespace sky::test
