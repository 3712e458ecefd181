// Gold coins on the real boot: battle coins share the gold and each books the most recent
// launch's share at the HUD's counter; main-screen coins book the whole amount with the first
// arrival and save once; the progress bar fills in ten seconds.
#include <filesystem>

#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "game/data/GameDataManager.h"
#include "game/fx/AudioManager.h"
#include "game/fx/Sound.h"
#include "game/pickups/GoldAnimation.h"
#include "game/pickups/GoldPool.h"
#include "game/pickups/gold_bar_animation.h"
#include "tests/game/PickupTestScene.h"

namespace sky::test {
namespace {

// Each test boots the game first, since coins() dereferences an instance that has to exist by
// then. The tests launch coins, step frames until none is in flight, then compare the booked gold
// with a figure read before the launch.
class PickupGoldTest : public PickupTestScene {
 protected:
  static GoldAnimation& coins() { return *GoldAnimation::Instance(); }
  /// Coins in flight.
  int Flying() {
    // Counts the live bullets in the coin template's own pool. Zero means no coin in flight, or
    // that the template could not be loaded.
    const Template* coin = Resources::Instance().LoadTemplate("Coin/jinbi");
    return coin ? scene().System<BulletSystem>().Pool(coin)->liveCount() : 0;
  }
  bool Landed(float p_seconds = 5.0f) {
    return RunUntil([this] { return Flying() == 0; }, p_seconds);
  }
  /// Starts a level and keeps the ship and its bullets out of the way.
  void Battle() {
    Boot();
    Enter(7);
    // Last, so that it also stops a display move of the ship already begun by then.
    Park();
  }
};

TEST_F(PickupGoldTest, SevenGoldAreTwoCoinsThatBookThreeEach) {
  Battle();
  ASSERT_NE(GoldAnimation::Instance(), nullptr);
  const BigInteger before = Level().get_gold_count();
  // 7 over two coins is 3 each in whole numbers; the odd 1 is not booked, so the total rises by 6.
  coins().CreateGold({1.0f, 3.0f}, BigInteger(7));
  EXPECT_EQ(coins().gameGoldCount, BigInteger(3));
  Frames(1);
  EXPECT_EQ(Flying(), 2);
  ASSERT_TRUE(Landed()) << "the coins never reached the HUD's counter";
  EXPECT_EQ(Level().get_gold_count(), before + BigInteger(6));
  const std::vector<Sound*>* chimes = AudioManager::Instance()->playing("Sound_money");
  ASSERT_NE(chimes, nullptr);
  EXPECT_EQ(chimes->size(), 2u);
}

TEST_F(PickupGoldTest, TheGoldRoleMakesTenGoldTwoCoinsOfSix) {
  Settings::Instance().Set("role", "1");  // William
  Battle();
  const BigInteger before = Level().get_gold_count();
  // Two coins of 6 book 12, a fifth more than the 10 asked for; a plain split would give 5 each.
  coins().CreateGold({-1.0f, 3.0f}, BigInteger(10));
  EXPECT_EQ(coins().gameGoldCount, BigInteger(6));
  ASSERT_TRUE(Landed());
  EXPECT_EQ(Level().get_gold_count(), before + BigInteger(12));
}

TEST_F(PickupGoldTest, CoinsInFlightBookTheShareOfTheLatestLaunch) {
  Battle();
  const BigInteger before = Level().get_gold_count();
  coins().CreateGold({0.0f, 2.0f}, BigInteger(20));  // two coins of 10
  // This launch overwrites the shared gameGoldCount, 10 becoming 1, while the first two coins are
  // still flying. All three then book 1 each: 3 in total, not 21.
  coins().CreateGold({0.5f, 2.0f}, 1, BigInteger(1));  // a gold-touch hit
  EXPECT_EQ(coins().gameGoldCount, BigInteger(1));
  Frames(1);
  EXPECT_EQ(Flying(), 3);
  ASSERT_TRUE(Landed());
  EXPECT_EQ(Level().get_gold_count(), before + BigInteger(3));
}

TEST_F(PickupGoldTest, MainScreenGoldIsBookedWholeByTheFirstCoinAndSavedOnce) {
  Boot();
  const BigInteger held(Record().GOLD_COUNT());
  const std::string save = GameDataManager::SavePath();
  std::error_code ignored;
  // Removed so that finding the file later proves a save made by the coins and not by the boot.
  std::filesystem::remove(save, ignored);

  coins().CreatedGold_MainView(BigInteger(5000));
  Frames(1);
  EXPECT_EQ(Flying(), 10);
  // Stops at the first arrival, with other coins still flying, to show that the whole 5000 is
  // booked by then.
  ASSERT_TRUE(RunUntil([this] { return Flying() < 10; }, 5.0f));
  EXPECT_EQ(BigInteger(Record().GOLD_COUNT()), held + BigInteger(5000));
  EXPECT_TRUE(coins().mainGoldCount.IsZero());
  ASSERT_TRUE(std::filesystem::exists(save)) << "booked gold is saved";

  std::filesystem::remove(save, ignored);
  ASSERT_TRUE(Landed());
  EXPECT_EQ(BigInteger(Record().GOLD_COUNT()), held + BigInteger(5000));
  EXPECT_FALSE(std::filesystem::exists(save)) << "the other nine coins save nothing";
}

TEST_F(PickupGoldTest, TwoMainScreenCollectionsInQuickSuccessionBookBoth) {
  Boot();
  const BigInteger held(Record().GOLD_COUNT());
  coins().CreatedGold_MainView(BigInteger(300));
  // Comes before any coin of the first collection has landed, so the waiting 300 must be added to,
  // not replaced: 340 in all.
  coins().CreatedGold_MainView(BigInteger(40));
  ASSERT_TRUE(Landed());
  EXPECT_EQ(BigInteger(Record().GOLD_COUNT()), held + BigInteger(340));
}

TEST_F(PickupGoldTest, ProgressBarFillsInTenSecondsAndStaysFullUntilReset) {
  Boot();
  Node* holder = scene().CreateNode("bar");
  auto* image = holder->AddComponent<Image>();
  auto* bar = holder->AddComponent<gold_bar_animation>();
  bar->image = image;
  Seconds(5.0f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
  // Eleven seconds in total, one past the full mark, so the fill has to stop at 1.
  Seconds(6.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  bar->Reset();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

}  // namespace
}  // namespace sky::test
