/*
 * Turns a list of level results into text: a CSV table, a line for each miss of the targets, and
 * one sentence of totals. The functions keep no state and leave the list as it is. Summary counts
 * its misses through OffTarget, so the number it prints agrees with the lines that function
 * returns.
 */
#include "tools/balance/BalanceReport.h"

#include <fmt/format.h>

#include <algorithm>

namespace sky::balance {

std::string BalanceReport::Csv(const std::vector<LevelResult>& p_results) {
  std::string text = "level,won,seconds,boss,gold_earned,gold_spent,atk_level,shot_level,sub_weapon_level,revives\n";
  for (const LevelResult& r : p_results)
    text += fmt::format("{},{},{:.1f},{},{},{},{},{},{},{}\n", r.level, r.won ? 1 : 0, r.seconds, r.boss ? 1 : 0,
                        r.goldEarned.ToString(), r.goldSpent.ToString(), r.atkLevel, r.shotLevel, r.subWeaponLevel,
                        r.revives);
  return text;
}

std::vector<std::string> BalanceReport::OffTarget(const std::vector<LevelResult>& p_results) {
  std::vector<std::string> off;
  for (const LevelResult& r : p_results) {
    // A lost attempt is listed as lost whatever its time. For a won one both limits are on target,
    // so exactly 20 or 120 s is not listed.
    if (!r.won) off.push_back(fmt::format("level {} lost after {:.1f} s", r.level, r.seconds));
    else if (r.seconds < kShortest || r.seconds > kLongest)
      off.push_back(fmt::format("level {} took {:.1f} s (wanted {}..{})", r.level, r.seconds, kShortest, kLongest));
  }
  return off;
}

std::string BalanceReport::Summary(const std::vector<LevelResult>& p_results) {
  // Past this point there is a last result to read and a count to divide by.
  if (p_results.empty()) return "no level played";
  int won = 0, bosses = 0;
  // shortest starts very high so that the first result's time replaces it.
  double total = 0, shortest = 1e9, longest = 0, bossTotal = 0, plainTotal = 0;
  for (const LevelResult& r : p_results) {
    won += r.won ? 1 : 0;
    total += r.seconds;
    shortest = std::min(shortest, r.seconds);
    longest = std::max(longest, r.seconds);
    (r.boss ? bossTotal : plainTotal) += r.seconds;
    bosses += r.boss ? 1 : 0;
  }
  // Either group may be empty, and its mean is then printed as 0.0 instead of dividing by zero.
  const int plain = static_cast<int>(p_results.size()) - bosses;
  return fmt::format("{} attempts, {} won, up to level {}; {:.0f} game s in all, {:.1f}..{:.1f} s a level, "
                     "mean {:.1f} s ({:.1f} s without a boss, {:.1f} s with one); {} off target",
                     p_results.size(), won, p_results.back().level, total, shortest, longest,
                     total / static_cast<double>(p_results.size()), plain ? plainTotal / plain : 0.0,
                     bosses ? bossTotal / bosses : 0.0, OffTarget(p_results).size());
}

}  // namespace sky::balance
