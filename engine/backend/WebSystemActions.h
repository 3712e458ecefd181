#pragma once
// The clipboard and links in a browser: a share goes to the browser's share sheet where it has
// one (phones), else to the clipboard; a link opens in a new tab. Gamepads rumble through SDL, as
// on the desktop. Only in the browser build.
#include "engine/backend/SdlSystemActions.h"

namespace sky {

class WebSystemActions : public SdlSystemActions {
 public:
  bool SetClipboardText(std::string_view p_text) override;
  bool OpenUrl(std::string_view p_url) override;
};

}  // namespace sky
