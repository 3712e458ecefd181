#pragma once
// GMP's calls that take or give a machine number use `long`, which is 64 bits on the desktop
// and 32 in the browser's WebAssembly: these carry a whole int64/uint64 either way (the desktop
// build compiles them to the plain calls).
#include <gmp.h>

#include <cstdint>

namespace sky::gmp64 {

inline constexpr bool kLongIs64 = sizeof(long) == sizeof(int64_t);

inline void SetU(mpz_t p_z, uint64_t p_value) {
  if constexpr (kLongIs64) {
    mpz_set_ui(p_z, static_cast<unsigned long>(p_value));
  } else {
    mpz_set_ui(p_z, static_cast<unsigned long>(p_value >> 32));
    mpz_mul_2exp(p_z, p_z, 32);
    mpz_add_ui(p_z, p_z, static_cast<unsigned long>(p_value & 0xffffffffu));
  }
}

inline void Set(mpz_t p_z, int64_t p_value) {
  if constexpr (kLongIs64) {
    mpz_set_si(p_z, static_cast<long>(p_value));
  } else {
    SetU(p_z, p_value < 0 ? 0 - static_cast<uint64_t>(p_value) : static_cast<uint64_t>(p_value));
    if (p_value < 0) mpz_neg(p_z, p_z);
  }
}

/// The magnitude's low 64 bits.
inline uint64_t Magnitude(const mpz_t p_z) {
  uint64_t words[2] = {0, 0};
  size_t count = 0;
  if (mpz_sizeinbase(p_z, 2) > 64) return UINT64_MAX;
  mpz_export(words, &count, -1, sizeof words[0], 0, 0, p_z);
  return words[0];
}

inline bool FitsSigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_fits_slong_p(p_z) != 0;
  const size_t bits = mpz_sizeinbase(p_z, 2);
  if (bits <= 63) return true;
  // -2^63 is the one 64-bit magnitude that fits.
  return bits == 64 && mpz_sgn(p_z) < 0 && mpz_scan1(p_z, 0) == 63;
}

/// The value of a p_z that FitsSigned.
inline int64_t GetSigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_get_si(p_z);
  const uint64_t magnitude = Magnitude(p_z);
  return mpz_sgn(p_z) < 0 ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

inline bool FitsUnsigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_fits_ulong_p(p_z) != 0;
  return mpz_sgn(p_z) >= 0 && mpz_sizeinbase(p_z, 2) <= 64;
}

inline uint64_t GetUnsigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_get_ui(p_z);
  return Magnitude(p_z);
}

inline int Compare(const mpz_t p_z, int64_t p_value) {
  if constexpr (kLongIs64) return mpz_cmp_si(p_z, static_cast<long>(p_value));
  mpz_t other;
  mpz_init2(other, 64);
  Set(other, p_value);
  const int c = mpz_cmp(p_z, other);
  mpz_clear(other);
  return c;
}

}  // namespace sky::gmp64
