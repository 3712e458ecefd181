/*
 * Packs float samples into an in-memory WAV string: a 44-byte header, then each sample as a signed
 * 16-bit number. Encode writes every multi-byte field through PutU16 or PutU32, which append the
 * low byte first as RIFF requires, whatever the byte order of the machine. The sizes are worked
 * out from the sample count before anything is written, so the header never has to be patched
 * afterwards.
 */
#include "tools/synth/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sky {
namespace {

// Only the low 16 bits are kept: 44100 (0xAC44) is appended as 0x44, then 0xAC.
void PutU16(std::string& p_out, uint32_t p_value) {
  p_out.push_back(static_cast<char>(p_value & 0xff));
  p_out.push_back(static_cast<char>((p_value >> 8) & 0xff));
}

// The low half goes first so that all four bytes end up in little-endian order.
void PutU32(std::string& p_out, uint32_t p_value) {
  PutU16(p_out, p_value & 0xffff);
  PutU16(p_out, p_value >> 16);
}

}  // namespace

std::string WaveFile::Encode(const std::vector<float>& p_samples, int p_rate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(p_samples.size() * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // RIFF counts what follows this field, so the 8 bytes of the tag and the size itself are left
  // out: 44 - 8 = 36 plus the data. Any chunk added to the header must raise both this 36 and the
  // 44 reserved above.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  // Size of the format chunk's body, the six fields up to the bits per sample: 2 + 2 + 4 + 4 + 2 +
  // 2 = 16.
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, kChannels);
  PutU32(out, static_cast<uint32_t>(p_rate));
  // Bytes per second, 88200 at a rate of 44100; it has to agree with the block size and sample
  // width written next.
  PutU32(out, static_cast<uint32_t>(p_rate) * kChannels * kBytesPerSample);
  PutU16(out, kChannels * kBytesPerSample);
  PutU16(out, kBytesPerSample * 8);
  out += "data";
  PutU32(out, dataBytes);
  for (float sample : p_samples) {
    // Scaling by 32767 keeps both ends in range of int16_t: 1.0 gives 32767 and -1.0 gives -32767,
    // so -32768 never occurs. Without the clamp a louder sample would wrap round to the opposite
    // sign.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    // The step through uint16_t keeps the two's complement bits without sign extension: -1 becomes
    // 0xFFFF, written as FF FF.
    PutU16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
  }
  return out;
}

}  // namespace sky
