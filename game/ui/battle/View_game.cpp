/*
 * Draws the battle HUD from the LevelManager's counters. Awake registers the HUD with the scene
 * and caches the level, Start hooks the callbacks to the level's events, and OnEnable puts the
 * labels into their opening state. From then on each event makes its callback read the current
 * value back from the level, since the events carry none themselves. Awake has to come first,
 * because the callbacks and OnEnable use the cached level unchecked.
 */
#include "game/ui/battle/View_game.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/LevelManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/ui/LevelRow.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/UIMananger.h"

namespace sky {
// Null while no scene is current, so callers outside a running scene must check the result.
View_game* View_game::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_game>() : nullptr; }

void View_game::Awake() {
  scene().Provide(*this);
  _level = &scene().Service<LevelManager>();
}

void View_game::Start() {
  Subscribe();
}

// The flag keeps a second call from adding every listener and the click handler again.
void View_game::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  _level->event_get_gold_count.AddListener([this] { Event_gold_callback(); }, true);
  _level->event_level_progress.AddListener([this] { event_enemy_callback(); }, true);
  _level->event_get_box_count.AddListener([this] { Event_box_callback(); }, true);
  _level->event_money_count.AddListener([this] { Event_money_callback(); }, true);
  ScreenWiring::OnClick(bt_set, [this] { Click_Set_Callback(); });
}

void View_game::OnEnable() {
  // Money is read from the level, which also decides whether its pill shows; gold and boxes simply
  // start at zero until their events arrive.
  Event_money_callback();
  HidePrompt();
  text_gold_count->SetText("0");
  text_box_count->SetText("0");
  text_enemy_count->SetText(ScreenWiring::GetString(StringId::REMAINING) + "100%");
  // The level being played: the record's own from the start touch, or the one `--level` chose.
  const int level = _level->leveling ? _level->currentLevel() : scene().Service<GameDataManager>().gameData().UNLOCK_LEVEL_COUNT;
  LevelRow::Draw(*text_level_last, *text_level_current, *text_level_next, *boxTag, level);
}

void View_game::ShowPrompt(bool p_isboss) {
  // A later banner does not cancel the pending hide of an earlier one.
  Invoke("HidePrompt", kPromptSeconds, [this] { HidePrompt(); });
  Text* text = p_isboss ? text_prompt_boss : text_prompt_wave;
  // The banner is the label's parent node, so switching the parent shows the text together with
  // what surrounds it.
  ScreenWiring::ParentOf(*text)->SetActive(true);
  text->SetText(ScreenWiring::GetString(p_isboss ? StringId::BOSS_INCOMING : StringId::LAST_WAVE));
}

// Takes down both banners, whichever is up, so the earliest pending hide ends them all: shown at 0
// s and 2 s, both go at 3 s.
void View_game::HidePrompt() {
  ScreenWiring::ParentOf(*text_prompt_boss)->SetActive(false);
  ScreenWiring::ParentOf(*text_prompt_wave)->SetActive(false);
}

void View_game::Event_gold_callback() {
  text_gold_count->SetText(God::BigIntToString(_level->get_gold_count()));
}

void View_game::Event_box_callback() {
  text_box_count->SetText(std::to_string(_level->get_box_count()));
}

void View_game::event_enemy_callback() {
  const int progress = _level->levelProgress();
  // Progress counts up while the bar drains: 30 gives a fill of 0.7 and the label 70%. The cast
  // matters, as integer division would give 0 for everything below 100.
  prograssBar->SetFillAmount(1.0f - static_cast<float>(progress) / 100.0f);
  text_enemy_count->SetText(ScreenWiring::GetString(StringId::REMAINING) + fmt::format(" {}%", 100 - progress));
}

void View_game::Event_money_callback() {
  const float money = _level->get_money_count();
  text_money_count->SetText(money > 0 ? ScreenWiring::Dollars(money) : std::string());
  // The counter is the label's pill, icon and all.
  ScreenWiring::ParentOf(*text_money_count)->SetActive(money > 0);
}

void View_game::Click_Set_Callback() {
  ScreenWiring::PlayClick();
  // Outside a running level the click only makes its sound; the panel stays closed and time keeps
  // its scale.
  if (!_level->leveling) return;
  UIMananger::Show(&UIMananger::view_set, true);
  Time::SetTimeScale(0.0f);
}

void View_game::Bind(Fields& p_fields) {
  p_fields.Ref("prograssBar", prograssBar);
  p_fields.Ref("text_gold_count", text_gold_count);
  p_fields.Ref("text_enemy_count", text_enemy_count);
  p_fields.Ref("text_box_count", text_box_count);
  p_fields.Ref("text_money_count", text_money_count);
  p_fields.Ref("text_level_current", text_level_current);
  p_fields.Ref("text_level_last", text_level_last);
  p_fields.Ref("text_level_next", text_level_next);
  p_fields.Ref("boxTag", boxTag);
  p_fields.Ref("text_prompt_boss", text_prompt_boss);
  p_fields.Ref("text_prompt_wave", text_prompt_wave);
  p_fields.Ref("bt_set", bt_set);
  // These read the widgets at the moment they are called, so the references bound above must be
  // set by then.
  p_fields.Show("gold", [this] { return text_gold_count->text(); });
  p_fields.Show("boxes", [this] { return text_box_count->text(); });
  p_fields.Show("money", [this] { return text_money_count->text(); });
  p_fields.Show("remaining", [this] { return text_enemy_count->text(); });
  p_fields.Show("bar", [this] { return prograssBar->fillAmount(); });
  p_fields.Show("level", [this] { return text_level_current->text(); });
}

}  // namespace sky
