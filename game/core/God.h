#pragma once
// The global game state. For now it holds the large-number display that every counter, price
// and enemy number uses: 12345678 shows as 12.3M.
#include <string>
#include <string_view>

#include "game/core/BigInteger.h"
#include "game/core/HostBridge.h"

namespace sky {

class God : public HostBridge {
 public:
  /// The unit divisors of the display, 10^3 ... 10^24.
  static inline const BigInteger _bigK{std::string_view("1000")};
  static inline const BigInteger _bigM{std::string_view("1000000")};
  static inline const BigInteger _bigB{std::string_view("1000000000")};
  static inline const BigInteger _bigT{std::string_view("1000000000000")};
  static inline const BigInteger _bigP{std::string_view("1000000000000000")};
  static inline const BigInteger _bigE{std::string_view("1000000000000000000")};
  static inline const BigInteger _bigZ{std::string_view("1000000000000000000000")};
  static inline const BigInteger _bigY{std::string_view("1000000000000000000000000")};

  /// Up to three digits as they are; above that the value in the largest unit that fits (K, M,
  /// B, T, P, E, Z, Y) with one truncated digit after the point: 1999 -> "1.9K", 10^27 ->
  /// "1000.0Y". A negative value shows as '-' and the display of its magnitude.
  static std::string BigIntToString(const BigInteger& p_num);
};

}  // namespace sky
