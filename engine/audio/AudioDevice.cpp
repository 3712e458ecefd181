/*
 * Owns the current device and a generation number that rises with each install, by which clips and
 * sources notice that their ids are stale.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

namespace sky {
namespace {

struct CurrentDevice {
  std::unique_ptr<AudioDevice> device;
  // Starts at 1, so a clip's initial 0 doesn't match the first device.
  uint32_t generation = 1;
};

CurrentDevice& State() {
  static CurrentDevice state;
  return state;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
  CurrentDevice& state = State();
  if (!state.device) state.device = std::make_unique<NullAudioDevice>();
  return *state.device;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> p_device) {
  CurrentDevice& state = State();
  state.device = p_device ? std::move(p_device) : std::make_unique<NullAudioDevice>();
  ++state.generation;
}

uint32_t AudioDevice::generation() { return State().generation; }

}  // namespace sky
