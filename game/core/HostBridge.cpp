/*
 * Carries calls from game components to the native host and messages from the host back to them.
 * Outgoing calls end at one shared host pointer, or in the debug log when that is null. Incoming
 * messages go through one static listener list shared by all bridges, whose entries are tagged
 * with their owner so that destruction can remove them.
 */
#include "game/core/HostBridge.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace sky {

// Strings get quotes so that the text "50" can be told from the int 50 in a log line.
std::string HostValueText(const HostValue& p_value) {
  struct Visitor {
    std::string operator()(int p_int) const { return std::to_string(p_int); }
    std::string operator()(float p_float) const { return fmt::format("{}", p_float); }
    std::string operator()(const std::string& p_text) const { return "\"" + p_text + "\""; }
  };
  return std::visit(Visitor{}, p_value);
}

HostBridge::~HostBridge() {
  if (!_listening) return;
  std::erase_if(Listeners(), [this](const Listener& p_listener) { return p_listener.owner == this; });
}

std::vector<HostBridge::Listener>& HostBridge::Listeners() {
  // Never freed: a bridge in a scene torn down at exit may still unregister after statics go.
  static auto* listeners = new std::vector<Listener>();
  return *listeners;
}

void HostBridge::CallHost(std::string_view p_method, std::initializer_list<HostValue> p_args) const {
  CallHost(p_method, std::span<const HostValue>(p_args.begin(), p_args.size()));
}

void HostBridge::CallHost(std::string_view p_method, std::span<const HostValue> p_args) const {
  if (_host == nullptr) {
    if (!Log::Heard(LogLevel::Debug)) return;
    std::string args;
    for (const HostValue& arg : p_args) {
      if (!args.empty()) args += ", ";
      args += HostValueText(arg);
    }
    Log::Debug("host: no host activity for {}({})", p_method, args);
    return;
  }
  _host->Call(p_method, p_args);
}

void HostBridge::ListenHost(std::string p_message, MessageHandler p_handler) {
  _listening = true;
  Listeners().push_back(Listener{this, std::move(p_message), std::move(p_handler)});
}

// With listeners A, B and C for one message, if A's handler destroys B, the check before B's turn
// finds no entry for it, and the result is 2. A handler added during delivery waits for the next
// message.
int HostBridge::Receive(const std::string& p_message, const std::string& p_arg) {
  // Handlers may start or stop listening; walk a snapshot of who listened when the message came.
  std::vector<Listener> due;
  for (const Listener& listener : Listeners()) {
    if (listener.message == p_message) due.push_back(listener);
  }
  if (due.empty()) {
    Log::Warning("host: message \"{}\" has no receiver", p_message);
    return 0;
  }
  int ran = 0;
  for (const Listener& listener : due) {
    const std::vector<Listener>& now = Listeners();
    // Matched by owner and message because std::function objects cannot be compared with each
    // other.
    bool stillThere = std::any_of(now.begin(), now.end(), [&](const Listener& p_now) {
      return p_now.owner == listener.owner && p_now.message == p_message;
    });
    if (!stillThere) continue;
    listener.handler(p_arg);
    ++ran;
  }
  return ran;
}

}  // namespace sky
