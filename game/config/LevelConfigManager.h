#pragma once
// The level table, endless: the shipped rows first, and past the last of them rows made by the
// same formulas the table was generated with (LevelCurve), so every level a record can reach
// has a row. Made rows are kept, so a row handed out stays where it is.
#include <map>

#include "game/config/ConfigTable.h"
#include "game/config/LevelConfig.h"

namespace sky {

class LevelConfigManager : public ConfigTable<LevelConfig> {
 public:
  /// The highest level with a row; far beyond what a record reaches, and low enough that the
  /// formulas' level arithmetic never overflows.
  static constexpr int kLastLevel = 1000000;

  void LoadData();
  /// The table's row, a made row past the table's last one, or null (level 0 or below, past
  /// kLastLevel, or a gap inside the table).
  const LevelConfig* GetData(int p_id) const;
  bool JudgeHasData(int p_id) const { return GetData(p_id) != nullptr; }
  /// Whether p_id lies past the table's rows and is made by the formulas.
  bool Endless(int p_id) const { return p_id > Count() && p_id <= kLastLevel; }

 private:
  mutable std::map<int, LevelConfig> _made;
};

}  // namespace sky
