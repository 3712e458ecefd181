#pragma once
// A host activity that only writes down what the game asked of it, for tests and scripted runs
// that check which host calls a scene made.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/HostActivity.h"

namespace sky {

class RecordingHost : public HostActivity {
 public:
  struct Entry {
    std::string method;
    std::vector<HostValue> args;
    /// "Shake(50)", "CreateRewardVideo(\"rewardVideo_revive\")".
    std::string Text() const;
  };

  void Call(std::string_view p_method, std::span<const HostValue> p_args) override;

  const std::vector<Entry>& calls() const { return _calls; }
  int CountOf(std::string_view p_method) const;
  void Clear() { _calls.clear(); }

 private:
  std::vector<Entry> _calls;
};

}  // namespace sky
