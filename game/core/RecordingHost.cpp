/*
 * Keeps an owned copy of each host call in the order made, because the method name and arguments
 * arrive as views that may not outlive the call.
 */
#include "game/core/RecordingHost.h"

#include <algorithm>

namespace sky {

std::string RecordingHost::Entry::Text() const {
  std::string text = method + "(";
  // The separator precedes every argument but the first, so two ints give "Shake(50, 2)".
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + HostValueText(args[i]);
  return text + ")";
}

void RecordingHost::Call(std::string_view p_method, std::span<const HostValue> p_args) {
  _calls.push_back({std::string(p_method), std::vector<HostValue>(p_args.begin(), p_args.end())});
}

int RecordingHost::CountOf(std::string_view p_method) const {
  return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                        [&](const Entry& p_call) { return p_call.method == p_method; }));
}

}  // namespace sky
