#pragma once
// The home screen between levels: the counters of gold, tickets, diamonds and cash, the row of
// level numbers with the boss and three-star box markers, and the free area whose touch starts
// the next level once the opening has finished, and the entry buttons of the side screens. (The
// ship and sub-weapon panels and the activity button are wired here as they come.)
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "game/core/HostBridge.h"

namespace sky {

class GameData;
class GameDataManager;
class Image;
class Text;
class WuQiIcon;

class View_main : public HostBridge {
 public:
  static View_main* Instance();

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
  Node* viewPlane = nullptr;
  Node* viewFuWuQi = nullptr;
  Node* bt_money = nullptr;
  Node* obj_yaMaXun_lock = nullptr;
  Text* text_timeMoney = nullptr;
  Node* bt_set = nullptr;
  Node* bt_loginReward = nullptr;
  Node* bt_lottery = nullptr;
  Node* bt_timeLevel = nullptr;

  /// Redraws the counters, the level row, the markers and the upgrade marks.
  void RefreshMainView();
  /// Sets the gold (through its setter) and redraws.
  void SetAccountGold(const std::string& p_goldCount);
  /// The touch on the free area: starts the next level once the opening has finished.
  void ClickStart();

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
  void DrawGold();
  void DrawDiamonds();
  void DrawTickets();
  void DrawMoney();
  void DrawLevelRow(int p_level);
  void DrawUpgradeMarks();
  void ShowBanner();
  /// The lottery's button shows from level 6 on.
  void ShowLotteryButton();
  void WireEntryButtons();
  GameData& Record() const;
  void SetShipDisplayNormal();

  GameDataManager* _data = nullptr;
  Vec2 _level_pos_up{};
  Vec2 _level_pos_down{};
  bool _subscribed = false;
};

}  // namespace sky
