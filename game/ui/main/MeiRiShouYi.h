#pragma once
// The daily income of the main screen: gold that accrues while the player is away, at the rate
// of the equipped sub-weapon's earnings level, up to a day's worth. A widget shows what has
// accrued and how long until the day is full; touching it opens the collect pop-up (once, or
// three times after a rewarded video). On a launch whose login reward opened, the pop-up also
// opens by itself once that screen closes.
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/core/BigInteger.h"

namespace sky {

class GameData;
class Image;
class Text;
class UIMananger;
class gold_bar_animation;

class MeiRiShouYi : public Component {
 public:
  /// A day's worth is the most that accrues.
  static constexpr TimeSpan kFullTime = TimeSpan(TimeSpan::kTicksPerDay);
  /// Gold is paid in steps of a sixth of the minute rate, one every ten seconds.
  static constexpr int kStepSeconds = 10;
  static constexpr float kRoutineSeconds = 10.0f;

  Node* riChangShouYi = nullptr;
  Text* riChangShouYi_time = nullptr;
  Text* riChangShouYi_gold = nullptr;
  Image* riChangShouYi_bar01 = nullptr;
  gold_bar_animation* riChangShouYi_bar02 = nullptr;
  Node* view_MeiRiShouYi = nullptr;
  Text* text_shoyi_gold = nullptr;
  Node* bt_shouYi_get = nullptr;
  Node* bt_shouYi_get_double = nullptr;

  /// Time since the last collection, within [0, a day] (a clock set back counts as none).
  static TimeSpan Elapsed(const GameData& p_record, const DateTime& p_now);
  /// The gold table's minute rate of p_earningsLv (the last row above the table).
  static int Rate(int p_earningsLv);
  /// The gold accrued by p_record at p_now.
  static BigInteger CalcShouYiCount(const GameData& p_record, const DateTime& p_now);

  BigInteger CalcShouYiCount() const;
  /// Redraws the widget: time left, bar, amount.
  void RefreshRiChangShouYi();
  /// Opens the pop-up with what has accrued (no collect buttons when nothing has).
  void OpenPopup();
  void ClosePopup();
  /// Pays the accrued gold p_factor times through the main screen's flying coins.
  void Collect(int p_factor);
  /// Opens the pop-up by itself the first time it is asked in a launch whose login reward opened.
  void RiChangShow_auto();

  void Start() override;
  /// Watches the login reward screen that opened at launch, for its closing.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  Task RiChangAI();
  GameData& Record() const;
  /// Logs the first record whose clock or earnings level needed clamping.
  void NoteBadInput(const GameData& p_record) const;

  CoroutineHandle _routine;
  UIMananger* _screens = nullptr;
  bool _loginSeen = false;  // the launch's login reward screen has been seen open
  mutable bool _noted = false;
};

}  // namespace sky
