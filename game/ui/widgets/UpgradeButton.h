#pragma once
// An upgrade button in three states, one child shown at a time: 0 free by a rewarded video (when
// the gold is short of the price), 1 pay with gold, 2 the top level reached. The paying child runs
// the purchase callbacks; the free child asks for a video first and, when it has been watched,
// hands over the price in gold and runs the same callbacks, so the purchase finds enough gold
// and the upgrade is free. The top-level child starts nothing.
#include <functional>

#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/core/BigInteger.h"

namespace sky {

class Text;

class UpgradeButton : public Component {
 public:
  static constexpr int kFree = 0;
  static constexpr int kPrice = 1;
  static constexpr int kMax = 2;

  /// Shows p_price on both price labels and the child of the state: p_type 2 the top level;
  /// otherwise the paying child, or the free one with the paying price in red when the gold is
  /// short of it.
  void Set(int p_type, const BigInteger& p_price);
  /// Adds a purchase callback, run by a click on the paying child and after a watched video.
  void SetCallback(std::function<void()> p_callback);

  int shownState() const { return _state; }

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  void RequestFreeUpgrade();

  Node* _free = nullptr;
  Node* _pay = nullptr;
  Node* _max = nullptr;
  Text* _price = nullptr;
  Text* _freePrice = nullptr;
  CallbackList<> _callbacks;
  BigInteger _free_gold_count;
  int _state = -1;
};

}  // namespace sky
