/*
 * Converts single save values between typed and text form without the locale, so the decimal point
 * is the same on every device. The number and bool parsers trim the text first and then accept it
 * whole or return nothing, never a partial value. Float and ParseFloat are a pair: a finite number
 * written by one is read back exactly by the other.
 */
#include "game/data/XmlValueForms.h"

#include "engine/io/CharConv.h"
#include <cmath>
#include <limits>

namespace sky {
namespace {

// XML Schema allows a leading "+", which from_chars does not; "+-1" stays refused.
bool DropPlus(std::string_view& p_text) {
  // The sign is optional: "5" stays as it is and "+5" becomes "5", while a lone "+" fails below.
  if (p_text.empty() || p_text.front() != '+') return true;
  p_text.remove_prefix(1);
  return !p_text.empty() && p_text.front() != '-' && p_text.front() != '+';
}

}  // namespace

std::string_view XmlValueForms::Trim(std::string_view p_text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = p_text.find_first_not_of(kSpace);
  // For blank text substr would otherwise start at npos and throw.
  if (first == std::string_view::npos) return {};
  return p_text.substr(first, p_text.find_last_not_of(kSpace) - first + 1);
}

std::string XmlValueForms::Float(float p_value) {
  // NaN and the infinities go first because to_chars would spell them "nan" and "inf".
  if (std::isnan(p_value)) return "NaN";
  if (std::isinf(p_value)) return p_value < 0 ? "-INF" : "INF";
  char buffer[32];
  // Without a format argument to_chars picks the shortest exact form, which for a float fits
  // easily in 32 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, p_value);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::optional<float> XmlValueForms::ParseFloat(std::string_view p_text) {
  std::string_view text = Trim(p_text);
  if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
  if (text == "-INF") return -std::numeric_limits<float>::infinity();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (!DropPlus(text)) return std::nullopt;
  // from_chars also takes "inf" and "nan" spellings, which are not this form.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1-2" passes the character filter, but parsing stops after the 1 and the leftover refuses it.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> XmlValueForms::ParseInt(std::string_view p_text) {
  std::string_view text = Trim(p_text);
  if (!DropPlus(text) || text.empty()) return std::nullopt;
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12.5" stops at the point and 2147483648 is out of range; both give nothing.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> XmlValueForms::ParseBool(std::string_view p_text) {
  const std::string_view text = Trim(p_text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

void XmlValueForms::AppendEscaped(std::string& p_out, std::string_view p_text) {
  // Quotes stay as they are, since the text goes between tags and not into attributes.
  for (char c : p_text) {
    switch (c) {
      case '&': p_out += "&amp;"; break;
      case '<': p_out += "&lt;"; break;
      case '>': p_out += "&gt;"; break;
      case '\r': p_out += "&#xD;"; break;
      default: p_out.push_back(c);
    }
  }
}

bool XmlValueForms::IsAmount(std::string_view p_text) {
  // Leading zeros pass, so "007" is an amount; " 7" is not, as nothing is trimmed here.
  return !p_text.empty() && p_text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace sky
