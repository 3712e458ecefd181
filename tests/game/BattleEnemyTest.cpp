// Enemies on the real boot: splits, colours, the pool, the kinds' behaviours (clone, star,
// bomb) and what their deaths leave behind.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/DangerWarning.h"
#include "game/flow/PropType.h"
#include "game/pickups/PropManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIMananger.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {
namespace {

// Puts single enemies into a booted game and checks what hits, time and reuse do to them. Each
// test calls Boot before it spawns anything, because Spawn, Level and Enemies work on managers
// that must exist by then. From there a test hurts an enemy, steps frames or clears the field, and
// reads the result from the enemy, the active list or the level's counters. Tests that depend on
// the ship's attack call QuietLevel before Boot and Enter after it. The counters outlive a single
// hit, so tests compare them with a value read earlier.
class BattleEnemy : public BattleFixture {
 protected:
  /// A level of one small enemy that stays out of the way, and a ship attack of 10.
  void QuietLevel() {
    // A fixed 10 hit points per enemy against a total of 10 leaves room for one entry, in one wave
    // and with no boss.
    WriteTable("LevelConfig",
               "<LevelConfig id=\"1\" blood_low=\"10\" blood_high=\"10\" foeid=\"1\" bossid=\"0\" blood_total=\"10\" "
               "Number=\"1\" Probability=\"0\"/>\n");
    WriteTable("PlayerConfig",
               "<PlayerConfig id=\"1\" shotSpeed=\"2\" bulletCount=\"1\" shotPrice=\"100\" atk=\"10\" atkPrice=\"100\"/>\n"
               "<PlayerConfig id=\"2\" shotSpeed=\"2\" bulletCount=\"1\" shotPrice=\"100\" atk=\"20\" atkPrice=\"100\"/>\n");
  }
  // Returns the text component that shows the hit points. The enemy must have a node at p/text, as
  // the result of Find is used directly.
  static Text* Number(Enemy* p_enemy) {
    return p_enemy->node()->Find("p/text")->GetComponentInChildren<Text>(true);
  }
};

TEST_F(BattleEnemy, ASizeFiveEnemyOfAThousandSplitsIntoTwoOfFiveHundred) {
  Boot();
  Enemy* enemy = Spawn(EnemyType::Enemy01, 5, 1000);
  // Damage equal to the hit points already kills. The dead enemy must leave the active list, or it
  // would be counted below as a third one of its kind.
  enemy->Hurt(BigInteger(1000));
  EXPECT_FALSE(enemy->node()->activeSelf());
  const auto pieces = ActiveOf(EnemyType::Enemy01);
  ASSERT_EQ(pieces.size(), 2u);
  for (Enemy* piece : pieces) {
    EXPECT_EQ(piece->bigLv(), 4);
    EXPECT_EQ(piece->hp(), BigInteger(500));
    EXPECT_EQ(piece->maxHp(), BigInteger(500));
    EXPECT_GT(piece->direction().y, 0.0f) << "pieces fly upward";
  }
}

// The pieces get half of the parent's hit points, not a third, so 1000 turns into three times 500.
// The total is read before the spawn, which shows that spawning by itself adds nothing to it.
TEST_F(BattleEnemy, KindTwelveSplitsInThreeAndTheLevelNeedsFifteenMore) {
  Boot();
  const int before = Level().level_enemy_count_total;
  Enemy* enemy = Spawn(EnemyType::Enemy12, 5, 1000);
  enemy->Hurt(BigInteger(1000));
  const auto pieces = ActiveOf(EnemyType::Enemy12);
  ASSERT_EQ(pieces.size(), 3u);
  for (Enemy* piece : pieces) EXPECT_EQ(piece->hp(), BigInteger(500));
  // Fifteen is what one extra piece of size 4 comes to if it halves down to size 1: 1 + 2 + 4 + 8.
  EXPECT_EQ(Level().level_enemy_count_total, before + 15);
}

TEST_F(BattleEnemy, TheSprintersPiecesFlyDownward) {
  Boot();
  Spawn(EnemyType::Enemy03, 3, 100)->Hurt(BigInteger(100));
  const auto pieces = ActiveOf(EnemyType::Enemy03);
  ASSERT_EQ(pieces.size(), 2u);
  for (Enemy* piece : pieces) EXPECT_LT(piece->direction().y, 0.0f);
}

// Hit points aren't clamped at zero: 10 less 15 stays at -5. Size 1 keeps the case free of pieces.
TEST_F(BattleEnemy, AHitBelowZeroIsADeathAndTheDeadCantDieTwice) {
  Boot();
  Enemy* enemy = Spawn(EnemyType::Enemy01, 1, 10);
  const int destroyed = Level().enemy_count_death();
  enemy->Hurt(BigInteger(15));
  EXPECT_EQ(enemy->hp(), BigInteger(-5));
  EXPECT_FALSE(enemy->node()->activeSelf());
  // The object is inactive by now but still reachable through the pointer, so a late hit must not
  // raise the death count again.
  enemy->Hurt(BigInteger(15));
  EXPECT_EQ(Level().enemy_count_death(), destroyed + 1);
}

TEST_F(BattleEnemy, SetGivesAtLeastOneHitPointAndTheSpeedOfItsSize) {
  Boot();
  // For the kinds with a base speed of 3 the factor runs against the scale: size 5 is drawn at 1.0
  // and moves at 3 * 0.42 = 1.26, while size 1 is drawn at 0.42 and moves at the full 3. Enemy04
  // keeps its 7 at both sizes tried.
  const struct {
    EnemyType type;
    int bigLv;
    long long hp;
    float speed;
    float scale;
  } cases[] = {{EnemyType::Enemy01, 5, 0, 3.0f * 0.42f, 1.0f},   {EnemyType::Enemy04, 5, -3, 7.0f, 1.0f},
               {EnemyType::Enemy01, 1, 5, 3.0f, 0.42f},          {EnemyType::Enemy02, 2, 5, 3.0f * 0.7f, 0.5f},
               {EnemyType::Enemy04, 2, 5, 7.0f, 0.5f},           {EnemyType::Enemy06, 4, 5, 3.0f * 0.5f, 0.7f}};
  for (const auto& c : cases) {
    Enemy* enemy = Spawn(c.type, c.bigLv, c.hp);
    EXPECT_FLOAT_EQ(enemy->moveSpeed(), c.speed) << EnemyTypeName(c.type) << " size " << c.bigLv;
    EXPECT_FLOAT_EQ(enemy->node()->localScale().x, c.scale);
    // Zero and negative requests both end up as 1, so no enemy enters the battle already dead.
    EXPECT_EQ(enemy->hp(), BigInteger(c.hp <= 0 ? 1 : c.hp));
  }
}

TEST_F(BattleEnemy, TheNumbersColourCountsTheShipHitsItCanStillTake) {
  QuietLevel();
  Boot();
  Enter(1);
  ASSERT_EQ(Level().player_atk(), BigInteger(10));
  const auto& colors = BackgroundManager::Instance()->enemy_color;
  Enemy* enemy = Spawn(EnemyType::Enemy01, 5, 5000, {0.0f, 8.0f});
  // With an attack of 10, level 0 reaches up to 20 hits (200), level 2 up to 80 (800) and level 3
  // up to 100 (1000); one hit point more moves to the next level. The last row repeats the first,
  // to show that the colour also climbs back after it has dropped.
  const struct {
    long long hp;
    int level;
    const char* shown;
  } cases[] = {{1001, 4, "1.0K"}, {1000, 3, "1.0K"}, {801, 3, "801"}, {800, 2, "800"},
               {501, 2, "501"},   {201, 1, "201"},   {200, 0, "200"},  {1001, 4, "1.0K"}};
  for (const auto& c : cases) {
    enemy->SetHp(BigInteger(c.hp));
    EXPECT_EQ(enemy->colorLv(), c.level) << c.hp;
    EXPECT_EQ(Number(enemy)->color(), colors[c.level]) << c.hp;
    EXPECT_EQ(Number(enemy)->text(), c.shown);
  }
  // The firepower boost doubles the attack the colours are measured against.
  PropManager::Instance()->GetProp(PropType::HuoLi_QiangHua);
  // At an attack of 20, 1001 hit points are about 50 hits, the same level as 501 at an attack of
  // 10. Before the boost the same number gave level 4.
  EXPECT_EQ(enemy->CheckColorLv(BigInteger(1001)), 2);
}

TEST_F(BattleEnemy, AReusedEnemyStartsInTheColourOfItsOwnHitPoints) {
  QuietLevel();
  Boot();
  Enter(1);
  const auto& colors = BackgroundManager::Instance()->enemy_color;
  // 5000 hit points are 500 hits at an attack of 10, far into the top colour level, so these
  // objects go back to the pool with that colour on them.
  for (int i = 0; i < 3 + 1; ++i) Spawn(EnemyType::Enemy01, 5, 5000, {0.0f, 8.0f});  // purple-red ones
  Enemies().ClearAllEnemy();
  // As many are spawned as were cleared, so the coloured objects come out again. Ten hit points
  // are one hit, which is level 0.
  for (int i = 0; i < 4; ++i) {
    Enemy* enemy = Spawn(EnemyType::Enemy01, 1, 10, {0.0f, 8.0f});
    EXPECT_EQ(enemy->colorLv(), 0);
    EXPECT_EQ(Number(enemy)->color(), colors[0]);
  }
}

TEST_F(BattleEnemy, PoolsReuseAndOnlyAnEmptyKindMakesANewObjectDrawnThreeAbove) {
  Boot();
  const int made = Enemies().createdCount();
  EXPECT_EQ(made, 12 * EnemyManager::kWarmUpPerKind);
  const int order = Enemies().orderInLayer();
  // Uses up exactly the warmed-up objects of this kind, so the next spawn finds its pool empty
  // although the other kinds still have theirs.
  for (int i = 0; i < EnemyManager::kWarmUpPerKind; ++i) Spawn(EnemyType::Enemy05, 1, 10);
  EXPECT_EQ(Enemies().createdCount(), made);
  Spawn(EnemyType::Enemy05, 1, 10);
  EXPECT_EQ(Enemies().createdCount(), made + 1);
  EXPECT_EQ(Enemies().orderInLayer(), order + 3);
  Enemies().ClearAllEnemy();
  EXPECT_EQ(Enemies().activeEnemyCount(), 0);
  EXPECT_EQ(Enemies().pooledCount(EnemyType::Enemy05), EnemyManager::kWarmUpPerKind + 1);
  // The object made on demand has joined the pool, so one more than the warm-up count can now be
  // taken without making another.
  for (int i = 0; i < EnemyManager::kWarmUpPerKind + 1; ++i) Spawn(EnemyType::Enemy05, 1, 10);
  EXPECT_EQ(Enemies().createdCount(), made + 1);
}

TEST_F(BattleEnemy, EveryNumberDrawsAboveEveryBodySoOverlappingBlocksKeepTheirNumbersReadable) {
  Boot();
  // Two of every kind, the second of each made beyond the warm-up pool, drawn above the first.
  for (int round = 0; round < EnemyManager::kWarmUpPerKind + 1; ++round)
    for (int kind = 1; kind <= 12; ++kind) Spawn(static_cast<EnemyType>(kind), 3, 100);
  // The highest body is compared with the lowest number over the whole field. A number just above
  // its own body would not be enough, since a block made later is drawn higher and could cover it.
  int highestBody = INT_MIN;
  int lowestNumber = INT_MAX;
  for (Enemy* enemy : Enemies().activeEnemies()) {
    std::vector<SpriteRenderer*> sprites;
    enemy->node()->GetComponentsInChildren(sprites, true);
    for (const SpriteRenderer* sprite : sprites) highestBody = std::max(highestBody, sprite->sortingOrder());
    const Canvas* canvas = Number(enemy)->GetComponentInParent<Canvas>();
    ASSERT_TRUE(canvas && canvas->overrideSorting()) << enemy->name();
    lowestNumber = std::min(lowestNumber, canvas->sortingOrder());
  }
  EXPECT_GT(lowestNumber, highestBody);
}

TEST_F(BattleEnemy, ABlockAboutToSlideIntoTheShipIsWarnedOfWhereItWillComeIn) {
  struct Case {
    const char* what;
    Vec2 offset;
    Vec2 direction;
    bool warned;
  };
  const Case cases[] = {
      {"from the side, at the ship's height", {4.0f, 0.0f}, {-1.0f, 0.0f}, true},
      {"from above", {0.0f, 4.0f}, {0.0f, -1.0f}, true},
      {"the same block going away", {4.0f, 0.0f}, {1.0f, 0.0f}, false},
      {"too far to arrive soon", {0.0f, 16.0f}, {0.0f, -1.0f}, false},
      {"already touching", {0.5f, 0.0f}, {-1.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    // A fresh boot per case keeps the block of the case before out of the field, so the marker
    // count and the front of the active list belong to this block.
    Boot();
    const DangerWarning& warning = scene().Service<DangerWarning>();
    const Vec2 ship = PlayerManager::Instance()->player->node()->position();
    // Setting the flag by hand turns the warnings on without entering a level, which would bring
    // enemies of its own.
    Level().leveling = true;
    // Goes past Spawn, which would pick a random direction, where the case needs an exact one.
    Enemies().Create(EnemyType::Enemy01, ship + c.offset, 1, BigInteger(10), c.direction);
    Frames(1);
    ASSERT_EQ(warning.shown(), c.warned ? 1 : 0) << c.what;
    if (!c.warned) continue;
    const Vec2 marker = warning.marker(0)->position();
    const Vec2 block = Enemies().activeEnemies().front()->node()->position();
    EXPECT_LT((marker - ship).Length(), (block - ship).Length()) << c.what << ": the marker stands between";
    // A dot product of unit vectors above 0.9 keeps the marker within about 26 degrees of the line
    // from the ship to the block.
    EXPECT_GT((marker - ship).Normalized().Dot(c.offset.Normalized()), 0.9f) << c.what << ": on the side it comes from";
    Level().leveling = false;
    Frames(1);
    EXPECT_EQ(warning.shown(), 0) << c.what << ": no warnings outside a level";
  }
}

// The ranges bound the slope: the steepest downward direction, 0.3 across and 1 down, is about 73
// degrees from level, and the flattest, 1 across and 0.5 down, about 27.
TEST_F(BattleEnemy, RandomDirectionsAreNeverNearUprightOrLevel) {
  Boot();
  for (int i = 0; i < 500; ++i) {
    const Vec2 down = EnemyManager::GetRandomDirection(true);
    const Vec2 up = EnemyManager::GetRandomDirection(false);
    EXPECT_TRUE(down.y >= -1.0f && down.y <= -0.5f);
    EXPECT_TRUE(up.y >= 0.5f && up.y <= 1.0f);
    EXPECT_TRUE(std::abs(down.x) >= 0.3f && std::abs(down.x) <= 1.0f);
  }
}

TEST_F(BattleEnemy, TheClonerCopiesItselfWithItsCurrentHitPointsAfterEightSeconds) {
  Boot();
  Enemy* cloner = Spawn(EnemyType::Enemy07, 3, 1000);
  cloner->Hurt(BigInteger(700));
  ASSERT_EQ(cloner->hp(), BigInteger(300));
  const int before = Level().level_enemy_count_total;
  // Samples the skill at 5.1, 7.9 and 8.1 seconds: standing still and untouchable, still alone
  // just before the end, then doubled.
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(cloner->moveSpeed(), 0.0f);
  EXPECT_FALSE(cloner->bodyCollider()->node()->activeSelf()) << "untouchable while it clones";
  Seconds(2.8f);
  EXPECT_EQ(ActiveOf(EnemyType::Enemy07).size(), 1u);
  Seconds(0.2f);
  const auto cloners = ActiveOf(EnemyType::Enemy07);
  ASSERT_EQ(cloners.size(), 2u);
  // The copy takes the 300 left after the hit, not the 1000 the cloner began with.
  EXPECT_EQ(cloners[1]->hp(), BigInteger(300));
  EXPECT_EQ(cloners[1]->bigLv(), 3);
  EXPECT_TRUE(cloner->bodyCollider()->node()->activeSelf());
  EXPECT_GT(cloner->moveSpeed(), 0.0f);
  // The copy has to be destroyed too, so the level's total grows by all that an enemy of size 3
  // can split into.
  EXPECT_EQ(Level().level_enemy_count_total, before + LevelManager::SplitCount(3));
}

TEST_F(BattleEnemy, AClonerPutAwayMidSkillComesBackTouchable) {
  Boot();
  Spawn(EnemyType::Enemy07, 3, 1000);
  // Six seconds falls inside the skill, while the body collider is switched off.
  Seconds(6.0f);
  Enemies().ClearAllEnemy();
  // One more than the warm-up count empties the pool of this kind, so the interrupted cloner is
  // sure to be among those checked.
  for (int i = 0; i < EnemyManager::kWarmUpPerKind + 1; ++i) {
    Enemy* enemy = Spawn(EnemyType::Enemy07, 3, 1000);
    EXPECT_TRUE(enemy->bodyCollider()->node()->activeSelf());
  }
}

class BattleStar : public BattleEnemy {
 protected:
  /// Holds the star at p_at, and p_victim (when given) on the star's first point.
  static void Hold(Enemy* p_star, Vec2 p_at, Enemy* p_victim) {
    // The star moves first, because the victim's place is read from a point that hangs on the
    // star. Once captured, the victim is left alone, so that its position shows the star's own
    // carrying.
    p_star->node()->SetPosition(p_at);
    if (p_victim && !p_victim->captured())
      p_victim->node()->SetPosition(p_star->node()->Find("p/ornament/startPoint01")->position());
  }
  // Puts both back before every frame, as they would otherwise drift apart. The time is turned
  // into whole frames, so half a second is 30 steps.
  void HoldFor(float p_seconds, Enemy* p_star, Vec2 p_at, Enemy* p_victim) {
    const int frames = static_cast<int>(p_seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      Hold(p_star, p_at, p_victim);
      Frames(1);
    }
  }
};

TEST_F(BattleStar, CapturesNothingInItsFirstTwoSecondsThenTakesWhatTouchesItsPoints) {
  Boot();
  Enemy* star = Spawn(EnemyType::Enemy09, 5, 100000, {0.0f, 2.0f});
  Enemy* early = Spawn(EnemyType::Enemy01, 1, 100000);
  HoldFor(1.0f, star, {0.0f, 2.0f}, early);
  EXPECT_FALSE(early->captured());
  EXPECT_FALSE(star->starEnable());
  // Brings the star to about 2.2 seconds, past the limit. The early enemy has been on the point
  // all along, so this shows that capturing takes a new contact.
  HoldFor(1.2f, star, {0.0f, 2.0f}, early);
  EXPECT_TRUE(star->starEnable());
  EXPECT_FALSE(early->captured()) << "it entered before capturing was allowed";
  // Clears the point, so that the single connection counted below can only be the late enemy.
  early->node()->SetPosition({4.0f, -6.0f});
  Enemy* late = Spawn(EnemyType::Enemy01, 1, 100000);
  HoldFor(0.1f, star, {0.0f, 2.0f}, late);
  ASSERT_TRUE(late->captured());
  EXPECT_EQ(late->node()->parent(), star->node());
  EXPECT_EQ(star->enemys_connect().size(), 1u);
  // It rides on its point from then on.
  HoldFor(0.5f, star, {1.0f, 1.0f}, nullptr);
  const Node* point = star->node()->Find("p/ornament/startPoint01");
  EXPECT_LT(Vec2::Distance(late->node()->position(), point->position()), 1.0f);
  // The star's death sets it free.
  star->Hurt(BigInteger(1000000));
  EXPECT_FALSE(late->captured());
}

TEST_F(BattleStar, AnEnemyHeldByOneStarIsNotTakenByAnother) {
  Boot();
  Enemy* first = Spawn(EnemyType::Enemy09, 5, 100000, {0.0f, 2.0f});
  Enemy* second = Spawn(EnemyType::Enemy09, 5, 100000, {0.0f, -3.0f});
  // Lets both stars get past their first two seconds; otherwise the second would refuse the victim
  // merely for being too young.
  HoldFor(2.1f, first, {0.0f, 2.0f}, nullptr);
  Enemy* victim = Spawn(EnemyType::Enemy01, 1, 100000);
  HoldFor(0.1f, first, {0.0f, 2.0f}, victim);
  ASSERT_EQ(victim->node()->parent(), first->node());
  // Bring the second star's point onto the victim.
  for (int i = 0; i < 30; ++i) {
    first->node()->SetPosition({0.0f, 2.0f});
    // Measured anew each frame, so it stays right if the point shifts around the star. With the
    // point at (1, 0) from its star and the victim at (2, 3), the star goes to (1, 3).
    const Vec2 offset = second->node()->Find("p/ornament/startPoint01")->position() - second->node()->position();
    second->node()->SetPosition(victim->node()->position() - offset);
    Frames(1);
  }
  EXPECT_EQ(victim->node()->parent(), first->node());
  EXPECT_TRUE(second->enemys_connect().empty());
}

TEST_F(BattleEnemy, TheBombsBlastReachesTheShipTwiceAsFarAsItsBody) {
  QuietLevel();
  Boot();
  Enter(1);
  Player* ship = PlayerManager::Instance()->player;
  ASSERT_NE(ship, nullptr);
  Seconds(0.5f);
  const Vec2 at = ship->node()->position();
  Enemy* bomb = Spawn(EnemyType::Enemy08, 1, 1000);
  // Read before the hit, since the blast changes the radius that the distances below are built on.
  const float reach = bomb->bodyCollider()->WorldRadius();
  const auto* hull = ship->GetComponent<CircleCollider2D>();
  ASSERT_NE(hull, nullptr);
  // Below the ship, out of its fire: farther than the body reaches, closer than the blast.
  const Vec2 spot = at - Vec2{0.0f, hull->WorldRadius() + reach * 1.5f};
  // Held in place over several frames, so that a touch by the body would have had time to end the
  // level.
  for (int i = 0; i < 10; ++i) {
    bomb->node()->SetPosition(spot);
    Frames(1);
  }
  ASSERT_TRUE(Level().leveling) << "the bomb's body alone must not touch the ship";
  bomb->Hurt(BigInteger(1000));
  EXPECT_TRUE(bomb->node()->activeSelf()) << "the blast lasts 0.2 s";
  EXPECT_FLOAT_EQ(bomb->bodyCollider()->WorldRadius(), 2.0f * reach);
  // The wider collider needs frames to be stepped before it can meet the ship.
  Frames(2);
  EXPECT_FALSE(Level().leveling) << "the blast hit the ship";
  Seconds(0.25f);
  EXPECT_FALSE(bomb->node()->activeSelf());
  // The local radius is scaled by hand with 0.42, the scale of size 1, to compare it with the
  // world radius taken at the start. A radius left doubled would go back to the pool with the
  // bomb.
  EXPECT_FLOAT_EQ(bomb->bodyCollider()->radius() * 0.42f, reach) << "the body radius is back";
}

}  // namespace
}  // namespace sky::test
