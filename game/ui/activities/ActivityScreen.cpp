#include "game/ui/activities/ActivityScreen.h"

#include "engine/scene/Fields.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {
void ActivityScreen::Awake() {
  ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); });
  node()->SetActive(false);
}

void ActivityScreen::OnDisable() { CancelInvoke("ActiveMoneyTime"); }

void ActivityScreen::Show(bool /*p_first*/) {
  node()->SetActive(true);
  FillExtra();
  const GameDataManager* data = GameDataManager::Instance();
  ScreenWiring::SetText(text_money, ScreenWiring::Dollars(data ? data->gameData().MONEY_COUNT() : 0.0f));
  ActiveMoneyTime();
  CancelInvoke("ActiveMoneyTime");
  InvokeRepeating("ActiveMoneyTime", 1.0f, 1.0f, [this] { ActiveMoneyTime(); });
}

void ActivityScreen::ActiveMoneyTime() {
  const GameDataManager* data = GameDataManager::Instance();
  if (!data) return;
  const TimeSpan left = data->gameData().ACTIVITE_ENDTIME_MONEY - DeviceClock::Now();
  if (left <= TimeSpan()) {
    CancelInvoke("ActiveMoneyTime");
    ScreenWiring::SetActive(text_time ? text_time->node() : nullptr, false);
    TimeUp();
    return;
  }
  ScreenWiring::SetText(text_time,
                        ScreenWiring::GetString(StringId::TIME_LEFT) + "<color=#ffd33a>" + ScreenWiring::Countdown(left) + "</color>");
}

void ActivityScreen::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void ActivityScreen::Bind(Fields& p_fields) {
  p_fields.Ref("bt_close", bt_close);
  p_fields.Ref("text_money", text_money);
  p_fields.Ref("text_time", text_time);
}

}  // namespace sky
