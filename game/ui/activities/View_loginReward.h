#pragma once
// The seven-day login reward: one reward per calendar day along a cycle of seven days. The next
// day is offered only on a later date than the last collection and only once that was collected,
// so missed days neither skip nor reset the cycle; after day 7 it starts again at day 1. Day 7
// gives a three-property sub-weapon drawn when a cycle starts and shown in advance. The gold
// rewards are days of the equipped sub-weapon's earnings. Closing the screen lets the main screen
// open the daily income by itself (once per launch, see event_hidden).
#include <array>

#include "engine/scene/Component.h"
#include "game/core/BigInteger.h"
#include "game/core/FreeEventListener.h"

namespace sky {

class Text;
class Toggle;
class WuQiIcon;

class View_loginReward : public Component {
 public:
  static constexpr int kDays = 7;

  /// The reward of day p_day (1 to 6): boxes, or gold as minutes of earnings.
  struct DayReward {
    int boxes;
    int earningMinutes;
  };
  static DayReward RewardOf(int p_day);

  std::array<Toggle*, kDays> days{};
  std::array<Text*, kDays - 1> counts{};
  std::array<Node*, kDays> tag_get{};
  WuQiIcon* icon_day7 = nullptr;
  Node* bt_get = nullptr;
  Node* bt_close = nullptr;

  /// Sent whenever the screen hides (by either button): the main screen's automatic opening of
  /// the daily income listens here.
  FreeEventListener event_hidden;

  void ClickGetCallback();
  void ClickCloseCallback();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  /// A new cycle's day-7 sub-weapon: a drawn kind with three distinct property kinds.
  void DrawDay7Prize();
  void Draw();
};

}  // namespace sky
