// The shipped tables: the generator reproduces the committed files exactly, and what they hold
// keeps the promises the game code relies on (rows it asks for exist, level rows within their
// limits, every text in three languages with its placeholders).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/config/ConfigLoadManager.h"
#include "game/config/PlannedPlayer.h"
#include "game/config/Tuning.h"
#include "game/core/God.h"
#include "tools/tablegen/TableGenerator.h"

namespace sky {
namespace {

using tablegen::TableGenerator;

// Reads in binary mode so that line ends are compared byte for byte. A file that can't be opened
// gives an empty string, which then shows up as a difference from the generated text.
std::string ReadFile(const std::filesystem::path& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Refuses the empty string as well as signs, spaces and decimal points. The tables hold large
// amounts as text, so the tests call this before they turn a field into a number.
bool IsDigits(const std::string& p_text) {
  return !p_text.empty() && p_text.find_first_not_of("0123456789") == std::string::npos;
}

// Collects the distinct markers such as {0}, so their order and repetition don't matter: "{1} of
// {0}" and "{0}: {1}, {0}" give the same set. A translation may move a placeholder but not drop
// one or add another.
std::set<std::string> Placeholders(const std::string& p_text) {
  static const std::regex kPlaceholder(R"(\{\d+\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(p_text.begin(), p_text.end(), kPlaceholder), end; it != end; ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(ShippedTablesTest, GeneratorReproducesTheCommittedFiles) {
  const std::filesystem::path committed = std::filesystem::path(SKYSPLIT_TEST_ASSETS) / "Config";
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("sky-tablegen-" + std::to_string(::getpid()));
  std::string error;
  ASSERT_TRUE(TableGenerator::WriteAll(out.string(), &error)) << error;
  int files = 0;
  for (const auto& table : TableGenerator::Generate()) {
    std::string name = table.name + ".xml";
    EXPECT_EQ(ReadFile(out / name), table.text) << name;
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and what to run, not
    // two whole tables.
    EXPECT_TRUE(ReadFile(committed / name) == table.text)
        << name << " differs from the generator: run the regenerate_tables target";
    ++files;
  }
  // Guards against a table dropping out of the generator unnoticed, since the loop above only
  // visits what is generated. Adding a table means raising this number.
  EXPECT_EQ(files, 7);
  std::filesystem::remove_all(out);
}

class ShippedTables : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The tables sit in static members of
  // ConfigLoadManager, so the tests share one load and only read from it. Roots must be set before
  // loading, and the capture is ended afterwards so that later messages don't land in _log.
  static void SetUpTestSuite() {
    Resources::Instance().SetRoots({SKYSPLIT_TEST_ASSETS});
    Log::SetQuiet(true);
    Log::Capture(&_log);
    ConfigLoadManager::LoadLocalConfig();
    Log::Capture(nullptr);
    Log::SetQuiet(false);
  }
  static inline std::string _log;
};

// Any message logged while loading counts as a failure, so the shipped tables must load without so
// much as a warning.
TEST_F(ShippedTables, LoadWithoutAnyMessage) { EXPECT_EQ(_log, ""); }

// The shipped rows and the rows made past them (the levels go on) keep the same limits.
TEST_F(ShippedTables, LevelRowsStayWithinTheirLimits) {
  const LevelConfigManager& levels = ConfigLoadManager::levelConfig;
  ASSERT_GE(levels.Count(), 400);
  std::set<int> kindsSoFar;
  // Goes 120 levels past the table to cover made rows too. The order matters: kindsSoFar grows
  // from level 1 upwards, and the checks on bosses and on new kinds rely on it.
  for (int id = 1; id <= levels.Count() + 120; ++id) {
    SCOPED_TRACE("level " + std::to_string(id));
    const LevelConfig* row = levels.GetData(id);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(IsDigits(row->blood_low) && IsDigits(row->blood_high) &&
                IsDigits(row->blood_total));
    BigInteger low(row->blood_low), high(row->blood_high), total(row->blood_total);
    EXPECT_GT(low, 0);
    EXPECT_GE(high, low);
    EXPECT_GE(row->Number, 1);
    // Each entry holds at most `high`, so the pool has at least `Number` entries.
    EXPECT_GE(total, high * row->Number);
    EXPECT_GE(row->Probability, 0);
    EXPECT_LE(row->Probability, 100);
    // Ties the two both ways: each fifth level has a boss and no other level has one.
    EXPECT_EQ(row->bossid != 0, id % 5 == 0);
    EXPECT_GE(row->bossid, 0);
    EXPECT_LE(row->bossid, 12);
    std::stringstream kinds(row->foeid);
    std::string kind;
    int count = 0;
    while (std::getline(kinds, kind, ',')) {
      ASSERT_TRUE(IsDigits(kind)) << row->foeid;
      int value = std::stoi(kind);
      EXPECT_GE(value, 1);
      EXPECT_LE(value, 12);
      kindsSoFar.insert(value);
      ++count;
    }
    EXPECT_GE(count, 1);
    // The level's own kinds were added just above, so a boss may be of a kind that first appears
    // on its own level.
    if (row->bossid != 0) {
      EXPECT_TRUE(kindsSoFar.contains(row->bossid)) << "boss of a kind not met yet";
    }
    // New kinds come gradually: by level n at most the kinds of the introduction schedule.
    EXPECT_LE(static_cast<int>(kindsSoFar.size()), 1 + id / 2);
    if (id == 30) {
      EXPECT_EQ(kindsSoFar.size(), 12u);
    }
  }
  const LevelConfig* last = levels.GetData(levels.Count());
  // The climb ends where the biggest enemies show their numbers in the top unit.
  EXPECT_TRUE(God::BigIntToString(BigInteger(last->blood_high)).ends_with("Y"));
}

TEST_F(ShippedTables, LevelsPastTheTableGoOnWhereItsCurveLeavesOff) {
  const LevelConfigManager& levels = ConfigLoadManager::levelConfig;
  const int count = levels.Count();
  const LevelConfig* next = levels.GetData(count + 1);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->id, count + 1);
  // Compares pointers, not contents: code may hold on to a made row because asking again returns
  // the same object.
  EXPECT_EQ(levels.GetData(count + 1), next) << "a made row stays where it is";
  // Hit points never fall past the table; bosses keep closing every fifth level.
  EXPECT_GE(BigInteger(next->blood_total), BigInteger(levels.GetData(count)->blood_total));
  // Picks a multiple of five that lies past the table whatever its length: a count of 400 gives
  // level 415, and 403 gives 415 as well.
  EXPECT_NE(levels.GetData(5 * (count / 5 + 3))->bossid, 0);
  EXPECT_NE(levels.GetData(LevelConfigManager::kLastLevel), nullptr);
  for (int id : {0, -1, LevelConfigManager::kLastLevel + 1}) {
    EXPECT_EQ(levels.GetData(id), nullptr) << id;
    EXPECT_FALSE(levels.JudgeHasData(id)) << id;
  }
}

TEST_F(ShippedTables, UpgradeRowsExistForEveryReachableLevel) {
  const PlayerConfigManager& ship = ConfigLoadManager::playerConfig;
  ASSERT_GE(ship.Count(), 2);
  BigInteger lastAtk = 0;
  for (int id = 1; id <= ship.Count(); ++id) {
    const PlayerConfig* row = ship.GetData(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_GT(row->shotSpeed, 0.0f);
    EXPECT_GE(row->bulletCount, 1);
    ASSERT_TRUE(IsDigits(row->atk) && IsDigits(row->shotPrice) && IsDigits(row->atkPrice)) << id;
    // Strictly greater, so each upgrade of the attack has an effect. Starting from 0 also requires
    // the first row to be positive.
    EXPECT_GT(BigInteger(row->atk), lastAtk) << id;
    lastAtk = BigInteger(row->atk);
  }

  const GoldConfigManager& gold = ConfigLoadManager::goldConfig;
  ASSERT_GE(gold.Count(), 1);
  for (int id = 1; id <= gold.Count(); ++id) {
    const GoldConfig* row = gold.GetData(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_GT(row->glod_value, 0);
    EXPECT_LT(row->glod_value, 100000) << "the gold skill multiplies a few-digit amount";
    EXPECT_GE(row->glod_gain, 6) << "income is paid in sixths every ten seconds";
    EXPECT_TRUE(IsDigits(row->value_expend) && IsDigits(row->gain_expend)) << id;
  }

  const limitConfigManager& limits = ConfigLoadManager::limitConfigM;
  const armsConfigManager& arms = ConfigLoadManager::armsConfigM;
  int weights = 0;
  for (int kind = 0; kind < 10; ++kind) {
    const limitConfig* limit = limits.GetData(kind);
    ASSERT_NE(limit, nullptr) << kind;
    weights += limit->drop_probability;
    EXPECT_GE(limit->strength_highest, 32) << "the strongest firing tier starts at 32";
    // Runs to the higher of the two caps, so a row exists for each level that either strength or
    // firepower can reach.
    for (int level = 1; level <= std::max(limit->strength_highest, limit->firepower_highest);
         ++level) {
      const armsConfig* row = arms.GetData(level);
      ASSERT_NE(row, nullptr) << level;
      EXPECT_TRUE(IsDigits(*row->Strength(kind)) && IsDigits(*row->StrengthExpend(kind)));
      // For kind 7 only the strength columns are checked; its firepower is not looked at.
      if (kind == 7) continue;
      EXPECT_TRUE(IsDigits(*row->Firepower(kind)) && IsDigits(*row->FirepowerExpend(kind)));
    }
  }
  // The drop weights may be zero for single kinds, but together they must leave something to draw.
  EXPECT_GT(weights, 0);

  for (int role = 1; role <= 5; ++role) {
    ASSERT_TRUE(ConfigLoadManager::fragmentConfig.JudgeHasData(role)) << role;
    EXPECT_GT(ConfigLoadManager::fragmentConfig.GetData(role)->fcount, 0);
  }
}

TEST_F(ShippedTables, EveryTextTheGameReadsExistsInThreeLanguages) {
  std::vector<int> ids = {4, 5, 7, 11, 13, 18, 21, 44, 45, 59, 62, 95, 97, 103, 109, 112, 125};
  for (int id = 118; id <= 124; ++id) ids.push_back(id);
  for (int id = 138; id <= 144; ++id) ids.push_back(id);
  for (int id : ids) EXPECT_TRUE(ConfigLoadManager::stringConfig.JudgeHasData(id)) << id;

  // Covers the whole table, not just the ids above, and takes the English text as the measure for
  // the placeholders of the other two.
  for (const StringConfig& row : ConfigLoadManager::stringConfig.rows()) {
    SCOPED_TRACE("string " + std::to_string(row.id));
    EXPECT_FALSE(row.english_text.empty());
    EXPECT_FALSE(row.chinese_text.empty());
    EXPECT_FALSE(row.traditionalchinese_text.empty());
    EXPECT_EQ(Placeholders(row.chinese_text), Placeholders(row.english_text));
    EXPECT_EQ(Placeholders(row.traditionalchinese_text), Placeholders(row.english_text));
  }
  // These three must hold {0} and no other placeholder.
  for (int formatted : {59, 62, 125}) {
    EXPECT_EQ(Placeholders(ConfigLoadManager::stringConfig.GetData(formatted)->english_text),
              std::set<std::string>{"{0}"})
        << formatted;
  }
}

// The planned player climbs all the way: upgrades keep coming until the ship is complete, and
// the next one never costs more than a few levels of its gold.
TEST_F(ShippedTables, ThePlannedPlayerKeepsUpgrading) {
  const auto& plan = PlannedPlayer::Plan();
  int levelsWithoutUpgrade = 0;
  // The plan is indexed from 0, so level n is plan[n - 1]. Starting at level 2 makes sure there is
  // a level before to compare with.
  for (int level = 2; level <= Tuning::kLevels; ++level) {
    const auto& before = plan[level - 2];
    const auto& now = plan[level - 1];
    EXPECT_GE(now.atkLevel, before.atkLevel);
    bool upgraded = now.atkLevel > before.atkLevel || now.shotLevel > before.shotLevel;
    bool complete = now.atkLevel == Tuning::kShipLevels && now.shotLevel == Tuning::kShipLevels;
    // Counts levels in a row without any upgrade. An upgrade of either kind sets it back to 0, and
    // so does a complete ship, which has nothing left to buy.
    levelsWithoutUpgrade = upgraded || complete ? 0 : levelsWithoutUpgrade + 1;
    EXPECT_LE(levelsWithoutUpgrade, 5) << "level " << level;
    if (now.atkLevel < Tuning::kShipLevels) {
      BigInteger price(ConfigLoadManager::playerConfig.GetData(now.atkLevel)->atkPrice);
      // The next attack upgrade may cost at most five times the gold planned for this level: with
      // 100 gold planned, up to 500.
      EXPECT_LE(price, BigInteger(Tuning::PlannedGold(level)) * 5) << "level " << level;
    }
  }
  EXPECT_EQ(plan.back().atkLevel, Tuning::kShipLevels);
}

}  // namespace
}  // namespace sky
