/*
 * Supplies the battle with enemies and link lines, reusing put-away objects before making new
 * ones. Create takes an enemy from its kind's pool or builds one, sets it up and adds it to the
 * active list; Recycle reverses this and reports to the LevelManager. That report drives the
 * level's progress, and emptying the active list triggers the check that starts the next wave or
 * wins the level. Templates and the LevelManager must be in place before the warm-up, which
 * already builds and recycles.
 */
#include "game/battle/EnemyManager.h"

#include <algorithm>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyBuffLine.h"
#include "game/battle/EnemyHpLine.h"
#include "game/battle/LevelManager.h"

namespace sky {

void EnemyManager::Awake() {
  scene().Provide(*this);
  _hpLinePath = _enemyPath + "HpLineRender";
  _buffLinePath = _enemyPath + "BuffLineRender";
}

void EnemyManager::Start() {
  // Needed before WarmUp, since Recycle reports each enemy to the level.
  _level = &scene().Service<LevelManager>();
  LoadTemplates();
  WarmUp();
}

void EnemyManager::LoadTemplates() {
  enemy_list.clear();
  for (int kind = 1; kind <= 12; ++kind) {
    const std::string path = _enemyPath + (kind <= 9 ? "Enemy00" : "Enemy0") + std::to_string(kind);
    // A failed load still takes its place in the list, because Build finds kind n at index n - 1.
    // Kind 9 loads "Enemy/Enemy009" and kind 10 "Enemy/Enemy010".
    enemy_list.push_back(Resources::Instance().LoadTemplate(path));
  }
}

void EnemyManager::WarmUp() {
  for (int kind = 1; kind <= 12; ++kind) {
    for (int i = 0; i < kWarmUpPerKind; ++i) {
      if (Enemy* enemy = Build(static_cast<EnemyType>(kind))) Recycle(enemy);
    }
  }
}

Enemy* EnemyManager::Build(EnemyType p_type) {
  const int index = static_cast<int>(p_type) - 1;
  const Template* made = index >= 0 && index < static_cast<int>(enemy_list.size()) ? enemy_list[index] : nullptr;
  if (!made) {
    Log::Error("enemy kind {} has no template", static_cast<int>(p_type));
    return nullptr;
  }
  Node* object = scene().Instantiate(made);
  // The name doubles as the pool key when Recycle puts the enemy away, so renaming the node would
  // file it under the wrong kind.
  object->SetName(std::string(EnemyTypeName(p_type)));
  ++_createdCount;
  return object->AddComponent<Enemy>();
}

Enemy* EnemyManager::Create(EnemyType p_type, Vec2 p_pos, int p_bigLv, const BigInteger& p_hp, Vec2 p_direction) {
  const std::string_view key = EnemyTypeName(p_type);
  Enemy* enemy = _enemyPool.Take<Enemy>(key);
  if (enemy) {
    // Moved while still inactive, so it does not appear at the place where it was put away.
    enemy->node()->SetPosition(p_pos);
    enemy->node()->SetActive(true);
    enemy->Set(p_type, p_bigLv, p_hp, p_direction, _orderInLayer);
  } else {
    enemy = Build(p_type);
    if (!enemy) return nullptr;
    enemy->node()->SetPosition(p_pos);
    enemy->Set(p_type, p_bigLv, p_hp, p_direction, _orderInLayer);
    // Each newly made enemy draws above the ones made before it.
    _orderInLayer += 3;
  }
  _enemysCache.push_back(enemy);
  return enemy;
}

void EnemyManager::Recycle(Enemy* p_enemy) {
  if (!p_enemy) return;
  Node* object = p_enemy->node();
  if (!object->activeSelf()) {
    // Put away twice would hand the same object out twice later.
    Log::Warning("enemy {} recycled while already in its pool", object->name());
    return;
  }
  // A captured enemy is a child of its star; detaching it keeps the pooled object from depending
  // on that node.
  object->SetParent(nullptr, true);
  object->SetActive(false);
  _enemyPool.Return(object->name(), p_enemy);
  _level->Setenemy_count_death(_level->enemy_count_death() + 1);
  // Warm-up enemies were never active, so they leave here and cannot start the all-dead check.
  if (_enemysCache.empty()) return;
  auto it = std::find(_enemysCache.begin(), _enemysCache.end(), p_enemy);
  if (it != _enemysCache.end()) _enemysCache.erase(it);
  if (_enemysCache.empty()) _level->CheckAllEnemyDeath();
}

void EnemyManager::ClearAllEnemy() {
  // Recycle removes entries from this same list, so the loop takes the last one until none is left
  // instead of iterating.
  while (!_enemysCache.empty()) {
    const size_t before = _enemysCache.size();
    Recycle(_enemysCache.back());
    if (_enemysCache.size() == before) _enemysCache.pop_back();  // one that was already put away
  }
}

Vec2 EnemyManager::GetRandomDirection(bool p_down) {
  const float r = Random::Range(0.0f, 50.0f);
  // The draw from 0 to 50 is split at 25, giving left and right an even chance.
  const float x = r < 25.0f ? Random::Range(-1.0f, -0.3f) : Random::Range(0.3f, 1.0f);
  const float y = p_down ? Random::Range(-1.0f, -0.5f) : Random::Range(0.5f, 1.0f);
  return {x, y};
}

int EnemyManager::pooledCount(EnemyType p_type) const {
  return _enemyPool.Count(EnemyTypeName(p_type));
}

// ---- link lines ---------------------------------------------------------------------------

namespace {

// Both kinds of line share one pool and are kept apart by template path, which must match the path
// used when the line is returned.
template <typename Line>
Line* TakeLine(Scene& p_scene, NodePool& p_pool, const std::string& p_path) {
  if (Line* line = p_pool.Take<Line>(p_path)) {
    line->node()->SetActive(true);
    return line;
  }
  const Template* made = Resources::Instance().LoadTemplate(p_path);
  if (!made) return nullptr;
  return p_scene.Instantiate(made)->template AddComponent<Line>();
}

}  // namespace

EnemyHpLine* EnemyManager::CreateHpLine(Node* p_a, Node* p_b, float p_distance) {
  EnemyHpLine* line = TakeLine<EnemyHpLine>(scene(), _linePool, _hpLinePath);
  if (line) line->Set(p_a, p_b, p_distance);
  return line;
}

EnemyBuffLine* EnemyManager::CreateBuffLine(Node* p_a, Node* p_b, float p_distance) {
  EnemyBuffLine* line = TakeLine<EnemyBuffLine>(scene(), _linePool, _buffLinePath);
  if (line) line->Set(p_a, p_b, p_distance);
  return line;
}

void EnemyManager::RecycleHpLine(EnemyHpLine* p_line) {
  // An inactive line is already in the pool; returning it again would let two links share one
  // object.
  if (!p_line || !p_line->node()->activeSelf()) return;
  p_line->node()->SetActive(false);
  _linePool.Return(_hpLinePath, p_line);
}

void EnemyManager::RecycleBuffLine(EnemyBuffLine* p_line) {
  if (!p_line || !p_line->node()->activeSelf()) return;
  p_line->node()->SetActive(false);
  _linePool.Return(_buffLinePath, p_line);
}

void EnemyManager::Bind(Fields& p_fields) {
  p_fields.Show("enemiesActive", [this] { return activeEnemyCount(); });
  p_fields.Show("enemiesMade", [this] { return _createdCount; });
}

}  // namespace sky
