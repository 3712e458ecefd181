// Large integers: parsing, exact arithmetic across the 64-bit boundary, and the saturating exits.
#include "game/core/BigInteger.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/io/Log.h"

using sky::BigInteger;

namespace {

// Checks BigInteger against expected decimal text, with most inputs chosen around the ends of the
// signed 64-bit range, where the value moves between its inline form and GMP. Expected results are
// kept as text so that they can exceed 64 bits and don't depend on the arithmetic under test.
// Failures such as bad text or a zero divisor give zero and a log line, which LogSink collects for
// the test to search.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

BigInteger B(const char* p_text) { return BigInteger(std::string_view(p_text)); }

// Captures the log for the length of a scope and keeps it quiet. The log writes into the member
// string, so the destructor has to detach it before that string goes away.
struct LogSink {
  std::string lines;
  LogSink() {
    sky::Log::SetQuiet(true);
    sky::Log::Capture(&lines);
  }
  ~LogSink() {
    sky::Log::Capture(nullptr);
    sky::Log::SetQuiet(false);
  }
};

TEST(BigIntegerTest, ParsesAndPrintsDecimalText) {
  // The 19-digit values sit on either side of both int64 limits: 9223372036854775807 is the
  // largest that fits and the next one up does not.
  for (const char* text : {"0", "7", "-7", "999999999999999999", "9223372036854775807",
                           "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
                           "1000000000000000000000000000000000000000000000000001"}) {
    EXPECT_EQ(B(text).ToString(), text);
    // The length counts the minus sign, so "-7" gives 2.
    EXPECT_EQ(B(text).DecimalLength(), std::string(text).size()) << text;
  }
  EXPECT_EQ(B("000123").ToString(), "123");
  EXPECT_EQ(B("-0").ToString(), "0");
  EXPECT_EQ(B("0000000000000000000000000000042").ToString(), "42");
}

TEST(BigIntegerTest, BadTextLogsAndGivesZero) {
  // The last text is too long for 64 bits and goes wrong only at its final character, so long
  // input must be checked to the end as well. A leading plus or a space is refused too.
  for (const char* text : {"", "-", "12abc", "abc", " 12", "12 ", "1.5", "+5", "1e9", "--1",
                           "123456789012345678901234x"}) {
    // A new sink for each text, so a line logged for an earlier one can't satisfy the search.
    LogSink sink;
    EXPECT_EQ(B(text), BigInteger(0)) << text;
    EXPECT_NE(sink.lines.find("not a whole decimal number"), std::string::npos) << text;
    EXPECT_FALSE(BigInteger::TryParse(text).has_value()) << text;
  }
}

TEST(BigIntegerTest, ConstructsFromMachineIntegers) {
  EXPECT_EQ(BigInteger(int32_t{-5}).ToString(), "-5");
  // Unsigned values above the int64 maximum must keep their size and not turn negative.
  EXPECT_EQ(BigInteger(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
  EXPECT_EQ(BigInteger(kMin).ToString(), "-9223372036854775808");
  EXPECT_EQ(BigInteger(uint64_t{1} << 63).ToString(), "9223372036854775808");
}

// One pair of operands with the expected result of each operator. Quotients are cut toward zero
// and the remainder takes the sign of a: -7 / 2 gives -3 and -1, because -3 * 2 - 1 = -7.
struct ArithmeticCase {
  const char* a;
  const char* b;
  const char* sum;
  const char* difference;
  const char* product;
  const char* quotient;
  const char* remainder;
};

// Rows cross the inline/GMP boundary in both directions and cover every sign pairing of / and %.
const ArithmeticCase kArithmetic[] = {
    {"7", "2", "9", "5", "14", "3", "1"},
    {"-7", "2", "-5", "-9", "-14", "-3", "-1"},
    {"7", "-2", "5", "9", "-14", "-3", "1"},
    {"-7", "-2", "-9", "-5", "14", "3", "-1"},
    {"9223372036854775807", "1", "9223372036854775808", "9223372036854775806",
     "9223372036854775807", "9223372036854775807", "0"},
    {"-9223372036854775808", "-1", "-9223372036854775809", "-9223372036854775807",
     "9223372036854775808", "9223372036854775808", "0"},
    {"9223372036854775808", "-1", "9223372036854775807", "9223372036854775809",
     "-9223372036854775808", "-9223372036854775808", "0"},
    {"4294967296", "4294967296", "8589934592", "0", "18446744073709551616", "1", "0"},
    {"1000000000000000000000000000", "1000000000000000000000000", "1001000000000000000000000000",
     "999000000000000000000000000", "1000000000000000000000000000000000000000000000000000", "1000",
     "0"},
    {"-123456789012345678901234567", "1000000000000", "-123456789012344678901234567",
     "-123456789012346678901234567", "-123456789012345678901234567000000000000",
     "-123456789012345", "-678901234567"},
};

TEST(BigIntegerTest, ArithmeticIsExactAcrossTheInlineBoundary) {
  for (const ArithmeticCase& c : kArithmetic) {
    SCOPED_TRACE(std::string(c.a) + " op " + c.b);
    BigInteger a = B(c.a);
    BigInteger b = B(c.b);
    EXPECT_EQ((a + b).ToString(), c.sum);
    EXPECT_EQ((a - b).ToString(), c.difference);
    EXPECT_EQ((a * b).ToString(), c.product);
    EXPECT_EQ((a / b).ToString(), c.quotient);
    EXPECT_EQ((a % b).ToString(), c.remainder);
    // Ties / and % together: changing how one of them rounds without the other breaks this
    // identity.
    EXPECT_EQ((a / b) * b + a % b, a);
  }
}

TEST(BigIntegerTest, ResultsThatFitAgainCompareEqualToInlineValues) {
  // The sum needs more than 64 bits and taking 10 off brings it back into range. Equality must
  // depend on the value and not on the route by which it was reached.
  BigInteger big = BigInteger(kMax) + 10;
  BigInteger back = big - 10;
  EXPECT_EQ(back, BigInteger(kMax));
  EXPECT_EQ(back.ToInt64(), kMax);
  EXPECT_EQ((B("100000000000000000000000") / B("100000000000000000000000")).ToInt64(), 1);
}

TEST(BigIntegerTest, DivisionByZeroLogsAndGivesZero) {
  LogSink sink;
  // One dividend fits in 64 bits and the other doesn't, so the zero check is needed for both
  // sizes.
  EXPECT_EQ(BigInteger(5) / 0, BigInteger(0));
  EXPECT_EQ(B("123456789012345678901234567") % 0, BigInteger(0));
  EXPECT_NE(sink.lines.find("by zero"), std::string::npos);
}

TEST(BigIntegerTest, ComparesAcrossRepresentations) {
  // Must stay sorted from smallest to largest without duplicates, because the loops take the order
  // of the indexes as the expected order of the values.
  const char* ascending[] = {"-100000000000000000000000", "-9223372036854775809",
                             "-9223372036854775808", "-1", "0", "1", "9223372036854775807",
                             "9223372036854775808", "100000000000000000000000"};
  for (size_t i = 0; i < std::size(ascending); ++i) {
    for (size_t j = 0; j < std::size(ascending); ++j) {
      BigInteger a = B(ascending[i]);
      BigInteger b = B(ascending[j]);
      // Gives -1, 0 or 1: for i = 2 and j = 5 it is 0 - 1 = -1. Compare must return exactly these
      // values, not just the right sign.
      int expected = (i > j) - (i < j);
      EXPECT_EQ(BigInteger::Compare(a, b), expected) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(a < b, i < j);
      EXPECT_EQ(a <= b, i <= j);
      EXPECT_EQ(a > b, i > j);
      EXPECT_EQ(a >= b, i >= j);
      EXPECT_EQ(a == b, i == j);
      EXPECT_EQ(a != b, i != j);
    }
  }
  EXPECT_TRUE(B("5") > 0);
  EXPECT_TRUE(B("-5") < 0);
}

TEST(BigIntegerTest, SaturatingConversions) {
  EXPECT_EQ(B("12345").ToUInt64(), 12345u);
  EXPECT_EQ(B("-3").ToUInt64(), 0u);
  // The first value is the uint64 maximum itself and converts exactly; the next is one larger and
  // is held at the same limit. Negative values become 0.
  EXPECT_EQ(B("18446744073709551615").ToUInt64(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(B("18446744073709551616").ToUInt64(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(B("-100000000000000000000").ToInt64(), kMin);
  EXPECT_EQ(B("100000000000000000000").ToInt64(), kMax);
}

TEST(BigIntegerTest, CopiesAndMovesKeepValuesApart) {
  BigInteger big = B("123456789012345678901234567890");
  BigInteger copy = big;
  // Changing the copy would show up in big if the two shared their digits.
  copy += 1;
  EXPECT_EQ(big.ToString(), "123456789012345678901234567890");
  EXPECT_EQ(copy.ToString(), "123456789012345678901234567891");

  BigInteger moved = std::move(copy);
  EXPECT_EQ(moved.ToString(), "123456789012345678901234567891");
  // The target goes from a small value to a large one and back to a small one, so assignment has
  // to handle a change of representation in both directions.
  BigInteger target = 5;
  target = std::move(moved);
  EXPECT_EQ(target.ToString(), "123456789012345678901234567891");
  target = BigInteger(3);
  EXPECT_EQ(target, BigInteger(3));
  target = big;
  target = target;  // self-assignment keeps the value
  EXPECT_EQ(target, big);
  // Both operands are also the destination, so the product must not overwrite digits that are
  // still to be read.
  target *= target;
  EXPECT_EQ(target.ToString(), "15241578753238836750495351562536198787501905199875019052100");
  EXPECT_EQ(-(-big), big);
  // The negated minimum is one more than int64 can hold, so negation has to leave the inline form.
  EXPECT_EQ((-BigInteger(kMin)).ToString(), "9223372036854775808");
}

TEST(BigIntegerTest, WriteDecimalReportsTheLengthItNeeds) {
  BigInteger big = B("-123456789012345678901234567890");
  // Room for exactly 30 digits and the minus sign.
  std::array<char, 31> exact{};
  EXPECT_EQ(big.WriteDecimal(exact), 31u);
  EXPECT_EQ(std::string(exact.data(), 31), "-123456789012345678901234567890");
  std::array<char, 5> tooSmall{};
  // With too little room the call still returns the full length, 31, so a caller can size a buffer
  // from it.
  EXPECT_EQ(big.WriteDecimal(tooSmall), 31u);
  EXPECT_EQ(BigInteger(-42).WriteDecimal(tooSmall), 3u);
  // Built from the returned length, so no terminating zero is needed after the digits.
  EXPECT_EQ(std::string(tooSmall.data(), 3), "-42");
}

}  // namespace
