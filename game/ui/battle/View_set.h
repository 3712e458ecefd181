#pragma once
// The settings screen: the sound and screen-shake switches and, while a level runs, the home
// button that abandons it. Opened from the HUD it pauses the game; closing it (a tap on its
// background) resumes.
#include "engine/scene/Component.h"

namespace sky {

class Toggle;

class View_set : public Component {
 public:
  static View_set* Instance();

  Toggle* shake = nullptr;
  Toggle* sound = nullptr;
  Node* home = nullptr;
  /// The background panel; a click on it closes the screen.
  Node* background = nullptr;

  void ShakeCallback(bool p_on);
  void SoundCallback(bool p_on);
  void ClickCallback();
  void ClickHomeCallback();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Bind(Fields& p_fields) override;

 private:
};

}  // namespace sky
