#pragma once
// The player record: every piece of progress that survives a restart. A few values are
// properties whose setters announce the change on a channel of GameDataManager so the screens
// that show them can redraw.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/data/FuWuQiProperty.h"

namespace sky {

class FreeEventListener;
class GameDataManager;

class GameData {
 public:
  /// A fresh record. Sends on the channels of the current GameDataManager (if any) as the
  /// four counters are set, and draws a new money limit.
  GameData();

  // Saved in this order, before the properties.
  std::optional<std::string> key;
  DateTime TIME_GET_GOLD_LAST;
  int FUWUQI_ID = 0;
  std::optional<std::vector<FuWuQiProperty>> FUWUQI_POOL;
  std::vector<int> FUWUQI_NEW_POOL;
  int CURRENT_ROLE = 0;
  int PLAYER_SHOTSPEED_LV = 1;
  int PLAYER_ATK_LV = 1;
  int FRAGMENT_WILLIAM = 0;
  int FRAGMENT_HOWARD = 0;
  int FRAGMENT_ALICE = 0;
  int FRAGMENT_CAT = 0;
  int FRAGMENT_DOG = 0;
  int FRAGMENT_QUORRIN = 0;
  std::string num_yamaxun;
  DateTime ACTIVITE_ENDTIME_MONEY;
  bool rated = false;
  std::array<int, 8> teach{};
  int SWITCH_SHOT_SHAKE = 0;
  DateTime LOTTERY_TIME_FREE_ADS;
  DateTime LOTTERY_TIME_FREE;
  int LOTTERY_TIMES_FREE_ADS = 0;
  DateTime SHARE_TIME;
  int SHARE_TIMES_MONEY = 0;
  int CURRENT_LEVEL_COUNT = 1;
  int UNLOCK_LEVEL_COUNT = 1;
  std::optional<FuWuQiProperty> REWARD_DAY7_WUQI;
  DateTime TIME_DAY_LOGIN;
  int DAY_LOGIN = 0;
  bool DAY_GETED = false;

  // Properties, saved in this order after the fields above.
  int activiteType() const { return _activiteType; }
  void SetactiviteType(int p_value);
  bool ACTIVITE_MONEY_STATE() const { return _ACTIVITE_MONEY_STATE; }
  void SetACTIVITE_MONEY_STATE(bool p_value);
  /// Ceiling of the cash balance; drawn anew for every record, never saved.
  float MONEY_COUNT_LIMIT() const { return _MONEY_COUNT_LIMIT; }
  float MONEY_COUNT() const { return _MONEY_COUNT; }
  /// Stores the smaller of p_value and MONEY_COUNT_LIMIT.
  void SetMONEY_COUNT(float p_value);
  int BOX_COUNT() const { return _BOX_COUNT; }
  void SetBOX_COUNT(int p_value);
  int BOX_COUNT_3STAR() const { return _BOX_COUNT_3STAR; }
  void SetBOX_COUNT_3STAR(int p_value);
  /// Gold, tickets and diamonds are decimal digit strings of large integers.
  const std::string& GOLD_COUNT() const { return _GOLD_COUNT; }
  void SetGOLD_COUNT(std::string p_value);
  const std::string& TICKETS_COUNT() const { return _TICKETS_COUNT; }
  void SetTICKETS_COUNT(std::string p_value);
  const std::string& DIAMOND_COUNT() const { return _DIAMOND_COUNT; }
  void SetDIAMOND_COUNT(std::string p_value);

 private:
  static void Send(FreeEventListener GameDataManager::*p_channel);

  int _activiteType = 0;
  bool _ACTIVITE_MONEY_STATE = false;
  float _MONEY_COUNT_LIMIT = 0;
  float _MONEY_COUNT = 0;
  int _BOX_COUNT_3STAR = 0;
  int _BOX_COUNT = 0;
  std::string _GOLD_COUNT;
  std::string _TICKETS_COUNT;
  std::string _DIAMOND_COUNT;
};

}  // namespace sky
