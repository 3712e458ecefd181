#pragma once
// The result screen after a level: the level's gold with a plain collect (after 2 s) and a
// tripled collect by rewarded video, the row of level numbers moving on by one after a win, the
// money panel that banks the level's cash by video, the three-star box every fiftieth level and,
// after a loss, how much of the level was left; it keeps the run's replay, which "save replay"
// writes.
#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/InputTape.h"
#include "engine/scene/Vec2.h"
#include "game/core/BigInteger.h"

namespace sky {

class GameData;
class GameDataManager;
class Image;
class LevelManager;
class Text;

class View_over : public Component {
 public:
  static View_over* Instance();

  /// Seconds before the plain collect button shows.
  static constexpr float kEnableGetDelay = 2.0f;
  static constexpr int kRowSlots = 5;

  Text* text_timeMoney = nullptr;
  Text* text_money_count = nullptr;
  Text* text_tip = nullptr;
  Node* bt_money_get = nullptr;
  Node* image_money = nullptr;
  Node* money_get_view = nullptr;
  Node* bt_money_close = nullptr;
  Node* bt_get = nullptr;
  Node* bt_get_double = nullptr;
  Node* bt_share = nullptr;
  Node* bt_replay = nullptr;
  Text* text_gold = nullptr;
  Text* text_gold_double = nullptr;
  Text* text_level_current = nullptr;
  Text* text_level_last = nullptr;
  Text* text_level_next = nullptr;
  Text* text_level_next_next = nullptr;
  Image* bossTag = nullptr;
  Image* prograssBar = nullptr;
  Node* text_level_win = nullptr;
  Text* text_level_fail = nullptr;
  /// level000_obj ... level004_obj, the row's slots in order.
  std::array<Node*, kRowSlots> levelObjs{};
  Node* level_X = nullptr;

  static constexpr Vec2 _levelScale_min{0.55f, 0.55f};
  static constexpr Vec2 _levelScale_max{1.0f, 1.0f};

  void Click_Get_Callback();
  void Click_GetDouble_Callback();
  void Click_Share_Callback();
  /// Writes the run up to this screen (the replay the screen keeps) into the data directory's
  /// replays folder; the file's path, or nothing when there is no replay or it can't be written.
  std::optional<std::string> Click_SaveReplay_Callback();
  void Click_GetMoney_Callback();
  void Click_close_moneyViewCallback();
  /// Triple gold paid by the video.
  void ADfinishCallback();
  void ADfinish_GetMoney_Callback();
  /// The triple payout when p_award, else only the banner goes.
  void AdCloseCallback(const std::string& p_scene, const std::string& p_name, bool p_award);
  void ActiveMoneyTime();
  void EnableGet();
  void MoveFinish();

  /// The row's recorded slot positions (zero until first shown).
  const std::array<Vec2, kRowSlots>& levelPos() const { return _levelPos; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  Task LevelRowAnimation();
  void ShowMoneyPanel();
  void GrantStarBox();
  /// Back to the main screen with the field cleared, p_gold flying to the gold counter.
  void LeaveWith(const BigInteger& p_gold);
  GameData& Record() const;
  bool Won() const;

  LevelManager* _level = nullptr;
  GameDataManager* _data = nullptr;

  std::array<Vec2, kRowSlots> _levelPos{};
  /// The run as it stood when the screen came up: the last level's replay.
  std::optional<InputTape> _replay;
  bool _wired = false;
};

}  // namespace sky
