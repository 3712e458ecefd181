/*
 * Finds the equipped sub-weapon's row in the gold table by its earnings level and returns that
 * row's gain. Both failures give zero, so callers can multiply the result unchecked.
 */
#include "game/ui/activities/Earnings.h"

#include "engine/io/Log.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/FuWuQiProperty.h"
#include "game/player/PlayerManager.h"

namespace sky {

BigInteger Earnings::PerMinute() {
  const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi();
  if (!wuQi) return BigInteger();
  const GoldConfig* row = ConfigLoadManager::goldConfig.GetData(wuQi->PROPERTY_EARNINGS_LV);
  if (!row) {
    Log::Error("earnings: the gold table has no row {}", wuQi->PROPERTY_EARNINGS_LV);
    return BigInteger();
  }
  return BigInteger(row->glod_gain);
}

}  // namespace sky
