#include "engine/io/Random.h"

namespace sky {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{20261223};
  return engine;
}

void Random::Seed(uint64_t p_seed) { Engine().seed(p_seed); }

int Random::Range(int p_min, int p_max) {
  if (p_max <= p_min) return p_min;
  // Drawn by hand rather than with std::uniform_int_distribution so the sequence is the same
  // with every standard library.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(p_max) - p_min);
  return static_cast<int>(p_min + static_cast<int64_t>(Engine()() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so 0 and 1 can both come out.
  return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float p_min, float p_max) { return p_min + (p_max - p_min) * Value(); }

}  // namespace sky
