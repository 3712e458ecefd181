/*
 * Keeps each number in one of two forms: an inline int64 while it fits, a GMP integer once it
 * doesn't. Arithmetic tries the inline path first and falls back to BigOp, which promotes, runs
 * the GMP call and ends in Normalize to return to the inline form. Comparison and the saturating
 * conversions rely on that last step: a big value is taken to lie outside int64. While _isBig is
 * set, _small is stale and must not be read; while it is clear, _big is uninitialised and must not
 * be touched.
 */
#include "game/core/BigInteger.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <ostream>

#include "engine/io/Log.h"
#include "game/core/Gmp64.h"

namespace sky {

namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr size_t kMaxInlineDigits = 18;  // any 18-digit number fits in int64

// Stricter than GMP's own parser, which also skips white space: "", "-", "+5" and " 5" all fail
// here, while "-0" and leading zeros pass.
bool IsDecimalInteger(std::string_view p_text) {
  if (!p_text.empty() && p_text.front() == '-') p_text.remove_prefix(1);
  if (p_text.empty()) return false;
  for (char c : p_text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

BigInteger::BigInteger(std::string_view p_digits) {
  std::optional<BigInteger> parsed = TryParse(p_digits);
  if (!parsed) {
    Log::Error("BigInteger: \"{}\" is not a whole decimal number; using 0", p_digits);
    return;
  }
  *this = std::move(*parsed);
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view p_digits) {
  if (!IsDecimalInteger(p_digits)) return std::nullopt;
  BigInteger result;
  bool negative = p_digits.front() == '-';
  std::string_view magnitude = negative ? p_digits.substr(1) : p_digits;
  // Counts characters, not size, so a 19-digit value that fits int64, or a short one padded with
  // zeros, takes the GMP path and is brought back inline by Normalize.
  if (magnitude.size() <= kMaxInlineDigits) {
    int64_t value = 0;
    for (char c : magnitude) value = value * 10 + (c - '0');
    result._small = negative ? -value : value;
    return result;
  }
  // GMP wants a terminated string; the copy only happens for numbers beyond 18 digits.
  std::string text(p_digits);
  mpz_init_set_str(result._big, text.c_str(), 10);
  result._isBig = true;
  result.Normalize();
  return result;
}

// The new object's _big is raw storage, so it has to be initialised here, not just assigned.
BigInteger::BigInteger(const BigInteger& p_other) : _isBig(p_other._isBig), _small(p_other._small) {
  if (_isBig) mpz_init_set(_big, p_other._big);
}

BigInteger::BigInteger(BigInteger&& p_other) noexcept
    : _isBig(p_other._isBig), _small(p_other._small) {
  if (!_isBig) return;
  mpz_init(_big);  // does not allocate; the swap hands over the other's limbs
  mpz_swap(_big, p_other._big);
  p_other.Release();
  // The moved-from number becomes a plain 0; without this it would show the stale inline value
  // from before its promotion.
  p_other._small = 0;
}

BigInteger& BigInteger::operator=(const BigInteger& p_other) {
  if (this == &p_other) return *this;
  if (!p_other._isBig) {
    Release();
    _small = p_other._small;
    return *this;
  }
  // An initialised _big is reused; initialising it again would leak its limbs.
  if (_isBig) {
    mpz_set(_big, p_other._big);
  } else {
    mpz_init_set(_big, p_other._big);
    _isBig = true;
  }
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& p_other) noexcept {
  if (this == &p_other) return *this;
  if (!p_other._isBig) {
    Release();
    _small = p_other._small;
    return *this;
  }
  if (!_isBig) {
    mpz_init(_big);
    _isBig = true;
  }
  mpz_swap(_big, p_other._big);
  p_other.Release();
  p_other._small = 0;
  return *this;
}

BigInteger::~BigInteger() { Release(); }

// Safe to call in either form. _small may be stale afterwards, so callers that go on using the
// object set it themselves.
void BigInteger::Release() noexcept {
  if (!_isBig) return;
  mpz_clear(_big);
  _isBig = false;
}

// Expects a fresh object: it neither frees an existing _big nor clears _isBig. Values from 2^63 up
// need the GMP form although they fit in 64 unsigned bits.
void BigInteger::SetUnsigned(uint64_t p_value) {
  if (p_value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    _small = static_cast<int64_t>(p_value);
    return;
  }
  mpz_init(_big);
  gmp64::SetU(_big, p_value);
  _isBig = true;
}

void BigInteger::ToBig() {
  if (_isBig) return;
  mpz_init(_big);
  gmp64::Set(_big, _small);
  _isBig = true;
}

void BigInteger::Normalize() {
  if (!_isBig || !gmp64::FitsSigned(_big)) return;
  // The value must be read before Release frees _big.
  _small = gmp64::GetSigned(_big);
  Release();
}

template <typename Op>
void BigInteger::BigOp(const BigInteger& p_other, Op p_op) {
  // Promoting first also covers a += a: p_other is then this same object and already big, so the
  // branch below sees the right form.
  ToBig();
  if (p_other._isBig) {
    p_op(_big, _big, p_other._big);
  } else {
    // A hit on a big enemy is big minus small: a kept scratch value spares GMP an allocation.
    struct Scratch {
      mpz_t value;
      Scratch() { mpz_init2(value, 64); }
      ~Scratch() { mpz_clear(value); }
    };
    // One per thread, so threads don't overwrite each other's operand; it is set anew before each
    // use and carries nothing over.
    static thread_local Scratch scratch;
    gmp64::Set(scratch.value, p_other._small);
    p_op(_big, _big, scratch.value);
  }
  Normalize();
}

std::string BigInteger::ToString() const {
  if (!_isBig) {
    // The longest int64, its minimum, takes 20 characters; to_chars adds no terminator, so the
    // length comes from the returned pointer.
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, _small).ptr);
  }
  // sizeinbase may be one too large, and GMP writes a sign and a terminator.
  std::string text(mpz_sizeinbase(_big, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, _big);
  text.resize(std::strlen(text.c_str()));
  return text;
}

size_t BigInteger::DecimalLength() const {
  if (!_isBig) {
    char buffer[24];
    return static_cast<size_t>(std::to_chars(buffer, buffer + sizeof buffer, _small).ptr - buffer);
  }
  return ToString().size();
}

size_t BigInteger::WriteDecimal(std::span<char> p_out) const {
  if (!_isBig) {
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, _small).ptr;
    size_t length = static_cast<size_t>(end - buffer);
    // When the text is too long nothing is written, and the caller learns it from a length above
    // the span's size.
    if (length <= p_out.size()) std::memcpy(p_out.data(), buffer, length);
    return length;
  }
  // The 2 covers sign and terminator, so a positive 20-digit number needs at least 22 bytes here,
  // while the copy below fits it into exactly 20.
  if (mpz_sizeinbase(_big, 10) + 2 <= p_out.size()) {
    return std::strlen(mpz_get_str(p_out.data(), 10, _big));
  }
  // Too tight for GMP's worst case: go through a copy, which may still fit exactly.
  std::string text = ToString();
  if (text.size() <= p_out.size()) std::memcpy(p_out.data(), text.data(), text.size());
  return text.size();
}

uint64_t BigInteger::ToUInt64() const {
  if (!_isBig) return _small < 0 ? 0 : static_cast<uint64_t>(_small);
  if (mpz_sgn(_big) < 0) return 0;
  // Values from 2^63 to 2^64-1 are big yet still convert exactly: 10^19 comes back whole, 2 *
  // 10^19 gives the maximum.
  if (gmp64::FitsUnsigned(_big)) return gmp64::GetUnsigned(_big);
  return std::numeric_limits<uint64_t>::max();
}

int64_t BigInteger::ToInt64() const {
  if (!_isBig) return _small;
  // Normalized big values never fit in int64, so only the sign matters.
  return mpz_sgn(_big) < 0 ? kMin : std::numeric_limits<int64_t>::max();
}

int BigInteger::Sign() const {
  if (_isBig) return mpz_sgn(_big);
  return (_small > 0) - (_small < 0);
}

int BigInteger::Compare(const BigInteger& p_a, const BigInteger& p_b) {
  if (!p_a._isBig && !p_b._isBig) return (p_a._small > p_b._small) - (p_a._small < p_b._small);
  if (p_a._isBig && p_b._isBig) {
    int c = mpz_cmp(p_a._big, p_b._big);
    return (c > 0) - (c < 0);
  }
  if (p_a._isBig) {
    int c = gmp64::Compare(p_a._big, p_b._small);
    return (c > 0) - (c < 0);
  }
  // The operands are swapped to suit GMP's argument order, so the sign is turned round: b = 10^20
  // against a = 5 gives c > 0 and the result -1.
  int c = gmp64::Compare(p_b._big, p_a._small);
  return (c < 0) - (c > 0);
}

template <typename Fast, typename Slow>
BigInteger& BigInteger::Arithmetic(const BigInteger& p_other, Fast p_fast, Slow p_slow) {
  int64_t result = 0;
  // p_fast returns true on overflow. It writes to a local, so _small still holds the original
  // operand when BigOp takes over.
  if (!_isBig && !p_other._isBig && !p_fast(_small, p_other._small, &result)) {
    _small = result;
    return *this;
  }
  BigOp(p_other, p_slow);  // overflowed, or already beyond 64 bits
  return *this;
}

BigInteger& BigInteger::operator+=(const BigInteger& p_other) {
  return Arithmetic(
      p_other, [](int64_t a, int64_t b, int64_t* r) { return __builtin_add_overflow(a, b, r); },
      mpz_add);
}

BigInteger& BigInteger::operator-=(const BigInteger& p_other) {
  return Arithmetic(
      p_other, [](int64_t a, int64_t b, int64_t* r) { return __builtin_sub_overflow(a, b, r); },
      mpz_sub);
}

BigInteger& BigInteger::operator*=(const BigInteger& p_other) {
  return Arithmetic(
      p_other, [](int64_t a, int64_t b, int64_t* r) { return __builtin_mul_overflow(a, b, r); },
      mpz_mul);
}

BigInteger& BigInteger::operator/=(const BigInteger& p_other) {
  if (p_other.IsZero()) {
    Log::Error("BigInteger: division of {} by zero; using 0", ToString());
    Release();
    _small = 0;
    return *this;
  }
  // INT64_MIN / -1 is 2^63, one more than int64 holds, so that single inline pair goes to GMP.
  if (!_isBig && !p_other._isBig && !(_small == kMin && p_other._small == -1)) {
    _small /= p_other._small;
    return *this;
  }
  // The tdiv calls truncate toward zero as C++ does, so both forms agree: -7 / 2 is -3 and -7 % 2
  // is -1.
  BigOp(p_other, mpz_tdiv_q);
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& p_other) {
  if (p_other.IsZero()) {
    Log::Error("BigInteger: remainder of {} by zero; using 0", ToString());
    Release();
    _small = 0;
    return *this;
  }
  if (!_isBig && !p_other._isBig) {
    // INT64_MIN % -1 is undefined in C++ but is plainly 0.
    _small = p_other._small == -1 ? 0 : _small % p_other._small;
    return *this;
  }
  BigOp(p_other, mpz_tdiv_r);
  return *this;
}

BigInteger BigInteger::operator-() const {
  BigInteger result(*this);
  // INT64_MIN has no positive counterpart in int64 and is promoted. The other way round, negating
  // a big 2^63 gives INT64_MIN, which Normalize puts back inline.
  if (!result._isBig && result._small != kMin) {
    result._small = -result._small;
    return result;
  }
  result.ToBig();
  mpz_neg(result._big, result._big);
  result.Normalize();
  return result;
}

std::ostream& operator<<(std::ostream& p_out, const BigInteger& p_value) {
  return p_out << p_value.ToString();
}

}  // namespace sky
