#pragma once
// The text that binds a save file to this device. Derived from the machine id so the id itself
// never leaves the machine inside a save; a machine without one gets an id made once and kept
// in the prefs.
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class DeviceId {
 public:
  static constexpr const char* kMachineIdFile = "/etc/machine-id";
  static constexpr const char* kPrefsKey = "deviceId";

  /// 32 lowercase hex digits, the same on every run on this device.
  static std::string Get(const std::string& p_machineIdFile = kMachineIdFile);

  /// The machine id in p_file (32 hex digits), or nothing when absent or not yet set up.
  static std::optional<std::string> ReadMachineId(const std::string& p_file);
  /// This game's own id for a machine id: a keyed hash, so other programs' ids can't be linked.
  static std::string FromMachineId(std::string_view p_machineId);

 private:
  static std::string FromPrefs();
  static bool IsHexId(std::string_view p_text);
};

}  // namespace sky
