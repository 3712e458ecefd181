/*
 * Checks how RichText::Parse cuts a string with colour tags into runs, and how Strip takes the
 * tags out. Show writes the runs as one line, so each table row pairs an input with its wanted
 * result.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace sky {
namespace {

struct Case {
  const char* text;
  const char* runs;  // each run as [text|colour or - for the base colour]
};

// An untagged run prints "-" instead of the base colour, so text that merely has the base colour
// can't pass for tagged text.
std::string Show(std::string_view p_text) {
  std::vector<TextRun> runs;
  RichText::Parse(p_text, Color::White(), runs);
  std::string out;
  for (const TextRun& r : runs) out += "[" + std::string(r.text) + "|" + (r.tagged ? r.color.ToHex() : "-") + "]";
  return out;
}

TEST(RichText, SplitsTextIntoRunsOfOneColour) {
  // Six-digit colours become opaque, names and quoted values are read too, and closing an inner
  // tag returns to the outer colour. No empty runs appear around a tag at either end.
  const Case cases[] = {
      {"plain", "[plain|-]"},
      {"Time <color=#ffd33a>1:2:3</color> left", "[Time |-][1:2:3|#ffd33aff][ left|-]"},
      {"<color=#ff000080>half</color>", "[half|#ff000080]"},
      {"<color=red>a<color=#00ff00>b</color>c</color>", "[a|#ff0000ff][b|#00ff00ff][c|#ff0000ff]"},
      {"<color=\"#0000ff\">q</color>", "[q|#0000ffff]"},
      {"第<color=#ffd33a>五</color>关", "[第|-][五|#ffd33aff][关|-]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(c.text), c.runs) << c.text;
}

TEST(RichText, ShowsMarkupItCannotReadAsWritten) {
  // A tag that can't be read stays in the text along with its closing tag, and the whole string
  // remains one run in the base colour.
  const Case cases[] = {
      {"a <b>bold</b>", "[a <b>bold</b>|-]"},                       // only colours are markup
      {"<color=#ffd33a>never closed", "[<color=#ffd33a>never closed|-]"},
      {"closed </color> twice", "[closed </color> twice|-]"},
      {"<color=#zzzzzz>x</color>", "[<color=#zzzzzz>x</color>|-]"},
      {"<color=1,0,0>x</color>", "[<color=1,0,0>x</color>|-]"},  // no number lists inside tags
      {"<color=#ffd33a", "[<color=#ffd33a|-]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(c.text), c.runs) << c.text;
}

TEST(RichText, StripLeavesTheText) {
  EXPECT_EQ(RichText::Strip("Time <color=#ffd33a>1:02</color>!"), "Time 1:02!");
}

}  // namespace
}  // namespace sky
