#pragma once
// The gift-card phase of the cash-reward activity: the balance, the gift-card code and the time
// left. Registers itself when the registry wakes it.
#include "game/ui/activities/ActivityScreen.h"

namespace sky {

class View_yamaxun : public ActivityScreen {
 public:
  static View_yamaxun* Instance() { return _instance; }

  Text* text_cdKey = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Load(const Props& p_props) override;

 protected:
  void FillExtra() override;

 private:
  static inline View_yamaxun* _instance = nullptr;
};

}  // namespace sky
