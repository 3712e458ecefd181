#pragma once
// The home screen between levels: the counters of gold, tickets, diamonds and cash, the row of
// level numbers with the boss and three-star box markers, the entry buttons of the side screens,
// the cash activity's button and countdown, and the two toggles at the bottom that open the ship
// panel (its two upgrades, and the role list) and the sub-weapon panel. A touch on the free area
// closes an open panel or, with none open, starts the next level once the opening has finished.
// The daily income (MeiRiShouYi) and the box buttons (FuWuQiBox) sit on the same node.
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "game/core/BigInteger.h"
#include "game/core/HostBridge.h"

namespace sky {

class Button_upgrade;
class FuWuQiBox;
class GameData;
class Image;
class MeiRiShouYi;
class Text;
class Toggle;
class WuQiIcon;

class View_main : public HostBridge {
 public:
  static View_main* Instance();

  /// Whole days shown on the locked gift-card tip.
  static constexpr int kTipDaysMin = 1;
  static constexpr int kTipDaysMax = 10;
  /// The lottery's free spin comes back after this many hours.
  static constexpr double kLotteryFreeHours = 6.0;
  static constexpr int kLotteryVideoSpins = 3;
  /// A share pays cash this many times, while the balance keeps this much below its ceiling.
  static constexpr int kShareMoneyTimes = 2;
  static constexpr float kShareMoney = 0.33f;
  /// Seconds the gold counter ticks from its old value to its new one after a purchase.
  static constexpr float kTickSeconds = 0.45f;

  Node* startObj = nullptr;
  Node* logo = nullptr;
  Node* day_gold = nullptr;
  Text* text_gold_count = nullptr;
  Text* text_tickets_count = nullptr;
  Text* text_dimond_count = nullptr;
  Text* text_count_money = nullptr;
  Text* text_level_last = nullptr;
  Text* text_level_current = nullptr;
  Text* text_level_next = nullptr;
  Image* bossTag = nullptr;
  Image* boxTag = nullptr;
  WuQiIcon* icon_wuQi = nullptr;
  Node* tag_up_plane = nullptr;
  Node* tag_up_wuQi = nullptr;
  Toggle* bt_plane = nullptr;
  Toggle* bt_wuQi = nullptr;
  Node* viewPlane = nullptr;
  Node* viewFuWuQi = nullptr;
  Node* riChangShouYi = nullptr;
  Node* bt_set = nullptr;
  Node* btShare = nullptr;
  Node* bt_money = nullptr;
  Node* bt_loginReward = nullptr;
  Node* bt_rank = nullptr;
  Node* bt_lottery = nullptr;
  Node* bt_timeLevel = nullptr;
  Node* icon_share_money = nullptr;
  Node* redPoint_lottery = nullptr;
  Text* text_timeMoney = nullptr;
  Node* obj_money_icon = nullptr;
  Node* obj_yaMaXun_icon = nullptr;
  Node* obj_yaMaXun_lock = nullptr;
  Text* text_tip_yamaxun = nullptr;
  Text* text_shot_lv = nullptr;
  Text* text_atk_lv = nullptr;
  Text* text_shot_count = nullptr;
  Text* text_atk_count = nullptr;
  Button_upgrade* bt_shot_up = nullptr;
  Button_upgrade* bt_atk_up = nullptr;

  /// Redraws the counters, the level row, the markers and the upgrade marks.
  void RefreshMainView();
  /// Sets the gold (through its setter) and redraws.
  void SetAccountGold(const std::string& p_goldCount);
  /// The touch on the free area: closes an open panel, else starts the next level.
  void ClickStart();
  /// Opens or closes the sub-weapon panel (the level row lifts out of its way).
  void ShowWuQiView(bool p_active);
  /// Opens or closes the ship panel (the daily income gives it room).
  void ShowPlane(bool p_on);
  void RefreshPlaneView();
  /// The sub-weapon panel redraws itself when it is shown: a change of the pool shows it anew.
  void RefreshWuQiView();
  void RefreshLotteryRedPoint();
  /// The purchases of the ship panel.
  void BuyShotSpeed();
  void BuyAtk();
  /// What a purchase feels like: the sparkle and sound at p_at, the gold counter ticking down
  /// from p_goldBefore.
  void PlayPurchase(Node* p_at, const BigInteger& p_goldBefore);
  /// The sparkle and sound of a reward at p_at.
  void PlayReward(Node* p_at);
  /// The daily income, opened by itself once a launch after the login reward closes.
  void RiChangShow_auto();
  /// Moves the ship to the place of display state p_type (a PlayerUIAnimationType), when there is one.
  void SetShipDisplay(int p_type);
  void RefreshRiChangShouYi();

  Vec2 levelPosUp() const { return _level_pos_up; }
  Vec2 levelPosDown() const { return _level_pos_down; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  Task FirstFrame();
  void Subscribe();
  void WireEntryButtons();
  void WirePanels();
  void DrawGold();
  void DrawDiamonds();
  void DrawTickets();
  void DrawLevelRow(int p_level);
  void DrawUpgradeMarks();
  void MoneyState();
  void MoneyCount();
  void CountdownTick();
  void ShowBanner();
  void TeachTriggers();
  void ClickMoney();
  void ClickShare();
  void TogglePlane(bool p_on);
  void ToggleWuQi(bool p_on);
  /// 50 % of the closings of a panel by the free area show an interstitial.
  void MaybeInterstitial();
  /// One purchase of a ship level: p_level raised when the gold covers p_price.
  void Buy(int& p_level, const std::string& p_price, Text* p_at);
  GameData& Record() const;
  /// Logs once per p_what that the record's p_level lies above the table's p_rows.
  void NoteAboveTable(const char* p_what, int p_level, const char* p_table, int p_rows);
  /// The row of level numbers, which lifts out of the sub-weapon panel's way.
  Node* LevelRowNode() const;

  /// The box buttons and the daily income, on this node.
  FuWuQiBox* _box = nullptr;
  MeiRiShouYi* _shouYi = nullptr;
  Vec2 _level_pos_up{};
  Vec2 _level_pos_down{};
  bool _subscribed = false;
  bool _wuQiOpen = false;
  std::set<std::string> _noted;  // what the record held above a table, logged once each
};

}  // namespace sky
