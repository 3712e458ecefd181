/*
 * Runs a share as a coroutine: after a short delay it copies the text, shows a note with the
 * outcome, sends event_shared on success and then waits for focus. _processing is set by Share and
 * cleared at the coroutine's end, which keeps shares from overlapping.
 */
#include "game/ui/activities/Rank_grade_shareMgr.h"

#include "engine/io/Settings.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SystemActions.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void Rank_grade_shareMgr::DefineSettings() {
  Settings::Instance().Define(kLinkSetting, "https://skysplit.example/play", "the link a share sends with its message");
}

std::string Rank_grade_shareMgr::ShareText() {
  return ScreenWiring::GetString(StringId::SHARE_TEXT) + Settings::Instance().Get(kLinkSetting);
}

void Rank_grade_shareMgr::Awake() {
  scene().Provide(*this);
  note->SetActive(false);
}

void Rank_grade_shareMgr::Share() {
  if (_processing) return;
  // Set before the coroutine starts, so a second press during its opening delay is already
  // ignored.
  _processing = true;
  StartCoroutine(Sharing());
}

Task Rank_grade_shareMgr::Sharing() {
  co_await NextFrame();
  co_await Wait(0.3f);
  const bool copied = SystemActions::Current().SetClipboardText(ShareText());
  if (copied) ++_shares;
  text_note->SetText(ScreenWiring::GetString(copied ? StringId::SHARE_COPIED : StringId::SHARE_NOT_COPIED));
  note->SetActive(true);
  // A new share can begin while the last note is still up. With a note at 0 s and the next at 1.3
  // s, the old timer would hide the new one at 2.5 s, after 1.2 s instead of its full time.
  CancelInvoke("HideNote");
  Invoke("HideNote", kNoteSeconds, [this] { note->SetActive(false); });
  if (copied) event_shared.SendEvent();
  co_await Wait(1.0f);
  while (!AppLifecycle::Instance().focused()) co_await NextFrame();
  _processing = false;
}

void Rank_grade_shareMgr::Bind(Fields& p_fields) {
  p_fields.Ref("note", note);
  p_fields.Ref("text_note", text_note);
  p_fields.Show("note", [this] { return note->activeSelf() ? text_note->text() : std::string(); });
  p_fields.Show("isProcessing", [this] { return _processing; });
  p_fields.Show("shares", [this] { return _shares; });
  // Has text just when the logging implementation of the system actions is in use; with another
  // one it stays empty.
  p_fields.Show("clipboard", [] {
    const auto* logged = dynamic_cast<const LoggedSystemActions*>(&SystemActions::Current());
    return logged ? logged->clipboard() : std::string();
  });
}

}  // namespace sky
