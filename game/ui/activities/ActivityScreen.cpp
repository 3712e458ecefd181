#include "game/ui/activities/ActivityScreen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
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
  text_money->SetText(ScreenWiring::Dollars(scene().Service<GameDataManager>().gameData().MONEY_COUNT()));
  ActiveMoneyTime();
  CancelInvoke("ActiveMoneyTime");
  InvokeRepeating("ActiveMoneyTime", 1.0f, 1.0f, [this] { ActiveMoneyTime(); });
}

void ActivityScreen::ActiveMoneyTime() {
  const TimeSpan left = scene().Service<GameDataManager>().gameData().ACTIVITE_ENDTIME_MONEY - DeviceClock::Now();
  if (left <= TimeSpan()) {
    CancelInvoke("ActiveMoneyTime");
    text_time->node()->SetActive(false);
    TimeUp();
    return;
  }
  text_time->SetText(ScreenWiring::GetString(StringId::TIME_LEFT) + "<color=#ffd33a>" + ScreenWiring::Countdown(left) + "</color>");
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
