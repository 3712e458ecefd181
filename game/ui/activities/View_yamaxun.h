#pragma once
// The gift-card phase of the cash-reward activity: the balance, the gift-card code and the time
// left. Registers itself when the registry wakes it.
#include "game/ui/activities/ActivityScreen.h"

namespace sky {

class View_yamaxun : public ActivityScreen {
 public:
  static View_yamaxun* Instance();

  Text* text_cdKey = nullptr;

  void Awake() override;

 protected:
  void FillExtra() override;
  void Bind(Fields& p_fields) override;

 private:
};

}  // namespace sky
