#pragma once
// The lottery wheel: a free spin every six hours and three more a day by rewarded video. A spin
// turns the pointer six turns and onto the prize's sector in five seconds, easing out while the
// ticks sound, lights the sector with a burst of rays and pays one of four prizes: one box, eight
// or twelve hours of the equipped sub-weapon's earnings, or two boxes. Every timer is read from
// the record and the device clock; a clock moved back makes nothing due early.
#include <array>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "game/core/BigInteger.h"

namespace sky {

class GameData;
class Image;
class Text;

class View_lottery : public Component {
 public:
  static constexpr int kPrizes = 4;
  static constexpr int kTurns = 6;
  static constexpr float kSpinSeconds = 5.0f;
  static constexpr int kVideoSpinsPerDay = 3;
  static constexpr double kFreeSpinHours = 6.0;
  static constexpr int kTicks = 10;
  static constexpr float kTickGap = 0.15f;
  static constexpr float kSettle = 2.5f;
  static constexpr int kFlashes = 6;
  static constexpr float kFlash = 0.1f;

  /// A prize: its index (the sector and label), the pointer's angle and what it pays.
  struct Prize {
    int index;
    int angle;
    int boxes;          // 0 for gold
    int earningMinutes;  // gold as minutes of earnings; 0 for boxes
  };
  /// The prize of a draw r in [0, 100): below 80 eight hours of gold, below 90 twelve hours,
  /// above 96 two boxes, otherwise one box.
  static Prize PrizeOf(int p_r);
  /// Whether the free spin is available at p_now after the last one at p_last: more than six
  /// hours later. A last spin after p_now (the clock went back) is not.
  static bool FreeSpinDue(const DateTime& p_last, const DateTime& p_now);
  /// Whether a spin waits for the player at p_now (the red dot on the main screen's lottery
  /// button): the free spin is due, or video spins are left today.
  static bool SpinWaiting(const GameData& p_record, const DateTime& p_now);
  /// Video spins left on p_now's day. The record's video time is the day its count belongs to:
  /// on a later day all are left, on an earlier one (the clock put back) none, so no day ever
  /// pays more than its three.
  static int VideoSpinsLeft(const GameData& p_record, const DateTime& p_now);

  Node* zhen = nullptr;
  Node* selected = nullptr;
  Node* rays = nullptr;
  std::array<Text*, kPrizes> counts{};
  Node* bt_lottery = nullptr;
  Node* bt_lottery_free = nullptr;
  Node* bt_close = nullptr;
  Text* time_lottery = nullptr;
  Image* image_lottery = nullptr;
  Text* text_videoSpins = nullptr;

  void ClickLotteryCallback();
  void ClickLotteryFreeCallback();
  void ClickCloseCallback();
  /// The video spin's reward: spins when p_award.
  void AdCloseCallback(bool p_award);
  void RefreshShow();
  void TimeCalc();

  bool lotterying() const { return _lotterying; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  void Lottery();
  Task LotteryComplete();
  void Pay();
  void SetFreeLook(bool p_available);

  bool _lotterying = false;
  int _lotteryAngle = 0;
  int _rewardIndex = 0;
  bool _freeAvailable = false;
};

}  // namespace sky
