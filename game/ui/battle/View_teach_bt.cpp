/*
 * Points at a real button by moving it into the btP_teach layer and moving it back when the
 * overlay is disabled. The first SetTeach calls Wire, which records every button's home in
 * teach_bts_parent, index for index with teach_bts. A press goes to ClickCallback, which hides the
 * overlay, so that OnDisable returns the button, and then lifts the next one of a chain.
 */
#include "game/ui/battle/View_teach_bt.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/battle/StringEnable.h"

namespace sky {
namespace {

// The money hint for a mouse and for a pad (a finger taps).
constexpr int kMoneyHintClick = 440;
constexpr int kMoneyHintPad = 441;

}  // namespace

View_teach_bt* View_teach_bt::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_teach_bt>() : nullptr;
}

void View_teach_bt::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(background, [this] { closeCallback(); });
  node()->SetActive(false);
}

void View_teach_bt::Wire() {
  // The handler stays on the buttons for good: outside a hint it only hides the hidden overlay.
  for (size_t i = 0; i < teach_bts.size(); ++i) {
    Node* button = teach_bts[i];
    teach_bts_parent.push_back({button->parent(), button->GetSiblingIndex()});
    // A button listed under two numbers hears its press once.
    if (std::find(teach_bts.begin(), teach_bts.begin() + static_cast<long>(i), button) == teach_bts.begin() + static_cast<long>(i))
      ScreenWiring::OnClick(button, [this] { ClickCallback(); });
  }
}

void View_teach_bt::SetTeach(int p_btIndex) {
  if (p_btIndex < 0 || p_btIndex >= static_cast<int>(teach_bts.size())) {
    Log::Error("button tutorial: no button {}", p_btIndex);
    return;
  }
  // Must run before the first SetParent below: a home recorded after the lift would be btP_teach
  // itself, and the button could never return. The empty list doubles as the "not wired yet" mark.
  if (teach_bts_parent.empty()) Wire();
  _btIndex = p_btIndex;
  node()->SetActive(true);
  Node* button = teach_bts[static_cast<size_t>(p_btIndex)];
  button->SetParent(btP_teach, true);
  // Read after the move, because the local position is relative to the new parent.
  shou->SetLocalPosition(button->localPosition() + Vec2{0.0f, kHandLift});
  shou->SetAsLastSibling();
  const bool money = p_btIndex == kMoneyButton;
  text->SetText(money ? StringEnable::Worded(StringId::MONEY_HINT, kMoneyHintClick, 0, kMoneyHintPad)
                                    : std::string());
}

void View_teach_bt::ClickCallback() {
  // The finished button goes home before SetTeach lifts the next. Chains end at 1, 3 or 5, which
  // fall to the default, so a later press of a wired button starts no new hint.
  node()->SetActive(false);
  switch (_btIndex) {
    case 0: SetTeach(1); break;
    case 2: SetTeach(3); break;
    case 4: SetTeach(5); break;
    default: break;
  }
}

void View_teach_bt::closeCallback() {
  // Index -1 means no hint has been shown yet. If the button has gone inactive, the tap counts as
  // its press, so a chain still moves on instead of leaving the overlay stuck.
  if (_btIndex < 0 || teach_bts[static_cast<size_t>(_btIndex)]->activeInHierarchy()) return;
  ClickCallback();
}

void View_teach_bt::OnDisable() {
  if (scene().closing()) return;
  for (size_t i = 0; i < teach_bts_parent.size(); ++i) {
    Node* button = teach_bts[i];
    // Only a lifted button is in the layer. One listed under two numbers is returned by its first
    // entry and skipped at the second.
    if (button->parent() != btP_teach) continue;
    button->SetParent(teach_bts_parent[i].parent, true);
    // Set after the parent, since the index counts among that parent's children.
    button->SetSiblingIndex(teach_bts_parent[i].sibling);
  }
}

void View_teach_bt::Bind(Fields& p_fields) {
  p_fields.Ref("btP_teach", btP_teach);
  p_fields.Ref("shou", shou);
  p_fields.Ref("text", text);
  p_fields.Ref("background", background);
  p_fields.Refs("teach_bts", teach_bts);
  p_fields.Show("btIndex", [this] { return _btIndex; });
  p_fields.Show("text", [this] { return text->text(); });
}

}  // namespace sky
