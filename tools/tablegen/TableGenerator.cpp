/*
 * Turns tuning formulas, the level curve and the string list into XML texts and saves them to
 * disk. One builder per table opens an XmlRows under its row type, adds a row for each level,
 * kind, string or role, and returns the finished text. Generate pairs those texts with their
 * names, and WriteAll stores each pair as a file. Summary takes a separate path: it reads the
 * planned player and the curve directly and builds no table.
 */
#include "tools/tablegen/TableGenerator.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "game/core/God.h"
#include "game/config/LevelCurve.h"
#include "game/config/PlannedPlayer.h"
#include "game/config/Tuning.h"
#include "tools/tablegen/ShippedStrings.h"
#include "tools/tablegen/XmlRows.h"

namespace sky::tablegen {

namespace {

// Prints hundredths as a decimal without trailing zeros, in integer arithmetic so no rounding
// creeps in: 300 gives "3", 150 gives "1.5", 205 gives "2.05". The value must not be negative,
// since the remainder would carry its own sign behind the point.
std::string Hundredths(int p_value) {
  std::string text = std::to_string(p_value / 100);
  int fraction = p_value % 100;
  if (fraction == 0) return text;
  if (fraction % 10 == 0) return text + "." + std::to_string(fraction / 10);
  // Padding to two digits keeps 205 apart from 250: the remainder 5 has to become ".05", not ".5".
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
    const LevelConfig row = LevelCurve::Row(level);
    rows.Row()
        .Attribute("id", row.id)
        .Attribute("blood_low", row.blood_low)
        .Attribute("blood_high", row.blood_high)
        .Attribute("foeid", row.foeid)
        .Attribute("bossid", row.bossid)
        .Attribute("blood_total", row.blood_total)
        .Attribute("Number", row.Number)
        .Attribute("Probability", row.Probability);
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
    // The kind becomes a suffix of the attribute name, so one level's row holds the columns of
    // every kind: kind 0 adds strength0, strength_expend0, firepower0 and firepower_expend0.
    for (int kind = 0; kind < Tuning::kWuQiKinds; ++kind) {
      std::string n = std::to_string(kind);
      rows.Attribute("strength" + n, Tuning::Strength(kind, level).ToString())
          .Attribute("strength_expend" + n, Tuning::StrengthExpend(kind, level).ToString());
      // The strength pair must be written before this skip: the row still carries strength7 and
      // strength_expend7, just no firepower columns for that kind.
      if (kind == 7) continue;  // pushes enemies, deals no damage
      rows.Attribute("firepower" + n, Tuning::Firepower(kind, level).ToString())
          .Attribute("firepower_expend" + n, Tuning::FirepowerExpend(kind, level).ToString());
    }
  }
  return rows.Finish();
}

std::string LimitTable() {
  XmlRows rows("limitConfig");
  // Ids start at 0 here, unlike the level tables, and equal the suffix that ArmsTable puts on its
  // column names.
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
  // The number of roles is a literal, so a further role gets no row until this bound is raised.
  for (int role = 1; role <= 5; ++role) {
    rows.Row().Attribute("id", role).Attribute("fcount", Tuning::FragmentCount(role));
  }
  return rows.Finish();
}

}  // namespace

// Each name repeats the row type given to XmlRows in its builder, so rename both together.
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
  // Test the error code, not the return value: create_directories also returns false when the
  // folder already exists, which is no failure.
  if (ec) {
    *p_error = "cannot create " + p_folder + ": " + ec.message();
    return false;
  }
  // All texts are built before the first write. The first failed write ends the loop, and files
  // written earlier stay in the folder.
  for (const GeneratedTable& table : Generate()) {
    std::string path = (std::filesystem::path(p_folder) / (table.name + ".xml")).string();
    if (!Files::WriteAtomic(path, table.text, p_error)) return false;
  }
  return true;
}

std::string TableGenerator::Summary() {
  std::string text = "level  atkLv shotLv subLv  gold earned  enemy hp low..high  total  boss hp\n";
  for (int level : {1, 2, 5, 10, 20, 30, 50, 100, 150, 200, 250, 300, 350, 400, 450, 490, 500}) {
    const PlannedPlayer::Entering& player = PlannedPlayer::At(level);
    const LevelCurve::HitPoints hp = LevelCurve::Hp(level);
    // Widths are minimums that line the values up under the header, so a longer number pushes the
    // rest of its line right. Boss hit points are a hundred times the planned ship's attack: an
    // attack of 7 prints 700, and a level without a boss prints "-".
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
