// The player record: its fresh values, the channels its setters send on, the money ceiling and
// the kind rule of newly granted sub-weapons.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/data/FuWuQiProperty.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "tests/data/support/SaveSandbox.h"

namespace sky {
namespace {

// Counts the sends on each of the manager's six channels.
class ChannelCounter {
 public:
  // The callbacks keep a pointer to this counter and the destructor uses the manager's channels.
  // The counter must therefore stay where it was built and go before the manager does.
  explicit ChannelCounter(GameDataManager& p_manager) {
    Watch(p_manager.event_box_count, "box");
    Watch(p_manager.event_gold_count, "gold");
    Watch(p_manager.event_diamond_count, "diamond");
    Watch(p_manager.event_tickets_count, "tickets");
    Watch(p_manager.event_money_state, "money_state");
    Watch(p_manager.event_money_count, "money_count");
  }
  ~ChannelCounter() {
    for (auto& [channel, id] : _subscriptions) channel->RemoveListener(id);
  }
  std::map<std::string, int> sends;

 private:
  void Watch(FreeEventListener& p_channel, const std::string& p_name) {
    // The zero entry is made up front so that a silent channel still appears in the map, and a
    // whole-map comparison can prove that nothing was sent on it.
    sends[p_name] = 0;
    // Passing false keeps the subscription itself from running the callback, so counting starts at
    // 0.
    _subscriptions.emplace_back(&p_channel, p_channel.AddListener([this, p_name] { ++sends[p_name]; }, false));
  }
  std::vector<std::pair<FreeEventListener*, ListenerId>> _subscriptions;
};

class GameDataTest : public ::testing::Test {
 protected:
  // The sandbox has to be declared before the manager reference, since members are initialised in
  // order and the reference comes from Boot.
  test::SaveSandbox sandbox;
  GameDataManager& manager = sandbox.Boot();
};

TEST_F(GameDataTest, AFreshRecordHoldsTheStartingValues) {
  const GameData record;
  EXPECT_EQ(record.GOLD_COUNT(), "500");
  EXPECT_EQ(record.TICKETS_COUNT(), "100");
  EXPECT_EQ(record.DIAMOND_COUNT(), "0");
  EXPECT_EQ(record.UNLOCK_LEVEL_COUNT, 1);
  EXPECT_EQ(record.CURRENT_LEVEL_COUNT, 1);
  EXPECT_EQ(record.PLAYER_SHOTSPEED_LV, 1);
  EXPECT_EQ(record.PLAYER_ATK_LV, 1);
  EXPECT_EQ(record.CURRENT_ROLE, 0);
  EXPECT_EQ(record.BOX_COUNT(), 0);
  EXPECT_EQ(record.BOX_COUNT_3STAR(), 0);
  EXPECT_FALSE(record.FUWUQI_POOL.has_value());
  EXPECT_TRUE(record.FUWUQI_NEW_POOL.empty());
  EXPECT_FALSE(record.REWARD_DAY7_WUQI.has_value());
  EXPECT_FALSE(record.key.has_value());
  EXPECT_EQ(record.num_yamaxun, "");
  EXPECT_EQ(record.teach, (std::array<int, 8>{}));
  EXPECT_TRUE(record.ACTIVITE_ENDTIME_MONEY.IsUnset());
  // The time of the last gold grant is the exception among these dates: a new record already has
  // it set, while the activity's end time starts unset.
  EXPECT_FALSE(record.TIME_GET_GOLD_LAST.IsUnset());
  EXPECT_EQ(record.MONEY_COUNT(), 0.0f);
  EXPECT_FALSE(record.ACTIVITE_MONEY_STATE());
  EXPECT_EQ(record.activiteType(), 0);
}

TEST_F(GameDataTest, EveryRecordDrawsItsOwnMoneyLimitWithinTheRange) {
  // The start values lie outside the expected range on the wrong side, so the first draw replaces
  // both. The final comparison then shows that 500 records did not all share one limit.
  float lowest = 100, highest = 0;
  for (int i = 0; i < 500; ++i) {
    const float limit = GameData().MONEY_COUNT_LIMIT();
    lowest = std::min(lowest, limit);
    highest = std::max(highest, limit);
  }
  EXPECT_GE(lowest, 9.55f);
  EXPECT_LE(highest, 9.78f);
  EXPECT_LT(lowest, highest);
}

TEST_F(GameDataTest, TheConstructorSendsOnTheFourCountersItSets) {
  // The counter has to exist before the record, or the constructor's sends would be missed. Box is
  // expected once although two box counts report on that channel.
  ChannelCounter counter(manager);
  const GameData record;
  EXPECT_EQ(counter.sends, (std::map<std::string, int>{{"box", 1}, {"gold", 1}, {"diamond", 1}, {"tickets", 1},
                                                       {"money_state", 0}, {"money_count", 0}}));
}

TEST_F(GameDataTest, EachSetterSendsItsChannelOnceEvenWithoutAChange) {
  // The record is built before any counter, so its constructor's sends do not count towards the
  // setters below.
  GameData record;
  // Several entries write back the value the record already holds. They would fail if a setter
  // skipped its send when nothing changed.
  const std::vector<std::pair<std::string, std::function<void()>>> setters = {
      {"money_state", [&] { record.SetactiviteType(record.activiteType()); }},
      {"money_state", [&] { record.SetACTIVITE_MONEY_STATE(true); }},
      {"money_count", [&] { record.SetMONEY_COUNT(1.5f); }},
      {"box", [&] { record.SetBOX_COUNT(3); }},
      {"box", [&] { record.SetBOX_COUNT_3STAR(record.BOX_COUNT_3STAR()); }},
      {"gold", [&] { record.SetGOLD_COUNT(record.GOLD_COUNT()); }},
      {"tickets", [&] { record.SetTICKETS_COUNT("7"); }},
      {"diamond", [&] { record.SetDIAMOND_COUNT("0"); }},
  };
  for (const auto& [channel, set] : setters) {
    // A new counter for each setter starts all six channels at 0 again, so the inner loop can
    // demand 1 on the named channel and 0 on the other five.
    ChannelCounter counter(manager);
    set();
    for (const auto& [name, count] : counter.sends) EXPECT_EQ(count, name == channel ? 1 : 0) << channel << " / " << name;
  }
}

TEST_F(GameDataTest, TheListenerSeesTheStoredValue) {
  GameData record;
  std::string seen;
  // The listener reads the record through its getter instead of receiving a value, so the setter
  // must store first and send second. The 30-digit amount also shows that gold is not limited to
  // 64 bits.
  manager.event_gold_count.AddListener([&] { seen = record.GOLD_COUNT(); }, false);
  record.SetGOLD_COUNT("123456789012345678901234567890");
  EXPECT_EQ(seen, "123456789012345678901234567890");
}

TEST_F(GameDataTest, MoneyIsCutDownToTheLimit) {
  GameData record;
  ChannelCounter counter(manager);
  record.SetMONEY_COUNT(12.0f);
  // The limit differs from record to record, so the expected value is read from the same record
  // and not written as a number. The cut still counts as one send.
  EXPECT_EQ(record.MONEY_COUNT(), record.MONEY_COUNT_LIMIT());
  EXPECT_EQ(counter.sends["money_count"], 1);
  record.SetMONEY_COUNT(3.25f);
  EXPECT_EQ(record.MONEY_COUNT(), 3.25f);
  // Comparisons with NaN are false, so a plain "greater than the limit" check would let it
  // through. The setter has to treat whatever is not below the limit as the limit.
  record.SetMONEY_COUNT(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(record.MONEY_COUNT(), record.MONEY_COUNT_LIMIT());
}

TEST(GameDataAlone, ARecordWorksWithoutAManager) {
  {
    // The inner block ends the sandbox, and the manager with it, before the record below is made.
    test::SaveSandbox sandbox;
    sandbox.Boot();
  }
  ASSERT_EQ(GameDataManager::Instance(), nullptr) << "a manager that went must not stay reachable";
  GameData record;  // tools read records with no manager: nothing to send to, nothing breaks
  record.SetGOLD_COUNT("1");
  EXPECT_EQ(record.GOLD_COUNT(), "1");
}

TEST(FuWuQiProperty, DefaultsAreThoseOfASaveEntry) {
  const FuWuQiProperty entry;
  EXPECT_EQ(entry.PROPERTY_TYPE, 0);
  EXPECT_EQ(entry.PROPERTY_ATK_LV, 1);
  EXPECT_EQ(entry.PROPERTY_STRENGTH_LV, 1);
  EXPECT_EQ(entry.PROPERTY_COST_LV, 1);
  EXPECT_EQ(entry.PROPERTY_EARNINGS_LV, 1);
  EXPECT_EQ(entry.PROPERTY_SELL_PRICE, "500");
  EXPECT_FALSE(entry.hasProperty.has_value());
}

TEST(FuWuQiProperty, KindSevenNeverCarriesAttack) {
  struct Case {
    int type;
    std::vector<int> kinds;
    std::vector<int> expected;
  };
  // For kind 7 the first 0 gives way, in its place, to 3, or to 2 when 3 is already in the list:
  // {1, 0, 2} becomes {1, 3, 2}, but {0, 3} becomes {2, 3}. Other kinds keep their list as given.
  const Case cases[] = {
      {7, {0}, {3}},
      {7, {0, 1}, {3, 1}},
      {7, {1, 0, 2}, {1, 3, 2}},
      {7, {0, 3}, {2, 3}},
      {7, {1, 2, 0}, {1, 2, 3}},
      {7, {2, 3}, {2, 3}},
      {7, {0, 0}, {3, 0}},  // only the first attack entry is replaced
      {7, {}, {}},
      {0, {0}, {0}},
      {6, {0, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    const FuWuQiProperty entry(c.type, c.kinds);
    EXPECT_EQ(entry.PROPERTY_TYPE, c.type);
    // The left side is an optional, so equality also requires it to hold a list. An empty list
    // passed in stays a present, empty list, unlike the default constructor, which leaves none.
    EXPECT_EQ(entry.hasProperty, c.expected) << "kind " << c.type << ", " << c.kinds.size() << " kinds";
    EXPECT_EQ(entry.PROPERTY_SELL_PRICE, "500");
    EXPECT_EQ(entry.PROPERTY_ATK_LV, 1);
  }
}

}  // namespace
}  // namespace sky
