#pragma once
// A loaded table: its rows in file order and a lookup by id. The seven table managers are
// instances of it; rows are shared read-only once loaded.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/io/Log.h"
#include "game/config/ConfigLoader.h"

namespace sky {

template <typename Row>
class ConfigTable {
 public:
  /// Reads the table's file; a reload replaces what an earlier one read. Of rows sharing an id
  /// the first is kept and the others are logged.
  void LoadData() {
    _rows.clear();
    _dict.clear();
    for (Row& row : ConfigLoader::Load<Row>()) {
      if (_dict.contains(row.id)) {
        Log::Error("table {}: id {} appears twice; the first row is kept", Row::kTableName, row.id);
        continue;
      }
      _dict.emplace(row.id, _rows.size());
      _rows.push_back(std::move(row));
    }
  }

  /// The row with that id, or null when the table has none.
  const Row* GetData(int p_id) const {
    auto it = _dict.find(p_id);
    return it == _dict.end() ? nullptr : &_rows[it->second];
  }
  bool JudgeHasData(int p_id) const { return _dict.contains(p_id); }

  /// The number of rows (the level count the HUD shows, the highest gold-table level).
  int Count() const { return static_cast<int>(_rows.size()); }
  const std::vector<Row>& rows() const { return _rows; }

 private:
  std::vector<Row> _rows;
  std::unordered_map<int, size_t> _dict;
};

}  // namespace sky
