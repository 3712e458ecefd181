#pragma once
// The battle HUD: the level's progress as a draining bar and a remaining-percent label, the gold,
// boxes and money picked up in this level, the row of level numbers with the three-star box
// marker, the last-wave and boss banners, and the settings button that pauses a running level.
// Its counters follow the level flow's channels.
#include "engine/scene/Component.h"

namespace sky {

class Image;
class LevelManager;
class Text;

class View_game : public Component {
 public:
  /// The HUD; set before its first frame.
  static View_game* Instance();

  /// Seconds a banner stays up.
  static constexpr float kPromptSeconds = 3.0f;

  Image* prograssBar = nullptr;
  Text* text_gold_count = nullptr;
  Text* text_enemy_count = nullptr;
  Text* text_box_count = nullptr;
  Text* text_money_count = nullptr;
  Text* text_level_current = nullptr;
  Text* text_level_last = nullptr;
  Text* text_level_next = nullptr;
  Image* boxTag = nullptr;
  Text* text_prompt_boss = nullptr;
  Text* text_prompt_wave = nullptr;
  Node* bt_set = nullptr;

  /// The last wave begins: the boss banner when the level has a boss, else the last-wave one.
  void ShowPrompt(bool p_isboss);
  void HidePrompt();

  void Event_gold_callback();
  void event_enemy_callback();
  void Event_box_callback();
  void Event_money_callback();
  void Click_Set_Callback();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  void Subscribe();

  LevelManager* _level = nullptr;
  bool _subscribed = false;
};

}  // namespace sky
