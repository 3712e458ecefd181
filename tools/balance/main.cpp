// balance [--levels N] [--seed S] [--out PREFIX]: the reference player climbs levels 1..N from a
// fresh record headless; writes PREFIX.csv and PREFIX.png and prints a summary. A bar on stderr
// shows how far it got.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Files.h"
#include "tools/balance/BalancePlot.h"
#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRun.h"

int main(int p_argc, char** p_argv) {
  sky::balance::RunOptions options;
  std::string out = "balance";
  for (int i = 1; i + 1 < p_argc; i += 2) {
    const std::string name = p_argv[i];
    const std::string value = p_argv[i + 1];
    if (name == "--levels") options.lastLevel = std::atoi(value.c_str());
    else if (name == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (name == "--out") out = value;
    else {
      std::fprintf(stderr, "usage: balance [--levels N] [--seed S] [--out PREFIX]\n");
      return 2;
    }
  }
  // atoi gives 0 for text that doesn't start with a number, so such a value is refused here as
  // well.
  if (options.lastLevel < 1) {
    std::fprintf(stderr, "balance: --levels takes a whole number from 1\n");
    return 2;
  }
  // Runs after each attempt. The carriage return draws the bar over the previous one, and the
  // spaces at the end cover what a longer text left behind.
  const auto results = sky::balance::BalanceRun::Play(options, [&options](const sky::balance::LevelResult& p_result) {
    constexpr int kBar = 40;
    // Level 15 of 30 fills 20 of the 40 places.
    const int filled = kBar * p_result.level / options.lastLevel;
    std::fprintf(stderr, "\r[%s%s] level %d/%d %s %.0f s   ", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kBar - filled), ' ').c_str(), p_result.level, options.lastLevel,
                 p_result.won ? "won" : "lost", p_result.seconds);
  });
  std::fprintf(stderr, "\n");
  std::string error;
  // The plot is only tried once the CSV is written, so error holds the message of the step that
  // failed.
  if (!sky::Files::WriteAtomic(out + ".csv", sky::balance::BalanceReport::Csv(results), &error) ||
      !sky::balance::BalancePlot::Write(results, out + ".png", &error)) {
    std::fprintf(stderr, "balance: %s\n", error.c_str());
    return 1;
  }
  // The summary goes to stdout and the bar to stderr, so the output can be redirected without the
  // bar in it.
  std::printf("%s\n", sky::balance::BalanceReport::Summary(results).c_str());
  for (const std::string& line : sky::balance::BalanceReport::OffTarget(results)) std::printf("  %s\n", line.c_str());
  std::printf("wrote %s.csv and %s.png\n", out.c_str(), out.c_str());
  // A run that gave no results still writes a CSV with just its heading and an empty plot, but the
  // exit code reports failure.
  return results.empty() ? 1 : 0;
}
