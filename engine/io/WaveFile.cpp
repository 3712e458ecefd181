/*
 * Converts between float samples and RIFF bytes through helpers that handle one byte at a time,
 * low byte first, so the machine's own byte order doesn't matter. Encode writes a fixed 44-byte
 * header and then one channel. Decode walks the chunks in file order, keeps what the format chunk
 * says and returns at the first data chunk.
 */
#include "engine/io/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sky {
namespace {

void PutU16(std::string& p_out, uint32_t p_value) {
  p_out.push_back(static_cast<char>(p_value & 0xff));
  p_out.push_back(static_cast<char>((p_value >> 8) & 0xff));
}

void PutU32(std::string& p_out, uint32_t p_value) {
  PutU16(p_out, p_value & 0xffff);
  PutU16(p_out, p_value >> 16);
}

// The bytes go through unsigned char because a plain char may be signed: 0x80 would widen to
// 0xffffff80 and spoil the upper bits. The caller makes sure p_at + 1 is in range.
uint32_t GetU16(std::string_view p_in, size_t p_at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(p_in[p_at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(p_in[p_at + 1])) << 8;
}

uint32_t GetU32(std::string_view p_in, size_t p_at) { return GetU16(p_in, p_at) | GetU16(p_in, p_at + 2) << 16; }

std::nullopt_t Fail(std::string* p_error, const char* p_why) {
  if (p_error) *p_error = p_why;
  return std::nullopt;
}

}  // namespace

std::string WaveFile::Encode(const std::vector<float>& p_samples, int p_rate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(p_samples.size() * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, 236 here and
  // a file of 244.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, kChannels);
  PutU32(out, static_cast<uint32_t>(p_rate));
  PutU32(out, static_cast<uint32_t>(p_rate) * kChannels * kBytesPerSample);
  PutU16(out, kChannels * kBytesPerSample);
  PutU16(out, kBytesPerSample * 8);
  out += "data";
  PutU32(out, dataBytes);
  for (float sample : p_samples) {
    // Clamping first keeps the result within 16 bits. -0.5 gives -16383.5, rounded away from zero
    // to -16384 and stored as the bytes 00 C0.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
  }
  return out;
}

std::optional<WaveFile::Sound> WaveFile::Decode(std::string_view p_bytes, std::string* p_error) {
  if (p_bytes.size() < 12 || p_bytes.substr(0, 4) != "RIFF" || p_bytes.substr(8, 4) != "WAVE")
    return Fail(p_error, "not a WAV file");
  uint32_t channels = 0;
  Sound sound;
  for (size_t at = 12; at + 8 <= p_bytes.size();) {
    const std::string_view id = p_bytes.substr(at, 4);
    const size_t size = GetU32(p_bytes, at + 4);
    const size_t body = at + 8;
    // Every read inside a chunk relies on this check; the loop condition covers only the 8 bytes
    // of the chunk's header.
    if (body + size > p_bytes.size()) return Fail(p_error, "a chunk runs past the end of the file");
    if (id == "fmt ") {
      // The size is tested first, so the fields are read only when the chunk holds them.
      if (size < 16 || GetU16(p_bytes, body) != 1 || GetU16(p_bytes, body + 14) != 16)
        return Fail(p_error, "not 16-bit integer PCM");
      channels = GetU16(p_bytes, body + 2);
      sound.rate = static_cast<int>(GetU32(p_bytes, body + 4));
      if (channels == 0 || sound.rate <= 0) return Fail(p_error, "no channels or no sample rate");
    } else if (id == "data") {
      if (channels == 0) return Fail(p_error, "the sound data comes before its format");
      // Whole frames only: 10 bytes of stereo make 2 frames and the last 2 bytes are ignored.
      const size_t frames = size / (2 * channels);
      sound.samples.resize(frames);
      for (size_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (uint32_t c = 0; c < channels; ++c)
          sum += static_cast<float>(static_cast<int16_t>(GetU16(p_bytes, body + (frame * channels + c) * 2))) / 32768.0f;
        sound.samples[frame] = sum / static_cast<float>(channels);
      }
      return sound;
    }
    // Chunks start on even offsets, so one of 5 bytes is followed by a padding byte and the walk
    // moves on by 6. Chunks of other kinds are skipped here too.
    at = body + size + (size & 1);
  }
  return Fail(p_error, "no sound data");
}

}  // namespace sky
