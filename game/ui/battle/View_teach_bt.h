#pragma once
// The button tutorial overlay: a hint pointing at one of the main screen's buttons. Registers
// itself when the registry wakes it and stays hidden until SetTeach.
#include "engine/scene/Component.h"

namespace sky {

class Text;

class View_teach_bt : public Component {
 public:
  static View_teach_bt* Instance();

  /// The hint under the hand.
  Text* text = nullptr;
  /// Closes the hint.
  Node* bt_close = nullptr;

  /// Points at button p_btIndex.
  void SetTeach(int p_btIndex);
  void closeCallback();
  int btIndex() const { return _btIndex; }

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  int _btIndex = -1;
};

}  // namespace sky
