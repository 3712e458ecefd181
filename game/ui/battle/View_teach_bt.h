#pragma once
// The button tutorial: the main screen dims and one of its buttons is lifted above the dimming,
// with a hand pointing at it, so it is the only thing to press; pressing it (its own action runs
// too) ends the hint or points at the next button of a chain (0 -> 1, 2 -> 3, 4 -> 5). A tap on
// the dimming does nothing unless the pointed-at button has gone. Registers itself when the
// registry wakes it and stays hidden until SetTeach.
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class Text;

class View_teach_bt : public Component {
 public:
  static View_teach_bt* Instance();
  /// The hand stands this far (UI units) above the button it points at.
  static constexpr float kHandLift = 150.0f;
  static constexpr int kMoneyButton = 6;

  /// The layer above the dimming that the pointed-at button is moved into.
  Node* btP_teach = nullptr;
  /// The hand.
  Node* shou = nullptr;
  /// The hint under the hand.
  Text* text = nullptr;
  /// The dimmed background; a tap on it is closeCallback.
  Node* background = nullptr;
  /// The main-screen buttons that can be pointed at, by number (6: the cash event's button).
  std::vector<Node*> teach_bts;

  /// Points at button p_btIndex.
  void SetTeach(int p_btIndex);
  void ClickCallback();
  void closeCallback();
  int btIndex() const { return _btIndex; }

  void Awake() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  struct Home {
    Node* parent;
    int sibling;
  };
  void Wire();

  std::vector<Home> teach_bts_parent;  // where each button was before it was first lifted
  int _btIndex = -1;
};

}  // namespace sky
