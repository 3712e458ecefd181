#pragma once
// Base of the components that talk to the host activity: they call its methods by name and
// listen for the messages it sends back ("RewardVideoFinish", "CloseVideo", ...), which arrive by
// name between frames through Receive.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/HostActivity.h"

namespace sky {

class HostBridge : public Component {
 public:
  using MessageHandler = std::function<void(const std::string& p_arg)>;

  HostBridge() = default;
  ~HostBridge() override;

  /// The host every bridge calls; null (the default) makes calls do nothing. Not owned.
  static void SetHost(HostActivity* p_host) { _host = p_host; }
  static HostActivity* Host() { return _host; }

  /// Calls the host's method p_method with p_args; without a host it only notes the call in the
  /// debug log.
  void CallHost(std::string_view p_method, std::initializer_list<HostValue> p_args = {}) const;
  void CallHost(std::string_view p_method, std::span<const HostValue> p_args) const;

  /// Delivers one message from the host (at most one string argument, empty when none) to every
  /// bridge that listens for it, in the order they started listening. Returns how many handlers
  /// ran; a message nobody listens for is logged as a warning.
  static int Receive(const std::string& p_message, const std::string& p_arg = std::string());

 protected:
  /// Runs p_handler whenever the host sends p_message, for as long as this component exists.
  void ListenHost(std::string p_message, MessageHandler p_handler);

 private:
  struct Listener {
    HostBridge* owner;
    std::string message;
    MessageHandler handler;
  };

  static std::vector<Listener>& Listeners();

  static inline HostActivity* _host = nullptr;
  bool _listening = false;  // spares destruction the walk when this bridge never listened
};

}  // namespace sky
