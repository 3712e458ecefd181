/*
 * Fills and opens the reward pop-up. Each setter switches the node on and then shows one kind of
 * content: a goods picture with its count, a sub-weapon, or a box whose coroutine later swaps it
 * for the sub-weapon. Enabling the node hides all four content objects, so content has to be
 * switched on after the node.
 */
#include "game/ui/main/View_getWuQi.h"

#include <fmt/format.h>

#include "engine/render/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/data/FuWuQiProperty.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/WuQiIcon.h"

namespace sky {
namespace {

constexpr const char* kOpenSound = "Sound_open";

// A sub-weapon without a property list counts as having no properties.
size_t PropertyCount(const FuWuQiProperty& p_data) { return p_data.hasProperty ? p_data.hasProperty->size() : 0; }

}  // namespace

View_getWuQi* View_getWuQi::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_getWuQi>() : nullptr;
}

void View_getWuQi::Awake() {
  scene().Provide(*this);
  node()->SetActive(false);
  ScreenWiring::OnClick(node(), [this] { ClickCallback(); });
}

// Clears what the last reward left visible, so a reopened pop-up starts empty.
void View_getWuQi::OnEnable() {
  obj_goods->SetActive(false);
  obj_box->SetActive(false);
  obj_wuQi->SetActive(false);
  obj_star->SetActive(false);
}

void View_getWuQi::ShowGoods(const char* p_picture, std::string p_count) {
  ScreenWiring::PlaySound(kOpenSound);
  node()->SetActive(true);
  obj_goods->SetActive(true);
  count_goods->SetText(std::move(p_count));
  icon_goods->SetSprite(p_picture);
  // The size is taken from the picture, so it must follow SetSprite.
  icon_goods->SetNativeSize();
}

void View_getWuQi::Set_gold(const BigInteger& p_count) { ShowGoods("Image/jinbi", "x" + God::BigIntToString(p_count)); }

void View_getWuQi::Set_money(float p_count) { ShowGoods("Image/cash", ScreenWiring::Dollars(p_count)); }

void View_getWuQi::Set_box(int p_count, bool star3) {
  ShowGoods("Image/xiangzi", fmt::format("x{}", p_count));
  // Comes after ShowGoods, because enabling the node there hides the star.
  obj_star->SetActive(star3);
}

void View_getWuQi::ShowWuQi(const FuWuQiProperty& p_data) {
  const size_t kinds = PropertyCount(p_data);
  // Exactly one star object stands for the count: two kinds light stars[1] alone. None is lit for
  // zero kinds or for more than there are objects.
  for (size_t j = 0; j < stars.size(); ++j) stars[j]->SetActive(kinds == j + 1);
  icon->SetIcon(p_data.PROPERTY_TYPE);
}

void View_getWuQi::Set_fuWuQi(const FuWuQiProperty& p_data) {
  ScreenWiring::PlaySound(kOpenSound);
  node()->SetActive(true);
  obj_wuQi->SetActive(true);
  ShowWuQi(p_data);
}

void View_getWuQi::Set(const FuWuQiProperty& p_data) {
  // May come before the node is enabled, since OnEnable touches neither the star objects nor the
  // icon.
  ShowWuQi(p_data);
  node()->SetActive(true);
  obj_box->SetActive(true);
  obj_wuQi->SetActive(false);
  // Ends an opening still under way, which would otherwise reveal the sub-weapon too early for the
  // new box.
  StopAllCoroutines();
  StartCoroutine(OpenBox());
}

Task View_getWuQi::OpenBox() {
  boxAnimator->Play("box_open");
  co_await Wait(kOpenSoundDelay);
  ScreenWiring::PlaySound(kOpenSound);
  // Counted from the sound, so the box gives way to the sub-weapon 0.5 + 1.2 = 1.7 seconds after
  // the animation starts.
  co_await Wait(kRevealDelay);
  obj_box->SetActive(false);
  obj_wuQi->SetActive(true);
}

void View_getWuQi::ClickCallback() {
  // While the box is still opening neither content is visible, and the touch is ignored.
  if (!obj_wuQi->activeSelf() && !obj_goods->activeSelf()) return;
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_getWuQi::Bind(Fields& p_fields) {
  p_fields.Ref("obj_wuQi", obj_wuQi);
  p_fields.Ref("obj_box", obj_box);
  p_fields.Ref("obj_goods", obj_goods);
  p_fields.Ref("obj_star", obj_star);
  p_fields.Ref("boxAnimator", boxAnimator);
  p_fields.Ref("icon", icon);
  p_fields.Ref("icon_goods", icon_goods);
  p_fields.Ref("count_goods", count_goods);
  p_fields.Refs("stars", stars);
  p_fields.Show("goods", [this] { return obj_goods->activeSelf(); });
  p_fields.Show("box", [this] { return obj_box->activeSelf(); });
  p_fields.Show("wuQi", [this] { return obj_wuQi->activeSelf(); });
  p_fields.Show("star", [this] { return obj_star->activeSelf(); });
  p_fields.Show("count", [this] { return count_goods->text(); });
}

}  // namespace sky
