// The 32-bit forms of the big-number calls (what the browser build runs) against GMP's own
// 64-bit calls on the desktop, at the edges where halves meet and signs turn.
#include "game/core/Gmp64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace sky {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// The values sit around the joins: 0xffffffff fills the low half, 0x100000000 leaves it zero, and
// kMin has a magnitude of 2^63, which no int64_t can hold as a positive number.
constexpr int64_t kSigned[] = {0, 1, -1, 0xffffffffLL, -0xffffffffLL, 0x100000000LL, -0x100000000LL,
                               0x7fffffffLL, -0x80000000LL, 123456789012345LL, -98765432109876LL, kMax, kMin, kMin + 1};

// Each constructor initialises the number and the destructor clears it once. Pass it by reference,
// since a copy would share the same storage and clear it again.
struct Big {
  mpz_t z;
  Big() { mpz_init(z); }
  explicit Big(const char* p_decimal) { mpz_init_set_str(z, p_decimal, 10); }
  ~Big() { mpz_clear(z); }
};

TEST(Gmp64Test, SignedValuesGoInAndComeOutWhole) {
  for (int64_t value : kSigned) {
    Big halves, native;
    gmp64::halves::Set(halves.z, value);
    // GMP takes a long here, so the comparison relies on a desktop where long has 64 bits.
    mpz_set_si(native.z, static_cast<long>(value));
    EXPECT_EQ(mpz_cmp(halves.z, native.z), 0) << value;
    // The fit is asserted first because reading the number back is only meaningful when it fits.
    ASSERT_TRUE(gmp64::halves::FitsSigned(halves.z)) << value;
    EXPECT_EQ(gmp64::halves::GetSigned(halves.z), value);
  }
}

TEST(Gmp64Test, UnsignedValuesGoInAndComeOutWhole) {
  for (uint64_t value : {uint64_t{0}, uint64_t{1}, uint64_t{0xffffffff}, uint64_t{0x100000000}, uint64_t{1} << 63,
                         std::numeric_limits<uint64_t>::max()}) {
    Big halves, native;
    gmp64::halves::SetU(halves.z, value);
    mpz_set_ui(native.z, static_cast<unsigned long>(value));
    EXPECT_EQ(mpz_cmp(halves.z, native.z), 0) << value;
    ASSERT_TRUE(gmp64::halves::FitsUnsigned(halves.z)) << value;
    EXPECT_EQ(gmp64::halves::Magnitude(halves.z), value);
  }
}

TEST(Gmp64Test, FitsAgreesWithGmpJustInsideAndJustOutside) {
  // The list steps over each edge: 2^63 fits unsigned only, -2^63 signed only, and 2^64 neither.
  // In -2^64 the low 64 bits are all zero, so looking at those alone would wrongly accept it.
  for (const char* text : {"9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
                           "18446744073709551615", "18446744073709551616", "-1", "0", "-18446744073709551616"}) {
    const Big big(text);
    EXPECT_EQ(gmp64::halves::FitsSigned(big.z), mpz_fits_slong_p(big.z) != 0) << text;
    EXPECT_EQ(gmp64::halves::FitsUnsigned(big.z), mpz_fits_ulong_p(big.z) != 0) << text;
  }
}

TEST(Gmp64Test, CompareOrdersAsGmpDoes) {
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "4294967296", "-4294967295", "0", "7"}) {
    const Big big(text);
    for (int64_t value : kSigned) {
      const int halves = gmp64::halves::Compare(big.z, value);
      const int native = mpz_cmp_si(big.z, static_cast<long>(value));
      // GMP promises only the sign of a comparison, not its size, so both results are reduced to
      // -1, 0 or 1 before they are compared.
      EXPECT_EQ((halves > 0) - (halves < 0), (native > 0) - (native < 0)) << text << " vs " << value;
    }
  }
}

}  // namespace
}  // namespace sky
