#pragma once
// The row of level numbers that the main screen and the HUD show: the previous, current and
// next level, the previous hidden at level 1 and the next past the last level there is, and the
// three-star box marker over the current level every fiftieth level (over the next one just
// before).
namespace sky {

class Image;
class Text;

class LevelRow {
 public:
  /// Whether p_level earns the three-star box / the marker stands on the next number.
  static bool BoxOnCurrent(int p_level) { return p_level > 0 && p_level % 50 == 0; }
  static bool BoxOnNext(int p_level) { return p_level > 0 && p_level % 50 == 49; }
  /// Whether level p_level can be played (levels past the table's rows are made as needed).
  static bool Exists(int p_level);

  static void Draw(Text& p_last, Text& p_current, Text& p_next, Image& p_boxTag, int p_level);
};

}  // namespace sky
