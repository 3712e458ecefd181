#pragma once
// The upgrade button of the main screen's panels: three children shown one at a time, a free
// upgrade by rewarded video while the gold falls short, the price to pay, and the top level. A
// watched video hands over exactly the price and then presses the button, so the purchase the
// panel wired runs as if the player had paid.
//
//   <Button_upgrade Button_free="Button_free" Button_price="Button_price" Button_max="Button_max"
//                   _price="Button_price/Text_count" _freePrice="Button_free/Text_count"/>
#include <array>
#include <functional>

#include "engine/scene/Component.h"
#include "game/core/BigInteger.h"

namespace sky {

class Button;
class Text;

class Button_upgrade : public Component {
 public:
  /// The states, as the index of the child shown.
  static constexpr int kFree = 0;
  static constexpr int kPrice = 1;
  static constexpr int kMax = 2;

  /// Shows p_price on both labels and the child of p_type; state 1 turns into the free offer
  /// while the gold is below p_price.
  void Set(int p_type, const BigInteger& p_price);
  /// Adds a purchase that a press on the free or the paying child runs.
  void SetCallback(std::function<void()> p_callback);

  int state() const { return _state; }
  const BigInteger& freeGoldCount() const { return _free_gold_count; }

  void Bind(Fields& p_fields) override;

 private:
  /// Hands the free child's click to the video request, once.
  void FirstUse();
  /// The free child's own press: the gold comes from the video, then the purchase runs.
  void FreeUpgrade();

  Text* _price = nullptr;
  Text* _freePrice = nullptr;
  Button* _btFree = nullptr;
  Button* _btPrice = nullptr;
  /// The children by state: free, price, max.
  std::array<Node*, 3> _btPool{};
  bool _wired = false;
  BigInteger _free_gold_count;
  int _state = kPrice;
};

}  // namespace sky
