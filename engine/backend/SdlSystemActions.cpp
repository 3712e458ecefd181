/*
 * Carries out clipboard, rumble and browser requests through SDL, logging refusals by the
 * clipboard or browser. Text is copied into a std::string first because SDL needs a terminating
 * zero that a string_view doesn't promise.
 */
#include "engine/backend/SdlSystemActions.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/io/Log.h"

namespace sky {

bool SdlSystemActions::SetClipboardText(std::string_view p_text) {
  if (SDL_SetClipboardText(std::string(p_text).c_str()) == 0) return true;
  Log::Error("the clipboard refused the text: {}", SDL_GetError());
  return false;
}

void SdlSystemActions::Rumble(float p_strength, float p_seconds) {
  // Clamped first so the cast can't overflow; 0.5 becomes 32767.
  const Uint16 strength = static_cast<Uint16>(std::clamp(p_strength, 0.0f, 1.0f) * 0xffff);
  const Uint32 ms = static_cast<Uint32>(std::max(0.0f, p_seconds) * 1000.0f);
  // The window opens the gamepads it sees; the ones it holds open are the ones that rumble.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // The loop counts device indexes, while open pads are found by instance id; a pad nobody
    // opened gives null and is skipped.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad) SDL_GameControllerRumble(pad, strength, strength, ms);
  }
}

bool SdlSystemActions::OpenUrl(std::string_view p_url) {
  if (!IsWebAddress(p_url)) {
    Log::Error("not opened, not a web address: \"{}\"", p_url);
    return false;
  }
  if (SDL_OpenURL(std::string(p_url).c_str()) == 0) return true;
  Log::Error("the browser could not be opened on {}: {}", p_url, SDL_GetError());
  return false;
}

}  // namespace sky
