// The sub-weapon panel and the role list on the real game: each test writes the record as a file
// the game then loads, boots, opens the panel by showing its node (what the main screen's bottom
// bar does) and clicks where a finger would. Also the inventory's rules on the record alone.
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/DeviceId.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/WuQi.h"
#include "game/ui/main/RoleScrollerManager.h"
#include "game/ui/main/View_fuWuQi.h"
#include "game/ui/main/WuQiInventory.h"
#include "game/ui/main/Button_upgrade.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// The tests follow a record from the save file into the game and back: WriteSave stores it,
// BootToMain loads it, Open activates one of these two panels, and clicks change it. Results are
// then read in three places: the texts and nodes on screen, the record in memory, and the file
// through ReadSave. The order matters, since a record saved after the boot would not be the one in
// play. Where a test needs a value at a later moment, it changes Record() directly instead.
constexpr const char* kPanel = "Canvas/View_main/viewFuWuQi";
constexpr const char* kRoles = "Canvas/View_main/viewPlane";

// Builds a sub-weapon of the given type with one property row for each kind, in that order; kinds
// 0 and 1 are attack and strength. The levels keep their defaults. The sell price is text, because
// prices are BigIntegers.
FuWuQiProperty Owned(int p_type, std::vector<int> p_kinds, std::string p_sellPrice = "500") {
  FuWuQiProperty wuQi(p_type, std::move(p_kinds));
  wuQi.PROPERTY_SELL_PRICE = std::move(p_sellPrice);
  return wuQi;
}

class ScreenWuQiPanelTest : public ScreenFixture {
 protected:
  /// Writes p_record as this device's save file, as a file edited outside the game would be.
  void WriteSave(GameData& p_record) {
    // The record is bound to this device by its key, which is why p_record is not const: the
    // caller's copy is stamped too.
    p_record.key = DeviceId::Get();
    XmlSaver saver(*SaveKey::Read());
    ASSERT_TRUE(saver.CreateXML(GameDataManager::SavePath(), saver.SerializeObject(p_record)));
  }
  /// The record as the save file holds it now.
  std::unique_ptr<GameData> ReadSave() {
    // Gives null when the file cannot be loaded. Reading the file rather than Record() is what
    // proves that a change was saved.
    XmlSaver saver(*SaveKey::Read());
    const auto text = saver.LoadXML(GameDataManager::SavePath());
    return text ? saver.DeserializeObject(*text) : nullptr;
  }
  void Open(const char* p_panel, bool p_open = true) {
    // The frame after the switch lets the panel fill its rows and list before anything is read or
    // clicked.
    Find(p_panel)->SetActive(p_open);
    Frames(1);
  }
  std::string Text(const std::string& p_path) const {
    const Node* node = Find(p_path);
    const sky::Text* text = node ? node->GetComponent<sky::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Rows are counted from 0: Row(2, "bg") is the background of the third row.
  static std::string Row(int p_row, const char* p_part) {
    return std::string(kPanel) + "/view_bg_wuqi/row" + std::to_string(p_row) + "/" + p_part;
  }
  Button_upgrade& Button(int p_row) const { return *Find(Row(p_row, "bt_up"))->GetComponent<Button_upgrade>(); }
  PlayerManager& Players() { return scene().Service<PlayerManager>(); }
  std::string Ship() { return Players().player->node()->name(); }
  std::string WuQiShown() {
    const WuQi* wuQi = Players().wuQi;
    return wuQi ? wuQi->node()->name() : "<none>";
  }
  static int Occurrences(const std::string& p_text, const std::string& p_part) {
    int n = 0;
    for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) ++n;
    return n;
  }
};

TEST_F(ScreenWuQiPanelTest, SellingTheEquippedSubWeaponAtIndexZeroEquipsTheNextAndKeepsTheMarksOnTheirOwn) {
  GameData saved;
  saved.SetGOLD_COUNT("100");
  // Three different types, so that the type found at an index later tells which one has moved
  // there.
  saved.FUWUQI_POOL = {Owned(2, {0, 1}, "800"), Owned(5, {1}), Owned(8, {3})};
  saved.FUWUQI_ID = 0;
  // The marks are indexes into the pool, not types: the first and the third are new.
  saved.FUWUQI_NEW_POOL = {0, 2};
  WriteSave(saved);
  BootToMain();
  Open(kPanel);
  ASSERT_TRUE(Shown(std::string(kPanel) + "/list/scroller/Content/Cell 2"));
  EXPECT_TRUE(Find(std::string(kPanel) + "/list/scroller/Content/Cell 2/frame/newTag")->activeSelf());
  EXPECT_EQ(Text(std::string(kPanel) + "/view_bg_wuqi/sellObj/price"), "800");

  ASSERT_TRUE(Click(std::string(kPanel) + "/view_bg_wuqi/sellObj/bt_sell"));

  // The 100 in hand and the sell price of 800.
  EXPECT_EQ(Record().GOLD_COUNT(), "900");
  ASSERT_EQ(WuQiInventory::OwnedCount(Record()), 2);
  // The index stays at 0 while the pool moves up by one, so it now names the former second one.
  EXPECT_EQ(Record().FUWUQI_ID, 0);
  EXPECT_EQ((*Record().FUWUQI_POOL)[0].PROPERTY_TYPE, 5) << "the one after the sold one is equipped";
  // Mark 0 belonged to the sold one and is dropped; mark 2 becomes 1, because its sub-weapon moved
  // from index 2 to 1.
  EXPECT_EQ(Record().FUWUQI_NEW_POOL, std::vector<int>{1}) << "the sold one's mark goes, the last one's moves with it";
  // The node's number is the type plus one: type 5 gives WuQi006.
  EXPECT_EQ(WuQiShown(), "WuQi006");
  EXPECT_EQ(Text("Canvas/View_main/gold/text"), "900");
  EXPECT_EQ(Text(std::string(kPanel) + "/view_bg_wuqi/sellObj/price"), "500");
  EXPECT_FALSE(Shown(Row(1, "bg"))) << "one property row for a one-star sub-weapon";
  EXPECT_FALSE(Shown(std::string(kPanel) + "/list/scroller/Content/Cell 2"));
  EXPECT_TRUE(Find(std::string(kPanel) + "/list/scroller/Content/Cell 1/frame/newTag")->activeSelf());
  const std::unique_ptr<GameData> file = ReadSave();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->FUWUQI_POOL->size(), 2u) << "the sale is saved";
  EXPECT_EQ(file->GOLD_COUNT(), "900");

  // This sale leaves one, and the last can never be sold: the button goes, and Sell itself refuses
  // as well.
  ASSERT_TRUE(Click(std::string(kPanel) + "/view_bg_wuqi/sellObj/bt_sell"));
  EXPECT_FALSE(Shown(std::string(kPanel) + "/view_bg_wuqi/sellObj/bt_sell")) << "the last one is not for sale";
  EXPECT_EQ(WuQiInventory::OwnedCount(Record()), 1);
  EXPECT_FALSE(WuQiInventory::Sell(Record()));
}

TEST_F(ScreenWuQiPanelTest, ACellClickEquipsTakesTheMarkAwayAndAClickOnTheEquippedOneStillCounts) {
  GameData saved;
  // Index and type differ for the cell clicked below (index 1, type 3), so a mix-up of the two
  // would show in the ship's sub-weapon.
  saved.FUWUQI_POOL = {Owned(0, {0}), Owned(3, {0, 1, 2}), Owned(1, {0}), Owned(2, {0}), Owned(4, {0}), Owned(6, {1})};
  saved.FUWUQI_NEW_POOL = {1};
  WriteSave(saved);
  BootToMain();
  Open(kPanel);
  EXPECT_TRUE(Shown(std::string(kPanel) + "/list/arrow")) << "six sub-weapons: more than the list shows";
  const std::string cell1 = std::string(kPanel) + "/list/scroller/Content/Cell 1";
  ASSERT_TRUE(Click(cell1));
  EXPECT_EQ(Record().FUWUQI_ID, 1);
  EXPECT_TRUE(Record().FUWUQI_NEW_POOL.empty());
  EXPECT_FALSE(Find(cell1 + "/frame/newTag")->activeSelf());
  EXPECT_EQ(WuQiShown(), "WuQi004");
  EXPECT_TRUE(Shown(Row(2, "bg"))) << "three rows for three stars";
  EXPECT_EQ(Text(Row(2, "label")), "Gold value(Lv.1)");
  EXPECT_EQ(ReadSave()->FUWUQI_ID, 1) << "the choice is saved";
  // The ship glides to its new height, and 70 frames are enough for it to arrive.
  Frames(70);
  EXPECT_NEAR(Players().player->node()->position().y, 2.0f, 0.01f) << "the ship rises over three rows";

  // The record is changed behind the panel's back, so that only a click that is really handled can
  // bring the index back to 1.
  Record().FUWUQI_ID = 0;  // a click on the cell already on still reaches the panel
  ASSERT_TRUE(Click(cell1));
  EXPECT_EQ(Record().FUWUQI_ID, 1);
}

TEST_F(ScreenWuQiPanelTest, UpgradingARowTakesItsPriceRaisesTheSellPriceAndOffersAVideoWhenGoldIsShort) {
  GameData saved;
  saved.FUWUQI_POOL = {Owned(0, {0, 1})};
  WriteSave(saved);
  BootToMain();
  // A reference into the pool, so later checks see the upgrades. The price is copied out before
  // the click, because it belongs to the current level.
  const FuWuQiProperty& wuQi = (*Record().FUWUQI_POOL)[0];
  const BigInteger price = WuQiInventory::Read(wuQi, FuWuQiProperty::kAttack)->price;
  // The gold is set before the panel opens, so the button's state is worked out from it.
  Record().SetGOLD_COUNT(price.ToString());
  Open(kPanel);
  EXPECT_EQ(Button(0).state(), Button_upgrade::kPrice);
  ASSERT_TRUE(Click(Row(0, "bt_up/Button_price")));
  EXPECT_EQ(Record().GOLD_COUNT(), "0") << "exactly enough gold leaves none";
  EXPECT_EQ(wuQi.PROPERTY_ATK_LV, 2);
  // Half of the price paid is added to the sell price: an upgrade for 40 would take it from 500 to
  // 520.
  EXPECT_EQ(BigInteger(wuQi.PROPERTY_SELL_PRICE), BigInteger(500) + price / BigInteger(2));
  EXPECT_EQ(Text(Row(0, "label")), "Attack(Lv.2)");
  EXPECT_EQ(ReadSave()->FUWUQI_POOL->front().PROPERTY_ATK_LV, 2);

  // No gold left: the row offers the next level for a video, which (without a host) pays at once.
  EXPECT_EQ(Button(0).state(), Button_upgrade::kFree);
  EXPECT_EQ(Button(1).state(), Button_upgrade::kFree);
  ASSERT_TRUE(Click(Row(1, "bt_up/Button_free")));
  EXPECT_EQ(wuQi.PROPERTY_STRENGTH_LV, 2);
  EXPECT_EQ(Record().GOLD_COUNT(), "0") << "a free upgrade leaves the gold as it was";
}

TEST_F(ScreenWuQiPanelTest, ARowAtItsTopShowsTheMaxStateAndSellsNothingWhileTheNextRowStillSells) {
  GameData saved;
  ConfigLoadManager::LoadLocalConfig();  // the top level comes from the tables the game will load
  FuWuQiProperty wuQi = Owned(0, {0, 1, 3});
  wuQi.PROPERTY_ATK_LV = WuQiInventory::MaxLevel(0, FuWuQiProperty::kAttack);
  saved.FUWUQI_POOL = {wuQi};
  // Far more than a 64-bit integer holds, so a shortage of gold cannot be the reason why the first
  // row sells nothing.
  saved.SetGOLD_COUNT("99999999999999999999999999999");
  WriteSave(saved);
  BootToMain();
  Open(kPanel);
  EXPECT_EQ(Button(0).state(), Button_upgrade::kMax);
  EXPECT_EQ(Button(1).state(), Button_upgrade::kPrice) << "each row's state follows its own level";
  // The click's result is not checked, because it does not matter whether the button takes it,
  // only that the gold stays.
  Click(Row(0, "bt_up/Button_max"));
  EXPECT_EQ(Record().GOLD_COUNT(), "99999999999999999999999999999");
  EXPECT_EQ(WuQiInventory::UpgradeRow(Record(), 0), WuQiInventory::Upgrade::AtMax);
}

TEST_F(ScreenWuQiPanelTest, ARecordTheTablesCannotHoldStillShowsAWorkingPanelAndSaysSoOnce) {
  GameData saved;
  // Three records that do not fit the tables: levels above and below their range with an unknown
  // property kind 9, an unknown type 42, and one with no property list at all.
  FuWuQiProperty high = Owned(1, {0, 2, 9});
  high.PROPERTY_ATK_LV = 9999;
  high.PROPERTY_COST_LV = -4;
  FuWuQiProperty unknownKind = Owned(42, {0, 1});
  FuWuQiProperty none = Owned(3, {});
  // Reset rather than left empty, so the list itself is absent from the saved record.
  none.hasProperty.reset();
  saved.FUWUQI_POOL = {high, unknownKind, none};
  WriteSave(saved);
  BootToMain();
  Open(kPanel);
  EXPECT_EQ(Text(Row(0, "label")), "Attack(Lv.100)") << "read at the table's last row";
  EXPECT_EQ(Button(0).state(), Button_upgrade::kMax);
  EXPECT_EQ(Text(Row(1, "label")), "Gold value(Lv.1)");
  EXPECT_FALSE(Shown(Row(2, "bt_up"))) << "a property kind none of the four sells nothing";
  EXPECT_EQ(WuQiInventory::UpgradeRow(Record(), 2), WuQiInventory::Upgrade::NoSuchRow);

  // Each entry comes up more than once, so the warning about level 9999 would repeat if it were
  // logged at every showing. The round ends on the one without properties, which the next check
  // needs.
  for (int i : {1, 2, 0, 1, 2}) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Click(std::string(kPanel) + "/list/scroller/Content/Cell " + std::to_string(i)));
    EXPECT_EQ(Record().FUWUQI_ID, i);
  }
  EXPECT_FALSE(Shown(Row(0, "bg"))) << "no properties, no rows";
  EXPECT_EQ(Occurrences(log, "level 9999 is outside"), 1) << log;

  Open(kPanel, false);
  // The index is checked when the panel opens, so the panel is closed before the record is changed
  // and then opened again.
  Record().FUWUQI_ID = 7;
  Open(kPanel);
  EXPECT_EQ(Record().FUWUQI_ID, 0) << "an index outside the pool is put back on the first";
  Open(kPanel, false);
  // An empty pool must leave no cell and no row, and the inventory has to refuse both a sale and
  // an upgrade.
  Record().FUWUQI_POOL->clear();
  Open(kPanel);
  EXPECT_FALSE(Shown(std::string(kPanel) + "/list/scroller/Content/Cell 0"));
  EXPECT_FALSE(Shown(Row(0, "bg")));
  EXPECT_FALSE(WuQiInventory::Sell(Record()));
  EXPECT_EQ(WuQiInventory::UpgradeRow(Record(), 0), WuQiInventory::Upgrade::NoSuchRow);
}

TEST_F(ScreenWuQiPanelTest, PreviewingALockedRoleAndClosingThePanelBringsBackTheChosenRolesShip) {
  GameData saved;
  // Some fragments but not enough, so the role stays locked and has progress to show.
  saved.FRAGMENT_WILLIAM = 3;
  WriteSave(saved);
  BootToMain();
  Open(kRoles);
  const std::string roles = std::string(kRoles) + "/roles/plane/";
  EXPECT_EQ(Text(roles + "top_bar/name"), "Tom");
  EXPECT_FALSE(Shown(roles + "top_bar/suipian"));
  EXPECT_TRUE(Shown(roles + "list/scroller/Content/role_1/frame/lock"));

  ASSERT_TRUE(Click(roles + "list/scroller/Content/role_1"));
  // Preview and choice are separate: the ship changes here while CURRENT_ROLE stays at 0.
  EXPECT_EQ(Ship(), "Player_Role_William") << "a locked role's ship on preview";
  EXPECT_EQ(Text(roles + "top_bar/name"), "William");
  EXPECT_EQ(Text(roles + "top_bar/suipian"),
            "3/" + std::to_string(ConfigLoadManager::fragmentConfig.GetData(1)->fcount));
  EXPECT_EQ(Record().CURRENT_ROLE, 0) << "a locked role is not chosen";
  EXPECT_EQ(ReadSave()->CURRENT_ROLE, 0);
  Frames(70);
  EXPECT_NEAR(Players().player->node()->position().y, 4.0f, 0.01f) << "up for the role panel";

  Open(kRoles, false);
  EXPECT_EQ(Ship(), "Player_Role_Tom");
  // Changing the role replaces the ship's node, so the sub-weapon has to be pointed at the new one
  // or it would not follow the ship in play.
  EXPECT_EQ(Players().wuQi->followtarget, Players().player->node());
  Open(kRoles);
  EXPECT_EQ(Text(roles + "top_bar/name"), "Tom") << "opening shows the chosen role";
}

TEST_F(ScreenWuQiPanelTest, AnUnlockedRoleIsChosenAndTheLastRoleCountsTheUnlockedOnes) {
  GameData saved;
  WriteSave(saved);
  BootToMain();
  // Exactly the number the table asks for, which is enough to unlock the role.
  Record().FRAGMENT_WILLIAM = ConfigLoadManager::fragmentConfig.GetData(1)->fcount;
  Record().FRAGMENT_QUORRIN = 5;  // four of the five unlocked
  Open(kRoles);
  const std::string roles = std::string(kRoles) + "/roles/plane/";
  ASSERT_TRUE(Click(roles + "list/scroller/Content/role_1"));
  EXPECT_EQ(Record().CURRENT_ROLE, 1);
  EXPECT_EQ(ReadSave()->CURRENT_ROLE, 1) << "the choice is saved";
  EXPECT_FALSE(Shown(roles + "top_bar/suipian")) << "all its fragments: no progress";
  ASSERT_TRUE(Click(roles + "list/scroller/Content/role_1"));  // on preview already: nothing
  EXPECT_EQ(Ship(), "Player_Role_William");

  auto* list = Find(roles + "list/scroller")->GetComponent<ScrollList>();
  // The last role lies outside the visible part of the list, so its cell has to be brought into
  // view, and given a frame, before it can be clicked.
  list->JumpToDataIndex(6);
  Frames(1);
  ASSERT_TRUE(Click(roles + "list/scroller/Content/role_6"));
  // The counter is shown as it stands: 5 means that four roles are complete and the fifth is under
  // way, and 6 would mean all five.
  EXPECT_EQ(Text(roles + "top_bar/suipian"), "5/6");
  EXPECT_TRUE(Shown(roles + "top_bar/suipian/p"));
  EXPECT_FALSE(Shown(roles + "top_bar/suipian/f"));
  EXPECT_EQ(Record().CURRENT_ROLE, 1) << "the last role waits for all five";
  Open(kRoles, false);
  // The last role was only on preview, so closing the panel puts the chosen role's ship back.
  EXPECT_EQ(Ship(), "Player_Role_William") << "back on the chosen role";
}

}  // namespace
}  // namespace sky::test
