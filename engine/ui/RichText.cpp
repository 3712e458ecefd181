/*
 * Splits label text into coloured runs in a single pass over the '<' characters. Parse keeps a
 * stack of the open colours and ends a run at each tag it accepts; a tag it refuses simply stays
 * inside the current run, which is how it ends up shown as written. Strip joins the same runs, so
 * both agree on what is markup.
 */
#include "engine/ui/RichText.h"

#include <string>

namespace sky {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr size_t kMaxDepth = 16;

/// The colour of an opening tag at p_at, and its length; 0 when there is none there.
size_t OpeningTag(std::string_view p_text, size_t p_at, Color& p_color) {
  if (p_text.compare(p_at, kOpen.size(), kOpen) != 0) return 0;
  const size_t end = p_text.find('>', p_at);
  if (end == std::string_view::npos) return 0;
  std::string_view value = p_text.substr(p_at + kOpen.size(), end - p_at - kOpen.size());
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.empty() || value.find(',') != std::string_view::npos) return 0;  // no "r,g,b" inside tags
  if (!Color::Parse(value, p_color)) return 0;
  // The length covers the whole tag: "<color=#ff0000>" gives 7 + 7 + 1 = 15.
  return end + 1 - p_at;
}

/// True when an opening tag at p_from has its closing tag further on (counting nesting).
bool IsClosed(std::string_view p_text, size_t p_from) {
  int depth = 0;
  Color ignored;
  // Starts on the opening tag itself, which brings depth to 1; the closing tag that returns it to
  // 0 is the matching one.
  for (size_t i = p_from; i < p_text.size(); ++i) {
    if (p_text[i] != '<') continue;
    if (size_t length = OpeningTag(p_text, i, ignored)) {
      ++depth;
      i += length - 1;
    } else if (p_text.compare(i, kClose.size(), kClose) == 0) {
      if (--depth == 0) return true;
      i += kClose.size() - 1;
    }
  }
  return false;
}

}  // namespace

void RichText::Parse(std::string_view p_text, const Color& p_base, std::vector<TextRun>& p_out) {
  p_out.clear();
  Color stack[kMaxDepth];
  size_t depth = 0;
  size_t runStart = 0;
  auto flush = [&](size_t p_end) {
    // Empty stretches, as between two adjacent tags, make no run.
    if (p_end > runStart)
      p_out.push_back({p_text.substr(runStart, p_end - runStart), depth ? stack[depth - 1] : p_base, depth > 0});
  };
  for (size_t i = 0; i < p_text.size(); ++i) {
    if (p_text[i] != '<') continue;
    Color color;
    if (size_t length = OpeningTag(p_text, i, color); length && depth < kMaxDepth && IsClosed(p_text, i)) {
      flush(i);
      stack[depth++] = color;
      // Leaves i on the tag's last character, as the loop's own step moves past it.
      i += length - 1;
      runStart = i + 1;
    } else if (depth > 0 && p_text.compare(i, kClose.size(), kClose) == 0) {
      flush(i);
      --depth;
      i += kClose.size() - 1;
      runStart = i + 1;
    }
  }
  flush(p_text.size());
}

std::string RichText::Strip(std::string_view p_text) {
  std::vector<TextRun> runs;
  Parse(p_text, Color::White(), runs);
  std::string plain;
  for (const TextRun& run : runs) plain += run.text;
  return plain;
}

}  // namespace sky
