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
View_game* View_game::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_game>() : nullptr; }

void View_game::Awake() { scene().Provide(*this); }

void View_game::Start() {
  Subscribe();
}

void View_game::Subscribe() {
  LevelManager* level = LevelManager::Instance();
  if (_subscribed || !level) return;
  _subscribed = true;
  level->event_get_gold_count.AddListener([this] { Event_gold_callback(); }, true);
  level->event_level_progress.AddListener([this] { event_enemy_callback(); }, true);
  level->event_get_box_count.AddListener([this] { Event_box_callback(); }, true);
  level->event_money_count.AddListener([this] { Event_money_callback(); }, true);
  ScreenWiring::OnClick(bt_set, [this] { Click_Set_Callback(); });
}

void View_game::OnEnable() {
  Event_money_callback();
  ScreenWiring::SetActive(ScreenWiring::ParentOf(text_prompt_boss), false);
  ScreenWiring::SetActive(ScreenWiring::ParentOf(text_prompt_wave), false);
  ScreenWiring::SetText(text_gold_count, "0");
  ScreenWiring::SetText(text_box_count, "0");
  ScreenWiring::SetText(text_enemy_count, ScreenWiring::GetString(StringId::REMAINING) + "100%");
  const GameDataManager* data = GameDataManager::Instance();
  const int level = data ? data->gameData().UNLOCK_LEVEL_COUNT : 1;
  LevelRow::Draw(text_level_last, text_level_current, text_level_next, boxTag, level);
}

void View_game::ShowPrompt(bool p_isboss) {
  // A later banner does not cancel the pending hide of an earlier one.
  Invoke("HidePrompt", kPromptSeconds, [this] { HidePrompt(); });
  Text* text = p_isboss ? text_prompt_boss : text_prompt_wave;
  ScreenWiring::SetActive(ScreenWiring::ParentOf(text), true);
  ScreenWiring::SetText(text, ScreenWiring::GetString(p_isboss ? StringId::BOSS_INCOMING : StringId::LAST_WAVE));
}

void View_game::HidePrompt() {
  ScreenWiring::SetActive(ScreenWiring::ParentOf(text_prompt_boss), false);
  ScreenWiring::SetActive(ScreenWiring::ParentOf(text_prompt_wave), false);
}

void View_game::Event_gold_callback() {
  const LevelManager* level = LevelManager::Instance();
  if (level) ScreenWiring::SetText(text_gold_count, God::BigIntToString(level->get_gold_count()));
}

void View_game::Event_box_callback() {
  const LevelManager* level = LevelManager::Instance();
  if (level) ScreenWiring::SetText(text_box_count, std::to_string(level->get_box_count()));
}

void View_game::event_enemy_callback() {
  const LevelManager* level = LevelManager::Instance();
  if (!level) return;
  const int progress = level->levelProgress();
  if (prograssBar) prograssBar->SetFillAmount(1.0f - static_cast<float>(progress) / 100.0f);
  ScreenWiring::SetText(text_enemy_count, ScreenWiring::GetString(StringId::REMAINING) + fmt::format(" {}%", 100 - progress));
}

void View_game::Event_money_callback() {
  const LevelManager* level = LevelManager::Instance();
  const float money = level ? level->get_money_count() : 0.0f;
  if (!text_money_count) return;
  text_money_count->SetText(money > 0 ? ScreenWiring::Dollars(money) : std::string());
  // The counter is the label's pill, icon and all.
  ScreenWiring::SetActive(ScreenWiring::ParentOf(text_money_count), money > 0);
}

void View_game::Click_Set_Callback() {
  ScreenWiring::PlayClick();
  const LevelManager* level = LevelManager::Instance();
  if (!level || !level->leveling) return;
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
  p_fields.Show("gold", [this] { return ScreenWiring::TextOf(text_gold_count); });
  p_fields.Show("boxes", [this] { return ScreenWiring::TextOf(text_box_count); });
  p_fields.Show("money", [this] { return ScreenWiring::TextOf(text_money_count); });
  p_fields.Show("remaining", [this] { return ScreenWiring::TextOf(text_enemy_count); });
  p_fields.Show("bar", [this] { return prograssBar->fillAmount(); });
  p_fields.Show("level", [this] { return ScreenWiring::TextOf(text_level_current); });
}

}  // namespace sky
