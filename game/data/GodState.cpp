#include "game/core/God.h"

// God's instance steps: they read the string table and the player record, so they are defined
// with the record, below every folder that calls them; the boot itself is in game/boot.
#include "engine/io/Log.h"
#include "engine/time/DeviceClock.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"

namespace sky {

void God::Setshakeing(bool p_value) {
  _shakeing = p_value;
  // Each set has its own end: an earlier pending one still runs at its own time.
  Invoke("ShakeEnd", 0.1f, [this] { ShakeEnd(); });
}

std::string God::GetString(int p_id) const {
  const StringConfig* row = ConfigLoadManager::stringConfig.GetData(p_id);
  if (!row) {
    if (_missingStrings.insert(p_id).second) Log::Error("the string table has no text {}", p_id);
    return std::to_string(p_id);
  }
  switch (DeviceLanguage()) {
    case Language::Chinese: return row->chinese_text;
    case Language::TraditionalChinese: return row->traditionalchinese_text;
    default: return row->english_text;
  }
}

void God::CutActivite() {
  GameDataManager& data = scene().Service<GameDataManager>();
  GameData& record = data.gameData();
  if (record.activiteType() != 0) return;
  record.SetMONEY_COUNT(0.0f);
  record.ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddDays(3);
  record.SetactiviteType(1);
  data.Save();
}

}  // namespace sky
