#pragma once
// The long runs' fixture: the booted game driven through its real screens (the start touch, the
// tutorial page, the offers over the result, the result's collect), the states the game must
// never be in, and the process's resident memory.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/UiInput.h"
#include "game/core/BigInteger.h"
#include "game/ui/main/UIMananger.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {

class PlayDriver : public ScreenFixture {
 protected:
  /// A whole number from the environment (the long scripts set them), else p_default.
  static long EnvNumber(const char* p_name, long p_default) {
    const char* text = std::getenv(p_name);
    return text && *text ? std::strtol(text, nullptr, 10) : p_default;
  }

  static long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
  }

  /// What is wrong with the game's state now, or nothing: states no screen may leave behind.
  std::string Forbidden() {
    const GameData& record = GameDataManager::Instance()->gameData();
    const auto gold = BigInteger::TryParse(record.GOLD_COUNT());
    if (!gold || gold->Sign() < 0) return "gold is " + record.GOLD_COUNT();
    if (!record.FUWUQI_POOL || record.FUWUQI_POOL->empty()) return "the sub-weapon pool is empty";
    if (MainAlone() && Time::timeScale() == 0.0f) return "time stands still on the main screen";
    if (log.find("is pending; the first is lost") != std::string::npos) return "two rewards were pending";
    return {};
  }

  /// The main screen with nothing over it: every touch target drawn is the main screen's, so a
  /// screen added later counts without a list.
  bool MainAlone() {
    const Node* main = Find("Canvas/View_main");
    if (!main || !main->activeInHierarchy()) return false;
    for (const Node* target : scene().System<UiInput>().Targets())
      if (target != main && !target->IsChildOf(main)) return false;
    return true;
  }

  /// Game time after which a level that neither side wins (the ship too weak for it, as the
  /// autoplay buys no upgrades) is given up through the pause menu's home button.
  static constexpr double kGiveUpSeconds = 240.0;

  /// Plays from the main screen to the next main screen through the screens a player goes
  /// through; false (with p_why) when it got stuck. p_gaveUp: left through the pause menu.
  bool PlayOneLevel(std::string& p_why, bool& p_gaveUp) {
    p_gaveUp = false;
    if (!Shown("Canvas/View_main") || !Click("Canvas/View_main/startObj") || !Level().leveling) {
      p_why = "the start touch did not enter a level";
      return false;
    }
    // Game time: a level lasts about a minute and a half, a revive countdown a few seconds.
    bool result = false;
    const double giveUp = Time::time() + kGiveUpSeconds;
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
      if (Shown("Canvas/View_teach")) {
        Click("Canvas/View_teach/panel/bt");
      } else if (Shown("Canvas/View_GetRole/box/btn_give_up")) {
        Click("Canvas/View_GetRole/box/btn_give_up");
      } else if (Shown("Canvas/View_GetRole/award/btn_claim")) {
        Click("Canvas/View_GetRole/award/btn_claim");
      } else if (Shown("Canvas/View_over") && !Shown("Canvas/View_GetRole")) {
        result = true;
        Click("Canvas/View_over/panel/bt_get");
      } else if ((result || p_gaveUp) && !Level().leveling && MainAlone()) {
        log.clear();  // read by Forbidden() all along; kept, it would grow with the runs
        return true;
      } else if (Shown("Canvas/View_set/panel/home")) {
        Click("Canvas/View_set/panel/home");
      } else if (!p_gaveUp && Time::time() > giveUp && Shown("Canvas/View_game/bt_set")) {
        p_gaveUp = true;
        Click("Canvas/View_game/bt_set");
      } else {
        Frames(1);
      }
      if (std::string why = Forbidden(); !why.empty()) {
        p_why = why;
        return false;
      }
    }
    p_why = "the level did not come back to the main screen; shown:" + ShownScreens() + "; progress " +
            std::to_string(Level().levelProgress()) + "%, time scale " + std::to_string(Time::timeScale());
    return false;
  }

  /// The canvas's children shown now, by name.
  std::string ShownScreens() const {
    std::string names;
    const Node* canvas = Find("Canvas");
    for (int i = 0; i < canvas->childCount(); ++i)
      if (canvas->GetChild(i)->activeInHierarchy()) names += " " + canvas->GetChild(i)->name();
    return names;
  }
};

}  // namespace sky::test
