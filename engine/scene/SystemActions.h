#pragma once
// What the game asks of the operating system outside its window: text put on the clipboard, a
// web page opened in the system's browser, and a short rumble of the gamepads. The window backend installs the real ones; without it
// (headless runs, tests) a stand-in writes each request to the log and remembers the last, so a
// run can show what it would have done. A request never becomes a shell command.
#include <memory>
#include <string>
#include <string_view>

namespace sky {

class SystemActions {
 public:
  virtual ~SystemActions() = default;

  /// The installed actions (the logging stand-in until a backend installs its own).
  static SystemActions& Current();
  /// Puts p_actions in place (owned); null brings back the stand-in.
  static void Install(std::unique_ptr<SystemActions> p_actions);

  /// Puts p_text on the clipboard; false when the system refused.
  virtual bool SetClipboardText(std::string_view p_text) = 0;
  /// Opens p_url in the system's browser; false when the system refused or the address is not
  /// an http(s) address.
  virtual bool OpenUrl(std::string_view p_url) = 0;
  /// Rumbles every gamepad that can at p_strength (0-1) for p_seconds; nothing without one.
  virtual void Rumble(float p_strength, float p_seconds) = 0;

  /// Whether p_url is one the game may hand to the system: http:// or https:// and no control
  /// characters or blanks.
  static bool IsWebAddress(std::string_view p_url);
};

/// The stand-in: logs every request and keeps the last of each kind.
class LoggedSystemActions : public SystemActions {
 public:
  bool SetClipboardText(std::string_view p_text) override;
  bool OpenUrl(std::string_view p_url) override;
  void Rumble(float p_strength, float p_seconds) override;

  const std::string& clipboard() const { return _clipboard; }
  const std::string& lastUrl() const { return _lastUrl; }
  int rumbles() const { return _rumbles; }

 private:
  std::string _clipboard;
  std::string _lastUrl;
  int _rumbles = 0;
};

}  // namespace sky
