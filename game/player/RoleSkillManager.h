#pragma once
// Which battle skills the chosen role brings. The rules that apply a skill sit where it takes
// effect (gold, hits, revive, enemy speed) and ask these tests. The role is the record's
// CURRENT_ROLE, or for one run the setting "role" (--role R, 0-6), which is never saved and
// gives way once the player picks a role in the game. What a run keeps (the level's free revive,
// the record's role when the setting took over) lives on the scene's PlayerManager.
namespace sky {

class RoleSkillManager {
 public:
  static constexpr const char* kRoleSetting = "role";

  /// Declares the setting "role" (before the command line is read). Safe to call again.
  static void DefineSettings();
  /// The role in play: the setting when it holds a role index, else the record's CURRENT_ROLE
  /// (Tom before the record exists). A setting that is not a role is logged once and ignored.
  static int CurrentRole();

  /// William or Quorrin: gold from destroyed enemies x 1.3.
  static bool isCoinGain();
  /// PinkAlice or Quorrin: 15 % of the main bullets' hits are burst hits.
  static bool isBurstGain();
  /// PeachCat or Quorrin, while the level's free revive is unused.
  static bool isExtraLife();
  /// FlashDog or Quorrin: enemies move at 0.85 of their speed.
  static bool isSlowDown();
  /// Howard or Quorrin. No rule reads it.
  static bool isAttackRangeGain();

  /// A level starts: the free revive is available again (kept by the scene's ship manager).
  static void RefreshRevive();
  /// The free revive was taken.
  static void Revive();

 private:
  static bool RoleIs(int p_a, int p_b);
};

}  // namespace sky
