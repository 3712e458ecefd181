#pragma once
// The cash phase of the cash-reward activity: the balance and the time left; when the time is up
// the gift-card phase begins. Registers itself when the registry wakes it.
#include "game/ui/activities/ActivityScreen.h"

namespace sky {

class View_money : public ActivityScreen {
 public:
  static View_money* Instance();

  void Awake() override;

 protected:
  void TimeUp() override;

 private:
};

}  // namespace sky
