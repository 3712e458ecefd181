#pragma once
// The settings screen, the same panel on the main screen and in a level: the sound and
// screen-shake switches, the music and effects volumes, fullscreen, the language, how the ship
// steers, the list of keys, and, while a level runs, the home button that abandons it. Opened from
// the HUD it pauses the game; closing it (its close button or a tap beside the panel) resumes,
// unless the pause panel it was opened from keeps the game paused.
#include "engine/scene/Component.h"

namespace sky {

class Text;
class Toggle;

class View_set : public Component {
 public:
  static View_set* Instance();
  /// Steps of the volume buttons, in percent.
  static constexpr int kVolumeStep = 10;

  Toggle* shake = nullptr;
  Toggle* sound = nullptr;
  Node* home = nullptr;
  /// The background panel; a click on it closes the screen.
  Node* background = nullptr;
  Node* bt_close = nullptr;
  Toggle* fullscreen = nullptr;
  Text* text_music_volume = nullptr;
  Node* bt_music_less = nullptr;
  Node* bt_music_more = nullptr;
  Text* text_effect_volume = nullptr;
  Node* bt_effect_less = nullptr;
  Node* bt_effect_more = nullptr;
  Text* text_language = nullptr;
  Node* bt_language = nullptr;
  Text* text_steering = nullptr;
  Node* bt_steering = nullptr;

  void ShakeCallback(bool p_on);
  void SoundCallback(bool p_on);
  void FullscreenCallback(bool p_on);
  /// Changes the music (p_music) or effects volume by p_steps steps of 10 %.
  void VolumeCallback(bool p_music, int p_steps);
  /// The next language (English, Simplified, Traditional Chinese); every text follows at once.
  void LanguageCallback();
  void SteeringCallback();
  void ClickCallback();
  void ClickCloseCallback() { ClickCallback(); }
  void ClickHomeCallback();

  /// Declares the settings of the development build's hook (nothing in a release build).
  static void DefineSettings();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  void DrawValues();
  void SimulateNonOrganicUser();
};

}  // namespace sky
