#pragma once
// Which members of the player record the save file holds, named as the file names them and in
// the order it writes them. The writer and the reader walk the same lists, so the two can never
// disagree. A visitor gets Field(name, &Record::member) for plain fields and
// Property(name, &Record::getter, &Record::setter) for values that go through their setters.
#include "game/data/FuWuQiProperty.h"
#include "game/data/GameData.h"

namespace sky {

class SaveSchema {
 public:
  template <typename Visitor> static void GameDataMembers(Visitor& p_visitor) {
    Visitor& v = p_visitor;
    v.Field("key", &GameData::key);
    v.Field("TIME_GET_GOLD_LAST", &GameData::TIME_GET_GOLD_LAST);
    v.Field("FUWUQI_ID", &GameData::FUWUQI_ID);
    v.Field("FUWUQI_POOL", &GameData::FUWUQI_POOL);
    v.Field("FUWUQI_NEW_POOL", &GameData::FUWUQI_NEW_POOL);
    v.Field("CURRENT_ROLE", &GameData::CURRENT_ROLE);
    v.Field("PLAYER_SHOTSPEED_LV", &GameData::PLAYER_SHOTSPEED_LV);
    v.Field("PLAYER_ATK_LV", &GameData::PLAYER_ATK_LV);
    v.Field("FRAGMENT_WILLIAM", &GameData::FRAGMENT_WILLIAM);
    v.Field("FRAGMENT_HOWARD", &GameData::FRAGMENT_HOWARD);
    v.Field("FRAGMENT_ALICE", &GameData::FRAGMENT_ALICE);
    v.Field("FRAGMENT_CAT", &GameData::FRAGMENT_CAT);
    v.Field("FRAGMENT_DOG", &GameData::FRAGMENT_DOG);
    v.Field("FRAGMENT_QUORRIN", &GameData::FRAGMENT_QUORRIN);
    v.Field("num_yamaxun", &GameData::num_yamaxun);
    v.Field("ACTIVITE_ENDTIME_MONEY", &GameData::ACTIVITE_ENDTIME_MONEY);
    v.Field("rated", &GameData::rated);
    v.Field("teach", &GameData::teach);
    v.Field("SWITCH_SHOT_SHAKE", &GameData::SWITCH_SHOT_SHAKE);
    v.Field("LOTTERY_TIME_FREE_ADS", &GameData::LOTTERY_TIME_FREE_ADS);
    v.Field("LOTTERY_TIME_FREE", &GameData::LOTTERY_TIME_FREE);
    v.Field("LOTTERY_TIMES_FREE_ADS", &GameData::LOTTERY_TIMES_FREE_ADS);
    v.Field("SHARE_TIME", &GameData::SHARE_TIME);
    v.Field("SHARE_TIMES_MONEY", &GameData::SHARE_TIMES_MONEY);
    v.Field("CURRENT_LEVEL_COUNT", &GameData::CURRENT_LEVEL_COUNT);
    v.Field("UNLOCK_LEVEL_COUNT", &GameData::UNLOCK_LEVEL_COUNT);
    v.Field("REWARD_DAY7_WUQI", &GameData::REWARD_DAY7_WUQI);
    v.Field("TIME_DAY_LOGIN", &GameData::TIME_DAY_LOGIN);
    v.Field("DAY_LOGIN", &GameData::DAY_LOGIN);
    v.Field("DAY_GETED", &GameData::DAY_GETED);
    v.Property("activiteType", &GameData::activiteType, &GameData::SetactiviteType);
    v.Property("ACTIVITE_MONEY_STATE", &GameData::ACTIVITE_MONEY_STATE, &GameData::SetACTIVITE_MONEY_STATE);
    v.Property("MONEY_COUNT", &GameData::MONEY_COUNT, &GameData::SetMONEY_COUNT);
    v.Property("BOX_COUNT", &GameData::BOX_COUNT, &GameData::SetBOX_COUNT);
    v.Property("BOX_COUNT_3STAR", &GameData::BOX_COUNT_3STAR, &GameData::SetBOX_COUNT_3STAR);
    v.Property("GOLD_COUNT", &GameData::GOLD_COUNT, &GameData::SetGOLD_COUNT);
    v.Property("TICKETS_COUNT", &GameData::TICKETS_COUNT, &GameData::SetTICKETS_COUNT);
    v.Property("DIAMOND_COUNT", &GameData::DIAMOND_COUNT, &GameData::SetDIAMOND_COUNT);
  }

  template <typename Visitor> static void FuWuQiPropertyMembers(Visitor& p_visitor) {
    Visitor& v = p_visitor;
    v.Field("PROPERTY_TYPE", &FuWuQiProperty::PROPERTY_TYPE);
    v.Field("PROPERTY_ATK_LV", &FuWuQiProperty::PROPERTY_ATK_LV);
    v.Field("PROPERTY_STRENGTH_LV", &FuWuQiProperty::PROPERTY_STRENGTH_LV);
    v.Field("PROPERTY_COST_LV", &FuWuQiProperty::PROPERTY_COST_LV);
    v.Field("PROPERTY_EARNINGS_LV", &FuWuQiProperty::PROPERTY_EARNINGS_LV);
    v.Field("PROPERTY_SELL_PRICE", &FuWuQiProperty::PROPERTY_SELL_PRICE);
    v.Field("hasProperty", &FuWuQiProperty::hasProperty);
  }

  /// Members holding large amounts as digit strings; the reader refuses anything else there.
  static bool IsAmount(std::string_view p_name) {
    return p_name == "GOLD_COUNT" || p_name == "TICKETS_COUNT" || p_name == "DIAMOND_COUNT" ||
           p_name == "PROPERTY_SELL_PRICE";
  }
};

}  // namespace sky
