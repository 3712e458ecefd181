#include "game/ui/battle/View_teach_bt.h"

#include "engine/scene/Props.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenWiring.h"

namespace sky {
namespace {

constexpr int kMoneyButton = 6;

}  // namespace

void View_teach_bt::Awake() {
  _instance = this;
  ScreenWiring::OnClick(bt_close, [this] { closeCallback(); });
  node()->SetActive(false);
}

void View_teach_bt::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_teach_bt::SetTeach(int p_btIndex) {
  _btIndex = p_btIndex;
  node()->SetActive(true);
  ScreenWiring::SetText(text, p_btIndex == kMoneyButton ? ScreenWiring::GetString(StringId::MONEY_HINT) : std::string());
}

void View_teach_bt::closeCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_teach_bt::Load(const Props& p_props) {
  text = ScreenWiring::Ref<Text>(p_props, "text");
  bt_close = ScreenWiring::NodeRef(p_props, "bt_close");
}

}  // namespace sky
