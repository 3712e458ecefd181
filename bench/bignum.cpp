// Large numbers on the hot paths: an enemy hit (hp -= attack) and the display every counter and
// enemy number uses. Peers: GMP's mpz_t directly for the arithmetic, and the display computed
// literally with divisions (n / D and (n mod D) / (D / 10)) for God::BigIntToString.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <gmp.h>

#include <string>
#include <string_view>

#include "bench/AllocationCounter.h"
#include "game/core/BigInteger.h"
#include "game/core/God.h"

namespace sky {
namespace {

constexpr const char* kSmallHp = "123456789";
constexpr const char* kBigHp = "12345678901234567890123456789";  // past 64 bits, as late levels

const char* HpFor(const benchmark::State& p_state) { return p_state.range(0) ? kBigHp : kSmallHp; }

void CountAllocations(benchmark::State& p_state, size_t p_before) {
  const size_t allocations = bench::g_allocations - p_before;
  p_state.counters["allocs_per_op"] =
      static_cast<double>(allocations) / static_cast<double>(p_state.iterations());
}

void BM_HitBigInteger(benchmark::State& p_state) {
  const BigInteger start(std::string_view{HpFor(p_state)});
  const BigInteger atk(997);
  BigInteger hp = start;
  const size_t before = bench::g_allocations;
  for (auto _ : p_state) {
    hp -= atk;
    if (hp <= 0) hp = start;
    benchmark::DoNotOptimize(hp);
  }
  CountAllocations(p_state, before);
}
BENCHMARK(BM_HitBigInteger)->ArgName("big")->Arg(0)->Arg(1);

void BM_HitMpz(benchmark::State& p_state) {
  mpz_t start, hp, atk;
  mpz_init_set_str(start, HpFor(p_state), 10);
  mpz_init_set(hp, start);
  mpz_init_set_ui(atk, 997);
  for (auto _ : p_state) {
    mpz_sub(hp, hp, atk);
    if (mpz_sgn(hp) <= 0) mpz_set(hp, start);
    benchmark::DoNotOptimize(hp);
  }
  mpz_clears(start, hp, atk, nullptr);
}
BENCHMARK(BM_HitMpz)->ArgName("big")->Arg(0)->Arg(1);

void BM_Display(benchmark::State& p_state) {
  const BigInteger value(std::string_view{HpFor(p_state)});
  const size_t before = bench::g_allocations;
  for (auto _ : p_state) benchmark::DoNotOptimize(God::BigIntToString(value));
  CountAllocations(p_state, before);
}
BENCHMARK(BM_Display)->ArgName("big")->Arg(0)->Arg(1);

// The display as the unit table states it, with the divisions carried out.
std::string DisplayByDivision(const BigInteger& p_num) {
  static const BigInteger* kDivisors[] = {&God::_bigK, &God::_bigM, &God::_bigB, &God::_bigT,
                                          &God::_bigP, &God::_bigE, &God::_bigZ, &God::_bigY};
  static constexpr char kUnits[] = "KMBTPEZY";
  std::string digits = p_num.ToString();
  if (digits.size() <= 3) return digits;
  size_t unit = std::min<size_t>((digits.size() - 1) / 3, 8);
  const BigInteger& d = *kDivisors[unit - 1];
  return fmt::format("{}.{}{}", (p_num / d).ToString(), ((p_num % d) / (d / 10)).ToString(),
                     kUnits[unit - 1]);
}

void BM_DisplayByDivision(benchmark::State& p_state) {
  const BigInteger value(std::string_view{HpFor(p_state)});
  const size_t before = bench::g_allocations;
  for (auto _ : p_state) benchmark::DoNotOptimize(DisplayByDivision(value));
  CountAllocations(p_state, before);
}
BENCHMARK(BM_DisplayByDivision)->ArgName("big")->Arg(0)->Arg(1);

void BM_Parse(benchmark::State& p_state) {
  const std::string text = HpFor(p_state);
  for (auto _ : p_state) benchmark::DoNotOptimize(BigInteger(std::string_view(text)));
}
BENCHMARK(BM_Parse)->ArgName("big")->Arg(0)->Arg(1);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
