#pragma once
// The app's native side outside the game (splash, shake, ads), reached by method name. The game
// holds at most one; without one, calls to it do nothing.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sky {

/// One argument of a host call: the game passes ints (shake strength) and strings (placements).
using HostValue = std::variant<int, float, std::string>;

std::string HostValueText(const HostValue& p_value);

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  /// Runs the host's method p_method; nothing is returned. A host may throw, and the error then
  /// reaches the game code that made the call.
  virtual void Call(std::string_view p_method, std::span<const HostValue> p_args) = 0;
};

}  // namespace sky
