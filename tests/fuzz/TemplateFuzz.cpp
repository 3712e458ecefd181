// Fuzzes the template loader: the input is parsed as a template with the component kinds of the
// engine and the game's core known (the screens' and battle's ones need the whole game built).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioComponents.h"
#include "engine/bullets/BulletComponents.h"
#include "engine/io/Log.h"
#include "engine/render/PresentationComponents.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Template.h"
#include "game/core/GameDataComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool ready = [] {
    sky::Log::SetLevel(sky::LogLevel::Error);
    sky::RegisterCoreComponents();
    sky::RegisterAudioComponents();
    sky::RegisterPresentationComponents();
    sky::RegisterBulletComponents();
    sky::RegisterGameDataComponents();
    return true;
  }();
  (void)ready;
  std::string error;
  (void)sky::Template::Parse(std::string_view(reinterpret_cast<const char*>(p_data), p_size), "Fuzz/Input", &error);
  return 0;
}
