// The stand-ins for floating-point to_chars and from_chars (what the browser build runs) against
// the desktop's standard library: every number reads back exactly from the short form, which is
// never longer than the library's, and the parse takes and refuses what from_chars does.
#include "engine/io/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace sky {
namespace {

template <typename T>
std::vector<T> Samples() {
  std::vector<T> values = {0.0f,      -0.0f,  1.0f,            -1.0f,          0.1f,   0.3f,  1e-4f,  123456.0f, 1.5e6f, 16777216.0f,
                           16777218.0f, 0.015625f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, 100.0f, 1e7f, 1e-7f, 2.5f, -987.654f};
  // A spread over every exponent, from one fixed seed.
  uint32_t state = 12345;
  for (int i = 0; i < 2000; ++i) {
    state = state * 1664525u + 1013904223u;
    const T mantissa = static_cast<T>(state >> 8) / static_cast<T>(1 << 24);
    values.push_back(std::ldexp(mantissa, static_cast<int>(state % 200) - 100) * ((state & 1) ? -1 : 1));
  }
  return values;
}

template <typename T>
void ExpectShortestAndExact() {
  for (T value : Samples<T>()) {
    char ours[64], theirs[64];
    const auto mine = charconv::ToChars(ours, ours + sizeof ours, value);
    const auto library = std::to_chars(theirs, theirs + sizeof theirs, value);
    ASSERT_EQ(mine.ec, std::errc());
    EXPECT_LE(mine.ptr - ours, library.ptr - theirs) << std::string(ours, mine.ptr) << " vs " << std::string(theirs, library.ptr);
    T back = 0;
    const auto read = charconv::FromChars(ours, mine.ptr, back);
    ASSERT_EQ(read.ec, std::errc()) << std::string(ours, mine.ptr);
    EXPECT_EQ(read.ptr, mine.ptr);
    EXPECT_EQ(back, value) << std::string(ours, mine.ptr);
    EXPECT_EQ(std::signbit(back), std::signbit(value));
  }
}

TEST(CharConvTest, FloatsAreShortestAndReadBackExactly) { ExpectShortestAndExact<float>(); }
TEST(CharConvTest, DoublesAreShortestAndReadBackExactly) { ExpectShortestAndExact<double>(); }

TEST(CharConvTest, TheParseTakesAndRefusesWhatFromCharsDoes) {
  for (const char* text : {"1", "-2.5", ".5", "1e3", "1E-3", "+1", " 1", "", "-", "x", "0x10", "1e", "1.5e+", "inf", "-nan",
                           "1e999", "12abc", "e5"}) {
    const char* end = text + std::strlen(text);
    double ours = -7, theirs = -7;
    const auto mine = charconv::FromChars(text, end, ours);
    const auto library = std::from_chars(text, end, theirs);
    EXPECT_EQ(mine.ec, library.ec) << '"' << text << '"';
    EXPECT_EQ(mine.ptr - text, library.ptr - text) << '"' << text << '"';
    if (library.ec == std::errc() && !std::isnan(theirs)) {
      EXPECT_EQ(ours, theirs) << '"' << text << '"';
    }
  }
}

TEST(CharConvTest, ATooSmallBufferIsRefused) {
  char buffer[3];
  EXPECT_EQ(charconv::ToChars(buffer, buffer + sizeof buffer, 0.125f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace sky
