// The large-number display on the unit table's boundaries, and its agreement with the divisor
// formula (integer part = n / D, digit = (n mod D) / (D / 10)).
#include <gtest/gtest.h>

#include <string>

#include "game/core/God.h"

using sky::BigInteger;
using sky::God;

namespace {

// The number goes in as text, so a case can be longer than any built-in integer.
std::string Show(const char* p_digits) {
  return God::BigIntToString(BigInteger(std::string_view(p_digits)));
}

TEST(GodDisplayTest, UnitTable) {
  // The single decimal is cut off and not rounded: 1999 gives "1.9K", and 999999 stays "999.9K"
  // instead of turning into 1.0M. Y is the last unit, so from 10^27 on the integer part just
  // grows, as in "1000.0Y".
  const struct {
    const char* value;
    const char* shown;
  } cases[] = {
      {"0", "0"},
      {"7", "7"},
      {"999", "999"},
      {"1000", "1.0K"},
      {"1050", "1.0K"},
      {"1099", "1.0K"},
      {"1999", "1.9K"},
      {"999999", "999.9K"},
      {"1000000", "1.0M"},
      {"12345678", "12.3M"},
      {"999999999", "999.9M"},
      {"1000000000", "1.0B"},
      {"1000000000000", "1.0T"},
      {"1000000000000000", "1.0P"},
      {"9223372036854775807", "9.2E"},
      {"1000000000000000000000", "1.0Z"},
      {"999999999999999999999999", "999.9Z"},
      {"1000000000000000000000000", "1.0Y"},
      {"123456789012345678901234567", "123.4Y"},
      {"1000000000000000000000000000", "1000.0Y"},
      {"98765432109876543210987654321098765432109876543210987654321098765432109876543210",
       "98765432109876543210987654321098765432109876543210987654.3Y"},
  };
  for (const auto& c : cases) EXPECT_EQ(Show(c.value), c.shown) << c.value;
}

TEST(GodDisplayTest, NegativeValuesShowTheirMagnitudeWithASign) {
  EXPECT_EQ(Show("-5"), "-5");
  EXPECT_EQ(Show("-1500"), "-1.5K");
  EXPECT_EQ(Show("-1000000000000000000000000"), "-1.0Y");
}

TEST(GodDisplayTest, DigitsAgreeWithTheUnitDivisors) {
  // The divisors and the letters in units are read with the same index, so the two must stay in
  // the same order.
  const BigInteger* divisors[] = {&God::_bigK, &God::_bigM, &God::_bigB, &God::_bigT,
                                  &God::_bigP, &God::_bigE, &God::_bigZ, &God::_bigY};
  const char units[] = "KMBTPEZY";
  EXPECT_EQ(God::_bigY.ToString(), "1000000000000000000000000");
  BigInteger value = 1;
  // Every length from 4 to 40 digits, with varied digits so truncation shows.
  for (int length = 1; length <= 40; ++length) {
    // Each round appends one digit, giving 17, 174, 1741 and so on.
    value = value * 10 + (length * 7) % 10;
    const size_t n = value.ToString().size();
    // Up to three digits there is no unit, and unit - 1 below would wrap around.
    if (n <= 3) continue;
    // Four to six digits give 1 (K) and seven give 2 (M). From 25 digits on the result is held at
    // 8 (Y).
    const size_t unit = std::min<size_t>((n - 1) / 3, 8);
    const BigInteger& d = *divisors[unit - 1];
    // For 1741 the divisor is 1000: 1741 / 1000 is 1 and 741 / 100 is 7, so "1.7K" is expected.
    std::string expected =
        (value / d).ToString() + "." + ((value % d) / (d / 10)).ToString() + units[unit - 1];
    EXPECT_EQ(God::BigIntToString(value), expected) << value;
  }
}

}  // namespace
