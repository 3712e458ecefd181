/*
 * Guards the player's stored preferences on both sides: setters clamp or refuse bad values, and
 * getters fall back to a default when the store holds something unusable. Check repairs the store
 * itself and logs what it changed. Nothing is cached here, so each read goes to Prefs.
 */
#include "game/core/DesktopPrefs.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"

namespace sky {
namespace {

constexpr const char* kLangSetting = "lang";

int Volume(const char* p_key) {
  return std::clamp(Prefs::Instance().GetInt(p_key, DesktopPrefs::kMaxVolume), 0, DesktopPrefs::kMaxVolume);
}

// A missing key stays missing and reads as full volume. A stored 150 becomes 100 and a negative
// number 0.
void CheckVolume(const char* p_key) {
  Prefs& prefs = Prefs::Instance();
  if (!prefs.HasKey(p_key)) return;
  const int stored = prefs.GetInt(p_key, -1);
  const int clamped = std::clamp(stored, 0, DesktopPrefs::kMaxVolume);
  // An entry with a non-empty string form is rewritten as an integer even if its number is in
  // range.
  if (stored == clamped && prefs.GetString(p_key).empty()) return;
  Log::Warning("prefs: {} must be 0 to {}; {} is used", p_key, DesktopPrefs::kMaxVolume, clamped);
  prefs.SetInt(p_key, clamped);
}

}  // namespace

void DesktopPrefs::Check() {
  CheckVolume(MUSIC_VOLUME);
  CheckVolume(EFFECT_VOLUME);
  Prefs& prefs = Prefs::Instance();
  if (prefs.HasKey(LANGUAGE) && !IsLanguage(prefs.GetString(LANGUAGE))) {
    Log::Warning("prefs: language \"{}\" is not en, zh-Hans or zh-Hant; ignored", prefs.GetString(LANGUAGE));
    // Once deleted, the language reads as empty and steering as Relative.
    prefs.DeleteKey(LANGUAGE);
  }
  if (prefs.HasKey(STEERING)) {
    const int steering = prefs.GetInt(STEERING, -1);
    if (steering != 0 && steering != 1) {
      Log::Warning("prefs: steering must be 0 (drag) or 1 (follow the pointer); ignored");
      prefs.DeleteKey(STEERING);
    }
  }
}

int DesktopPrefs::MusicVolume() { return Volume(MUSIC_VOLUME); }
int DesktopPrefs::EffectVolume() { return Volume(EFFECT_VOLUME); }
void DesktopPrefs::SetMusicVolume(int p_percent) { Prefs::Instance().SetInt(MUSIC_VOLUME, std::clamp(p_percent, 0, kMaxVolume)); }
void DesktopPrefs::SetEffectVolume(int p_percent) { Prefs::Instance().SetInt(EFFECT_VOLUME, std::clamp(p_percent, 0, kMaxVolume)); }

// Anything but 1 counts as off, so Check has no need to look at this key.
bool DesktopPrefs::Fullscreen() { return Prefs::Instance().GetInt(FULLSCREEN, 0) == 1; }
void DesktopPrefs::SetFullscreen(bool p_on) { Prefs::Instance().SetInt(FULLSCREEN, p_on ? 1 : 0); }

bool DesktopPrefs::IsLanguage(const std::string& p_tag) { return p_tag == "en" || p_tag == "zh-Hans" || p_tag == "zh-Hant"; }

std::string DesktopPrefs::Language() {
  const std::string tag = Prefs::Instance().GetString(LANGUAGE);
  return IsLanguage(tag) ? tag : std::string();
}

void DesktopPrefs::SetLanguage(const std::string& p_tag) {
  if (!IsLanguage(p_tag)) {
    Log::Error("language \"{}\" is not en, zh-Hans or zh-Hant", p_tag);
    return;
  }
  Prefs::Instance().SetString(LANGUAGE, p_tag);
  // God::DeviceLanguage reads this setting before the stored preference, so without this line an
  // earlier "lang" would override the new choice.
  Settings::Instance().Set(kLangSetting, p_tag);
}

DesktopPrefs::Steering DesktopPrefs::steering() {
  return Prefs::Instance().GetInt(STEERING, 0) == 1 ? Steering::Follow : Steering::Relative;
}

// The enum's numbers are the stored format; renumbering them would change the meaning of saved
// preferences.
void DesktopPrefs::SetSteering(Steering p_steering) { Prefs::Instance().SetInt(STEERING, static_cast<int>(p_steering)); }

}  // namespace sky
