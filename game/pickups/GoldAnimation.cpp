#include "game/pickups/GoldAnimation.h"

#include <cmath>
#include <cstdint>

#include "engine/bullets/NWayHomingShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/player/RoleSkillManager.h"

namespace sky {

namespace {

constexpr int kEnemyCoins = 2;
constexpr double kCoinGain = 1.3;
constexpr int kSpreadMin = 100;
constexpr int kSpreadMax = 200;  // excluded
constexpr float kRingSpread = 36.0f;

}  // namespace

void GoldAnimation::Awake() { scene().Provide(*this); }

void GoldAnimation::Bind(Fields& p_fields) {
  // Paths, not references: the counters are in screens that may be built apart from the launcher.
  p_fields.Value("shotCtrl", _pathShotCtrl);
  p_fields.Value("shot", _pathShot);
  p_fields.Value("target_game", _pathTargetGame);
  p_fields.Value("target_view", _pathTargetView);
  p_fields.Value("view_center", _pathViewCenter);
  p_fields.Show("mainGoldCount", [this] { return mainGoldCount.ToString(); });
  p_fields.Show("gameGoldCount", [this] { return gameGoldCount.ToString(); });
}

Node* GoldAnimation::Resolve(const std::string& p_path) const {
  if (p_path.empty()) return nullptr;
  Node* found = p_path[0] == '/' ? scene().Find(std::string_view(p_path).substr(1))
                : p_path == "." ? node()
                                : node()->Find(p_path);
  if (!found) Log::Error("GoldAnimation: no node at '{}'", p_path);
  return found;
}

void GoldAnimation::Start() {
  // Values set in code before the first frame win over the template's paths.
  if (!shotCtrl && !_pathShotCtrl.empty())
    if (Node* at = Resolve(_pathShotCtrl)) shotCtrl = at->GetComponent<ShotController>();
  if (!shot && !_pathShot.empty())
    if (Node* at = Resolve(_pathShot)) shot = at->GetComponent<NWayHomingShot>();
  if (!target_game) target_game = Resolve(_pathTargetGame);
  if (!target_view) target_view = Resolve(_pathTargetView);
  if (!view_center) view_center = Resolve(_pathViewCenter);
  if (!shotCtrl) shotCtrl = GetComponent<ShotController>();
  if (!shot) shot = GetComponent<NWayHomingShot>();
}

bool GoldAnimation::Ready(const char* p_what) const {
  if (shotCtrl && shot) return true;
  Log::Error("GoldAnimation: no coin shot to launch {}", p_what);
  return false;
}

void GoldAnimation::CreateGold(Vec2 p_pos, const BigInteger& p_gold) {
  if (!RoleSkillManager::isCoinGain()) {
    CreateGold(p_pos, kEnemyCoins, p_gold);
    return;
  }
  // The amounts that reach here are table values of a few digits.
  const double gained = std::floor(static_cast<double>(p_gold.ToUInt64()) * kCoinGain);
  CreateGold(p_pos, kEnemyCoins, BigInteger(static_cast<uint64_t>(gained)));
}

void GoldAnimation::CreateGold(Vec2 p_pos, int p_count, const BigInteger& p_gold) {
  if (p_count <= 0) return;
  gameGoldCount = p_gold / BigInteger(p_count);
  if (!Ready("battle coins")) return;
  const float spread = static_cast<float>(Random::Range(kSpreadMin, kSpreadMax));
  Launch(p_pos, p_count, spread, target_game, kHomingDelayGame);
}

void GoldAnimation::CreatedGold_MainView(const BigInteger& p_gold) {
  // Added to what is still unbooked: a second collection while the first coins fly would
  // otherwise replace the first amount, and that gold would never reach the record.
  mainGoldCount += p_gold;
  if (!Ready("main-screen coins")) return;
  const Vec2 from = view_center ? view_center->position() : node()->position();
  Launch(from, kMainViewCoins, kRingSpread, target_view, kHomingDelayView);
}

void GoldAnimation::Launch(Vec2 p_from, int p_count, float p_spread, Node* p_target, float p_homingDelay) {
  node()->SetPosition(p_from);
  shot->SetBulletCount(p_count);
  shot->SetWays(p_count);
  shot->SetBetweenAngle(p_spread);
  shot->SetHomingTarget(p_target);
  shot->SetHomingDelay(p_homingDelay);
  shotCtrl->StartShotRoutine();
}

}  // namespace sky
