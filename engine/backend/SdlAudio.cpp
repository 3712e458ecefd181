#include "engine/backend/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/MasterLimiter.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"

namespace sky {
namespace {

constexpr int kRate = 44100;
constexpr int kFirstChannels = 32;
// Enough for every sound the game can have going at once; beyond it a sound is dropped.
constexpr int kMostChannels = 256;

constexpr std::string_view kRecordMode = "record:";

// Full volume is MIX_MAX_VOLUME times the limiter's headroom factor, not MIX_MAX_VOLUME itself.
// Input outside 0 to 1 is clamped.
int MixerVolume(float p_volume) {
  return static_cast<int>(std::lround(std::clamp(p_volume, 0.0f, 1.0f) * MasterLimiter::kHeadroom * MIX_MAX_VOLUME));
}

// The sound libraries under SDL (ALSA above all) print their probing on stderr when a machine has
// no sound card; the game says it once in its own words, so their lines are kept off the terminal
// while the device opens.
class QuietStderr {
 public:
  // Redirects stderr for the whole process, so keep the object's life short. If either descriptor
  // can't be had, stderr stays as it was.
  QuietStderr() : _saved(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (_saved < 0 || null < 0) {
      if (null >= 0) close(null);
      return;
    }
    dup2(null, STDERR_FILENO);
    // Descriptor 2 is now its own copy of /dev/null, so this one is no longer needed.
    close(null);
  }
  ~QuietStderr() {
    if (_saved < 0) return;
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int _saved;
};

// Runs on the mixer's thread over interleaved 16-bit stereo, so count samples are count / 2
// frames. The buffer keeps its capacity between calls and allocates only when a block is larger
// than before.
void LimitMix(void* p_limiter, Uint8* p_stream, int p_bytes) {
  auto* samples = reinterpret_cast<Sint16*>(p_stream);
  const size_t count = static_cast<size_t>(p_bytes) / sizeof(Sint16);
  static thread_local std::vector<float> buffer;
  buffer.resize(count);
  for (size_t i = 0; i < count; ++i) buffer[i] = static_cast<float>(samples[i]) / 32768.0f;
  static_cast<MasterLimiter*>(p_limiter)->Process(buffer.data(), count / 2, 2);
  // Scaling back by 32767 rather than 32768 keeps a full +1.0 within Sint16.
  for (size_t i = 0; i < count; ++i) samples[i] = static_cast<Sint16>(std::lround(buffer[i] * 32767.0f));
}

}  // namespace

bool SdlAudio::AcceptsMode(const std::string& p_mode) {
  // The length test refuses a bare "record:" with no file after it.
  return p_mode == "auto" || p_mode == "sdl" || p_mode == "null" ||
         (p_mode.size() > kRecordMode.size() && p_mode.starts_with(kRecordMode));

}  // namespace

bool SdlAudio::OpenMixer(std::string& p_error) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    p_error = SDL_GetError();
    return false;
  }
  // Without the OGG decoder WAV clips still play; an OGG clip then fails to load, and says so.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    p_error = Mix_GetError();
    Mix_Quit();
    // The audio subsystem is left up, unused, until the process ends: shutting it down waits for
    // SDL's device-watching thread, which sleeps a tenth of a second as it starts, and the boot
    // of a machine without a sound device would wait with it.
    return false;
  }
  return true;
}

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& p_error) {
  if (!OpenMixer(p_error)) return nullptr;
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // For 44100 Hz, 2 channels and 16 bits this is 44100 * 2 * 2 = 176400. LoadClip divides by it,
  // which works because SDL_mixer converts clips to the device's format as it loads them.
  const double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  std::unique_ptr<SdlAudio> device(new SdlAudio(bytesPerSecond, rate));
  // The limiter works on the mixer's native 16-bit stereo; another format plays unlimited.
  if (format == AUDIO_S16SYS && channels == 2) Mix_SetPostMix(LimitMix, device->_limiter.get());
  Log::Info("audio: {} driver, {} Hz, {} channels", SDL_GetCurrentAudioDriver(), rate, channels);
  return device;
}

void SdlAudio::InstallFromSettings(bool p_headless) {
  const std::string mode = Settings::Instance().Get("audio");
  if (!AcceptsMode(mode)) {
    Log::Error("setting audio is \"{}\", not auto, sdl, null or record:FILE: the game runs silent", mode);
    AudioDevice::Install(nullptr);
    return;
  }
  if (mode.starts_with(kRecordMode)) {
    AudioDevice::Install(std::make_unique<RecordingAudioDevice>(mode.substr(kRecordMode.size())));
    return;
  }
  // An explicit "sdl" opens the device even when headless; only "auto" gives way.
  if (mode == "null" || (mode == "auto" && p_headless)) {
    AudioDevice::Install(nullptr);
    return;
  }
  AudioDevice::Install(nullptr);  // SDL_mixer is one per process: the old device lets go first
  std::string error;
  std::unique_ptr<SdlAudio> device = Open(error);
  if (!device) Log::Warning("audio: no sound device ({}); the game runs silent", error);
  // After a failed Open the pointer is null, so this installs the same silent device as the null
  // mode.
  AudioDevice::Install(std::move(device));
}

// SDL loads a WAV whose sound data ends early without a word; its header says how long it was.
std::optional<std::string> SdlAudio::WavCutOff(const std::string& p_file) {
  // Walks the RIFF chunks up to "data" and compares each stated size with the bytes left in the
  // file. A file that isn't a WAV gives nothing, so LoadClip can ask about every clip.
  std::ifstream in(p_file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
    return std::nullopt;
  char header[8];
  while (in.read(header, sizeof header)) {
    uint32_t size = 0;
    // The size is stored low byte first, so the bytes are taken from the last to the first: 10 02
    // 00 00 in hex gives 0x210, or 528.
    for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(header[4 + i]);
    const std::streamoff start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff left = in.tellg() - start;
    if (left < static_cast<std::streamoff>(size))
      return fmt::format("its {} chunk holds {} of {} bytes", std::string_view(header, 4), left, size);
    if (std::string_view(header, 4) == "data") return std::nullopt;
    // Chunks are padded to an even length, so one of 5 bytes is skipped as 6.
    in.seekg(start + static_cast<std::streamoff>(size + (size & 1)));
  }
  return std::nullopt;
}

SdlAudio::SdlAudio(double p_bytesPerSecond, int p_rate)
    : _bytesPerSecond(p_bytesPerSecond), _limiter(std::make_unique<MasterLimiter>(p_rate)) {
  // The vector's size doubles as the channel count, so it follows what the mixer really allocated.
  _generations.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlAudio::~SdlAudio() {
  // The order matters: the hook goes first because it uses _limiter, and channels are halted
  // before the chunks they play are freed.
  Mix_SetPostMix(nullptr, nullptr);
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
  // Both vectors grow together and never shrink, so an index stays a valid clip id for the
  // device's life. Loading a file twice gives two clips.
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
  // Raised only once the sound has started; from here on, ids of earlier voices on this channel no
  // longer match.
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

// If a voice was made on channel 3 at generation 5 and a later Play raised it to 6, the old id
// yields -1 and can't stop the new sound.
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
  // All channels are busy, so their number doubles: with 32 in use, 64 are allocated and channel
  // 32, the first new one, is returned.
  _generations.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
  return count;
}

}  // namespace sky
