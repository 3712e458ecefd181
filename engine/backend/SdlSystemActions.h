#pragma once
// The clipboard and the browser through SDL, for the windowed game. SDL hands the address to the
// desktop's opener as one argument; the game never builds a command line from text.
#include "engine/scene/SystemActions.h"

namespace sky {

class SdlSystemActions : public SystemActions {
 public:
  bool SetClipboardText(std::string_view p_text) override;
  bool OpenUrl(std::string_view p_url) override;
  void Rumble(float p_strength, float p_seconds) override;
};

}  // namespace sky
