#pragma once
// The registry of the game's screens: one node per screen on the canvas, each shown or hidden by
// switching its node on or off. Before its first frame it wakes the pop-ups that register
// themselves (so they can be reached while hidden) and opens the day's login reward if it is due.
// It is the screen flow the battle and the ship open screens through.
#include "engine/scene/Component.h"
#include "game/flow/ScreenFlow.h"

namespace sky {

class GameData;

class UIMananger : public Component, public ScreenFlow {
 public:
  /// The registry; set when it is created.
  static UIMananger* Instance();

  /// The login reward screen opened at launch; the main screen opens the daily income once.
  bool isFirst_auto_shouyi = false;

  Node* view_main = nullptr;
  Node* view_game = nullptr;
  Node* view_over = nullptr;
  Node* view_geWuQi = nullptr;
  Node* view_set = nullptr;
  Node* view_revive = nullptr;
  Node* view_timeLevel = nullptr;
  Node* view_gameBlack = nullptr;
  Node* view_teach = nullptr;
  Node* view_teach_bt = nullptr;
  Node* view_prompt = nullptr;
  Node* view_loginReward = nullptr;
  Node* view_lottery = nullptr;
  Node* view_money = nullptr;
  Node* view_yaMaXun = nullptr;
  Node* view_rate = nullptr;
  Node* view_share = nullptr;
  Node* view_getRole = nullptr;
  /// The desktop's pause panel of a level and the question before quitting.
  Node* view_pause = nullptr;
  Node* view_quit = nullptr;

  /// Shows or hides a registry node; a screen missing from the scene is logged and skipped.
  static void Show(Node* UIMananger::*p_screen, bool p_show);

  /// Whether today's login reward is still to be offered: not claimed, or claimed on another
  /// calendar day than today's.
  static bool LoginRewardDue(const GameData& p_record);

  Node* ScreenNode(Screen p_screen) const override;
  void Teach(int p_level) override;
  void ShowPrompt(bool p_boss) override;
  void AddBuff(PropType p_type) override;

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
};

}  // namespace sky
