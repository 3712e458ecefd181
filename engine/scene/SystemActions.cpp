/*
 * Holds the one SystemActions object that callers reach through Current(), with a fallback that
 * only records and logs requests.
 */
#include "engine/scene/SystemActions.h"

#include "engine/io/Log.h"

namespace sky {
namespace {

std::unique_ptr<SystemActions>& Slot() {
  // Built on the first call, so Current() has an object even if nothing was installed.
  static std::unique_ptr<SystemActions> actions = std::make_unique<LoggedSystemActions>();
  return actions;
}

}  // namespace

SystemActions& SystemActions::Current() { return *Slot(); }

void SystemActions::Install(std::unique_ptr<SystemActions> p_actions) {
  // Assigning destroys the previous object, so references taken earlier from Current() dangle.
  Slot() = p_actions ? std::move(p_actions) : std::make_unique<LoggedSystemActions>();
}

bool SystemActions::IsWebAddress(std::string_view p_url) {
  if (!p_url.starts_with("https://") && !p_url.starts_with("http://")) return false;
  // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
  // and so be rejected as blanks.
  for (const char c : p_url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

bool LoggedSystemActions::SetClipboardText(std::string_view p_text) {
  _clipboard = p_text;
  Log::Info("clipboard: {}", p_text);
  return true;
}

void LoggedSystemActions::Rumble(float p_strength, float p_seconds) {
  ++_rumbles;
  Log::Debug("would rumble the gamepads at {:.2f} for {:.2f} s", p_strength, p_seconds);
}

bool LoggedSystemActions::OpenUrl(std::string_view p_url) {
  if (!IsWebAddress(p_url)) {
    Log::Error("not opened, not a web address: \"{}\"", p_url);
    return false;
  }
  _lastUrl = p_url;
  Log::Info("would open in the browser: {}", p_url);
  return true;
}

}  // namespace sky
