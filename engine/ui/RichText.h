#pragma once
// The rich-text markup labels understand: <color=#rrggbb>...</color> (also #rrggbbaa and a few
// colour names), nested. Anything else that looks like a tag, and a tag that is never closed or
// closed without being opened, is shown as written.
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace sky {

struct TextRun {
  std::string_view text;
  Color color;
  bool tagged = false;  // the colour comes from a tag, not the label's colour
};

class RichText {
 public:
  /// Splits p_text into runs of one colour each (p_base outside any tag); runs point into p_text.
  static void Parse(std::string_view p_text, const Color& p_base, std::vector<TextRun>& p_out);
  /// The text without its markup.
  static std::string Strip(std::string_view p_text);
};

}  // namespace sky
