/*
 * Reads and changes the equipped sub-weapon in the player's record. Equipped settles which pool
 * entry is meant, and Read turns one of its levels into a value, a price and a top mark using the
 * config tables. UpgradeRow and Sell build on these: they finish their checks before changing
 * gold, levels or the pool, so a refused call takes no gold. Counts of gold are kept as decimal
 * text and parsed for each calculation.
 */
#include "game/ui/main/WuQiInventory.h"

#include <algorithm>
#include <set>

#include "engine/io/Log.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/FuWuQiProperty.h"
#include "game/data/GameData.h"
#include "game/player/PlayerManager.h"

namespace sky {
namespace {

/// A record's oddity is logged the first time it is met, not on every redraw.
void WarnOnce(const std::string& p_text) {
  // The key is the finished text, so the same oddity with other numbers is logged again; the set
  // lasts for the whole run.
  static std::set<std::string> s_warned;
  if (s_warned.insert(p_text).second) Log::Warning("{}", p_text);
}

/// p_level within 1 .. p_rows, logged once when the record holds something else.
int ClampLevel(int p_level, int p_rows, const char* p_what) {
  // The inner max keeps the upper bound at 1 for an empty table, since std::clamp needs its low
  // bound not above its high one. With 50 rows, level 0 reads as 1 and level 60 as 50.
  const int clamped = std::clamp(p_level, 1, std::max(1, p_rows));
  if (clamped != p_level)
    WarnOnce(fmt::format("a sub-weapon's {} level {} is outside the table's {} rows; level {} is shown", p_what,
                         p_level, p_rows, clamped));
  return clamped;
}

/// The level field of property kind p_kind (null for another kind), const or not as p_wuQi is.
template <typename W> auto LevelOf(W& p_wuQi, int p_kind) -> decltype(&p_wuQi.PROPERTY_ATK_LV) {
  switch (p_kind) {
    case FuWuQiProperty::kAttack: return &p_wuQi.PROPERTY_ATK_LV;
    case FuWuQiProperty::kStrength: return &p_wuQi.PROPERTY_STRENGTH_LV;
    case FuWuQiProperty::kCost: return &p_wuQi.PROPERTY_COST_LV;
    case FuWuQiProperty::kEarnings: return &p_wuQi.PROPERTY_EARNINGS_LV;
    default: return nullptr;
  }
}

std::vector<FuWuQiProperty>* Pool(GameData& p_record) {
  return p_record.FUWUQI_POOL ? &*p_record.FUWUQI_POOL : nullptr;
}

}  // namespace

int WuQiInventory::OwnedCount(const GameData& p_record) {
  return p_record.FUWUQI_POOL ? static_cast<int>(p_record.FUWUQI_POOL->size()) : 0;
}

FuWuQiProperty* WuQiInventory::Equipped(GameData& p_record) {
  std::vector<FuWuQiProperty>* pool = Pool(p_record);
  if (!pool || pool->empty()) {
    WarnOnce("the record owns no sub-weapon");
    return nullptr;
  }
  const int size = static_cast<int>(pool->size());
  // The index is repaired in the record itself, so later reads of FUWUQI_ID agree with the entry
  // returned here. The pointer goes into the pool's vector and is valid only until that vector
  // changes.
  if (p_record.FUWUQI_ID < 0 || p_record.FUWUQI_ID >= size) {
    WarnOnce(fmt::format("the equipped sub-weapon {} is not in the pool of {}; the first is equipped",
                         p_record.FUWUQI_ID, size));
    p_record.FUWUQI_ID = 0;
  }
  return &(*pool)[static_cast<size_t>(p_record.FUWUQI_ID)];
}

int WuQiInventory::StarCount(const FuWuQiProperty& p_wuQi) {
  return p_wuQi.hasProperty ? static_cast<int>(p_wuQi.hasProperty->size()) : 0;
}

int WuQiInventory::KindOfRow(const FuWuQiProperty& p_wuQi, int p_row) {
  if (p_row < 0 || p_row >= StarCount(p_wuQi)) return -1;
  return (*p_wuQi.hasProperty)[static_cast<size_t>(p_row)];
}

int WuQiInventory::MaxLevel(int p_type, int p_kind) {
  // Attack and strength levels are rows of the arms table; the other kinds count rows of the gold
  // table and have no limit per sub-weapon kind.
  const bool arms = p_kind == FuWuQiProperty::kAttack || p_kind == FuWuQiProperty::kStrength;
  const int rows = arms ? ConfigLoadManager::armsConfigM.Count() : ConfigLoadManager::goldConfig.Count();
  if (!arms) return rows;
  const limitConfig* limits = ConfigLoadManager::limitConfigM.GetData(p_type);
  if (!limits) return rows;
  const int highest = p_kind == FuWuQiProperty::kAttack ? limits->firepower_highest : limits->strength_highest;
  // The configured limit cannot pass the table: a limit of 80 with 60 rows gives 60, and a limit
  // of 0 gives 1.
  return std::clamp(highest, 1, std::max(1, rows));
}

std::optional<WuQiInventory::Property> WuQiInventory::Read(const FuWuQiProperty& p_wuQi, int p_kind) {
  Property out;
  out.kind = p_kind;
  switch (p_kind) {
    case FuWuQiProperty::kAttack:
    case FuWuQiProperty::kStrength: {
      const bool attack = p_kind == FuWuQiProperty::kAttack;
      out.level = ClampLevel(*LevelOf(p_wuQi, p_kind), ConfigLoadManager::armsConfigM.Count(),
                             attack ? "attack" : "strength");
      const std::optional<ConfigFuWuQi> stats = PlayerManager::GetConfigWuQi(p_wuQi.PROPERTY_TYPE, out.level);
      if (!stats) {
        WarnOnce(fmt::format("sub-weapon kind {} has no row in the arms table", p_wuQi.PROPERTY_TYPE));
        return std::nullopt;
      }
      out.value = attack ? stats->atk : stats->shotSpeed;
      out.price = BigInteger(attack ? stats->price_atk : stats->price_shotSpeed);
      break;
    }
    case FuWuQiProperty::kCost:
    case FuWuQiProperty::kEarnings: {
      const bool cost = p_kind == FuWuQiProperty::kCost;
      out.level = ClampLevel(*LevelOf(p_wuQi, p_kind), ConfigLoadManager::goldConfig.Count(),
                             cost ? "cost" : "earnings");
      const GoldConfig* row = ConfigLoadManager::goldConfig.GetData(out.level);
      if (!row) {
        WarnOnce("the gold table is empty");
        return std::nullopt;
      }
      out.value = std::to_string(cost ? row->glod_value : row->glod_gain);
      out.price = BigInteger(cost ? row->value_expend : row->gain_expend);
      break;
    }
    default:
      WarnOnce(fmt::format("a sub-weapon carries property kind {}, which is none of the four", p_kind));
      return std::nullopt;
  }
  // The level was clamped to the table's rows, not to this limit, so it can lie above it: level 45
  // under a limit of 40 still counts as the top.
  out.atMax = out.level >= MaxLevel(p_wuQi.PROPERTY_TYPE, p_kind);
  return out;
}

bool WuQiInventory::Equip(GameData& p_record, int p_index) {
  const int size = OwnedCount(p_record);
  if (size == 0) return false;
  const int index = std::clamp(p_index, 0, size - 1);
  if (index != p_index) WarnOnce(fmt::format("sub-weapon {} is not in the pool of {}", p_index, size));
  p_record.FUWUQI_ID = index;
  return true;
}

WuQiInventory::Upgrade WuQiInventory::UpgradeRow(GameData& p_record, int p_row, BigInteger* p_paid) {
  FuWuQiProperty* wuQi = Equipped(p_record);
  if (!wuQi) return Upgrade::NoSuchRow;
  const int kind = KindOfRow(*wuQi, p_row);
  // A row past the sub-weapon's kinds arrives here as kind -1, for which Read gives nothing. Past
  // the next check the kind is one of the four, so LevelOf cannot return null below.
  const std::optional<Property> row = Read(*wuQi, kind);
  if (!row) return Upgrade::NoSuchRow;
  if (row->atMax) return Upgrade::AtMax;
  const BigInteger gold = Gold(p_record);
  // Gold equal to the price is enough and leaves 0.
  if (gold < row->price) return Upgrade::TooLittleGold;
  // With a sell price of 30, a price of 100 and 250 gold, the sell price becomes 80 and the gold
  // 150. The new level counts from the clamped one that was priced, so a stored level of 0 is sold
  // as level 1 and becomes 2.
  wuQi->PROPERTY_SELL_PRICE = (SellPrice(*wuQi) + row->price / BigInteger(2)).ToString();
  p_record.SetGOLD_COUNT((gold - row->price).ToString());
  *LevelOf(*wuQi, kind) = row->level + 1;
  if (p_paid) *p_paid = row->price;
  return Upgrade::Bought;
}

bool WuQiInventory::Sell(GameData& p_record) {
  FuWuQiProperty* wuQi = Equipped(p_record);
  if (!wuQi || OwnedCount(p_record) <= 1) return false;
  const int sold = p_record.FUWUQI_ID;
  // Index and price are copied before the erase, because wuQi points into the vector and no longer
  // refers to the sold entry afterwards.
  const BigInteger price = SellPrice(*wuQi);
  p_record.FUWUQI_POOL->erase(p_record.FUWUQI_POOL->begin() + sold);
  std::vector<int>& marks = p_record.FUWUQI_NEW_POOL;
  std::erase(marks, sold);
  // Marks are pool indices, so those behind the gap move down by one: selling index 2 turns marks
  // 1, 2, 4 into 1, 3.
  for (int& index : marks)
    if (index > sold) --index;
  // Selling index 2 equips 1; selling index 0 stays at 0, which is now the entry that followed it.
  p_record.FUWUQI_ID = std::max(0, sold - 1);
  p_record.SetGOLD_COUNT((Gold(p_record) + price).ToString());
  return true;
}

BigInteger WuQiInventory::Gold(const GameData& p_record) {
  const std::optional<BigInteger> gold = BigInteger::TryParse(p_record.GOLD_COUNT());
  if (gold && gold->Sign() >= 0) return *gold;
  WarnOnce(fmt::format("the record's gold \"{}\" is not a count; it is read as 0", p_record.GOLD_COUNT()));
  return BigInteger(0);
}

BigInteger WuQiInventory::SellPrice(const FuWuQiProperty& p_wuQi) {
  const std::optional<BigInteger> price = BigInteger::TryParse(p_wuQi.PROPERTY_SELL_PRICE);
  if (price && price->Sign() >= 0) return *price;
  WarnOnce(fmt::format("a sub-weapon's sell price \"{}\" is not a count; it is read as 0", p_wuQi.PROPERTY_SELL_PRICE));
  return BigInteger(0);
}

}  // namespace sky
