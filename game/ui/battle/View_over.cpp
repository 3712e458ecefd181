/*
 * OnEnable fills the screen from the finished run in LevelManager and from the saved record, then
 * starts the timed work: the level row, the delayed collect button and, when cash was won, a
 * countdown redrawn each second. Collecting, plain or tripled, ends in LeaveWith, which clears the
 * level, so the gold has to be read before that. The videos pay nothing when clicked; payment
 * waits for the callback handed to AdsManager. UNLOCK_LEVEL_COUNT has already moved past a level
 * just won, which is why the row and the rating check subtract one from it.
 */
#include "game/ui/battle/View_over.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/LevelManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/pickups/GoldAnimation.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardActivity.h"
#include "game/ui/LevelRow.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/RoleScrollerManager.h"
#include "game/ui/main/UIMananger.h"
#include "game/ui/main/View_getWuQi.h"

namespace sky {
namespace {

bool HasBoss(int p_level) {
  const LevelConfig* row = ConfigLoadManager::levelConfig.GetData(p_level);
  return row && row->bossid != 0;
}

}  // namespace

View_over* View_over::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_over>() : nullptr; }

void View_over::Awake() {
  scene().Provide(*this);
  _level = &scene().Service<LevelManager>();
  _data = &scene().Service<GameDataManager>();
}

GameData& View_over::Record() const { return _data->gameData(); }

bool View_over::Won() const { return _level->levelSettle == SettleType::Win; }

void View_over::Start() {
  if (_wired) return;
  _wired = true;
  ScreenWiring::OnClick(bt_get, [this] { Click_Get_Callback(); });
  ScreenWiring::OnClick(bt_get_double, [this] { Click_GetDouble_Callback(); });
  ScreenWiring::OnClick(bt_share, [this] { Click_Share_Callback(); });
  ScreenWiring::OnClick(bt_replay, [this] { Click_SaveReplay_Callback(); });
  ScreenWiring::OnClick(bt_money_get, [this] { Click_GetMoney_Callback(); });
  ScreenWiring::OnClick(bt_money_close, [this] { Click_close_moneyViewCallback(); });
}

void View_over::OnEnable() {
  const BigInteger gold = _level->get_gold_count();
  text_gold->SetText(God::BigIntToString(gold));
  // The factor has to match the one in AdCloseCallback, or the button would promise another sum
  // than the video pays: 200 gold shows 600 here and pays 600 there.
  text_gold_double->SetText(God::BigIntToString(gold * 3));
  StartCoroutine(LevelRowAnimation());
  // Only a run that records its input has a replay to keep.
  _replay.reset();
  // The tape is copied, so input recorded after this moment stays out of the kept replay. The
  // reset before it drops the previous run's copy when this run has no tape, and the save button
  // then stays hidden.
  if (const InputTape* tape = Input::Instance().recording()) _replay = *tape;
  bt_replay->SetActive(_replay.has_value());
  const bool won = Won();
  // Cash comes before the role box: a win with both opens just the money panel here. A loss goes
  // to the last branch whatever was picked up.
  if (_level->get_money_count() > 0 && won) {
    ShowMoneyPanel();
  } else if (_level->get_role_box && won) {
    UIMananger::Show(&UIMananger::view_getRole, true);
  } else {
    text_timeMoney->node()->SetActive(false);
    money_get_view->SetActive(false);
    image_money->SetActive(false);
  }
  const int progress = _level->levelProgress();
  if (won) {
    GrantStarBox();
    _data->Save();
    text_level_win->SetActive(true);
    text_level_fail->node()->SetActive(false);
  } else {
    text_level_win->SetActive(false);
    text_level_fail->node()->SetActive(true);
    text_level_fail->SetText(ScreenWiring::Format(ScreenWiring::GetString(StringId::LOSS_MESSAGE), std::to_string(100 - progress)));
  }
  // The bar shows what is left of the level, in step with the loss text: at progress 70 it fills
  // 0.3 and the text gets 30, and at 100 it is empty.
  prograssBar->SetFillAmount(1.0f - static_cast<float>(progress) / 100.0f);
  scene().Service<AdsManager>().LoadBanner(ADScene::banner_overView);
  bt_get->SetActive(false);
  Invoke("EnableGet", kEnableGetDelay, [this] { EnableGet(); });
}

void View_over::ShowMoneyPanel() {
  text_timeMoney->node()->SetActive(true);
  // Draws the time at once, since the repeating call first fires a second later.
  ActiveMoneyTime();
  CancelInvoke("ActiveMoneyTime");
  InvokeRepeating("ActiveMoneyTime", 1.0f, 1.0f, [this] { ActiveMoneyTime(); });
  money_get_view->SetActive(true);
  // Both phases bank into the same virtual balance, and the panel says that it is not money.
  text_tip->SetText(ScreenWiring::GetString(StringId::LEVEL_MONEY_VIRTUAL));
  image_money->SetActive(false);
  text_money_count->SetText(ScreenWiring::Dollars(_level->get_money_count()));
}

// Adds one box per call when BoxOnCurrent accepts the unlock count, so it must run once for a win
// and not after a loss.
void View_over::GrantStarBox() {
  GameData& record = Record();
  if (!LevelRow::BoxOnCurrent(record.UNLOCK_LEVEL_COUNT)) return;
  record.SetBOX_COUNT_3STAR(record.BOX_COUNT_3STAR() + 1);
  scene().Service<View_getWuQi>().Set_box(1, true);
}

void View_over::OnDisable() {
  CancelInvoke("EnableGet");
  CancelInvoke("ActiveMoneyTime");
  // A scene going away is the app closing, where nothing is saved.
  if (scene().closing()) return;
  _data->Save();
  const GameData& record = Record();
  // After a win with cash, an unrated player is asked at each third level: an unlock count of 7
  // means level 6 was won, and 6 % 3 is 0, so the prompt opens; at 8 it does not.
  if (_level->get_money_count() > 0 && Won() && (record.UNLOCK_LEVEL_COUNT - 1) % 3 == 0 && !record.rated)
    UIMananger::Show(&UIMananger::view_rate, true);
}

// Lays the row out for the level just finished and, after a loss, stops there. After a win it goes
// on in timed steps: a second's pause, the mark shrinking into place, then the slide to the left.
Task View_over::LevelRowAnimation() {
  // Only the row's own motion is stopped: other tweens (the ship, the coins) are not this screen's.
  for (Node* slot : levelObjs) Tween::Kill(slot);
  Tween::Kill(level_X);
  // Recorded on the first showing, before a slide has moved anything, and reused from then on.
  // Slot 0 at zero means not yet recorded, so its place in the layout has to differ from zero.
  if (_levelPos[0] == Vec2{})
    for (size_t i = 0; i < levelObjs.size(); ++i)
      _levelPos[i] = levelObjs[i]->localPosition();
  const int level = Record().UNLOCK_LEVEL_COUNT;
  // With an unlock count of 8, level 7 was just won and the row reads 6, 7, 8, 9.
  text_level_last->SetText(std::to_string(level - 2));
  text_level_current->SetText(std::to_string(level - 1));
  text_level_next->SetText(std::to_string(level));
  text_level_next_next->SetText(std::to_string(level + 1));
  // The row is laid out for a win (the level just won in focus); before any win the numbers left of
  // level 1 would read 0 or less, which is no level at all.
  ScreenWiring::ParentOf(*text_level_last)->SetActive(level - 2 >= 1);
  ScreenWiring::ParentOf(*text_level_current)->SetActive(level - 1 >= 1);
  ScreenWiring::ParentOf(*text_level_next)->SetActive(LevelRow::Exists(level + 1));
  ScreenWiring::ParentOf(*text_level_next_next)->SetActive(LevelRow::Exists(level + 1));
  if (level > 1) bossTag->node()->SetActive(HasBoss(level - 1));
  level_X->SetActive(false);
  // Puts back what the last slide changed: the slots return to their recorded places and slot 2 is
  // the large one again. Slot 0 is skipped because the slide never moves it.
  for (size_t i = 1; i < levelObjs.size(); ++i) {
    levelObjs[i]->SetLocalPosition(_levelPos[i]);
    levelObjs[i]->SetLocalScale(i == 2 ? _levelScale_max : _levelScale_min);
  }
  if (!Won()) co_return;
  co_await Wait(1.0f);
  level_X->SetActive(true);
  // The mark starts at scale 3 and shrinks to 1.5 in half a second; the wait after it is just as
  // long, so the row moves once the mark has settled.
  level_X->SetLocalScale(3.0f);
  Tween::Scale(level_X, 1.5f, 0.5f);
  co_await Wait(0.5f);
  if (ConfigLoadManager::levelConfig.JudgeHasData(level)) bossTag->node()->SetActive(HasBoss(level));
  // Slots 1 to 4 each go to the recorded place on their left, so slot 3 slides into the focus
  // while it grows and slot 2 leaves it while it shrinks.
  for (size_t i = 1; i < levelObjs.size(); ++i)
    Tween::LocalMove(levelObjs[i], _levelPos[i - 1], 1.0f);
  Tween::Scale(levelObjs[2], _levelScale_min, 1.0f);
  Tween::Scale(levelObjs[3], _levelScale_max, 1.0f);
}

void View_over::ActiveMoneyTime() {
  // Worked out anew from the stored end time on each tick, so late or skipped ticks cannot make
  // the countdown drift.
  const TimeSpan left = Record().ACTIVITE_ENDTIME_MONEY - DeviceClock::Now();
  if (left <= TimeSpan()) {
    CancelInvoke("ActiveMoneyTime");
    money_get_view->SetActive(false);
    text_timeMoney->node()->SetActive(false);
    return;
  }
  text_timeMoney->SetText(ScreenWiring::Countdown(left));
}

void View_over::EnableGet() { bt_get->SetActive(true); }

void View_over::LeaveWith(const BigInteger& p_gold) {
  UIMananger::Show(&UIMananger::view_over, false);
  // The field is cleared before the main screen shows: clearing puts the ship below the screen at
  // once, and the main screen's showing then flies it up into its place.
  _level->ClearLevel();
  UIMananger::Show(&UIMananger::view_main, true);
  scene().Service<GoldAnimation>().CreatedGold_MainView(p_gold);
}

void View_over::Click_Get_Callback() {
  AdsManager& ads = scene().Service<AdsManager>();
  ads.DestroyBanner(ADScene::banner_overView);
  ScreenWiring::PlayClick();
  LeaveWith(_level->get_gold_count());
  // Asked for after the main screen is up, and from an unlock count of 6 on; at 5 the player
  // leaves without it.
  if (Record().UNLOCK_LEVEL_COUNT > 5) ads.ShowInterstitial(ADScene::table_overView);
}

void View_over::Click_GetDouble_Callback() {
  ScreenWiring::PlayClick();
  RoleScrollerManager::isGetRole = false;
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_overView, [this] { ADfinishCallback(); });
}

void View_over::ADfinishCallback() { AdCloseCallback("", "", true); }

void View_over::AdCloseCallback(const std::string& /*p_scene*/, const std::string& /*p_name*/, bool p_award) {
  scene().Service<AdsManager>().DestroyBanner(ADScene::banner_overView);
  // Without an award the screen stays up, so the plain collect is still there to use.
  if (p_award) LeaveWith(_level->get_gold_count() * 3);
}

void View_over::Click_Share_Callback() { ScreenWiring::PlayClick(); }

std::optional<std::string> View_over::Click_SaveReplay_Callback() {
  ScreenWiring::PlayClick();
  if (!_replay) return std::nullopt;
  const std::filesystem::path folder = std::filesystem::path(Settings::Instance().DataDir()) / "replays";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const int level = _level->currentLevel();
  const DateTime now = DeviceClock::Now();
  // Zero padding makes the names of one level sort by time: 9:04:07 becomes 090407.
  const std::string name = fmt::format("level-{}-{:04}{:02}{:02}-{:02}{:02}{:02}.replay", level, now.Year(), now.Month(),
                                       now.Day(), now.Hour(), now.Minute(), now.Second());
  const std::string path = (folder / name).string();
  std::string error;
  // The folder's error is tested first, so no write is tried when the folder could not be made.
  if (ec || !_replay->Save(path, &error)) {
    Log::Error("save replay: {}", ec ? folder.string() + ": " + ec.message() : error);
    return std::nullopt;
  }
  Log::Info("save replay: level {} written to {}", level, path);
  bt_replay->SetActive(false);  // saved once; the next result screen keeps the next run
  return path;
}

void View_over::Click_GetMoney_Callback() {
  ScreenWiring::PlayClick();
  const ADScene placement = Record().activiteType() != 0 ? ADScene::rewardVideo_money_yamaxun : ADScene::rewardVideo_money;
  scene().Service<AdsManager>().ShowRewardVideo(placement, [this] { ADfinish_GetMoney_Callback(); });
}

void View_over::ADfinish_GetMoney_Callback() {
  const float money = _level->get_money_count();
  if (money > 0) {
    GameDataManager& data = scene().Service<GameDataManager>();
    const float added = RewardActivity::AddToBalance(data.gameData(), money);
    // Saved before it shows: a crash now neither loses it nor lets the video pay it again.
    data.Save();
    // Shows the amount AddToBalance reports, not the level's own figure.
    scene().Service<View_getWuQi>().Set_money(added);
  }
  money_get_view->SetActive(false);
  image_money->SetPosition(bt_money_get->position());
  image_money->SetActive(true);
  // The label's first child marks the landing spot; without one there is nowhere to fly, so the
  // finish runs at once.
  Node* landing = text_timeMoney->node()->childCount() > 0 ? text_timeMoney->node()->GetChild(0) : nullptr;
  if (!landing) {
    MoveFinish();
    return;
  }
  Tween::Move(image_money, landing->position(), 0.5f).SetEase(Ease::Linear).OnComplete([this] { MoveFinish(); });
}

void View_over::MoveFinish() {
  image_money->SetActive(false);
  Tween::ShakeScale(text_timeMoney->node(), 0.1f, {0.3f, 0.3f});
}

void View_over::Click_close_moneyViewCallback() {
  ScreenWiring::PlayClick();
  money_get_view->SetActive(false);
}

void View_over::Bind(Fields& p_fields) {
  // Paired with levelObjs by index, so this order decides which node is slot 2, the one
  // LevelRowAnimation treats as the focus.
  static constexpr std::array<const char*, kRowSlots> kSlotNames = {"level000_obj", "level001_obj", "level002_obj",
                                                                    "level003_obj", "level004_obj"};
  p_fields.Ref("text_timeMoney", text_timeMoney);
  p_fields.Ref("text_money_count", text_money_count);
  p_fields.Ref("text_tip", text_tip);
  p_fields.Ref("bt_money_get", bt_money_get);
  p_fields.Ref("image_money", image_money);
  p_fields.Ref("money_get_view", money_get_view);
  p_fields.Ref("bt_money_close", bt_money_close);
  p_fields.Ref("bt_get", bt_get);
  p_fields.Ref("bt_get_double", bt_get_double);
  p_fields.Ref("bt_share", bt_share);
  p_fields.Ref("bt_replay", bt_replay);
  p_fields.Ref("text_gold", text_gold);
  p_fields.Ref("text_gold_double", text_gold_double);
  p_fields.Ref("text_level_current", text_level_current);
  p_fields.Ref("text_level_last", text_level_last);
  p_fields.Ref("text_level_next", text_level_next);
  p_fields.Ref("text_level_next_next", text_level_next_next);
  p_fields.Ref("bossTag", bossTag);
  p_fields.Ref("prograssBar", prograssBar);
  p_fields.Ref("text_level_win", text_level_win);
  p_fields.Ref("text_level_fail", text_level_fail);
  for (size_t i = 0; i < levelObjs.size(); ++i) p_fields.Ref(kSlotNames[i], levelObjs[i]);
  p_fields.Ref("level_X", level_X);
  // These read the widgets when called, not the level, so they report what the screen was last
  // given even after the level was cleared.
  p_fields.Show("gold", [this] { return text_gold->text(); });
  p_fields.Show("goldDouble", [this] { return text_gold_double->text(); });
  p_fields.Show("getShown", [this] { return bt_get->activeSelf(); });
  p_fields.Show("moneyPanel", [this] { return money_get_view->activeSelf(); });
  p_fields.Show("win", [this] { return text_level_win->activeSelf(); });
  p_fields.Show("fail", [this] {
    return text_level_fail->node()->activeSelf() ? text_level_fail->text() : std::string();
  });
  p_fields.Show("bar", [this] { return prograssBar->fillAmount(); });
}

}  // namespace sky
