/*
 * Turns owned boxes into sub-weapons. ClickBox checks the count and asks for a video, and the
 * reward calls OpenBox, which takes the box, rolls kind and stars, adds the result to the record's
 * pool and saves. The counters, lock and red dots are not touched there: EventBoxCallback redraws
 * them from the record through event_box_count. A press on the three-star button without a box
 * opens the information view instead.
 */
#include "game/ui/main/FuWuQiBox.h"

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/config/StringId.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimationType.h"
#include "game/services/AdsManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/View_getWuQi.h"
#include "game/ui/main/View_main.h"

namespace sky {
namespace {

/// Levels between two three-star boxes.
constexpr int kStarBoxLevels = 50;

}  // namespace

int FuWuQiBox::StarCount(int p_draw) {
  // The bounds differ in kind: 59 gives one star, 60 and 94 both give two, and 95 is the first
  // draw that gives three.
  if (p_draw < 60) return 1;
  if (p_draw <= 94) return 2;
  return 3;
}

std::vector<int> FuWuQiBox::DrawKinds(int p_stars) {
  if (p_stars <= 1) return {FuWuQiProperty::kAttack};
  std::vector<int> left = {FuWuQiProperty::kAttack, FuWuQiProperty::kStrength, FuWuQiProperty::kCost,
                           FuWuQiProperty::kEarnings};
  std::vector<int> taken;
  // Each pick is erased from the list, so no kind can come twice. With two stars, a first draw of
  // 2 takes kCost and leaves attack, strength, earnings; a second draw of 2 then takes kEarnings.
  // Asking for more than four ends with all four.
  for (int i = 0; i < p_stars && !left.empty(); ++i) {
    const int at = Random::Range(0, static_cast<int>(left.size()));
    taken.push_back(left[at]);
    left.erase(left.begin() + at);
  }
  return taken;
}

GameData& FuWuQiBox::Record() const { return scene().Service<GameDataManager>().gameData(); }

void FuWuQiBox::Start() {
  ScreenWiring::OnClick(bt_box, [this] { ClickBox(false); });
  ScreenWiring::OnClick(bt_box_level, [this] { ClickBox(true); });
  ScreenWiring::OnClick(box_level_abount, [this] { HideBoxLevelAbout(); });
  // Subscribed while the panel is closed too: a box won in a level raises the toggle's dot.
  scene().Service<GameDataManager>().event_box_count.AddListener([this] { EventBoxCallback(); }, true);
}

void FuWuQiBox::HideBoxLevelAbout() { box_level_abount->SetActive(false); }

void FuWuQiBox::EventBoxCallback() {
  const GameData& record = Record();
  text_box->SetText(std::to_string(record.BOX_COUNT()));
  text_box_level->SetText(std::to_string(record.BOX_COUNT_3STAR()));
  // The lock and the counter share one condition with opposite senses, so exactly one of them is
  // shown.
  text_box_level_lock->SetActive(record.BOX_COUNT_3STAR() <= 0);
  text_box_level->node()->SetActive(record.BOX_COUNT_3STAR() > 0);
  scene().Service<View_main>().RefreshLotteryRedPoint();
  redPoint_wuQi->SetActive(record.BOX_COUNT() > 0 || record.BOX_COUNT_3STAR() > 0);
  redPoint_box->SetActive(record.BOX_COUNT() > 0);
  redPoint_box_3Star->SetActive(record.BOX_COUNT_3STAR() > 0);
}

void FuWuQiBox::ClickBox(bool p_star3) {
  ScreenWiring::PlayClick();
  const GameData& record = Record();
  // Checked before the video, so nobody watches one without a box to open. The box is not taken
  // yet: a video that brings no reward costs nothing. An empty ordinary button only clicks.
  if ((p_star3 ? record.BOX_COUNT_3STAR() : record.BOX_COUNT()) <= 0) {
    if (p_star3) ShowBoxLevelAbout();
    return;
  }
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_box, [this, p_star3] { OpenBox(p_star3); });
}

void FuWuQiBox::OpenBox(bool p_star3) {
  GameData& record = Record();
  const int owned = p_star3 ? record.BOX_COUNT_3STAR() : record.BOX_COUNT();
  if (owned <= 0) return;  // two rewards for one box: the second finds none left
  if (p_star3) record.SetBOX_COUNT_3STAR(owned - 1);
  else record.SetBOX_COUNT(owned - 1);
  // The kind is drawn independently of the stars, so both sorts of box draw it the same way.
  const int kind = static_cast<int>(PlayerManager::RandomGetWuQi());
  int stars = 3;
  // A three-star box skips the draw, and _lastDraw keeps the value of the last ordinary box.
  if (!p_star3) {
    _lastDraw = Random::Range(0, 100);
    stars = StarCount(_lastDraw);
  }
  FuWuQiProperty wuQi(kind, DrawKinds(stars));
  _lastStars = static_cast<int>(wuQi.hasProperty ? wuQi.hasProperty->size() : 0);
  // The pool is optional in the record and is created by the first box opened.
  if (!record.FUWUQI_POOL) record.FUWUQI_POOL.emplace();
  record.FUWUQI_POOL->push_back(wuQi);
  // Stores the position in the pool, not the weapon: with five entries after the push, 4 is noted.
  // Code that removes or reorders pool entries has to adjust these numbers too.
  record.FUWUQI_NEW_POOL.push_back(static_cast<int>(record.FUWUQI_POOL->size()) - 1);
  scene().Service<View_getWuQi>().Set(wuQi);
  // Saved after the count, the pool and the new mark have all changed, so the stored record holds
  // the spent box together with its weapon.
  scene().Service<GameDataManager>().Save();
  scene().Service<View_main>().RefreshWuQiView();
}

void FuWuQiBox::ShowBoxLevelAbout() {
  const int level = Record().UNLOCK_LEVEL_COUNT;
  // Integer division gives the next multiple strictly above the level: 49 gives 50, 50 gives 100,
  // and 120 gives 150.
  const int next = (level / kStarBoxLevels + 1) * kStarBoxLevels;
  text_box_level_abount->SetText(ScreenWiring::Format(ScreenWiring::GetString(StringId::THREE_STAR_BOX), std::to_string(next)));
  box_level_abount->SetActive(true);
  scene().Service<View_main>().SetShipDisplay(static_cast<int>(PlayerUIAnimationType::ui02));
}

void FuWuQiBox::Bind(Fields& p_fields) {
  p_fields.Ref("bt_box", bt_box);
  p_fields.Ref("bt_box_level", bt_box_level);
  p_fields.Ref("text_box", text_box);
  p_fields.Ref("text_box_level", text_box_level);
  p_fields.Ref("text_box_level_lock", text_box_level_lock);
  p_fields.Ref("redPoint_wuQi", redPoint_wuQi);
  p_fields.Ref("redPoint_box", redPoint_box);
  p_fields.Ref("redPoint_box_3Star", redPoint_box_3Star);
  p_fields.Ref("box_level_abount", box_level_abount);
  p_fields.Ref("text_box_level_abount", text_box_level_abount);
  p_fields.Show("boxes", [this] { return text_box->text(); });
  p_fields.Show("boxes3Star", [this] { return text_box_level->text(); });
  p_fields.Show("lastDraw", [this] { return _lastDraw; });
  p_fields.Show("lastStars", [this] { return _lastStars; });
}

}  // namespace sky
