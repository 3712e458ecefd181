// balance [--levels N] [--seed S] [--out PREFIX]: the reference player climbs levels 1..N from a
// fresh record headless; writes PREFIX.csv and PREFIX.png and prints a summary. A bar on stderr
// shows how far it got.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tools/balance/BalancePlot.h"
#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRun.h"

// Exit codes: 2 for a bad command line, 1 when a file can't be written or no level was attempted,
// 0 otherwise, even with levels lost or off target.
int main(int p_argc, char** p_argv) {
  sky::balance::RunOptions options;
  std::string out = "balance";
  // Options come as name and value pairs, hence the step of two; when one is repeated, the later
  // value wins.
  for (int i = 1; i < p_argc; i += 2) {
    const std::string name = p_argv[i];
    const bool known = name == "--levels" || name == "--seed" || name == "--out";
    // A name in last place has no value, so it must be refused before p_argv[i + 1] is read.
    if (!known || i + 1 == p_argc) {
      std::fprintf(stderr, "usage: balance [--levels N] [--seed S] [--out PREFIX]\n");
      return 2;
    }
    const std::string value = p_argv[i + 1];
    if (name == "--out") {
      out = value;
      continue;
    }
    long long number = 0;
    const bool whole = sky::Settings::ParseWhole(value, number);
    // The lower bound keeps the progress bar's division off zero; the upper one lets the number
    // and kBar times it fit an int.
    if (name == "--levels" && (!whole || number < 1 || number > 1000000)) {
      std::fprintf(stderr, "balance: --levels got \"%s\", takes a whole number 1 to 1000000\n", value.c_str());
      return 2;
    }
    if (name == "--seed" && (!whole || number < 0)) {
      std::fprintf(stderr, "balance: --seed got \"%s\", takes a whole number from 0\n", value.c_str());
      return 2;
    }
    if (name == "--levels") options.lastLevel = static_cast<int>(number);
    else options.seed = static_cast<uint64_t>(number);
  }
  const auto results = sky::balance::BalanceRun::Play(options, [&options](const sky::balance::LevelResult& p_result) {
    constexpr int kBar = 40;
    // Whole-number division rounds down: level 10 of 30 fills 400 / 30 = 13 of the 40 cells. A
    // retried level leaves the bar where it was.
    const int filled = kBar * p_result.level / options.lastLevel;
    // The carriage return redraws the same line, and the trailing spaces cover what a longer text
    // left behind.
    std::fprintf(stderr, "\r[%s%s] level %d/%d %s %.0f s   ", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kBar - filled), ' ').c_str(), p_result.level, options.lastLevel,
                 p_result.won ? "won" : "lost", p_result.seconds);
  });
  std::fprintf(stderr, "\n");
  std::string error;
  // The CSV goes first, so it stays on disk when the picture fails; if the CSV fails, the picture
  // is not tried.
  if (!sky::Files::WriteAtomic(out + ".csv", sky::balance::BalanceReport::Csv(results), &error) ||
      !sky::balance::BalancePlot::Write(results, out + ".png", &error)) {
    std::fprintf(stderr, "balance: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", sky::balance::BalanceReport::Summary(results).c_str());
  for (const std::string& line : sky::balance::BalanceReport::OffTarget(results)) std::printf("  %s\n", line.c_str());
  std::printf("wrote %s.csv and %s.png\n", out.c_str(), out.c_str());
  return results.empty() ? 1 : 0;
}
