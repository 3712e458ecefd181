#pragma once
// Launches the gold coins: a fan of homing coin bullets from where gold was earned to a gold
// counter (the battle HUD's or the main screen's), whose catcher books the gold on arrival.
// One instance in the scene.
//
//   <Node name="GoldAnimation" template="Coin/GoldAnimation"/>
//   <GoldAnimation shotCtrl="." shot="." target_game="/Canvas/View_game/gold/icon"
//                  target_view="/Canvas/View_main/gold/icon" view_center="/Canvas/View_main/center"/>
//
// Node values are paths relative to the component's node, or scene paths when they start with
// "/" (the counters live in screens built apart from the launcher); they resolve at Start.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"
#include "game/core/BigInteger.h"

namespace sky {

class NWayHomingShot;
class ShotController;

class GoldAnimation : public Component {
 public:
  static GoldAnimation* Instance() { return Scene::Current() ? Scene::Current()->FindService<GoldAnimation>() : nullptr; }

  /// Seconds battle coins / main-screen coins fly straight before they turn to their counter.
  static constexpr float kHomingDelayGame = 0.02f;
  static constexpr float kHomingDelayView = 0.15f;
  static constexpr int kMainViewCoins = 10;

  ShotController* shotCtrl = nullptr;
  NWayHomingShot* shot = nullptr;
  /// The battle HUD's gold counter, where battle coins fly.
  Node* target_game = nullptr;
  /// The main screen's gold counter.
  Node* target_view = nullptr;
  /// Where main-screen coins start.
  Node* view_center = nullptr;
  /// Gold still to be booked by the main-screen catcher.
  BigInteger mainGoldCount;
  /// Gold that each arriving battle coin books (of the most recent battle launch).
  BigInteger gameGoldCount;

  /// An enemy's gold: two coins (the gold role's skill adds 30 %).
  void CreateGold(Vec2 p_pos, const BigInteger& p_gold);
  /// p_count coins sharing p_gold, to the battle counter.
  void CreateGold(Vec2 p_pos, int p_count, const BigInteger& p_gold);
  /// Gold collected on the main screen: a ring of ten coins; the first to arrive books it all
  /// (with any amount an earlier ring has not booked yet).
  void CreatedGold_MainView(const BigInteger& p_gold);

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  Node* Resolve(const std::string& p_path) const;
  bool Ready(const char* p_what) const;
  void Launch(Vec2 p_from, int p_count, float p_spread, Node* p_target, float p_homingDelay);


  std::string _pathShotCtrl;
  std::string _pathShot;
  std::string _pathTargetGame;
  std::string _pathTargetView;
  std::string _pathViewCenter;
};

}  // namespace sky
