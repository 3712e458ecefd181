#include "game/ui/battle/View_teach_bt.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenWiring.h"

namespace sky {
namespace {

constexpr int kMoneyButton = 6;

}  // namespace

View_teach_bt* View_teach_bt::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_teach_bt>() : nullptr;
}

void View_teach_bt::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(bt_close, [this] { closeCallback(); });
  node()->SetActive(false);
}

void View_teach_bt::SetTeach(int p_btIndex) {
  _btIndex = p_btIndex;
  node()->SetActive(true);
  text->SetText(p_btIndex == kMoneyButton ? ScreenWiring::GetString(StringId::MONEY_HINT) : std::string());
}

void View_teach_bt::closeCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_teach_bt::Bind(Fields& p_fields) {
  p_fields.Ref("text", text);
  p_fields.Ref("bt_close", bt_close);
}

}  // namespace sky
