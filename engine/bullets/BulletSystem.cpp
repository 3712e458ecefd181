/*
 * Bullets, their pools and homing targets meet here, with state shared per scene. Bullets enter
 * the straight-flight list through StartCruise and leave through EndCruise, and Run moves those
 * still listed in the Flights phase. Watch turns a node into a slot and generation, Resolve turns
 * that back into a node, and OnNodeDestroyed ends the pairing. The container and nursery nodes are
 * made on demand and forgotten when destroyed.
 */
#include "engine/bullets/BulletSystem.h"

#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletBurstHandler.h"
#include "engine/bullets/BulletPool.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

constexpr std::string_view kContainerName = "BulletPool";
constexpr std::string_view kNurseryName = "Idle";

}  // namespace

BulletSystem::BulletSystem(Scene& p_scene) : _scene(p_scene) { p_scene.RunAt(FramePhase::Flights, this); }

void BulletSystem::Run(FramePhase /*p_phase*/) {
  // Nothing a straight flight does reaches another bullet or the list: one plain loop, with what
  // is the same for every flight read once.
  const float dt = Time::deltaTime();
  // Cruise requires a step above zero, so a frame with no elapsed time moves nothing.
  if (dt > 0.0f) Bullet::Cruise(_cruising, dt, Time::frameCount(), _container);
}

void BulletSystem::StartCruise(Bullet* p_bullet) {
  if (p_bullet->_cruiseIndex >= 0) return;
  p_bullet->_cruiseIndex = static_cast<int>(_cruising.size());
  _cruising.push_back(p_bullet);
}

void BulletSystem::EndCruise(Bullet* p_bullet) {
  const int index = p_bullet->_cruiseIndex;
  if (index < 0) return;
  Bullet* last = _cruising.back();
  // The last flight fills the gap, so removal is O(1) but changes the order. With three flights,
  // removing index 0 moves index 2 there. If the bullet is itself last, it is written over itself,
  // which is why its index is reset to -1 only at the end.
  _cruising[static_cast<size_t>(index)] = last;
  last->_cruiseIndex = index;
  _cruising.pop_back();
  p_bullet->_cruiseIndex = -1;
}

// Defined here because destroying the pools needs the full BulletPool type, which the header only
// declares.
BulletSystem::~BulletSystem() = default;

BulletPool* BulletSystem::Pool(const Template* p_template) {
  if (!p_template) return nullptr;
  auto it = _pools.find(p_template);
  if (it == _pools.end()) it = _pools.emplace(p_template, std::make_unique<BulletPool>(*this, p_template)).first;
  return it->second.get();
}

void BulletSystem::Prewarm(const Template* p_template, int p_count) {
  if (BulletPool* pool = Pool(p_template)) pool->Prewarm(p_count);
}

int BulletSystem::liveCount() const {
  int live = 0;
  for (const auto& [tmpl, pool] : _pools) live += pool->liveCount();
  return live;
}

void BulletSystem::PlayBurst(std::string_view p_name, Vec2 p_position) {
  if (!_burstHandler) {
    if (!_warnedNoHandler)
      Log::Error("bullet burst \"{}\": no burst handler is set, so bursts show no effect and play no sound", p_name);
    _warnedNoHandler = true;
    return;
  }
  _burstHandler->PlayBurstEffect(p_name, p_position);
  _burstHandler->PlayBurstSound(p_name, p_position);
}

TargetHandle BulletSystem::Watch(Node* p_node) {
  if (!p_node) return {};
  if (p_node->scene() != &_scene || p_node == _scene.root()) {
    Log::Error("homing target \"{}\": only a node of this scene below its root can be a target", p_node->Path());
    return {};
  }
  // Watching a node again returns the handle it already has, so one node never takes two slots.
  if (auto it = _slotOf.find(p_node); it != _slotOf.end()) return {it->second, _generations[it->second]};
  uint32_t slot;
  if (_freeSlots.empty()) {
    slot = static_cast<uint32_t>(_slots.size());
    _slots.push_back(nullptr);
    _generations.push_back(0);
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  _slots[slot] = p_node;
  _slotOf.emplace(p_node, slot);
  return {slot, _generations[slot]};
}

Node* BulletSystem::Resolve(TargetHandle p_handle) const {
  if (p_handle.empty() || p_handle.slot >= _slots.size()) return nullptr;
  if (_generations[p_handle.slot] != p_handle.generation) return nullptr;
  Node* node = _slots[p_handle.slot];
  return node && !node->destroyed() ? node : nullptr;
}

void BulletSystem::OnNodeDestroyed(Node* p_node) {
  // The nursery is a child of the container, so both pointers are dropped together.
  if (p_node == _container) _container = _nursery = nullptr;
  if (p_node == _nursery) _nursery = nullptr;
  auto it = _slotOf.find(p_node);
  if (it == _slotOf.end()) return;
  const uint32_t slot = it->second;
  _slotOf.erase(it);
  _slots[slot] = nullptr;
  // Outdates handles already given out: after {1, 0} is freed, slot 1 is reused as {1, 1}, and the
  // old handle resolves to null.
  ++_generations[slot];
  _freeSlots.push_back(slot);
}

Node* BulletSystem::Container() {
  if (!_container) {
    _container = _scene.CreateNode(std::string(kContainerName));
    _nursery = nullptr;
  }
  return _container;
}

Node* BulletSystem::Nursery() {
  Node* container = Container();
  if (!_nursery) {
    _nursery = _scene.CreateNode(std::string(kNurseryName), container);
    _nursery->SetActive(false);
  }
  return _nursery;
}

}  // namespace sky
