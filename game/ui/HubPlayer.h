#pragma once
// The reference player's hands between levels (the autoplay "full"): it plays the hub through
// the same clicks a player makes. It closes what pops up after collecting what it offers (the
// login reward, the daily income, the level's gold, a new sub-weapon), takes a revive when
// offered, opens its boxes, equips its strongest sub-weapon, buys the cheapest useful upgrade
// (ship attack, shot speed, sub-weapon attack) while its gold allows, then starts the next level.
// It takes no video that only pays more; steering in the level is AutoPlay's.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/BigInteger.h"

namespace sky {

class GameDataManager;
class GoldAnimation;
class LevelManager;
class Node;

class HubPlayer : public Component {
 public:
  /// Real seconds between two clicks: screens settle, as they would for a player's hand.
  static constexpr float kClickGap = 0.2f;

  /// Clicks made so far, and gold spent on upgrades.
  int clicks() const { return _clicks; }
  const BigInteger& goldSpent() const { return _spent; }

  void Start() override;
  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  struct Purchase {
    std::string panel;   // the panel's node, opened first
    std::string opener;  // the button that opens it
    std::string button;  // the price button
    BigInteger price;
  };

  /// One click's worth of play; false when there was nothing to do.
  bool Act();
  bool AnswerPopUp();
  bool PlayHub();
  std::optional<Purchase> CheapestUpgrade() const;
  /// The pool index of the strongest sub-weapon (by the damage of its bullets).
  int StrongestWuQi() const;
  bool Shown(const std::string& p_path) const;
  /// Presses and lets go on p_path's middle, as a finger would; false when it isn't shown.
  bool Click(const std::string& p_path);

  GameDataManager* _data = nullptr;
  LevelManager* _level = nullptr;
  GoldAnimation* _coins = nullptr;
  float _wait = 0.0f;
  float _coinWait = 0.0f;  // how long collected coins have been flying
  bool _incomeAsked = false;  // the daily income was looked at in this visit to the hub
  bool _equipGivenUp = false;  // the strongest sub-weapon's cell was out of view in this visit
  int _misses = 0;            // buttons not reached in this visit
  BigInteger _spent;
  BigInteger _goldBefore;     // gold before the last purchase click
  int _clicks = 0;
};

}  // namespace sky
