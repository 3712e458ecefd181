#ifdef __EMSCRIPTEN__
#include "engine/backend/WebSystemActions.h"

#include <emscripten.h>

#include <string>

#include "engine/io/Log.h"

namespace sky {

// clang-format off
// The page's script does the asking (share sheet, clipboard, new tab); each answers whether the
// browser took the request at once, as its own refusals come later and are only logged there.
EM_JS(int, skysplit_share_text, (const char* p_text), {
  return Module.shareText ? (Module.shareText(UTF8ToString(p_text)) ? 1 : 0) : 0;
});
EM_JS(int, skysplit_open_url, (const char* p_url), {
  return Module.openUrl ? (Module.openUrl(UTF8ToString(p_url)) ? 1 : 0) : 0;
});
// clang-format on

bool WebSystemActions::SetClipboardText(std::string_view p_text) {
  if (skysplit_share_text(std::string(p_text).c_str())) return true;
  Log::Error("the browser refused to share the text");
  return false;
}

bool WebSystemActions::OpenUrl(std::string_view p_url) {
  if (!IsWebAddress(p_url)) {
    Log::Error("not opened, not a web address: \"{}\"", p_url);
    return false;
  }
  if (skysplit_open_url(std::string(p_url).c_str())) return true;
  Log::Error("the browser would not open {}", p_url);
  return false;
}

}  // namespace sky
#endif
