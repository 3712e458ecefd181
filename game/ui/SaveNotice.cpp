/*
 * Puts a save failure on screen for a limited time: the event and the problem already held at
 * start both lead to Show, which sets the countdown that Update runs down before resting.
 */
#include "game/ui/SaveNotice.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/config/StringId.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void SaveNotice::Bind(Fields& p_fields) {
  p_fields.Ref("note", note);
  p_fields.Ref("text_title", text_title);
  p_fields.Ref("text_reason", text_reason);
  p_fields.Show("shown", [this] { return _shown; });
  p_fields.Show("reason", [this] { return note->activeSelf() ? text_reason->text() : std::string(); });
}

void SaveNotice::Start() {
  // Hidden before the check below, which may show the note at once.
  note->SetActive(false);
  _data = &scene().Service<GameDataManager>();
  _data->event_save_failed.AddListener(FreeEventListener::IntCallback([this](int p_problem) { Show(p_problem); }));
  // The first save, at boot, comes before any screen listens.
  if (auto problem = _data->saveProblem()) Show(static_cast<int>(*problem));
}

void SaveNotice::Show(int p_problem) {
  text_title->SetText(ScreenWiring::GetString(StringId::SAVE_FAILED));
  // The problem's value is an offset, so 0 picks SAVE_FAILED_REASON itself and the reason rows
  // must keep the order of those values.
  text_reason->SetText(ScreenWiring::GetString(StringId::SAVE_FAILED_REASON + p_problem));
  note->SetActive(true);
  // A repeated failure restarts the full time instead of adding to it.
  _left = kShowSeconds;
  ++_shown;
  // Update rests once the time is up; without waking it the note would stay.
  SetResting(false);
}

void SaveNotice::Update() {
  if (_left > 0.0f) {
    _left -= Time::unscaledDeltaTime();
    if (_left <= 0.0f) note->SetActive(false);
  }
  // Nothing shown: out of the update pass until the next notice.
  if (_left <= 0.0f) SetResting(true);
}

}  // namespace sky
