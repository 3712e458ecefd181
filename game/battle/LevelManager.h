#pragma once
// Runs one level from its start to its end: decides whether it is a money level, builds the
// whole spawn pool from the level's table row and releases it in waves, counts destroyed enemies
// into a progress percentage, collects the level's gold, boxes and money, detects the win, and
// runs the hit, revive and death sequences. On exit it settles the level (next level unlocked,
// boxes banked, result screen, save). One instance, on the God node.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"
#include "game/battle/EnemyType.h"
#include "game/core/BigInteger.h"
#include "game/core/FreeEventListener.h"
#include "game/flow/LevelFlow.h"
#include "game/flow/SettleType.h"

namespace sky {

class AnalyticsManager;
class AudioManager;
class BackgroundManager;
class EffectManager;
class EnemyManager;
class GameData;
class GameDataManager;
class God;
class Player;
class PlayerManager;
class PropManager;
class ScreenFlow;
struct LevelConfig;
struct GoldConfig;

class LevelManager : public Component, public LevelFlow {
 public:
  /// One entry of the spawn pool.
  struct EnemyCreateInfo {
    EnemyType type = EnemyType::Null;
    BigInteger hp;
    int bigLv = 1;
    Vec2 pos{};
  };

  static LevelManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<LevelManager>() : nullptr; }

  FreeEventListener event_get_gold_count;
  FreeEventListener event_get_box_count;
  FreeEventListener event_level_progress;
  FreeEventListener event_money_count;

  /// Destructions this level needs, every split piece counted.
  int level_enemy_count_total = 0;
  /// Revives bought in this level.
  int reviveTimes = 0;
  /// The cash pickup / the role box has dropped in this level.
  bool money_create = false;
  bool role_box_create = false;
  /// Drop-chance counter shared by the cash pickup and the role box; 100 at each level start.
  int role_box_count = 0;

  /// What the moment of the hit shows: an explosion and a flash at the ship, its sound, a short
  /// camera shake, and the field standing still for kHitPauseSeconds of real time.
  static constexpr const char* kHitExplosion = "ExplosionFireballBlue";
  static constexpr const char* kHitFlash = "HitFlash";
  static constexpr const char* kHitSound = "Sound_hit";
  static constexpr float kHitPauseSeconds = 0.15f;
  static constexpr float kHitShakeSeconds = 0.3f;
  static constexpr Vec2 kHitShake{0.25f, 0.25f};

  /// Destructions an enemy of size level p_bigLv stands for: 2^L - 1 for L in 1..5, else 0.
  static int SplitCount(int p_bigLv);

  void EnterLevel(int p_lv);
  void ExitLevel(bool p_win, bool jump);
  /// Ship display back to its start, every enemy and pickup recycled.
  void ClearLevel();
  /// Next wave, or the win, once no enemy is active and no wave is being released.
  void CheckAllEnemyDeath();
  /// An enemy touched the ship.
  void HitPlayer() override;
  /// The revive was declined or ran out.
  void Death();
  /// Back into the level after a revive (by the role's skill when isSkill).
  void Revive(bool isSkill);
  void AddGold(const BigInteger& p_count) override;
  void AddBox() override;
  float get_money_count() const override { return _get_money_count; }
  /// Stores the level's money and announces it.
  void Setget_money_count(float p_value) override;
  /// Adds the split-table value of p_bigLv to the level's total.
  void AddEnemyTotalCount(int p_bigLv);
  int enemy_count_death() const { return _enemy_count_death; }
  /// Stores the count and recomputes the progress.
  void Setenemy_count_death(int p_value);

  /// The level's table row / the gold row of kill rewards (null before the first level).
  const LevelConfig* levelConfig() const override { return _levelConfig; }
  const GoldConfig* cache_goldConfig() const { return _cache_goldConfig; }
  const BigInteger& get_gold_count() const { return _get_gold_count; }
  int get_box_count() const override { return _get_box_count; }
  int levelProgress() const { return _levelProgress; }
  /// The ship's attack for this level, as read at its start.
  const BigInteger& orgin_player_atk() const { return _player_atk; }
  /// The attack a ship bullet deals now: doubled while the firepower boost runs.
  BigInteger player_atk() const;

  // What the level is made of, for dumps, tests and the autoplay.
  const std::vector<EnemyCreateInfo>& enemy_init_pool() const { return _enemy_init_pool; }
  int enemyCreateIndex() const { return _enemyCreateIndex; }
  int enemyCreateTargetIndex() const { return _enemyCreateTargetIndex; }
  bool createEnemying() const { return _createEnemying; }
  /// The level being played (or last played); 0 before the first.
  int currentLevel() const { return _currentLevel; }

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  Player* MainShip() const;
  void DecideLevelKind();
  /// The gold row of kill rewards and the ship's attack for this level.
  void ReadRows(const GameData& p_record);
  /// The level's enemy kinds from its foeid list (a kind listed twice drawn twice as often).
  void SplitKinds();
  void InitEnemyInfo();
  Vec2 SpawnPoint() const;
  void ResetEnemyCreateTarget();
  void RefreshProgress();
  void StartCreateEnemy();
  void StopSequences();
  void HideGameBlack();
  void Win();
  void ReviveView();
  Task CreateEnemy();
  Task CheckRoutine();
  Task WinSequence();
  Task HitSequence();
  Task IEDeath();


  std::vector<EnemyCreateInfo> _enemy_init_pool;
  int _enemyCreateIndex = 0;
  int _enemyCreateTargetIndex = 0;
  const LevelConfig* _levelConfig = nullptr;
  const GoldConfig* _cache_goldConfig = nullptr;
  std::vector<int> _enemyTypePool;
  int _enemy_count_death = 0;
  int _levelProgress = 0;
  BigInteger _get_gold_count;
  int _get_box_count = 0;
  float _get_money_count = 0.0f;
  BigInteger _player_atk;
  bool _createEnemying = true;
  int _currentLevel = 0;

  CoroutineHandle _createRoutine;
  CoroutineHandle _sequenceRoutine;  // the win, hit or death sequence that is running
  CoroutineHandle _hitPause;         // the flash and the stand-still of the moment of the hit

  // The managers, looked up at Start.
  God* _god = nullptr;
  GameDataManager* _data = nullptr;
  PlayerManager* _players = nullptr;
  EnemyManager* _enemies = nullptr;
  PropManager* _props = nullptr;
  AudioManager* _audio = nullptr;
  EffectManager* _effects = nullptr;
  ScreenFlow* _screens = nullptr;
  BackgroundManager* _backgrounds = nullptr;
  AnalyticsManager* _analytics = nullptr;
};

}  // namespace sky
