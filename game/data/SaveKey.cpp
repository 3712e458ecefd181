/*
 * Declares the save-key setting with its default and hands out the value only if it passes
 * IsValid; Read declares the setting itself when Define has not run yet, so it also works before
 * the boot has done so.
 */
#include "game/data/SaveKey.h"

#include "engine/io/Settings.h"

namespace sky {
namespace {

// Saves written by every build that keeps the default depend on this exact value.
constexpr const char* kDefaultKey = "40817263549018273645091827364501";

}  // namespace

void SaveKey::Define() {
  Settings::Instance().Define(kSetting, kDefaultKey,
                              "key of the save file: 32 digits (prefer the environment to the command line)",
                              true);
}

bool SaveKey::IsValid(std::string_view p_key) {
  if (p_key.size() != 32) return false;
  for (char c : p_key)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<std::string> SaveKey::Read(std::string* p_error) {
  if (!Settings::Instance().IsDefined(kSetting)) Define();
  std::string key = Settings::Instance().Get(kSetting);
  if (IsValid(key)) return key;
  // The message names the rule but not the rejected value, so showing it does not reveal the key.
  if (p_error) *p_error = "the save key (--save-key or SKYSPLIT_SAVE_KEY) must be exactly 32 ASCII digits";
  return std::nullopt;
}

}  // namespace sky
