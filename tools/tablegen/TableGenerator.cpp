#include "tools/tablegen/TableGenerator.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "game/core/God.h"
#include "tools/tablegen/ReferencePlayer.h"
#include "tools/tablegen/ShippedStrings.h"
#include "tools/tablegen/Tuning.h"
#include "tools/tablegen/XmlRows.h"

namespace sky::tablegen {

namespace {

struct LevelHp {
  BigInteger low;
  BigInteger high;
  BigInteger total;
};

// The regular enemies of level n take the planned seconds at the planned player's fire: its
// damage per second is attack x volleys x bullets x one half (half the bullets miss or hit a
// piece that is already dying). Every entry is hit through all its split sizes, on average 2.5
// times its hit points, so the pool's total is damage x seconds / 2.5, shared by the planned
// entries. The draw low + (high - low) / d, d = 1..9, averages low + 0.314 (high - low), so
// low = 0.58 and high = 1.92 times the mean entry keep the mean where it was planned.
LevelHp HitPoints(int p_level) {
  const ReferencePlayer::Entering& player = ReferencePlayer::Plan()[p_level - 1];
  BigInteger volleyDamage = Tuning::ShipAtk(player.atkLevel) *
                            Tuning::ShotSpeedHundredths(player.shotLevel) *
                            Tuning::BulletCount(player.shotLevel);
  BigInteger total = volleyDamage * Tuning::PlannedSeconds(p_level) / 500;
  BigInteger mean = total / Tuning::PlannedEntries(p_level);
  LevelHp hp;
  hp.low = Tuning::RoundDigits(mean * 58 / 100, 3);
  hp.high = Tuning::RoundDigits(mean * 192 / 100, 3);
  if (hp.low < 1) hp.low = 1;
  if (hp.high <= hp.low) hp.high = hp.low + 1;
  hp.total = Tuning::RoundDigits(total, 3);
  // Every entry has at most `high`, so this total makes at least one entry per wave.
  BigInteger least = hp.high * Tuning::Waves(p_level);
  if (hp.total < least) hp.total = least;
  return hp;
}

std::string Join(const std::vector<int>& p_values) {
  std::string text;
  for (int value : p_values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

std::string Hundredths(int p_value) {
  std::string text = std::to_string(p_value / 100);
  int fraction = p_value % 100;
  if (fraction == 0) return text;
  if (fraction % 10 == 0) return text + "." + std::to_string(fraction / 10);
  return text + fmt::format(".{:02}", fraction);
}

std::string PlayerTable() {
  XmlRows rows("PlayerConfig");
  for (int level = 1; level <= Tuning::kShipLevels; ++level) {
    rows.Row()
        .Attribute("id", level)
        .Attribute("shotSpeed", Hundredths(Tuning::ShotSpeedHundredths(level)))
        .Attribute("bulletCount", Tuning::BulletCount(level))
        .Attribute("shotPrice", Tuning::ShotPrice(level).ToString())
        .Attribute("atk", Tuning::ShipAtk(level).ToString())
        .Attribute("atkPrice", Tuning::AtkPrice(level).ToString());
  }
  return rows.Finish();
}

std::string LevelTable() {
  XmlRows rows("LevelConfig");
  for (int level = 1; level <= Tuning::kLevels; ++level) {
    LevelHp hp = HitPoints(level);
    rows.Row()
        .Attribute("id", level)
        .Attribute("blood_low", hp.low.ToString())
        .Attribute("blood_high", hp.high.ToString())
        .Attribute("foeid", Join(Tuning::EnemyKinds(level)))
        .Attribute("bossid", Tuning::HasBoss(level) ? Tuning::BossKind(level) : 0)
        .Attribute("blood_total", hp.total.ToString())
        .Attribute("Number", Tuning::Waves(level))
        .Attribute("Probability", Tuning::PowerUpPercent(level));
  }
  return rows.Finish();
}

std::string GoldTable() {
  XmlRows rows("GoldConfig");
  for (int level = 1; level <= Tuning::kGoldLevels; ++level) {
    rows.Row()
        .Attribute("id", level)
        .Attribute("glod_value", Tuning::GoldValue(level))
        .Attribute("value_expend", Tuning::ValueExpend(level).ToString())
        .Attribute("glod_gain", Tuning::GoldGain(level))
        .Attribute("gain_expend", Tuning::GainExpend(level).ToString());
  }
  return rows.Finish();
}

std::string ArmsTable() {
  XmlRows rows("armsConfig");
  for (int level = 1; level <= Tuning::kArmsLevels; ++level) {
    rows.Row().Attribute("id", level);
    for (int kind = 0; kind < Tuning::kWuQiKinds; ++kind) {
      std::string n = std::to_string(kind);
      rows.Attribute("strength" + n, Tuning::Strength(kind, level).ToString())
          .Attribute("strength_expend" + n, Tuning::StrengthExpend(kind, level).ToString());
      if (kind == 7) continue;  // pushes enemies, deals no damage
      rows.Attribute("firepower" + n, Tuning::Firepower(kind, level).ToString())
          .Attribute("firepower_expend" + n, Tuning::FirepowerExpend(kind, level).ToString());
    }
  }
  return rows.Finish();
}

std::string LimitTable() {
  XmlRows rows("limitConfig");
  for (int kind = 0; kind < Tuning::kWuQiKinds; ++kind) {
    rows.Row()
        .Attribute("id", kind)
        .Attribute("drop_probability", Tuning::DropWeight(kind))
        .Attribute("arealv_highest", 10)
        .Attribute("frequency_highest", 10)
        .Attribute("strength_highest", Tuning::kStrengthHighest)
        .Attribute("firepower_highest", Tuning::kFirepowerHighest);
  }
  return rows.Finish();
}

std::string StringTable() {
  XmlRows rows("StringConfig");
  for (const ShippedString& text : ShippedStrings::All()) {
    rows.Row()
        .Attribute("id", text.id)
        .Attribute("chinese_text", text.chinese)
        .Attribute("english_text", text.english)
        .Attribute("traditionalchinese_text", text.traditional);
  }
  return rows.Finish();
}

std::string FragmentTable() {
  XmlRows rows("FragmentConfig");
  for (int role = 1; role <= 5; ++role) {
    rows.Row().Attribute("id", role).Attribute("fcount", Tuning::FragmentCount(role));
  }
  return rows.Finish();
}

}  // namespace

std::vector<GeneratedTable> TableGenerator::Generate() {
  return {
      {"PlayerConfig", PlayerTable()},     {"LevelConfig", LevelTable()},
      {"GoldConfig", GoldTable()},         {"armsConfig", ArmsTable()},
      {"limitConfig", LimitTable()},       {"StringConfig", StringTable()},
      {"FragmentConfig", FragmentTable()},
  };
}

bool TableGenerator::WriteAll(const std::string& p_folder, std::string* p_error) {
  std::error_code ec;
  std::filesystem::create_directories(p_folder, ec);
  if (ec) {
    *p_error = "cannot create " + p_folder + ": " + ec.message();
    return false;
  }
  for (const GeneratedTable& table : Generate()) {
    std::string path = (std::filesystem::path(p_folder) / (table.name + ".xml")).string();
    if (!Files::WriteAtomic(path, table.text, p_error)) return false;
  }
  return true;
}

std::string TableGenerator::Summary() {
  std::string text = "level  atkLv shotLv subLv  gold earned  enemy hp low..high  total  boss hp\n";
  for (int level : {1, 2, 5, 10, 20, 30, 50, 100, 150, 200, 250, 300, 350, 400, 450, 490, 500}) {
    const ReferencePlayer::Entering& player = ReferencePlayer::Plan()[level - 1];
    LevelHp hp = HitPoints(level);
    text += fmt::format(
        "{:5}  {:5} {:6} {:5}  {:>11}  {:>8}..{:<8}  {:>7}  {}\n", level, player.atkLevel,
        player.shotLevel, player.subWeaponLevel, God::BigIntToString(player.goldEarned),
        God::BigIntToString(hp.low), God::BigIntToString(hp.high), God::BigIntToString(hp.total),
        Tuning::HasBoss(level) ? God::BigIntToString(Tuning::ShipAtk(player.atkLevel) * 100)
                               : std::string("-"));
  }
  return text;
}

}  // namespace sky::tablegen
