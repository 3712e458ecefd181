#pragma once
// The rules of the reward activity, decided from the player record and the device clock: which
// phase runs, when the cash phase must give way to the code phase, whether the share reward is on
// offer, and how a reward adds to the balance. The balance is a virtual in-game number: nothing
// here or anywhere pays it out. Screens and the attribution callback ask these rules; none of
// them keeps its own copy.
#include "engine/time/DateTime.h"

namespace sky {

class GameData;

class RewardActivity {
 public:
  enum class Phase { NotOpened, Cash, Code, Over };

  static constexpr int kCashDays = 5;
  static constexpr int kCodeDays = 3;
  static constexpr float kShareReward = 0.33f;
  static constexpr float kRateReward = 0.99f;
  /// Paid shares in all, over the record's life.
  static constexpr int kShareTimes = 3;

  /// The phase p_record is in at p_now. An unset end time counts as ended.
  static Phase PhaseOf(const GameData& p_record, const DateTime& p_now);
  /// A phase runs: the money button shows and the balance can grow.
  static bool Running(const GameData& p_record, const DateTime& p_now);
  /// The cash phase is open and its end time is unset or reached: time for the code phase.
  static bool SwitchDue(const GameData& p_record, const DateTime& p_now);
  /// Attribution reported a non-organic install: the cash phase opens for five days, once in the
  /// record's life. False when it was open before (nothing changes then).
  static bool Open(GameData& p_record, const DateTime& p_now);
  /// The share reward is offered: a phase runs, fewer than three paid shares, none paid today or
  /// on a later date (a clock moved back pays no second share), and the reward fits under the cap.
  static bool ShareRewardOffered(const GameData& p_record, const DateTime& p_now);
  /// Adds p_amount to the balance through its capped setter; what the balance really grew by.
  static float AddToBalance(GameData& p_record, float p_amount);
  /// p_stored lies on a calendar day before p_now's: a daily allowance is due again. An unset
  /// time is long past; a time on a later day than today (the clock was moved back) is not.
  static bool EarlierDay(const DateTime& p_stored, const DateTime& p_now);
};

}  // namespace sky
