#pragma once
// One sub-weapon the player owns: its kind, the levels of its four properties, its sell price
// and the property kinds it carries (their count is its star count).
#include <optional>
#include <string>
#include <vector>

namespace sky {

class FuWuQiProperty {
 public:
  /// Property kinds as hasProperty stores them.
  static constexpr int kAttack = 0;
  static constexpr int kStrength = 1;
  static constexpr int kCost = 2;
  static constexpr int kEarnings = 3;

  /// The defaults a save file's entry starts from.
  FuWuQiProperty() = default;
  /// A newly granted sub-weapon of kind p_type carrying p_hasProperty. Kind 7 never carries
  /// attack: its attack entry is replaced by a kind it does not hold yet.
  FuWuQiProperty(int p_type, std::vector<int> p_hasProperty);

  int PROPERTY_TYPE = 0;
  int PROPERTY_ATK_LV = 1;
  int PROPERTY_STRENGTH_LV = 1;
  int PROPERTY_COST_LV = 1;
  int PROPERTY_EARNINGS_LV = 1;
  std::string PROPERTY_SELL_PRICE = "500";
  std::optional<std::vector<int>> hasProperty;

  bool operator==(const FuWuQiProperty&) const = default;

 private:
  static void ReplaceAttackOfKind7(int p_type, std::vector<int>& p_hasProperty);
};

}  // namespace sky
