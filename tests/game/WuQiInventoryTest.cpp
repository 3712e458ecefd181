// The rules of the owned sub-weapons on a record alone, with the shipped tables: what selling,
// upgrading and equipping change, and how a record the tables can't hold is read.
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/GameData.h"
#include "game/player/PlayerManager.h"
#include "game/ui/main/WuQiInventory.h"

namespace sky {
namespace {

class WuQiInventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are needed before any test body, because the expected values and prices are read
    // from them.
    ConfigLoadManager::LoadLocalConfig();
    Log::SetQuiet(true);
    Log::Capture(&log);
  }
  // The log writes into a member of this fixture, so it has to be detached before the fixture is
  // destroyed.
  void TearDown() override {
    Log::Capture(nullptr);
    Log::SetQuiet(false);
  }
  // Entry i has type i and sells for 100 * (i + 1), so Pool(3) holds types 0, 1, 2 at 100, 200,
  // 300. After a sale the gold tells which one was sold and the type tells which one is equipped.
  static std::vector<FuWuQiProperty> Pool(int p_size) {
    std::vector<FuWuQiProperty> pool;
    for (int i = 0; i < p_size; ++i) {
      pool.emplace_back(i, std::vector<int>{FuWuQiProperty::kAttack});
      pool.back().PROPERTY_SELL_PRICE = std::to_string(100 * (i + 1));
    }
    return pool;
  }
  std::string log;
};

TEST_F(WuQiInventoryTest, SellingPaysTheSellPriceEquipsTheOneBeforeAndMovesTheMarksWithTheirSubWeapons) {
  struct Case {
    int equipped;
    std::vector<int> marks;
    int equippedAfter;
    int kindAfter;
    std::vector<int> marksAfter;
  };
  // Marks are pool indexes. The sold one's mark is dropped and higher marks go down by one:
  // selling 0 turns {0, 2} into {1}, selling 1 turns it into {0, 1}. Selling 2 pays 300, so 7 gold
  // becomes 307.
  const Case cases[] = {
      {0, {0, 2}, 0, 1, {1}},     // the first: the next one moves up and is equipped
      {2, {1, 2}, 1, 1, {1}},     // the last: the one before it
      {1, {0, 2}, 0, 0, {0, 1}},  // a middle one: the marks after it move down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equipped);
    GameData record;
    record.FUWUQI_POOL = Pool(3);
    record.FUWUQI_ID = c.equipped;
    record.FUWUQI_NEW_POOL = c.marks;
    record.SetGOLD_COUNT("7");
    ASSERT_TRUE(WuQiInventory::Sell(record));
    EXPECT_EQ(record.GOLD_COUNT(), std::to_string(7 + 100 * (c.equipped + 1)));
    EXPECT_EQ(record.FUWUQI_POOL->size(), 2u);
    EXPECT_EQ(record.FUWUQI_ID, c.equippedAfter);
    EXPECT_EQ(WuQiInventory::Equipped(record)->PROPERTY_TYPE, c.kindAfter);
    EXPECT_EQ(record.FUWUQI_NEW_POOL, c.marksAfter);
  }
  GameData last;
  last.FUWUQI_POOL = Pool(1);
  EXPECT_FALSE(WuQiInventory::Sell(last)) << "the pool never empties";
  EXPECT_EQ(last.FUWUQI_POOL->size(), 1u);
}

TEST_F(WuQiInventoryTest, EachPropertyKindReadsItsOwnTableAndAnUpgradeWithExactlyEnoughGoldLeavesNone) {
  // Row 3 matches the level 3 set on every property below. The arms row has a column for each
  // type, while the gold row is the same for all types.
  const armsConfig& arms = *ConfigLoadManager::armsConfigM.GetData(3);
  const GoldConfig& gold = *ConfigLoadManager::goldConfig.GetData(3);
  struct Case {
    int type, kind;
    std::string value, price;
  };
  const Case cases[] = {
      {2, FuWuQiProperty::kAttack, *arms.Firepower(2), *arms.FirepowerExpend(2)},
      {7, FuWuQiProperty::kStrength, *arms.Strength(7), *arms.StrengthExpend(7)},  // the kind without attack
      {0, FuWuQiProperty::kCost, std::to_string(gold.glod_value), gold.value_expend},
      {0, FuWuQiProperty::kEarnings, std::to_string(gold.glod_gain), gold.gain_expend},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameData record;
    record.FUWUQI_POOL = {FuWuQiProperty(c.type, {c.kind})};
    // A reference into the pool, so the checks below see what UpgradeRow changes in the record. It
    // stays valid only while the pool isn't resized or replaced.
    FuWuQiProperty& wuQi = record.FUWUQI_POOL->front();
    // With a single kind owned, row 0 is the kind under test.
    wuQi.hasProperty = std::vector<int>{c.kind};
    wuQi.PROPERTY_ATK_LV = wuQi.PROPERTY_STRENGTH_LV = wuQi.PROPERTY_COST_LV = wuQi.PROPERTY_EARNINGS_LV = 3;
    const auto row = WuQiInventory::Read(wuQi, c.kind);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->value, c.value);
    EXPECT_EQ(row->price, BigInteger(c.price));

    // One gold short is refused and leaves the sell price at its starting 500. With the exact
    // price the gold ends at 0, the level goes from 3 to 4, and half the price is added to the
    // sell price: a price of 100 would make it 550.
    record.SetGOLD_COUNT((BigInteger(c.price) - BigInteger(1)).ToString());
    EXPECT_EQ(WuQiInventory::UpgradeRow(record, 0), WuQiInventory::Upgrade::TooLittleGold);
    EXPECT_EQ(wuQi.PROPERTY_SELL_PRICE, "500");
    record.SetGOLD_COUNT(c.price);
    EXPECT_EQ(WuQiInventory::UpgradeRow(record, 0), WuQiInventory::Upgrade::Bought);
    EXPECT_EQ(record.GOLD_COUNT(), "0");
    EXPECT_EQ(WuQiInventory::Read(wuQi, c.kind)->level, 4);
    EXPECT_EQ(BigInteger(wuQi.PROPERTY_SELL_PRICE), BigInteger(500) + BigInteger(c.price) / BigInteger(2));
  }
}

TEST_F(WuQiInventoryTest, ARecordTheTablesCannotHoldIsReadAtTheNearestRowAndNeverPaysOutNegativeGold) {
  GameData record;
  record.FUWUQI_POOL = {FuWuQiProperty(0, {FuWuQiProperty::kAttack, FuWuQiProperty::kCost})};
  FuWuQiProperty& wuQi = record.FUWUQI_POOL->front();
  // Levels count from 1, so the table's row count is also its last level. 100000 is read as that
  // last row and flagged as the maximum, and 0 is read as level 1.
  wuQi.PROPERTY_ATK_LV = 100000;
  wuQi.PROPERTY_COST_LV = 0;
  const auto attack = WuQiInventory::Read(wuQi, FuWuQiProperty::kAttack);
  ASSERT_TRUE(attack.has_value());
  EXPECT_EQ(attack->level, ConfigLoadManager::armsConfigM.Count());
  EXPECT_TRUE(attack->atMax);
  EXPECT_EQ(WuQiInventory::Read(wuQi, FuWuQiProperty::kCost)->level, 1);
  // An unknown kind or type has no nearest row, so the result is empty instead of clamped.
  EXPECT_FALSE(WuQiInventory::Read(wuQi, 9).has_value());
  EXPECT_FALSE(WuQiInventory::Read(FuWuQiProperty(42, {0}), FuWuQiProperty::kAttack).has_value());

  // Negative gold is below any price: the purchase is refused and the amount stays as it was, not
  // raised to zero.
  record.SetGOLD_COUNT("-5000");
  EXPECT_EQ(WuQiInventory::UpgradeRow(record, 1), WuQiInventory::Upgrade::TooLittleGold);
  EXPECT_EQ(record.GOLD_COUNT(), "-5000");
  // Index 3 is outside a pool of one. Equipped falls back to entry 0 and also writes that index
  // into the record; Equip with 8 is likewise brought to 0 and still succeeds.
  record.FUWUQI_ID = 3;
  EXPECT_EQ(WuQiInventory::Equipped(record), &wuQi);
  EXPECT_EQ(record.FUWUQI_ID, 0);
  EXPECT_TRUE(WuQiInventory::Equip(record, 8));
  EXPECT_EQ(record.FUWUQI_ID, 0);
  // This destroys the entry behind wuQi, so the reference must not be used from here on. Without a
  // pool there is nothing to fall back to.
  record.FUWUQI_POOL.reset();
  EXPECT_EQ(WuQiInventory::Equipped(record), nullptr);
  EXPECT_FALSE(WuQiInventory::Equip(record, 0));
}

}  // namespace
}  // namespace sky
