/*
 * Produces the 32-digit hex text that identifies a device. Get prefers the system's machine id,
 * passed through a keyed hash. When that file can't be read or its content fails the hex check, it
 * falls back to an id kept in the prefs, which is made from random bytes on first need.
 */
#include "game/data/DeviceId.h"

#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/HmacSha256.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"

namespace sky {
namespace {

// Fixed for the game: changing it would orphan every save on every device.
constexpr std::string_view kApplicationId = "skysplit.save-binding.v1";

// Writes the high half of each byte first: 0xAF becomes "af", so 16 bytes give 32 digits.
std::string Hex(const unsigned char* p_bytes, size_t p_count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < p_count; ++i) {
    text.push_back(kDigits[p_bytes[i] >> 4]);
    text.push_back(kDigits[p_bytes[i] & 15]);
  }
  return text;
}

}  // namespace

bool DeviceId::IsHexId(std::string_view p_text) {
  return p_text.size() == 32 && p_text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::optional<std::string> DeviceId::ReadMachineId(const std::string& p_file) {
  const auto text = Files::Read(p_file);
  if (!text) return std::nullopt;
  // A view into text, trimmed without copying; the return makes a string of it because text dies
  // with this call.
  std::string_view id = *text;
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
  // A freshly installed system may still hold "uninitialized" or nothing at all.
  if (!IsHexId(id)) return std::nullopt;
  return std::string(id);
}

std::string DeviceId::FromMachineId(std::string_view p_machineId) {
  // SHA-256 yields 32 bytes; the first 16 are enough for the 32 digits.
  return Hex(HmacSha256::Of(p_machineId, kApplicationId).data(), 16);
}

std::string DeviceId::FromPrefs() {
  Prefs& prefs = Prefs::Instance();
  const std::string kept = prefs.GetString(kPrefsKey, "");
  // A missing or damaged entry fails this check and is replaced below.
  if (IsHexId(kept)) return kept;
  unsigned char bytes[16];
  // The system's own random source (the browser's crypto.getRandomValues in a page).
  if (getentropy(bytes, sizeof bytes) != 0) {
    Log::Error("no random source for a device id; saves will not be bound to this device");
    return std::string(32, '0');
  }
  std::string made = Hex(bytes, sizeof bytes);
  prefs.SetString(kPrefsKey, made);
  Log::Info("this machine has no machine id; made a device id and kept it in the prefs");
  return made;
}

std::string DeviceId::Get(const std::string& p_machineIdFile) {
  if (const auto machineId = ReadMachineId(p_machineIdFile)) return FromMachineId(*machineId);
  return FromPrefs();
}

}  // namespace sky
