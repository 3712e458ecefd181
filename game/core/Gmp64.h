#pragma once
// GMP's calls that take or give a machine number use `long`, which is 64 bits on the desktop
// and 32 in the browser's WebAssembly: these carry a whole int64/uint64 either way (the desktop
// build compiles them to the plain calls). The 32-bit forms are in `halves`, built everywhere so
// the desktop tests hold them to GMP's own 64-bit calls.
#include <gmp.h>

#include <cstdint>

namespace sky::gmp64 {

inline constexpr bool kLongIs64 = sizeof(long) == sizeof(int64_t);

namespace halves {

inline void SetU(mpz_t p_z, uint64_t p_value) {
  mpz_set_ui(p_z, static_cast<unsigned long>(p_value >> 32));
  mpz_mul_2exp(p_z, p_z, 32);
  mpz_add_ui(p_z, p_z, static_cast<unsigned long>(p_value & 0xffffffffu));
}

inline void Set(mpz_t p_z, int64_t p_value) {
  SetU(p_z, p_value < 0 ? 0 - static_cast<uint64_t>(p_value) : static_cast<uint64_t>(p_value));
  if (p_value < 0) mpz_neg(p_z, p_z);
}

/// The magnitude of a p_z of at most 64 bits.
inline uint64_t Magnitude(const mpz_t p_z) {
  uint64_t word = 0;
  size_t count = 0;
  mpz_export(&word, &count, -1, sizeof word, 0, 0, p_z);
  return word;
}

inline bool FitsSigned(const mpz_t p_z) {
  const size_t bits = mpz_sizeinbase(p_z, 2);
  if (bits <= 63) return true;
  // -2^63 is the one 64-bit magnitude that fits.
  return bits == 64 && mpz_sgn(p_z) < 0 && mpz_scan1(p_z, 0) == 63;
}

inline int64_t GetSigned(const mpz_t p_z) {
  const uint64_t magnitude = Magnitude(p_z);
  return static_cast<int64_t>(mpz_sgn(p_z) < 0 ? 0 - magnitude : magnitude);
}

inline bool FitsUnsigned(const mpz_t p_z) { return mpz_sgn(p_z) >= 0 && mpz_sizeinbase(p_z, 2) <= 64; }

inline int Compare(const mpz_t p_z, int64_t p_value) {
  mpz_t other;
  mpz_init2(other, 64);
  Set(other, p_value);
  const int c = mpz_cmp(p_z, other);
  mpz_clear(other);
  return c;
}

}  // namespace halves

inline void SetU(mpz_t p_z, uint64_t p_value) {
  if constexpr (kLongIs64) mpz_set_ui(p_z, static_cast<unsigned long>(p_value));
  else halves::SetU(p_z, p_value);
}

inline void Set(mpz_t p_z, int64_t p_value) {
  if constexpr (kLongIs64) mpz_set_si(p_z, static_cast<long>(p_value));
  else halves::Set(p_z, p_value);
}

inline bool FitsSigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_fits_slong_p(p_z) != 0;
  else return halves::FitsSigned(p_z);
}

/// The value of a p_z that FitsSigned.
inline int64_t GetSigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_get_si(p_z);
  else return halves::GetSigned(p_z);
}

inline bool FitsUnsigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_fits_ulong_p(p_z) != 0;
  else return halves::FitsUnsigned(p_z);
}

/// The value of a p_z that FitsUnsigned.
inline uint64_t GetUnsigned(const mpz_t p_z) {
  if constexpr (kLongIs64) return mpz_get_ui(p_z);
  else return halves::Magnitude(p_z);
}

inline int Compare(const mpz_t p_z, int64_t p_value) {
  if constexpr (kLongIs64) return mpz_cmp_si(p_z, static_cast<long>(p_value));
  else return halves::Compare(p_z, p_value);
}

}  // namespace sky::gmp64
