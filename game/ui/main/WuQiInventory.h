#pragma once
// The rules of the sub-weapons the player owns, on the record alone: which one is equipped, what
// each property row of it shows and costs, and what equipping, upgrading and selling change. The
// sub-weapon panel draws and plays what these decide.
//
// A record from a file may hold an index outside the pool, a sub-weapon without properties or
// levels past the tables' rows: the rules read the nearest row the tables hold (logged once per
// case), treat such a level as the top one, and never take more gold than the player holds.
#include <optional>
#include <string>

#include "game/core/BigInteger.h"

namespace sky {

class FuWuQiProperty;
class GameData;

class WuQiInventory {
 public:
  /// What one property row shows: the kind (FuWuQiProperty::kAttack ...), its level as the record
  /// holds it, the value at that level (decimal digits), the price of the next upgrade and whether
  /// the level has reached the kind's top (then nothing more is sold).
  struct Property {
    int kind = 0;
    int level = 1;
    std::string value;
    BigInteger price;
    bool atMax = false;
  };

  enum class Upgrade { Bought, TooLittleGold, AtMax, NoSuchRow };

  /// The equipped sub-weapon. An index outside the pool is put back on the first one (logged);
  /// null only for a record without sub-weapons.
  static FuWuQiProperty* Equipped(GameData& p_record);
  static int OwnedCount(const GameData& p_record);
  /// How many property kinds p_wuQi carries: its star count.
  static int StarCount(const FuWuQiProperty& p_wuQi);
  /// The property kind of row p_row of p_wuQi, or -1 past its kinds.
  static int KindOfRow(const FuWuQiProperty& p_wuQi, int p_row);

  /// The row of property kind p_kind of p_wuQi; nothing for a kind outside the four, or a
  /// sub-weapon kind the arms table has no columns for (both logged once).
  static std::optional<Property> Read(const FuWuQiProperty& p_wuQi, int p_kind);
  /// The highest level of property kind p_kind of sub-weapon kind p_type, within the tables' rows.
  static int MaxLevel(int p_type, int p_kind);

  /// Equips pool index p_index (clamped into the pool). False for a record without sub-weapons.
  static bool Equip(GameData& p_record, int p_index);
  /// Buys the next level of row p_row of the equipped sub-weapon: takes the price, adds half of
  /// it to the sell price and raises the level. p_paid gets the price when bought.
  static Upgrade UpgradeRow(GameData& p_record, int p_row, BigInteger* p_paid = nullptr);
  /// Sells the equipped sub-weapon for its sell price: the gold is added, the sub-weapon leaves
  /// the pool and the one before it (or the new first one) is equipped; the "new" marks of the
  /// ones after it move with them. Refused (false) for the last one, so the pool never empties.
  static bool Sell(GameData& p_record);

  /// The gold held, read as a large integer (a negative or unreadable count reads as 0, logged).
  static BigInteger Gold(const GameData& p_record);
  /// The sell price of p_wuQi (an unreadable one reads as 0, logged).
  static BigInteger SellPrice(const FuWuQiProperty& p_wuQi);
};

}  // namespace sky
