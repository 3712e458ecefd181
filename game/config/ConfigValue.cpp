/*
 * Turns attribute text into numbers for the table columns. The public parsers share one template
 * that trims blanks, drops a leading plus and demands that the whole remainder be a number. On
 * failure they return nullopt and write the reason, quoting the untrimmed text, through p_error,
 * which must not be null; on success p_error is left untouched.
 */
#include "game/config/ConfigValue.h"

#include <fmt/format.h>

#include "engine/io/CharConv.h"
#include <cmath>
#include <system_error>

namespace sky {

namespace {

std::string_view Trim(std::string_view p_text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  size_t first = p_text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = p_text.find_last_not_of(kBlanks);
  return p_text.substr(first, last - first + 1);
}

// from_chars takes '-' but not '+'; a '+' before another sign stays an error.
std::string_view WithoutPlus(std::string_view p_text) {
  // "+5" becomes "5", while a lone "+" is kept and then fails to parse.
  if (p_text.size() > 1 && p_text.front() == '+' && p_text[1] != '-' && p_text[1] != '+') {
    return p_text.substr(1);
  }
  return p_text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view p_text, const char* p_kind, std::string* p_error) {
  std::string_view text = WithoutPlus(Trim(p_text));
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested before the general failure so that "3000000000" read as an int is reported as too
  // large, not as malformed.
  if (!text.empty() && ec == std::errc::result_out_of_range) {
    *p_error = fmt::format("\"{}\" is out of range for {}", p_text, p_kind);
    return std::nullopt;
  }
  // from_chars stops at the first character it cannot use: "12abc" yields 12 with end at 'a', so
  // the end check rejects it.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    *p_error = fmt::format("\"{}\" is not {}", p_text, p_kind);
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int> ConfigValue::ParseInt(std::string_view p_text, std::string* p_error) {
  return ParseWhole<int>(p_text, "a 32-bit integer", p_error);
}

std::optional<int64_t> ConfigValue::ParseInt64(std::string_view p_text, std::string* p_error) {
  return ParseWhole<int64_t>(p_text, "a 64-bit integer", p_error);
}

std::optional<float> ConfigValue::ParseFloat(std::string_view p_text, std::string* p_error) {
  std::optional<float> value = ParseWhole<float>(p_text, "a decimal number", p_error);
  // Infinity or NaN in a timing or probability column would stall or break the game later.
  if (value && !std::isfinite(*value)) {
    *p_error = fmt::format("\"{}\" is not a finite number", p_text);
    return std::nullopt;
  }
  return value;
}

}  // namespace sky
