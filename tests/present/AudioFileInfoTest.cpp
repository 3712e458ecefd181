/*
 * Checks that a sound's length is worked out from its header bytes, and that bytes which are no
 * usable sound give a reason instead. The files are strings built in memory: Wave writes WAV
 * headers field by field, and the fixture's OggBytes makes small Ogg streams. Both tests walk a
 * table, one of expected seconds and one of expected messages.
 */
#include "engine/audio/AudioFileInfo.h"

#include "tests/present/AudioFixture.h"

namespace sky::test {
namespace {

// A WAV header by hand: p_channels of p_bits at p_rate, an optional chunk before the data (of
// odd size, so its padding byte counts), p_declared bytes of data claimed and p_actual present.
std::string Wave(uint32_t p_rate, uint32_t p_channels, uint32_t p_bits, uint32_t p_declared, uint32_t p_actual,
                 bool p_extraChunk = false) {
  std::string out = "RIFF";
  // Writes the lowest byte first, as WAV stores its numbers: 44100 in four bytes becomes 44 ac 00
  // 00.
  auto number = [&out](uint64_t p_value, int p_bytes) {
    for (int i = 0; i < p_bytes; ++i, p_value >>= 8) out.push_back(static_cast<char>(p_value & 0xff));
  };
  // The 36 is what follows this field before the samples: 4 bytes of "WAVE", 24 of format chunk
  // and 8 of data chunk header.
  number(36 + p_declared, 4);
  out += "WAVEfmt ";
  number(16, 4);
  number(1, 2);
  number(p_channels, 2);
  number(p_rate, 4);
  number(p_rate * p_channels * p_bits / 8, 4);
  number(p_channels * p_bits / 8, 2);
  number(p_bits, 2);
  if (p_extraChunk) {
    out += "LIST";
    // The size says 3 although 4 bytes follow, since padding isn't counted. A reader that doesn't
    // round up to an even offset looks for the data chunk one byte too early.
    number(3, 4);
    out += "abc";
    out.push_back('\0');
  }
  out += "data";
  number(p_declared, 4);
  return out + std::string(p_actual, '\0');
}

TEST(AudioFileInfoTest, LengthsFromHeaders) {
  struct Case {
    const char* what;
    std::string bytes;
    float seconds;
  };
  // Seconds are data bytes over bytes per second: 88200 / (22050 * 2 * 2) = 1. The unfilled size
  // falls back on the 1000 bytes present, 1000 / 2000 = 0.5. Opus counts at 48 kHz whatever rate
  // its header names: (48312 - 312) / 48000 = 1.
  const Case cases[] = {
      {"mono 16-bit", Wave(44100, 1, 16, 44100, 44100), 0.5f},
      {"stereo 16-bit at 22.05 kHz", Wave(22050, 2, 16, 88200, 88200), 1.0f},
      {"8-bit after an odd-sized chunk", Wave(8000, 1, 8, 2000, 2000, true), 0.25f},
      {"data size left unfilled by a streaming writer", Wave(1000, 1, 16, 0xffffffffu, 1000), 0.5f},
      {"our own encoder", WaveFile::Encode(std::vector<float>(11025, 0.5f), 44100), 0.25f},
      {"Ogg Vorbis", AudioFixture::OggBytes(false, 22050, 44100), 2.0f},
      {"Ogg Opus, less its pre-skip", AudioFixture::OggBytes(true, 44100, 48312), 1.0f},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto length = AudioFileInfo::Length(c.bytes, &error);
    ASSERT_TRUE(length.has_value()) << c.what << ": " << error;
    EXPECT_NEAR(*length, c.seconds, 1e-5f) << c.what;
  }
}

TEST(AudioFileInfoTest, FilesThatAreNotSoundSayWhy) {
  struct Case {
    std::string bytes;
    const char* message;
  };
  std::string noFormat = Wave(44100, 1, 16, 10, 10);
  noFormat.replace(12, 4, "junk");  // the format chunk renamed: data comes first
  // The cuts follow the layout: the format chunk's body runs from byte 20 to 36, so 30 bytes leave
  // it incomplete, while 36 end exactly after it with no data chunk.
  const Case cases[] = {
      {"", "not a WAV or Ogg file"},
      {"hello, world", "not a WAV or Ogg file"},
      {Wave(44100, 1, 16, 10, 10).substr(0, 30), "format chunk is cut short"},
      {noFormat, "data comes before a valid format chunk"},
      {Wave(44100, 1, 16, 10, 10).substr(0, 36), "no data chunk"},
      {"OggS" + std::string(23, '\0') + "\1theora", "neither Vorbis nor Opus"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioFileInfo::Length(c.bytes, &error).has_value()) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace sky::test
