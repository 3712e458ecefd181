#include "game/ui/main/View_GetRole.h"

#include <array>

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

constexpr std::array<const char*, 5> kFragmentPictures = {
    "Fragment/Player_Role_William", "Fragment/Player_Role_Howard", "Fragment/Player_Role_Alice",
    "Fragment/Player_Role_PeachCat", "Fragment/Player_Role_FlashDog",
};

}  // namespace

View_GetRole* View_GetRole::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_GetRole>() : nullptr;
}

std::string View_GetRole::FragmentPicture(int p_role) {
  if (p_role < 1 || p_role > static_cast<int>(kFragmentPictures.size())) return {};
  return kFragmentPictures[static_cast<size_t>(p_role - 1)];
}

std::string View_GetRole::GrantFragment(GameData& p_record) {
  const int role = p_record.FRAGMENT_QUORRIN;
  std::string picture;
  if (int* fragments = RoleFragments::Field(p_record, role)) {
    *fragments += 1;
    const FragmentConfig* row = ConfigLoadManager::fragmentConfig.GetData(role);
    if (row && *fragments >= row->fcount) p_record.FRAGMENT_QUORRIN += 1;
    picture = FragmentPicture(role);
  }
  if (GameDataManager* data = GameDataManager::Instance()) data->Save();
  return picture;
}

void View_GetRole::Awake() { scene().Provide(*this); }

void View_GetRole::FindFields() {
  box_bg = node()->Find("box");
  award_bg = node()->Find("award");
  anim = box_bg ? box_bg->GetComponent<Animator>() : nullptr;
  Node* picture = award_bg ? award_bg->Find("plane") : nullptr;
  plane = picture ? picture->GetComponent<Image>() : nullptr;
  btn_collect = box_bg ? box_bg->Find("btn_open") : nullptr;
  btn_close = box_bg ? box_bg->Find("btn_give_up") : nullptr;
  btn_claim = award_bg ? award_bg->Find("btn_claim") : nullptr;
}

void View_GetRole::Start() {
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
  if (anim) anim->SetBool("play", false);
  ScreenWiring::SetActive(btn_close, false);
  StartGiveUpTimer();
}

void View_GetRole::OnDisable() { StopCoroutine(_giveUp); }

void View_GetRole::StartGiveUpTimer() {
  StopCoroutine(_giveUp);
  _giveUp = StartCoroutine(GiveUpTimer());
}

Task View_GetRole::GiveUpTimer() {
  co_await Wait(kGiveUpDelay);
  ScreenWiring::SetActive(btn_close, true);
}

void View_GetRole::ClickCollect() {
  ScreenWiring::PlayClick();
  RoleScrollerManager::isGetRole = true;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardVideo(ADScene::rewardVideo_overView, [this] { ADfinishCallback(); });
}

void View_GetRole::ADfinishCallback() {
  ScreenWiring::PlaySound("Sound_open");
  if (anim) anim->SetBool("play", true);
  StartCoroutine(ShowAward());
}

Task View_GetRole::ShowAward() {
  co_await Wait(kAwardDelay);
  ScreenWiring::SetActive(box_bg, false);
  ScreenWiring::SetActive(award_bg, true);
  GameDataManager* data = GameDataManager::Instance();
  const std::string picture = data ? GrantFragment(data->gameData()) : std::string();
  if (!plane) co_return;
  // With every role unlocked there is nothing to show: the picture stays empty.
  if (picture.empty()) plane->SetSprite(static_cast<const Sprite*>(nullptr));
  else plane->SetSprite(picture);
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
  ScreenWiring::SetActive(box_bg, true);
  ScreenWiring::SetActive(award_bg, false);
}

void View_GetRole::Bind(Fields& p_fields) {
  p_fields.Show("giveUpShown", [this] { return ScreenWiring::IsActive(btn_close); });
  p_fields.Show("award", [this] { return ScreenWiring::IsActive(award_bg); });
}

}  // namespace sky
