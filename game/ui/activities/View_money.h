#pragma once
// The cash phase of the reward activity: the virtual balance and the time left; when the time is
// up the code phase begins. Registers itself when the registry wakes it.
#include "game/ui/activities/ActivityScreen.h"

namespace sky {

class View_money : public ActivityScreen {
 public:
  static View_money* Instance();

  Node* obj_first = nullptr;
  Node* obj_normal = nullptr;

  void Awake() override;
  void Bind(Fields& p_fields) override;

 protected:
  void FillExtra() override;
  void TimeUp() override;
};

}  // namespace sky
