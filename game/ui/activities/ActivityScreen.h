#pragma once
// What the two screens of the cash-reward activity share: they register themselves when the
// registry wakes them, show the balance and the time left (refreshed every second) and close by
// their close button.
#include "engine/scene/Component.h"

namespace sky {

class Text;

class ActivityScreen : public Component {
 public:
  Node* bt_close = nullptr;
  Text* text_money = nullptr;
  Text* text_time = nullptr;

  /// Opens the screen (p_first has no effect).
  void Show(bool p_first);
  void ClickCloseCallback();
  void ActiveMoneyTime();

  void Awake() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 protected:
  /// Fills what only this screen shows, when it opens.
  virtual void FillExtra() {}
  /// The activity's time is up.
  virtual void TimeUp() {}
};

}  // namespace sky
