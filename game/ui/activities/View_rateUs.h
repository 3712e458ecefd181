#pragma once
// The rate screen: rating opens the game's store page (a setting) in the system's browser and is
// remembered for good (`rated`), after which a rewarded video adds $0.99 to the virtual balance of
// the reward activity. The result screen offers it; once rated it is never offered again.
#include "engine/scene/Component.h"

namespace sky {

class View_rateUs : public Component {
 public:
  static constexpr const char* kStoreSetting = "store-link";

  static void DefineSettings();

  Node* btClose = nullptr;
  Node* btGet = nullptr;
  Node* btRate = nullptr;

  void ClickCloseCallback();
  void ClickGetCallback();
  void ClickRateCallback();
  void ADfinish_GetMoney_Callback();

  void Awake() override;
  void OnEnable() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
