#include "engine/backend/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"

namespace sky {
namespace {

constexpr int kRate = 44100;
constexpr int kFirstChannels = 32;
// Enough for every sound the game can have going at once; beyond it a sound is dropped.
constexpr int kMostChannels = 256;

int MixerVolume(float p_volume) {
  return static_cast<int>(std::lround(std::clamp(p_volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& p_error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    p_error = SDL_GetError();
    return nullptr;
  }
  // Without the OGG decoder WAV clips still play; an OGG clip then fails to load, and says so.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    p_error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  std::unique_ptr<SdlAudio> device(new SdlAudio(bytesPerSecond));
  Log::Info("audio: {} driver, {} Hz, {} channels", SDL_GetCurrentAudioDriver(), rate, channels);
  return device;
}

void SdlAudio::InstallFromSettings(bool p_headless) {
  const std::string mode = Settings::Instance().Get("audio");
  if (mode != "auto" && mode != "sdl" && mode != "null") {
    Log::Error("setting audio is \"{}\", not auto, sdl or null: the game runs silent", mode);
    AudioDevice::Install(nullptr);
    return;
  }
  if (mode == "null" || (mode == "auto" && p_headless)) {
    AudioDevice::Install(nullptr);
    return;
  }
  AudioDevice::Install(nullptr);  // SDL_mixer is one per process: the old device lets go first
  std::string error;
  std::unique_ptr<SdlAudio> device = Open(error);
  if (!device) Log::Warning("audio: no sound device ({}); the game runs silent", error);
  AudioDevice::Install(std::move(device));
}

// SDL loads a WAV whose sound data ends early without a word; its header says how long it was.
std::optional<std::string> SdlAudio::WavCutOff(const std::string& p_file) {
  std::ifstream in(p_file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
    return std::nullopt;
  char header[8];
  while (in.read(header, sizeof header)) {
    uint32_t size = 0;
    for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(header[4 + i]);
    const std::streamoff start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff left = in.tellg() - start;
    if (left < static_cast<std::streamoff>(size))
      return fmt::format("its {} chunk holds {} of {} bytes", std::string_view(header, 4), left, size);
    if (std::string_view(header, 4) == "data") return std::nullopt;
    in.seekg(start + static_cast<std::streamoff>(size + (size & 1)));
  }
  return std::nullopt;
}

SdlAudio::SdlAudio(double p_bytesPerSecond) : _bytesPerSecond(p_bytesPerSecond) {
  _generations.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : _chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::ClipId SdlAudio::LoadClip(const std::string& p_file, float& p_length, std::string& p_error) {
  Mix_Chunk* chunk = Mix_LoadWAV(p_file.c_str());
  if (!chunk) {
    p_error = Mix_GetError();
    return kNoClip;
  }
  if (const auto cut = WavCutOff(p_file)) Log::Warning("audio: {} is cut off ({}); it plays what is left", p_file, *cut);
  p_length = static_cast<float>(chunk->alen / _bytesPerSecond);
  _chunks.push_back(chunk);
  _files.push_back(p_file);
  return static_cast<ClipId>(_chunks.size() - 1);
}

AudioDevice::VoiceId SdlAudio::Play(ClipId p_clip, float p_volume, bool p_loop) {
  if (p_clip < 0 || static_cast<size_t>(p_clip) >= _chunks.size()) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) return kNoVoice;
  Mix_Volume(channel, MixerVolume(p_volume));  // before it starts, so no first samples are too loud
  if (Mix_PlayChannel(channel, _chunks[static_cast<size_t>(p_clip)], p_loop ? -1 : 0) < 0) {
    Log::Error("audio: the sound {} failed to start: {}", _files[static_cast<size_t>(p_clip)], Mix_GetError());
    return kNoVoice;
  }
  const uint32_t generation = ++_generations[static_cast<size_t>(channel)];
  return MakeVoiceId(static_cast<size_t>(channel), generation);
}

void SdlAudio::Stop(VoiceId p_voice) {
  if (const int channel = ChannelOf(p_voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(VoiceId p_voice, float p_volume) {
  if (const int channel = ChannelOf(p_voice); channel >= 0) Mix_Volume(channel, MixerVolume(p_volume));
}

bool SdlAudio::IsPlaying(VoiceId p_voice) const {
  const int channel = ChannelOf(p_voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlAudio::ChannelOf(VoiceId p_voice) const {
  return static_cast<int>(SlotOf(p_voice, _generations.size(), [this](size_t p_slot) { return _generations[p_slot]; }));
}

int SdlAudio::FreeChannel() {
  const int count = static_cast<int>(_generations.size());
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  if (count >= kMostChannels) {
    if (!_warnedFull) Log::Warning("audio: all {} channels busy, a sound was dropped", count);
    _warnedFull = true;
    return -1;
  }
  _generations.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
  return count;
}

}  // namespace sky
