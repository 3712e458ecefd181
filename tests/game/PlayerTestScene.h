#pragma once
// The battle's booted game, with what the ship's and sub-weapons' tests add: the managers of the
// ship and the pickups, sub-weapons equipped by kind and strength, and ways to keep enemies and
// pickups off the ship where a test wants it undisturbed.
#include "game/pickups/PropManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/WuQi.h"
#include "tests/game/BattleFixture.h"

namespace sky::test {

class PlayerTestScene : public BattleFixture {
 protected:
  /// Far below the arena: enemies never come here and the ship's bullets end at the bottom border.
  static constexpr Vec2 kParking{0.0f, -50.0f};

  void SetUp() override {
    BattleFixture::SetUp();
    if (!HasFatalFailure()) Boot();
  }

  void Step(int p_frames = 1) { Frames(p_frames); }

  static PlayerManager& players() { return *PlayerManager::Instance(); }
  static Player& ship() { return *PlayerManager::Instance()->player; }
  static PropManager& props() { return *PropManager::Instance(); }
  static FuWuQiProperty& equipped() { return (*Record().FUWUQI_POOL)[static_cast<size_t>(Record().FUWUQI_ID)]; }

  /// Enters level p_lv with its tutorial page already seen.
  void Enter(int p_lv) {
    if (p_lv >= 0 && p_lv < static_cast<int>(Record().teach.size())) Record().teach[static_cast<size_t>(p_lv)] = 1;
    Level().EnterLevel(p_lv);
    Frames(1);
  }
  /// Moves the ship (and its sub-weapon) out of every enemy's and pickup's way; it keeps firing.
  static void Park() {
    ship().node()->SetPosition(kParking);
    ship().SetShot(true);
    if (players().wuQi) players().wuQi->node()->SetPosition(kParking);
  }
  /// Equips a sub-weapon of p_type at strength level p_strength.
  void Equip(WuQiType p_type, int p_strength = 1) {
    equipped().PROPERTY_TYPE = static_cast<int>(p_type);
    equipped().PROPERTY_STRENGTH_LV = p_strength;
    players().RefreshWuQi();
    Frames(1);
  }
  /// Holds the revive shield up, so enemy contact does not end the level.
  static void Shield(Player& p_ship) {
    if (p_ship.wuAnimation) p_ship.wuAnimation->SetActive(true);
  }
};

}  // namespace sky::test
