#include "engine/backend/SdlSystemActions.h"

#include <SDL.h>

#include <string>

#include "engine/io/Log.h"

namespace sky {

bool SdlSystemActions::SetClipboardText(std::string_view p_text) {
  if (SDL_SetClipboardText(std::string(p_text).c_str()) == 0) return true;
  Log::Error("the clipboard refused the text: {}", SDL_GetError());
  return false;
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
