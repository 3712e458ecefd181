#pragma once
// Builds the seven shipped tables (assets/Config/*.xml) from the tuning formulas. The build and
// the tests call it directly; the tablegen program writes its output to a folder.
#include <string>
#include <vector>

namespace sky::tablegen {

struct GeneratedTable {
  std::string name;  // the row type, which is also the file name without ".xml"
  std::string text;
};

class TableGenerator {
 public:
  /// All seven tables, in the order the game loads them.
  static std::vector<GeneratedTable> Generate();
  /// Writes them as p_folder/<name>.xml; false with p_error set when a file cannot be written.
  static bool WriteAll(const std::string& p_folder, std::string* p_error);
  /// A few lines per fiftieth level: the planned player and what the level asks of it.
  static std::string Summary();
};

}  // namespace sky::tablegen
