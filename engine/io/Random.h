#pragma once
// The one source of randomness, seeded once, so headless runs repeat exactly.
#include <cstdint>
#include <random>

namespace sky {

class Random {
 public:
  static void Seed(uint64_t p_seed);
  /// An integer in [p_min, p_max): the upper end is excluded (p_max <= p_min gives p_min).
  static int Range(int p_min, int p_max);
  /// A float in [p_min, p_max]: both ends included.
  static float Range(float p_min, float p_max);
  /// A float in [0, 1].
  static float Value();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace sky
