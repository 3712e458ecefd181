#pragma once
// The booted game for the pickup and gold tests: the battle's fixture with the ship parked out
// of the way where a test wants pickups left alone, and the pickups in play looked up by kind.
#include <string>
#include <vector>

#include "game/config/ConfigLoadManager.h"
#include "game/pickups/Prop.h"
#include "game/pickups/PropManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/WuQi.h"
#include "game/ui/main/UIMananger.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {

class PickupTestScene : public BattleFixture {
 protected:
  /// Far below the arena, where no pickup drifts.
  static constexpr Vec2 kParking{0.0f, -50.0f};

  static PropManager& props() { return *PropManager::Instance(); }
  static PlayerManager& players() { return *PlayerManager::Instance(); }
  static Player& ship() { return *PlayerManager::Instance()->player; }

  /// Enters level p_lv as the main screen's start touch does (the battle HUD, with its gold
  /// counter, comes up), with the level's tutorial page already seen.
  void Enter(int p_lv) {
    if (p_lv >= 0 && p_lv < static_cast<int>(Record().teach.size())) Record().teach[static_cast<size_t>(p_lv)] = 1;
    UIMananger::Show(&UIMananger::view_main, false);
    Level().EnterLevel(p_lv);
    UIMananger::Show(&UIMananger::view_game, true);
    Frames(1);
  }
  /// Moves the ship out of every pickup's way and keeps it there: no display move or steering
  /// brings it back (its guns go on firing).
  static void Park() {
    if (ship().uiAnimation) ship().uiAnimation->StopAnimation();
    ship().SetEnabled(false);
    ship().node()->SetPosition(kParking);
    if (players().wuQi) players().wuQi->node()->SetPosition(kParking);
  }
  /// Pickups of p_type in play.
  static std::vector<Prop*> InPlay(PropType p_type) {
    std::vector<Prop*> out;
    for (Prop* prop : props().propCache())
      if (prop->type == p_type) out.push_back(prop);
    return out;
  }
  /// The most recently created pickup of p_type in play, or null.
  static Prop* Last(PropType p_type) {
    const std::vector<Prop*> all = InPlay(p_type);
    return all.empty() ? nullptr : all.back();
  }
  /// Level rows for tests: p_ids with one kind-1 enemy each and p_probability % power-up drops.
  void DropLevels(const std::vector<int>& p_ids, int p_probability) {
    std::string rows;
    for (int id : p_ids)
      rows += "<LevelConfig id=\"" + std::to_string(id) +
              R"(" blood_low="10" blood_high="10" foeid="1" bossid="0" blood_total="10" Number="1" Probability=")" +
              std::to_string(p_probability) + "\"/>\n";
    WriteTable("LevelConfig", rows);
  }
};

}  // namespace sky::test
