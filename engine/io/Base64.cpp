/*
 * Converts between bytes and Base64 text in groups of 24 bits: three bytes on one side, four 6-bit
 * symbols on the other. Decoding sorts characters through a 256-entry table built at compile time
 * from the encoder's own alphabet, so the two can't disagree. It gives up at the first character
 * that doesn't fit.
 */
#include "engine/io/Base64.h"

#include <array>
#include <cstdint>

namespace sky {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The marks are negative to stay clear of the symbol values, 0 to 63.
constexpr int8_t kInvalid = -1;
constexpr int8_t kPad = -2;
constexpr int8_t kSpace = -3;

constexpr std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  table['='] = kPad;
  for (char c : {' ', '\t', '\r', '\n', '\v', '\f'}) table[static_cast<unsigned char>(c)] = kSpace;
  return table;
}

constexpr std::array<int8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::string_view p_bytes) {
  std::string text;
  // Each started group of three takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
  text.reserve((p_bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= p_bytes.size(); i += 3) {
    const uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(p_bytes[i])) << 16 |
                       static_cast<uint32_t>(static_cast<unsigned char>(p_bytes[i + 1])) << 8 |
                       static_cast<unsigned char>(p_bytes[i + 2]);
    text.push_back(kAlphabet[v >> 18]);
    text.push_back(kAlphabet[(v >> 12) & 63]);
    text.push_back(kAlphabet[(v >> 6) & 63]);
    text.push_back(kAlphabet[v & 63]);
  }
  const size_t rest = p_bytes.size() - i;
  if (rest == 0) return text;
  // One or two bytes are left, and the missing ones count as zero bits. A lone "M" (0x4D) gives
  // the values 19 and 16, so the text is "TQ==".
  uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(p_bytes[i])) << 16;
  if (rest == 2) v |= static_cast<uint32_t>(static_cast<unsigned char>(p_bytes[i + 1])) << 8;
  text.push_back(kAlphabet[v >> 18]);
  text.push_back(kAlphabet[(v >> 12) & 63]);
  text.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
  text.push_back('=');
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view p_text) {
  std::string bytes;
  bytes.reserve(p_text.size() / 4 * 3);
  uint32_t group = 0;
  int inGroup = 0;
  int padding = 0;
  bool ended = false;  // a padded group ends the text
  for (char c : p_text) {
    const int8_t value = kTable[static_cast<unsigned char>(c)];
    if (value == kSpace) continue;
    if (value == kInvalid || ended) return std::nullopt;
    if (value == kPad) {
      // Padding only completes the last group: "xx==" or "xxx=".
      if (inGroup < 2) return std::nullopt;
      ++padding;
      ++inGroup;
    } else {
      // A symbol after a pad in the same group, as in "TQ=Q", is refused.
      if (padding > 0) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(value);
      ++inGroup;
    }
    if (inGroup < 4) continue;
    // Shifts as if each pad were a zero symbol, so the bytes sit where a full group has them.
    // "TQ==" holds 12 bits; moved up by 12, they put 0x4D in the top byte.
    if (padding > 0) group <<= 6 * padding;
    bytes.push_back(static_cast<char>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<char>((group >> 8) & 0xFF));
    if (padding < 1) bytes.push_back(static_cast<char>(group & 0xFF));
    group = 0;
    inGroup = 0;
    ended = padding > 0;
  }
  // A group left open, as by the unpadded "TQ", is refused. Empty text passes and gives no bytes.
  if (inGroup != 0) return std::nullopt;
  return bytes;
}

}  // namespace sky
