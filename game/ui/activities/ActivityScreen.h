#pragma once
// What the two screens of the reward activity share: they register themselves when the registry
// wakes them, show the virtual balance and the time left (refreshed every second), keep their
// collect button disabled for good (the balance is a number in the game, never paid out) and
// close by either close button, after which an interstitial may follow.
#include "engine/scene/Component.h"

namespace sky {

class Button;
class Text;

class ActivityScreen : public Component {
 public:
  static constexpr int kInterstitialChance = 50;

  Node* bt_close = nullptr;
  Node* bt_close_ = nullptr;
  Button* bt_get = nullptr;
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

 private:
  int _shownPhase = 0;  // the record's activity phase when the screen opened
};

}  // namespace sky
