#include "game/core/God.h"

#include <algorithm>
#include <array>

#include <cstdlib>

#include "engine/io/Settings.h"
#include "game/core/DesktopPrefs.h"

namespace sky {

namespace {

constexpr std::array<char, 9> kUnits = {'\0', 'K', 'M', 'B', 'T', 'P', 'E', 'Z', 'Y'};

// Dividing by the unit 10^(3u) and taking the next digit is reading the decimal digits: the
// integer part is all but the last 3u digits and the digit after the point is the first of those.
std::string DisplayDigits(std::string_view p_digits, bool p_negative) {
  const size_t length = p_digits.size();
  if (length <= 3) return (p_negative ? "-" : "") + std::string(p_digits);
  const size_t unit = std::min<size_t>((length - 1) / 3, kUnits.size() - 1);
  const size_t integerLength = length - 3 * unit;
  std::string text;
  text.reserve(integerLength + 4);
  if (p_negative) text += '-';
  text.append(p_digits.substr(0, integerLength));
  text += '.';
  text += p_digits[integerLength];
  text += kUnits[unit];
  return text;
}

}  // namespace

God::Language God::DeviceLanguage() {
  // The setting "lang" (en, zh-Hans, zh-Hant) when given, else the player's choice in the
  // settings, else the locale the process runs in.
  std::string tag;
  if (Settings::Instance().IsDefined("lang")) tag = Settings::Instance().Get("lang");
  if (tag.empty()) tag = DesktopPrefs::Language();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!tag.empty()) break;
    if (const char* value = std::getenv(variable)) tag = value;
  }
  if (tag.rfind("zh", 0) != 0) return Language::English;
  const bool traditional = tag.find("Hant") != std::string::npos || tag.find("TW") != std::string::npos ||
                           tag.find("HK") != std::string::npos || tag.find("MO") != std::string::npos;
  return traditional ? Language::TraditionalChinese : Language::Chinese;
}

std::string God::BigIntToString(const BigInteger& p_num) {
  std::array<char, 64> buffer;  // numbers of the game fit; longer ones take the allocating path
  const size_t length = p_num.WriteDecimal(buffer);
  if (length > buffer.size()) {
    std::string text = p_num.ToString();
    bool negative = text.front() == '-';
    return DisplayDigits(std::string_view(text).substr(negative ? 1 : 0), negative);
  }
  std::string_view text(buffer.data(), length);
  bool negative = text.front() == '-';
  return DisplayDigits(text.substr(negative ? 1 : 0), negative);
}

}  // namespace sky
