#pragma once
// The share reward: share first, then a rewarded video adds $0.33 to the virtual balance of the
// reward activity, once per calendar day and three times in all (the main screen opens this screen
// only while RewardActivity::ShareRewardOffered holds).
#include "engine/scene/Component.h"

namespace sky {

class View_share : public Component {
 public:
  static constexpr float kGetDelay = 2.0f;

  Node* btClose = nullptr;
  Node* btShare = nullptr;
  Node* btGet = nullptr;

  void ClickCloseCallback();
  void ClickShareCallback();
  void ClickGetCallback();
  void ADfinish_GetMoney_Callback();
  /// Swaps the share button for the collect button.
  void Delay();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
