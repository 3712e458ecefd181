/*
 * Starts the text, image and video parts of SDL when first asked and remembers which are running.
 * A failed start leaves its flag unset, so the next call tries again; p_error may be null.
 */
#include "engine/backend/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sky {
namespace {

struct State {
  bool text = false;
  bool images = false;
  bool video = false;
};

State& Started() {
  static State state;
  return state;
}

}  // namespace

bool SdlLibraries::EnsureText(std::string* p_error) {
  if (Started().text) return true;
  if (TTF_Init() != 0) {
    if (p_error) *p_error = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
  }
  Started().text = true;
  return true;
}

bool SdlLibraries::EnsureImages(std::string* p_error) {
  if (Started().images) return true;
  // IMG_Init returns the formats that are ready, so the PNG bit is tested rather than a zero
  // result.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    if (p_error) *p_error = std::string("SDL_image: ") + IMG_GetError();
    return false;
  }
  Started().images = true;
  return true;
}

bool SdlLibraries::EnsureVideo(std::string* p_error) {
  if (Started().video) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (p_error) *p_error = std::string("SDL video: ") + SDL_GetError();
    return false;
  }
  Started().video = true;
  return true;
}

void SdlLibraries::ReleaseVideo() {
  if (!Started().video) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Cleared so that a later EnsureVideo starts video again.
  Started().video = false;
}

}  // namespace sky
