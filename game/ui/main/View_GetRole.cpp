/*
 * Runs the box screen that pays one role fragment for a rewarded video. ClickCollect asks for the
 * video, its callback starts the opening animation, and ShowAward then swaps the box for the award
 * panel, grants the fragment and shows its picture. ClickClaim closes the screen and puts the box
 * back for the next showing. The give-up button starts hidden on each showing and appears after a
 * delay. Nodes are looked up by path in Start, so the handlers tolerate missing parts.
 */
#include "game/ui/main/View_GetRole.h"

#include <array>

#include "engine/io/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/RoleFragments.h"
#include "game/ui/main/RoleScrollerManager.h"

namespace sky {
namespace {

// Ordered by role number from 1, so index 0 belongs to role 1; FragmentPicture relies on this
// order.
constexpr std::array<const char*, 5> kFragmentPictures = {
    "Fragment/Player_Role_William", "Fragment/Player_Role_Howard", "Fragment/Player_Role_Alice",
    "Fragment/Player_Role_PeachCat", "Fragment/Player_Role_FlashDog",
};

/// p_path under p_from, logged by name when the layout lacks it (nothing under a missing p_from).
Node* Part(Node* p_from, const char* p_path) {
  // A missing parent was already logged when it was looked up, so its children pass the null on
  // silently.
  if (!p_from) return nullptr;
  Node* found = p_from->Find(p_path);
  if (!found) Log::Error("{}: no {}", p_from->Path(), p_path);
  return found;
}

/// The p_kind component T on p_node, logged when the node lacks it.
template <typename T> T* PartComponent(Node* p_node, const char* p_kind) {
  if (!p_node) return nullptr;
  T* found = p_node->GetComponent<T>();
  if (!found) Log::Error("{}: no {}", p_node->Path(), p_kind);
  return found;
}

}  // namespace

View_GetRole* View_GetRole::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_GetRole>() : nullptr;
}

std::string View_GetRole::FragmentPicture(int p_role) {
  if (p_role < 1 || p_role > static_cast<int>(kFragmentPictures.size())) return {};
  return kFragmentPictures[static_cast<size_t>(p_role - 1)];
}

// FRAGMENT_QUORRIN names the role that receives the fragment. If it is 3 and role 3 goes from 9 to
// 10 with an fcount of 10, it becomes 4 and the next fragment goes to role 4. The role is read
// before that step, so the last fragment still returns role 3's picture. At 6 there is no counter,
// nothing is added and the picture is empty.
std::string View_GetRole::GrantFragment(GameDataManager& p_data) {
  GameData& record = p_data.gameData();
  const int role = record.FRAGMENT_QUORRIN;
  std::string picture;
  if (int* fragments = RoleFragments::Field(record, role)) {
    *fragments += 1;
    const FragmentConfig* row = ConfigLoadManager::fragmentConfig.GetData(role);
    if (row && *fragments >= row->fcount) record.FRAGMENT_QUORRIN += 1;
    picture = FragmentPicture(role);
  }
  p_data.Save();
  return picture;
}

void View_GetRole::Awake() { scene().Provide(*this); }

void View_GetRole::FindFields() {
  box_bg = Part(node(), "box");
  award_bg = Part(node(), "award");
  anim = PartComponent<Animator>(box_bg, "animator");
  plane = PartComponent<Image>(Part(award_bg, "plane"), "picture");
  btn_collect = Part(box_bg, "btn_open");
  btn_close = Part(box_bg, "btn_give_up");
  btn_claim = Part(award_bg, "btn_claim");
}

void View_GetRole::Start() {
  // Must come first, as the lines below use the fields it fills.
  FindFields();
  _started = true;
  if (anim) anim->SetBool("play", false);
  ScreenWiring::SetActive(btn_close, false);
  StartGiveUpTimer();
  ScreenWiring::OnClick(btn_collect, [this] { ClickCollect(); });
  ScreenWiring::OnClick(btn_close, [this] { ClickGiveUp(); });
  ScreenWiring::OnClick(btn_claim, [this] { ClickClaim(); });
}

void View_GetRole::OnEnable() {
  // The first showing is prepared by Start, once the fields are found.
  if (!_started) return;
  // Repeats the reset done in Start, because Start runs only once while the screen can be shown
  // many times.
  if (anim) anim->SetBool("play", false);
  ScreenWiring::SetActive(btn_close, false);
  StartGiveUpTimer();
}

void View_GetRole::OnDisable() { StopCoroutine(_giveUp); }

void View_GetRole::StartGiveUpTimer() {
  // Ends a timer still pending from before, so an old one can't reveal the button ahead of the new
  // delay.
  StopCoroutine(_giveUp);
  _giveUp = StartCoroutine(GiveUpTimer());
}

Task View_GetRole::GiveUpTimer() {
  co_await Wait(kGiveUpDelay);
  ScreenWiring::SetActive(btn_close, true);
}

void View_GetRole::ClickCollect() {
  ScreenWiring::PlayClick();
  // Set before the video is requested, since analytics names the video's event by this flag.
  RoleScrollerManager::isGetRole = true;
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_overView, [this] { ADfinishCallback(); });
}

void View_GetRole::ADfinishCallback() {
  ScreenWiring::PlaySound("Sound_open");
  if (anim) anim->SetBool("play", true);
  StartCoroutine(ShowAward());
}

Task View_GetRole::ShowAward() {
  // The box stays up during this wait, which gives the opening animation time to play.
  co_await Wait(kAwardDelay);
  ScreenWiring::SetActive(box_bg, false);
  ScreenWiring::SetActive(award_bg, true);
  const std::string picture = GrantFragment(scene().Service<GameDataManager>());
  // Checked only after the grant, so a layout without the picture still pays the fragment.
  if (!plane) co_return;
  // With every role unlocked there is nothing to show: the picture stays empty.
  if (picture.empty()) plane->SetSprite(static_cast<const Sprite*>(nullptr));
  else plane->SetSprite(picture);
  // The colour is set both ways, because a clear one left by an empty award would hide a later
  // picture.
  plane->SetColor(picture.empty() ? Color::Clear() : Color::White());
}

void View_GetRole::ClickGiveUp() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
  StopCoroutine(_giveUp);
}

void View_GetRole::ClickClaim() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
  // OnEnable doesn't touch the two panels, so without this swap the next showing would open on the
  // old award.
  ScreenWiring::SetActive(box_bg, true);
  ScreenWiring::SetActive(award_bg, false);
}

void View_GetRole::Bind(Fields& p_fields) {
  // Read through lambdas, because these nodes are found in Start and not bound here.
  p_fields.Show("giveUpShown", [this] { return ScreenWiring::IsActive(btn_close); });
  p_fields.Show("award", [this] { return ScreenWiring::IsActive(award_bg); });
}

}  // namespace sky
