// The text forms of saved values: floats that read back exactly, strict numbers, escapes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "game/data/XmlValueForms.h"

namespace sky {
namespace {

// The cases fix details a reader of old saves would notice: negative zero keeps its sign, and an
// exponent carries a sign and at least two digits, as in "1E-05".
TEST(XmlValueForms, FloatsTakeTheirShortestExactForm) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},        {-0.0f, "-0"},     {0.33f, "0.33"},  {9.6f, "9.6"},
      {9.55f, "9.55"},    {12.0f, "12"},     {1e-5f, "1E-05"}, {3.4028235e38f, "3.4028235E+38"},
      {std::numeric_limits<float>::infinity(), "INF"},          {-std::numeric_limits<float>::infinity(), "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(XmlValueForms::Float(value), text);
}

TEST(XmlValueForms, EveryFloatReadsBackToTheSameBits) {
  // The fixed seed gives the same bit patterns on each run, so a failure can be repeated. Raw bits
  // also reach subnormals and infinities, which a range of ordinary numbers would miss.
  std::mt19937 bits(12345);
  for (int i = 0; i < 20000; ++i) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    // NaN has many bit patterns, more than the text "NaN" can tell apart.
    if (std::isnan(value)) continue;
    const auto back = XmlValueForms::ParseFloat(XmlValueForms::Float(value));
    ASSERT_TRUE(back.has_value()) << XmlValueForms::Float(value);
    // Compares bits because 0.0f == -0.0f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value)) << XmlValueForms::Float(value);
  }
}

TEST(XmlValueForms, NumbersAreReadStrictly) {
  EXPECT_EQ(XmlValueForms::ParseInt(" 42\n"), 42);
  EXPECT_EQ(XmlValueForms::ParseInt("+7"), 7);
  // The smallest int is accepted, while 2147483648, one past the largest, is refused below and
  // does not wrap.
  EXPECT_EQ(XmlValueForms::ParseInt("-2147483648"), std::numeric_limits<int>::min());
  for (const char* bad : {"", " ", "12abc", "abc", "1.5", "+-1", "--1", "2147483648", "0x10", "1 2"})
    EXPECT_FALSE(XmlValueForms::ParseInt(bad).has_value()) << bad;

  EXPECT_EQ(XmlValueForms::ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(XmlValueForms::ParseFloat(".5"), 0.5f);
  EXPECT_EQ(XmlValueForms::ParseFloat("+2E3"), 2000.0f);
  EXPECT_EQ(XmlValueForms::ParseFloat("-INF"), -std::numeric_limits<float>::infinity());
  // NaN never equals itself, so EXPECT_EQ could not check this one.
  EXPECT_TRUE(std::isnan(*XmlValueForms::ParseFloat("NaN")));
  for (const char* bad : {"", "1,5", "inf", "nan", "infinity", "1.5f", "+-1", "0x1p3", "e5"})
    EXPECT_FALSE(XmlValueForms::ParseFloat(bad).has_value()) << bad;

  EXPECT_EQ(XmlValueForms::ParseBool("true"), true);
  // A parsed false is a value and differs from the empty result that refused text gives.
  EXPECT_EQ(XmlValueForms::ParseBool(" 0 "), false);
  for (const char* bad : {"", "True", "yes", "2"}) EXPECT_FALSE(XmlValueForms::ParseBool(bad).has_value()) << bad;
}

TEST(XmlValueForms, TextIsEscapedForAnElement) {
  std::string out;
  // Quotes may stay as they are inside an element. The carriage return needs its reference, since
  // an XML reader turns a bare "\r\n" into "\n".
  XmlValueForms::AppendEscaped(out, "a&b<c>d\"e'f\r\ng");
  EXPECT_EQ(out, "a&amp;b&lt;c&gt;d\"e'f&#xD;\ng");
}

TEST(XmlValueForms, AmountsAreDigitsOnly) {
  EXPECT_TRUE(XmlValueForms::IsAmount("0"));
  // Thirty digits fit no 64-bit integer, so the check must work on the text itself.
  EXPECT_TRUE(XmlValueForms::IsAmount("123456789012345678901234567890"));
  for (const char* bad : {"", "-5", "+5", "1 000", "12.3M", "1e9"}) EXPECT_FALSE(XmlValueForms::IsAmount(bad)) << bad;
}

}  // namespace
}  // namespace sky
