#pragma once
// The code phase of the reward activity: the virtual balance, the collectible in-game code and the
// time left. Registers itself when the registry wakes it.
#include "game/ui/activities/ActivityScreen.h"

namespace sky {

class View_yamaxun : public ActivityScreen {
 public:
  static View_yamaxun* Instance();

  Text* text_cdKey = nullptr;

  void Awake() override;
  void Bind(Fields& p_fields) override;

 protected:
  void FillExtra() override;
};

}  // namespace sky
