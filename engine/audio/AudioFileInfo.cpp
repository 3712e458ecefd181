#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>

namespace sky {
namespace {

uint32_t U16(std::string_view p_bytes, size_t p_at) {
  return static_cast<uint8_t>(p_bytes[p_at]) | static_cast<uint32_t>(static_cast<uint8_t>(p_bytes[p_at + 1])) << 8;
}

uint32_t U32(std::string_view p_bytes, size_t p_at) { return U16(p_bytes, p_at) | U16(p_bytes, p_at + 2) << 16; }

uint64_t U64(std::string_view p_bytes, size_t p_at) {
  return U32(p_bytes, p_at) | static_cast<uint64_t>(U32(p_bytes, p_at + 4)) << 32;
}

std::nullopt_t Fail(std::string* p_error, const char* p_why) {
  if (p_error) *p_error = p_why;
  return std::nullopt;
}

constexpr size_t kOggHeader = 27;  // fixed part of an Ogg page header, before its segment table

}  // namespace

std::optional<float> AudioFileInfo::Length(std::string_view p_bytes, std::string* p_error) {
  if (p_bytes.size() >= 12 && p_bytes.substr(0, 4) == "RIFF" && p_bytes.substr(8, 4) == "WAVE")
    return WaveLength(p_bytes, p_error);
  if (p_bytes.size() >= kOggHeader && p_bytes.substr(0, 4) == "OggS") return OggLength(p_bytes, p_error);
  return Fail(p_error, "not a WAV or Ogg file");
}

std::optional<float> AudioFileInfo::WaveLength(std::string_view p_bytes, std::string* p_error) {
  uint32_t rate = 0;
  uint32_t blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= p_bytes.size()) {
    const std::string_view id = p_bytes.substr(at, 4);
    const size_t size = U32(p_bytes, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > p_bytes.size()) return Fail(p_error, "WAV format chunk is cut short");
      rate = U32(p_bytes, body + 4);
      blockAlign = U16(p_bytes, body + 12);
    } else if (id == "data") {
      if (rate == 0 || blockAlign == 0) return Fail(p_error, "WAV data comes before a valid format chunk");
      // A writer that never came back to fill in the size leaves it too large: trust the file.
      const size_t available = std::min(size, p_bytes.size() - body);
      return static_cast<float>(static_cast<double>(available / blockAlign) / rate);
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(p_error, "WAV file has no data chunk");
}

std::optional<float> AudioFileInfo::OggLength(std::string_view p_bytes, std::string* p_error) {
  const size_t segments = static_cast<uint8_t>(p_bytes[26]);
  const size_t packet = kOggHeader + segments;
  const std::string_view head = p_bytes.substr(std::min(packet, p_bytes.size()));
  double rate = 0.0;
  uint64_t skip = 0;
  if (head.size() >= 16 && head.substr(0, 7) == "\x01vorbis") {
    rate = U32(head, 12);
  } else if (head.size() >= 19 && head.substr(0, 8) == "OpusHead") {
    rate = 48000.0;  // Opus positions always count 48 kHz samples
    skip = U16(head, 10);
  } else {
    return Fail(p_error, "Ogg file holds neither Vorbis nor Opus sound");
  }
  if (rate <= 0.0) return Fail(p_error, "Ogg Vorbis header gives no sample rate");
  // The last page's granule position is the number of samples in the whole stream.
  for (size_t at = p_bytes.rfind("OggS"); at != std::string_view::npos; at = p_bytes.rfind("OggS", at - 1)) {
    const uint64_t granule = at + kOggHeader <= p_bytes.size() ? U64(p_bytes, at + 6) : ~uint64_t{0};
    if (granule != ~uint64_t{0})  // all ones: a page on which no packet ends
      return static_cast<float>(static_cast<double>(granule > skip ? granule - skip : 0) / rate);
    if (at == 0) break;
  }
  return Fail(p_error, "Ogg file has no page with a sample position");
}

}  // namespace sky
