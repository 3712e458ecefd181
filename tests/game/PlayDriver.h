#pragma once
// The long runs' fixture: the booted game driven through its real screens (the start touch, the
// tutorial page, the offers over the result, the result's collect), the states the game must
// never be in, and the process's resident memory.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/time/Time.h"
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
  std::string Forbidden() const {
    const GameData& record = GameDataManager::Instance()->gameData();
    const auto gold = BigInteger::TryParse(record.GOLD_COUNT());
    if (!gold || gold->Sign() < 0) return "gold is " + record.GOLD_COUNT();
    if (!record.FUWUQI_POOL || record.FUWUQI_POOL->empty()) return "the sub-weapon pool is empty";
    if (MainAlone() && Time::timeScale() == 0.0f) return "time stands still on the main screen";
    if (log.find("is pending; the first is lost") != std::string::npos) return "two rewards were pending";
    return {};
  }

  /// The main screen with no other screen of the registry over it.
  bool MainAlone() const {
    if (!Shown("Canvas/View_main")) return false;
    for (const char* other : {"View_set", "View_revive", "View_over", "View_GetRole", "View_getWuQi", "View_lottery",
                              "View_loginReward", "View_money", "View_yamaxun", "View_rateUs", "View_share",
                              "View_prompt", "View_teach", "View_teach_bt", "View_timeLevel"})
      if (Shown(std::string("Canvas/") + other)) return false;
    return !Shown("SimulatedHost/interstitial") && !Shown("SimulatedHost/video");
  }

  /// Plays from the main screen to the next main screen through the screens a player goes
  /// through; false (with p_why) when it got stuck.
  bool PlayOneLevel(std::string& p_why) {
    if (!Shown("Canvas/View_main") || !Click("Canvas/View_main/startObj") || !Level().leveling) {
      p_why = "the start touch did not enter a level";
      return false;
    }
    // Game time: a level lasts about a minute and a half, a revive countdown a few seconds.
    bool result = false;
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
      } else if (result && !Level().leveling && MainAlone()) {
        return true;
      } else {
        Frames(1);
      }
      if (std::string why = Forbidden(); !why.empty()) {
        p_why = why;
        return false;
      }
    }
    p_why = "the level did not come back to the main screen";
    return false;
  }
};

}  // namespace sky::test
