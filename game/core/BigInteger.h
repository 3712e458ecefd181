#pragma once
// Arbitrary-precision signed integer for gold, attack, prices and hit points. Values that fit in
// 64 bits stay inline (no allocation, cheap to copy: hit points change on every hit); larger ones
// live in a GMP integer and fall back to the inline form as soon as they fit again.
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sky {

class BigInteger {
 public:
  BigInteger() noexcept = default;

  template <std::integral T>
    requires(!std::same_as<T, bool>)
  BigInteger(T p_value) noexcept {  // NOLINT: integers convert implicitly, as in `hp > 0`
    if constexpr (std::is_signed_v<T>) {
      _small = static_cast<int64_t>(p_value);
    } else {
      SetUnsigned(static_cast<uint64_t>(p_value));
    }
  }

  /// Parses a decimal digit string (an optional '-' then one or more ASCII digits). Anything else
  /// logs one error and gives 0, so a damaged table cell or save field never stops the game.
  explicit BigInteger(std::string_view p_digits);
  explicit BigInteger(const char* p_digits) : BigInteger(std::string_view(p_digits)) {}
  explicit BigInteger(const std::string& p_digits) : BigInteger(std::string_view(p_digits)) {}

  /// The strict form of parsing: nothing when the text is not a decimal integer; logs nothing.
  static std::optional<BigInteger> TryParse(std::string_view p_digits);

  BigInteger(const BigInteger& p_other);
  BigInteger(BigInteger&& p_other) noexcept;
  BigInteger& operator=(const BigInteger& p_other);
  BigInteger& operator=(BigInteger&& p_other) noexcept;
  ~BigInteger();

  std::string ToString() const;
  /// Writes the decimal form into p_out when it fits and returns its length either way, so hot
  /// callers can format into a stack buffer without allocating.
  size_t WriteDecimal(std::span<char> p_out) const;
  /// The number of characters of the decimal form, '-' included.
  size_t DecimalLength() const;

  /// Saturating conversions: values below the range give its minimum, above it its maximum.
  uint64_t ToUInt64() const;
  int64_t ToInt64() const;

  int Sign() const;  // -1, 0 or 1
  bool IsZero() const { return !_isBig && _small == 0; }

  /// Three-way compare: negative, zero or positive as p_a is below, equal to or above p_b.
  static int Compare(const BigInteger& p_a, const BigInteger& p_b);

  BigInteger& operator+=(const BigInteger& p_other);
  BigInteger& operator-=(const BigInteger& p_other);
  BigInteger& operator*=(const BigInteger& p_other);
  /// Division truncates toward zero. Dividing by zero logs an error and gives 0.
  BigInteger& operator/=(const BigInteger& p_other);
  /// The remainder takes the sign of the dividend (a == (a / b) * b + a % b). By zero: logs, 0.
  BigInteger& operator%=(const BigInteger& p_other);

  BigInteger operator-() const;

  friend BigInteger operator+(BigInteger p_a, const BigInteger& p_b) { return p_a += p_b; }
  friend BigInteger operator-(BigInteger p_a, const BigInteger& p_b) { return p_a -= p_b; }
  friend BigInteger operator*(BigInteger p_a, const BigInteger& p_b) { return p_a *= p_b; }
  friend BigInteger operator/(BigInteger p_a, const BigInteger& p_b) { return p_a /= p_b; }
  friend BigInteger operator%(BigInteger p_a, const BigInteger& p_b) { return p_a %= p_b; }

  friend bool operator==(const BigInteger& p_a, const BigInteger& p_b) {
    return Compare(p_a, p_b) == 0;
  }
  friend std::strong_ordering operator<=>(const BigInteger& p_a, const BigInteger& p_b) {
    return Compare(p_a, p_b) <=> 0;
  }

  friend std::ostream& operator<<(std::ostream& p_out, const BigInteger& p_value);

 private:
  void SetUnsigned(uint64_t p_value);
  void ToBig();            // promotes the inline value to the GMP form
  void Normalize();        // returns to the inline form when the value fits
  void Release() noexcept; // frees the GMP form, leaving the inline value untouched
  /// Runs a GMP operation on both operands, promoting inline values to temporaries as needed.
  template <typename Op>
  void BigOp(const BigInteger& p_other, Op p_op);
  /// Computes inline when neither operand nor the result leaves 64 bits, otherwise with GMP.
  template <typename Fast, typename Slow>
  BigInteger& Arithmetic(const BigInteger& p_other, Fast p_fast, Slow p_slow);

  bool _isBig = false;
  int64_t _small = 0;
  mpz_t _big;  // initialised only while _isBig
};

}  // namespace sky
