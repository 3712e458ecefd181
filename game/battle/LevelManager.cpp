/*
 * Runs a level from entry to result. EnterLevel resets the counters, rolls the whole spawn list up
 * front and starts a coroutine that feeds it to the enemy manager wave by wave; a check each
 * second starts the next wave, or wins the level, once the field is empty. Win, death and a jump
 * back to the main screen end in ExitLevel. The leveling flag ties this together: while it is
 * false, spawning idles and Win does nothing, so a hit ship can wait for its revive. Start must
 * run before a level is entered, since it fills the manager pointers.
 */
#include "game/battle/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/CameraShake.h"
#include "game/battle/EnemyManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/flow/PropType.h"
#include "game/flow/ScreenFlow.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"
#include "game/pickups/PropManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PlayerUIAnimationType.h"
#include "game/player/RoleSkillManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"

namespace sky {
namespace {

// A spawn pool never needs more entries than this; a table row that would make more (hit
// points far below the total) is cut there rather than filling memory.
constexpr size_t kPoolLimit = 20000;

}  // namespace

// Counts a block plus its pieces when each one breaks into two of the next smaller size: size 3
// gives 1 + 2 + 4 = 7, size 5 gives 31. Sizes outside 1 to 5 count as 0.
int LevelManager::SplitCount(int p_bigLv) {
  return p_bigLv >= 1 && p_bigLv <= 5 ? (1 << p_bigLv) - 1 : 0;
}

void LevelManager::Awake() {
  scene().Provide(*this);
  // Also registered under LevelFlow, so code that asks the scene for that type gets this same
  // object.
  scene().Provide<LevelFlow>(*this);
}

void LevelManager::Start() {
  // At Start: the screens, the backdrop and the services are built after the boot's Awake.
  _god = &scene().Service<God>();
  _data = &scene().Service<GameDataManager>();
  _players = &scene().Service<PlayerManager>();
  _enemies = &scene().Service<EnemyManager>();
  _props = &scene().Service<PropManager>();
  _audio = &scene().Service<AudioManager>();
  _effects = &scene().Service<EffectManager>();
  _screens = &scene().Service<ScreenFlow>();
  _backgrounds = &scene().Service<BackgroundManager>();
  _analytics = &scene().Service<AnalyticsManager>();
  // Started last, because the check it repeats uses the pointers filled above.
  StartCoroutine(CheckRoutine());
}

Player* LevelManager::MainShip() const { return _players->player; }

Task LevelManager::CheckRoutine() {
  while (true) {
    co_await Wait(1.0f);
    CheckAllEnemyDeath();
  }
}

// ---- entering a level ---------------------------------------------------------------------

void LevelManager::DecideLevelKind() {
  // At most two levels in a row are not money levels.
  if (_god->noMoneylevel > 1 || Random::Range(0, 100) < 50) {
    _god->isMoneyLevel = true;
    _god->noMoneylevel = 0;
  } else {
    _god->isMoneyLevel = false;
    _god->noMoneylevel += 1;
  }
}

void LevelManager::EnterLevel(int p_lv) {
  const LevelConfig* row = ConfigLoadManager::levelConfig.GetData(p_lv);
  // An unknown level returns before anything is changed, so leveling and the previous level's
  // counters keep their values.
  if (!row) {
    Log::Error("EnterLevel({}): the level table has no such level", p_lv);
    return;
  }
  GameData& record = _data->gameData();
  RoleSkillManager::RefreshRevive();
  role_box_create = false;
  get_role_box = false;
  role_box_count = 100;
  // The ads service still keeps its own instance until it is a scene service too.
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadInterstitial();
  DecideLevelKind();
  _analytics->StartLevel(p_lv);
  levelSettle = SettleType::Null;
  _createEnemying = false;
  // Levels 0 to 3 each show their teaching screen once; the record's mark keeps it from coming
  // back on a replay.
  if (p_lv >= 0 && p_lv <= 3 && record.teach[p_lv] == 0) {
    record.teach[p_lv] = 1;
    _screens->Teach(p_lv);
  }
  // Both indexes must be back at 0 before InitEnemyInfo, because ResetEnemyCreateTarget adds a
  // wave to the target instead of setting it.
  _enemyCreateIndex = 0;
  _enemyCreateTargetIndex = 0;
  _enemy_init_pool.clear();
  reviveTimes = 0;
  leveling = true;
  _currentLevel = p_lv;

  _levelConfig = row;
  // The order matters: ReadRows and SplitKinds read _levelConfig, and InitEnemyInfo draws from the
  // kinds that SplitKinds has collected.
  ReadRows(record);
  SplitKinds();
  InitEnemyInfo();

  _enemy_count_death = 0;
  _get_gold_count = BigInteger();
  _get_box_count = 0;
  _get_money_count = 0.0f;
  money_create = false;
  StartCreateEnemy();
  // Comes after the death count is zeroed and the total is summed, since the percentage is made
  // from both.
  RefreshProgress();
  _players->SetShot(true);
}

void LevelManager::ReadRows(const GameData& p_record) {
  _cache_goldConfig = nullptr;
  if (const FuWuQiProperty* weapon = PlayerManager::EquippedWuQi())
    _cache_goldConfig = ConfigLoadManager::goldConfig.GetData(weapon->PROPERTY_COST_LV);
  if (!_cache_goldConfig) Log::Error("level {}: no gold row for the equipped sub-weapon", _levelConfig->id);
  const PlayerConfig* ship = ConfigLoadManager::playerConfig.GetData(p_record.PLAYER_ATK_LV);
  // Without a ship row the attack falls back to 1.
  _player_atk = ship ? BigInteger(ship->atk) : BigInteger(1);
  if (!ship) Log::Error("level {}: no ship row for attack level {}", _levelConfig->id, p_record.PLAYER_ATK_LV);
}

void LevelManager::SplitKinds() {
  _enemyTypePool.clear();
  std::string_view kinds = _levelConfig->foeid;
  // Takes one item per pass: "1,4,4" yields 1, 4 and 4. Repeats are kept, so kind 4 is then drawn
  // twice as often as kind 1. Items that are not a number from 1 to 12 are logged and skipped.
  while (!kinds.empty()) {
    const size_t comma = kinds.find(',');
    const std::string_view item = kinds.substr(0, comma);
    int kind = 0;
    if (Props::ParseInt(item, kind) && kind >= 1 && kind <= 12) _enemyTypePool.push_back(kind);
    else Log::Error("level {}: \"{}\" in foeid is not an enemy kind", _levelConfig->id, item);
    kinds = comma == std::string_view::npos ? std::string_view{} : kinds.substr(comma + 1);
  }
}

Vec2 LevelManager::SpawnPoint() const {
  // Somewhere on the top edge of the visible area.
  return {Random::Range(_god->MIN_WORLD.x, _god->MAX_WORLD.x), _god->MAX_WORLD.y};
}

// Adds random entries until their hit points reach blood_total; the last one may overshoot it. The
// boss comes on top of that total.
void LevelManager::InitEnemyInfo() {
  const BigInteger limit(_levelConfig->blood_total);
  const BigInteger low(_levelConfig->blood_low);
  const BigInteger spread = BigInteger(_levelConfig->blood_high) - low;
  BigInteger total;
  if (!_enemyTypePool.empty()) {
    while (total < limit && _enemy_init_pool.size() < kPoolLimit) {
      // The draws in the order the entry is described: place, kind, size, hit points.
      EnemyCreateInfo info;
      info.pos = SpawnPoint();
      info.type = static_cast<EnemyType>(_enemyTypePool[Random::Range(0, static_cast<int>(_enemyTypePool.size()))]);
      // The upper bound is exclusive, as the index draw above relies on, so ordinary blocks get
      // sizes 1 to 4 and only the boss starts at 5.
      info.bigLv = Random::Range(1, 5);
      // The divisor runs from 1 to 9, which favours weak blocks: with low 10 and high 100 the
      // spread is 90, so divisor 1 gives 100, 3 gives 40 and 9 gives 20.
      info.hp = low + spread / BigInteger(Random::Range(1, 10));
      // Hit points of 0 or less would never add up to the total.
      if (info.hp <= 0) info.hp = BigInteger(1);
      total += info.hp;
      _enemy_init_pool.push_back(std::move(info));
    }
    if (_enemy_init_pool.size() >= kPoolLimit) Log::Error("level {}: spawn pool cut at {} entries", _levelConfig->id, kPoolLimit);
  } else {
    Log::Error("level {}: foeid names no enemy kind", _levelConfig->id);
  }
  if (_levelConfig->bossid != 0) {
    const PlayerConfig* ship = ConfigLoadManager::playerConfig.GetData(_data->gameData().PLAYER_ATK_LV);
    const BigInteger atk = ship ? BigInteger(ship->atk) : BigInteger(1);
    EnemyCreateInfo boss;
    boss.pos = SpawnPoint();
    boss.type = static_cast<EnemyType>(_levelConfig->bossid);
    boss.bigLv = 5;
    boss.hp = atk * 100;
    // Appended last, so the boss is also the last entry to spawn.
    _enemy_init_pool.push_back(std::move(boss));
  }
  // Summed over whole split trees, not entries, so one boss of size 5 adds 31 to the destructions
  // needed.
  level_enemy_count_total = 0;
  for (const EnemyCreateInfo& info : _enemy_init_pool) level_enemy_count_total += SplitCount(info.bigLv);
  ResetEnemyCreateTarget();
}

// Moves the wave's end forward by one step. A target within one step of the list's end is pulled
// to the end, so the last wave takes the remainder: 23 entries in 5 waves give step 4 and ends at
// 4, 8, 12, 16 and 23.
void LevelManager::ResetEnemyCreateTarget() {
  const int size = static_cast<int>(_enemy_init_pool.size());
  const int waves = _levelConfig ? _levelConfig->Number : 1;
  // A wave of no entries would never end; every wave takes at least one.
  const int step = std::max(1, waves > 0 ? size / waves : size);
  _enemyCreateTargetIndex += step;
  if (_enemyCreateTargetIndex >= size || _enemyCreateTargetIndex + step >= size) {
    _enemyCreateTargetIndex = size;
    // The last wave is announced here, with a flag for whether a boss is in it.
    _screens->ShowPrompt(_levelConfig && _levelConfig->bossid != 0);
  }
}

// ---- the spawn routine and the all-dead check ---------------------------------------------

void LevelManager::StartCreateEnemy() {
  // The old routine is stopped first, so two of them never advance the same spawn index.
  StopCoroutine(_createRoutine);
  _createRoutine = StartCoroutine(CreateEnemy());
}

// Spawns entries up to the current target. The final wave waits two seconds first and then comes
// faster, with gaps of 0.1 to 0.2 seconds instead of up to a full second.
Task LevelManager::CreateEnemy() {
  _createEnemying = true;
  const int size = static_cast<int>(_enemy_init_pool.size());
  if (_enemyCreateTargetIndex == size) co_await Wait(2.0f);
  while (_enemyCreateIndex < _enemyCreateTargetIndex) {
    const bool last = _enemyCreateTargetIndex == size;
    co_await Wait(last ? Random::Range(0.1f, 0.2f) : Random::Range(0.1f, 1.0f));
    // While the ship is down the loop keeps waiting without moving the index, so no entry is lost
    // and spawning goes on after Revive.
    if (!leveling) continue;
    const EnemyCreateInfo& info = _enemy_init_pool[_enemyCreateIndex];
    _enemies->Create(info.type, info.pos, info.bigLv, info.hp, EnemyManager::GetRandomDirection(true));
    ++_enemyCreateIndex;
    if (_enemyCreateIndex == _enemyCreateTargetIndex) _createEnemying = false;
  }
  // Needed for an empty wave, where the loop body never runs to clear the flag.
  _createEnemying = false;
}

void LevelManager::CheckAllEnemyDeath() {
  // An empty field alone is not enough: between two spawns of a wave it can be empty while more
  // blocks are still to come.
  if (_enemies->activeEnemyCount() > 0 || _createEnemying) return;
  if (_enemyCreateTargetIndex == static_cast<int>(_enemy_init_pool.size())) {
    _levelProgress = 100;
    Win();
    return;
  }
  ResetEnemyCreateTarget();
  StartCreateEnemy();
}

// Searches down from 100 for the highest percentage whose rounded-up share of the total is
// reached. With a total of 50, 7 destroyed gives 14, because 15 percent would need 8.
void LevelManager::RefreshProgress() {
  _levelProgress = 0;
  const float share = static_cast<float>(level_enemy_count_total) / 100.0f;
  for (int n = 100; n >= 1; --n) {
    if (static_cast<float>(_enemy_count_death) >= std::ceil(share * static_cast<float>(n))) {
      _levelProgress = n;
      break;
    }
  }
  event_level_progress.SendEvent();
}

void LevelManager::Setenemy_count_death(int p_value) {
  _enemy_count_death = p_value;
  RefreshProgress();
}

// Raises the total without refreshing the progress; the new total shows at the next refresh, where
// the percentage may drop.
void LevelManager::AddEnemyTotalCount(int p_bigLv) { level_enemy_count_total += SplitCount(p_bigLv); }

BigInteger LevelManager::player_atk() const {
  // Doubled on reading only, so the stored attack is unchanged when the power-up ends.
  if (_props->ContainProp(PropType::HuoLi_QiangHua)) return _player_atk * 2;
  return _player_atk;
}

// ---- counters -----------------------------------------------------------------------------

void LevelManager::AddGold(const BigInteger& p_count) {
  _get_gold_count += p_count;
  event_get_gold_count.SendEvent();
}

void LevelManager::AddBox() {
  _get_box_count += 1;
  event_get_box_count.SendEvent();
}

void LevelManager::Setget_money_count(float p_value) {
  _get_money_count = p_value;
  event_money_count.SendEvent();
}

// ---- screens ------------------------------------------------------------------------------

void LevelManager::HideGameBlack() { ScreenFlow::Show(ScreenFlow::Screen::view_gameBlack, false); }

// ---- win, hit, revive and death -----------------------------------------------------------

void LevelManager::StopSequences() {
  // Win and death share this one handle, so starting either sequence cancels the other.
  StopCoroutine(_sequenceRoutine);
  _sequenceRoutine = {};
}

void LevelManager::Win() {
  // The check can call this again every second, so only the first call during play gets through.
  if (!leveling) return;
  leveling = false;
  HideGameBlack();
  if (Player* ship = MainShip()) ship->SetShot(false);
  levelSettle = SettleType::Win;
  StopSequences();
  _sequenceRoutine = StartCoroutine(WinSequence());
}

Task LevelManager::WinSequence() {
  co_await Wait(1.0f);
  if (Player* ship = MainShip())
    if (ship->uiAnimation) ship->uiAnimation->SetAnimation(PlayerUIAnimationType::end);
  co_await Wait(2.0f);
  _sequenceRoutine = {};  // ExitLevel stops what runs; this one ends here anyway
  ExitLevel(true, false);
}

void LevelManager::HitPlayer() {
  leveling = false;
  HideGameBlack();
  StopCoroutine(_hitPause);
  _hitPause = StartCoroutine(HitSequence());
  // A second hit after a counted revive goes straight to death, unless the role skill still grants
  // an extra life.
  if (reviveTimes >= 1 && !RoleSkillManager::isExtraLife()) {
    Death();
    return;
  }
  Player* ship = MainShip();
  if (ship) {
    _effects->Play(kHitExplosion, ship->node()->position());
    ship->SetShot(false);
    ship->SetHitAnimation(true);
  }
  _audio->Play(kHitSound);
  // Drops an offer that is still pending, so a repeated hit cannot open the revive screen twice.
  CancelInvoke("ReviveView");
  Invoke("ReviveView", 2.0f, [this] { ReviveView(); });
}

Task LevelManager::HitSequence() {
  // A flash over the field and a jolt of the camera, then the whole field stands still for a
  // moment of real time, so the player sees what hit the ship before anything moves on.
  if (Player* ship = MainShip()) _effects->Play(kHitFlash, ship->node()->position());
  CameraShake::Start(scene(), kHitShakeSeconds, kHitShake);
  // Stopping this routine between here and the reset to 1 would leave the game frozen. The wait
  // must use real time, because game time stands still at scale 0.
  Time::SetTimeScale(0.0f);
  co_await WaitRealtime(kHitPauseSeconds);
  // The revive offer, the only screen that stops time after a hit, comes seconds of game time
  // later, so nothing else can have stopped it in the meantime.
  Time::SetTimeScale(1.0f);
  _hitPause = {};
}

void LevelManager::ReviveView() {
  if (Player* ship = MainShip()) ship->SetHitAnimation(false);
  ScreenFlow::Show(ScreenFlow::Screen::view_revive, true);
}

void LevelManager::Death() {
  StopSequences();
  _sequenceRoutine = StartCoroutine(IEDeath());
}

Task LevelManager::IEDeath() {
  Player* ship = MainShip();
  if (ship) _effects->Play("ExplosionFireballBlue", ship->node()->position());
  _audio->Play("Sound_death");
  if (ship) ship->SetShot(false);
  co_await Wait(0.2f);
  // The ship is looked up again after the wait rather than trusting the earlier pointer.
  if (Player* again = MainShip())
    if (again->uiAnimation) again->uiAnimation->SetInitPosition();
  co_await Wait(2.0f);
  // Cleared first, so that StopSequences inside ExitLevel does not stop the coroutine that is
  // calling it.
  _sequenceRoutine = {};
  ExitLevel(false, false);
}

void LevelManager::Revive(bool isSkill) {
  Time::SetTimeScale(1.0f);
  // A skill revive leaves reviveTimes alone; only the ordinary one uses up the single chance that
  // HitPlayer checks.
  if (isSkill) RoleSkillManager::Revive();
  else reviveTimes += 1;
  leveling = true;
  if (Player* ship = MainShip()) {
    ship->SetShot(true);
    ship->Revive();
  }
}

// ---- leaving a level ----------------------------------------------------------------------

void LevelManager::ExitLevel(bool p_win, bool jump) {
  const int id = _levelConfig ? _levelConfig->id : _currentLevel;
  if (p_win) {
    _analytics->FinishLevel(id);
    levelSettle = SettleType::Win;
  } else {
    if (!jump) _analytics->FailLevel(id);
    levelSettle = SettleType::Fail;
  }
  HideGameBlack();
  // From here a check that reaches Win returns at once, so leaving cannot start a win sequence.
  leveling = false;
  Player* ship = MainShip();
  if (ship) ship->EndReviveEffect();
  _players->SetShot(false);
  StopCoroutine(_createRoutine);
  StopSequences();
  CancelInvoke("ReviveView");
  ScreenFlow::Show(ScreenFlow::Screen::view_game, false);
  // A jump returns before the record is touched: no unlock, no collected boxes and no save.
  if (jump) {
    // The field is cleared before the main screen shows: clearing puts the ship below the
    // screen at once, and the main screen's own move must then bring it back in.
    ClearLevel();
    ScreenFlow::Show(ScreenFlow::Screen::view_main, true);
    return;
  }
  GameData& record = _data->gameData();
  if (p_win) {
    record.UNLOCK_LEVEL_COUNT += 1;
    // Changes the backdrop every ten wins, as the count goes from 10 to 11 or from 20 to 21.
    if (record.UNLOCK_LEVEL_COUNT % 10 == 1) _backgrounds->ChangeBackground();
  } else if (ship && ship->uiAnimation) {
    ship->uiAnimation->SetInitPosition();
  }
  // Boxes are added after a loss as well as a win.
  record.SetBOX_COUNT(record.BOX_COUNT() + _get_box_count);
  ScreenFlow::Show(ScreenFlow::Screen::view_over, true);
  _data->SaveChanges();
}

// Within ExitLevel only the jump path calls this; after a win or a loss the field is left as it
// is.
void LevelManager::ClearLevel() {
  if (Player* ship = MainShip())
    if (ship->uiAnimation) ship->uiAnimation->SetInitPosition();
  _enemies->ClearAllEnemy();
  _props->ClearAllProp();
}

void LevelManager::Bind(Fields& p_fields) {
  // Prefixed: the God node carries every manager and a dump merges their fields.
  p_fields.Show("levelNumber", [this] { return _currentLevel; });
  p_fields.Show("leveling", [this] { return leveling; });
  p_fields.Show("levelSettle", [this] { return static_cast<int>(levelSettle); });
  p_fields.Show("levelProgress", [this] { return _levelProgress; });
  p_fields.Show("levelPool", [this] { return static_cast<int>(_enemy_init_pool.size()); });
  p_fields.Show("levelSpawned", [this] { return _enemyCreateIndex; });
  p_fields.Show("levelWaveEnd", [this] { return _enemyCreateTargetIndex; });
  p_fields.Show("levelDestroyed", [this] { return _enemy_count_death; });
  p_fields.Show("levelNeeded", [this] { return level_enemy_count_total; });
  p_fields.Show("levelGold", [this] { return _get_gold_count.ToString(); });
  p_fields.Show("levelBoxes", [this] { return _get_box_count; });
  p_fields.Show("levelMoney", [this] { return static_cast<double>(_get_money_count); });
  p_fields.Show("reviveTimes", [this] { return reviveTimes; });
}

}  // namespace sky
