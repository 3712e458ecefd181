#pragma once
// The role reward offered after a won level in which a role box was picked up: give it up, or
// watch a video that opens the box and grants one fragment of the role being collected.
#include <string>

#include "engine/scene/Component.h"

namespace sky {

class Animator;
class GameDataManager;
class Image;

class View_GetRole : public Component {
 public:
  static View_GetRole* Instance();

  /// Seconds before the give-up button shows, and from the box opening to the award.
  static constexpr float kGiveUpDelay = 2.0f;
  static constexpr float kAwardDelay = 1.0f;

  Node* box_bg = nullptr;
  Node* award_bg = nullptr;
  Animator* anim = nullptr;
  Image* plane = nullptr;
  Node* btn_collect = nullptr;
  Node* btn_close = nullptr;
  Node* btn_claim = nullptr;

  /// The fragment picture of collectable role p_role (1 to 5), else empty.
  static std::string FragmentPicture(int p_role);
  /// Adds one fragment to the role being collected (unlocking it when complete) and saves; the
  /// role's fragment picture, or empty when every role is unlocked.
  static std::string GrantFragment(GameDataManager& p_data);

  void ClickCollect();
  void ClickGiveUp();
  void ClickClaim();
  void ADfinishCallback();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  void FindFields();
  void StartGiveUpTimer();
  Task GiveUpTimer();
  Task ShowAward();

  CoroutineHandle _giveUp;
  bool _started = false;
};

}  // namespace sky
