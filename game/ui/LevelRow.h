#pragma once
// The row of level numbers that the main screen and the HUD show: the previous, current and
// next level, the previous hidden at level 1 and the next past the table's last row, and the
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
  /// The level table's number of rows.
  static int LevelCount();

  static void Draw(Text& p_last, Text& p_current, Text& p_next, Image& p_boxTag, int p_level);
};

}  // namespace sky
