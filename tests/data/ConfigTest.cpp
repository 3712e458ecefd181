// The table loader on small files: rows by element name and in file order, the exact log texts
// of a missing file, a missing attribute and a bad value, lookups, and the weighted kind draw.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/config/ConfigLoadManager.h"
#include "game/config/ConfigValue.h"
#include "game/config/WeightedKind.h"

namespace sky {
namespace {

// Writes small XML tables into a temporary folder, loads them through the real loader and checks
// both the rows and the log. SetUp points the shared Resources at that folder and captures the
// log; TearDown undoes both, since later tests in the process use the same instances. A test
// therefore writes its table first, then loads it, then looks at the rows or at Logged. The number
// parsing tests at the end need no files and run without the fixture.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before SetRoots replaces them, for TearDown to put back.
    _oldRoots = Resources::Instance().roots();
    // The process id keeps test processes that run at the same time out of each other's folder.
    _root = std::filesystem::temp_directory_path() / ("sky-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_root / "Config");
    Resources::Instance().SetRoots({_root.string()});
    Log::SetQuiet(true);
    Log::Capture(&_log);
  }
  void TearDown() override {
    // The log holds a pointer to _log, so it is detached before the fixture is destroyed.
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    Resources::Instance().SetRoots(_oldRoots);
    std::filesystem::remove_all(_root);
  }
  void Write(const std::string& p_table, const std::string& p_text) {
    // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete before a load reads it.
    std::ofstream(_root / "Config" / (p_table + ".xml"), std::ios::binary) << p_text;
  }
  bool Logged(const std::string& p_line) const {
    // The newline ties p_line to the end of a log line; other text may stand before it.
    return _log.find(p_line + "\n") != std::string::npos;
  }

  std::filesystem::path _root;
  std::vector<std::string> _oldRoots;
  std::string _log;
};

// Two of the four elements count: the LevelConfig row has another name and fragmentconfig differs
// in case. Ids 3 and then 1 show that rows are not sorted, and the unknown attribute "extra" logs
// no error.
TEST_F(ConfigTest, RowsNamedAfterTheTableLoadInFileOrder) {
  Write("FragmentConfig", R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <FragmentConfig id="3" fcount="30" extra="ignored"/>
  <LevelConfig id="9" fcount="1"/>
  <!-- a comment between rows -->
  <FragmentConfig id="1" fcount="10"/>
  <fragmentconfig id="2" fcount="20"/>
</Root>)");
  std::vector<FragmentConfig> rows = ConfigLoadManager::Load<FragmentConfig>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 3);
  EXPECT_EQ(rows[0].fcount, 30);
  EXPECT_EQ(rows[1].id, 1);
  EXPECT_EQ(_log.find("error"), std::string::npos) << _log;
}

// Rows 1 and 4 survive. Row 4 shows what a number may look like: " +4 " reads as 4 and "2.25e1" as
// 22.5. The other four each have one bad field, and the last id is well formed but above the
// 32-bit limit of 2147483647.
TEST_F(ConfigTest, NumbersReadInTheInvariantFormAndBadOnesDropTheirRow) {
  Write("PlayerConfig", R"(<r>
  <PlayerConfig id="1" shotSpeed="1.5" bulletCount="2" shotPrice="100" atk="10" atkPrice="200"/>
  <PlayerConfig id="2" shotSpeed="abc" bulletCount="2" shotPrice="1" atk="1" atkPrice="1"/>
  <PlayerConfig id="3" shotSpeed="2" bulletCount="12abc" shotPrice="1" atk="1" atkPrice="1"/>
  <PlayerConfig id=" +4 " shotSpeed="2.25e1" bulletCount="-3" shotPrice="123456789012345678901234567890" atk="1" atkPrice="1"/>
  <PlayerConfig id="5" shotSpeed="inf" bulletCount="1" shotPrice="1" atk="1" atkPrice="1"/>
  <PlayerConfig id="99999999999" shotSpeed="1" bulletCount="1" shotPrice="1" atk="1" atkPrice="1"/>
</r>)");
  std::vector<PlayerConfig> rows = ConfigLoadManager::Load<PlayerConfig>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_FLOAT_EQ(rows[0].shotSpeed, 1.5f);
  EXPECT_EQ(rows[0].bulletCount, 2);
  EXPECT_EQ(rows[0].atkPrice, "200");
  EXPECT_EQ(rows[1].id, 4);
  EXPECT_FLOAT_EQ(rows[1].shotSpeed, 22.5f);
  EXPECT_EQ(rows[1].bulletCount, -3);
  EXPECT_EQ(rows[1].shotPrice, "123456789012345678901234567890");  // strings are taken as they are

  // Each dropped row has its own reason in the log, so a changed message text breaks these checks.
  EXPECT_TRUE(Logged("--------------->PlayerConfig error<---------------"));
  EXPECT_TRUE(Logged("\"abc\" is not a decimal number"));
  EXPECT_TRUE(Logged("\"12abc\" is not a 32-bit integer"));
  EXPECT_TRUE(Logged("\"inf\" is not a finite number"));
  EXPECT_TRUE(Logged("\"99999999999\" is out of range for a 32-bit integer"));
}

// A missing attribute is milder than a bad value: the row stays, the field keeps its default, here
// an empty string, and the log names the field.
TEST_F(ConfigTest, MissingAttributeKeepsTheDefaultAndTheRow) {
  Write("GoldConfig",
        R"(<r><GoldConfig id="1" glod_value="20" glod_gain="12" gain_expend="300"/></r>)");
  std::vector<GoldConfig> rows = ConfigLoadManager::Load<GoldConfig>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].glod_value, 20);
  EXPECT_EQ(rows[0].value_expend, "");
  EXPECT_TRUE(Logged("the field [value_expend] is null !!!"));
}

TEST_F(ConfigTest, UnreadableFilesGiveAnEmptyTableWithTheReadError) {
  // In order: no file, an element that is never closed, an empty file, and text without any XML.
  // All of them must end in the same message with the table's name.
  const struct {
    const char* table;
    const char* text;  // null: no file at all
    // Load takes the row type as a template argument, so each case brings its own call; lambdas
    // without captures convert to this plain function pointer.
    size_t (*load)();
  } cases[] = {
      {"LevelConfig", nullptr, [] { return ConfigLoadManager::Load<LevelConfig>().size(); }},
      {"StringConfig", "<r><StringConfig id=\"1\" english_text=\"a\"></r>",
       [] { return ConfigLoadManager::Load<StringConfig>().size(); }},
      {"limitConfig", "", [] { return ConfigLoadManager::Load<limitConfig>().size(); }},
      {"armsConfig", "just words", [] { return ConfigLoadManager::Load<armsConfig>().size(); }},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so an earlier message can't pass for this one.
    _log.clear();
    if (c.text) Write(c.table, c.text);
    EXPECT_EQ(c.load(), 0u) << c.table;
    EXPECT_TRUE(Logged(std::string("------读取") + c.table + "配置文件错误------>"))
        << c.table << _log;
  }
  // The explicit length carries the zero byte into the file; built from the bare literal, the
  // string would end after "<r>".
  Write("FragmentConfig", std::string("<r>\0<FragmentConfig id=\"1\" fcount=\"2\"/></r>", 40));
  _log.clear();
  EXPECT_TRUE(ConfigLoadManager::Load<FragmentConfig>().empty());
  EXPECT_TRUE(Logged("------读取FragmentConfig配置文件错误------>"));
}

TEST_F(ConfigTest, ManagersLookRowsUpById) {
  Write("LevelConfig", R"(<r>
  <LevelConfig id="1" blood_low="10" blood_high="20" foeid="1,1,2" bossid="0" blood_total="200" Number="2" Probability="5"/>
  <LevelConfig id="2" blood_low="15" blood_high="30" foeid="1,2" bossid="3" blood_total="300" Number="3" Probability="6"/>
  <LevelConfig id="1" blood_low="99" blood_high="99" foeid="9" bossid="0" blood_total="99" Number="1" Probability="1"/>
</r>)");
  // The plain table is used first because it has no rows beyond the file, so an unknown id gives
  // null and JudgeHasData false.
  ConfigTable<LevelConfig> table;
  table.LoadData();
  EXPECT_EQ(table.Count(), 2);
  ASSERT_NE(table.GetData(1), nullptr);
  EXPECT_EQ(table.GetData(1)->blood_low, "10");  // the first of two rows with one id is kept
  EXPECT_EQ(table.GetData(2)->bossid, 3);
  EXPECT_EQ(table.GetData(3), nullptr);  // one past the last row
  EXPECT_FALSE(table.JudgeHasData(3));
  EXPECT_TRUE(table.JudgeHasData(2));
  table.LoadData();  // reloading replaces rather than adds
  EXPECT_EQ(table.Count(), 2);
  // The level table goes on past its last row with rows made by the tuning formulas.
  LevelConfigManager levels;
  levels.LoadData();
  ASSERT_NE(levels.GetData(3), nullptr);
  EXPECT_EQ(levels.GetData(3)->id, 3);
  // An id that is in the file still comes from the file, not from the formulas.
  EXPECT_EQ(levels.GetData(2)->blood_low, "15");
}

TEST_F(ConfigTest, ArmsColumnsByKindLeaveOutKindSevensAttack) {
  // Builds one row with the columns of kinds 0 to 9. Each value spells out its column and kind,
  // such as "se7", so a mix-up between columns shows in the comparison.
  std::string row = "<armsConfig id=\"5\"";
  for (int kind = 0; kind < 10; ++kind) {
    std::string k = std::to_string(kind);
    row += " strength" + k + "=\"s" + k + "\" strength_expend" + k + "=\"se" + k + "\"";
    // Kind 7 gets no firepower columns, matching the null that its two accessors return below.
    if (kind != 7)
      row += " firepower" + k + "=\"f" + k + "\" firepower_expend" + k + "=\"fe" + k + "\"";
  }
  Write("armsConfig", "<r>" + row + "/></r>");
  armsConfigManager table;
  table.LoadData();
  const armsConfig* level5 = table.GetData(5);
  ASSERT_NE(level5, nullptr);
  EXPECT_EQ(*level5->Strength(7), "s7");
  EXPECT_EQ(*level5->StrengthExpend(7), "se7");
  EXPECT_EQ(level5->Firepower(7), nullptr);
  EXPECT_EQ(level5->FirepowerExpend(7), nullptr);
  EXPECT_EQ(*level5->Firepower(9), "f9");
  EXPECT_EQ(*level5->FirepowerExpend(0), "fe0");
  // Kinds outside 0 to 9 give null on either side, so callers must check the pointer before
  // reading it.
  EXPECT_EQ(level5->Strength(10), nullptr);
  EXPECT_EQ(level5->Strength(-1), nullptr);
  // A missing attribute that the loader asks for is logged as null, so this shows that it doesn't
  // ask for kind 7's firepower.
  EXPECT_EQ(_log.find("is null"), std::string::npos) << _log;
}

TEST_F(ConfigTest, WeightedKindWalksTheWeightsInOrder) {
  std::string rows;
  // Only kinds 1 and 3 have weight, 5 each. Draws 0 to 4 fall to kind 1 and draws 5 to 9 to kind
  // 3; kinds of weight 0 are passed over, even kind 0 on a draw of 0.
  const int weights[10] = {0, 5, 0, 5, 0, 0, 0, 0, 0, 0};
  for (int kind = 0; kind < 10; ++kind) {
    rows += "<limitConfig id=\"" + std::to_string(kind) + "\" drop_probability=\"" +
            std::to_string(weights[kind]) +
            "\" arealv_highest=\"1\" frequency_highest=\"1\" strength_highest=\"40\" "
            "firepower_highest=\"60\"/>";
  }
  Write("limitConfig", "<r>" + rows + "</r>");
  limitConfigManager table;
  table.LoadData();
  EXPECT_EQ(WeightedKind::Sum(table), 10);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(WeightedKind::Pick(table, r), 1) << r;
  for (int r = 5; r < 10; ++r) EXPECT_EQ(WeightedKind::Pick(table, r), 3) << r;
  // Without rows the sum is 0 and the pick falls back to kind 0, so a result of 0 alone doesn't
  // prove that kind 0 has any weight.
  limitConfigManager empty;
  EXPECT_EQ(WeightedKind::Sum(empty), 0);
  EXPECT_EQ(WeightedKind::Pick(empty, 0), 0);
}

TEST(ConfigValueTest, IntegerAndNumberForms) {
  std::string error;
  EXPECT_EQ(ConfigValue::ParseInt("42", &error), 42);
  EXPECT_EQ(ConfigValue::ParseInt("-7", &error), -7);
  // Too large for 32 bits, so it needs the 64-bit parser.
  EXPECT_EQ(ConfigValue::ParseInt64("9000000000", &error), 9000000000);
  // The whole text must be one number: a second sign, a separator, a hex prefix or an inner space
  // makes it fail rather than yield the part before it.
  for (const char* bad : {"", " ", "1.5", "1,000", "0x10", "++1", "+-1", "1 2"}) {
    EXPECT_FALSE(ConfigValue::ParseInt(bad, &error).has_value()) << bad;
  }
  EXPECT_FLOAT_EQ(*ConfigValue::ParseFloat("0.25", &error), 0.25f);
  EXPECT_FLOAT_EQ(*ConfigValue::ParseFloat("-3", &error), -3.0f);
  for (const char* bad : {"1,5", "nan", "1.5f", "."}) {
    EXPECT_FALSE(ConfigValue::ParseFloat(bad, &error).has_value()) << bad;
  }
}

}  // namespace
}  // namespace sky
