#pragma once
// The player's desktop preferences, kept in the engine's preferences beside the audio switches:
// music and effects volume (0-100 %), fullscreen, the language of the texts and how the ship
// steers. Read through here so a value out of range or a name the game doesn't know never
// reaches the game: Check fixes the store once at boot with one log line per bad entry.
#include <string>

namespace sky {

class DesktopPrefs {
 public:
  static constexpr const char* MUSIC_VOLUME = "musicVolume";
  static constexpr const char* EFFECT_VOLUME = "effectVolume";
  static constexpr const char* FULLSCREEN = "fullscreen";
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* STEERING = "steering";
  static constexpr int kMaxVolume = 100;

  /// Relative: the ship keeps its offset to the finger (the phone's way). Follow: the ship goes
  /// to the pointer itself.
  enum class Steering { Relative = 0, Follow = 1 };

  /// Clamps volumes into 0-100 and drops a language or steering the game doesn't know, one log
  /// line each.
  static void Check();

  static int MusicVolume();
  static int EffectVolume();
  /// Stored clamped into 0-100.
  static void SetMusicVolume(int p_percent);
  static void SetEffectVolume(int p_percent);
  static bool Fullscreen();
  static void SetFullscreen(bool p_on);
  /// "en", "zh-Hans" or "zh-Hant"; empty when the player never chose.
  static std::string Language();
  /// Stores the choice and switches the running game's texts to it (the setting "lang").
  static void SetLanguage(const std::string& p_tag);
  static bool IsLanguage(const std::string& p_tag);
  static Steering steering();
  static void SetSteering(Steering p_steering);
};

}  // namespace sky
