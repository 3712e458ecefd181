#pragma once
// The scene's bullets: one pool per bullet template, the weak handles of homing targets and the
// game's burst handler. Pooled bullets live under the node "BulletPool" at the scene root.
//
//   BulletSystem& bullets = scene.System<BulletSystem>();
//   bullets.SetBurstHandler(&effects);           // the game shows bursts
//   bullets.Prewarm(coinTemplate, 20);           // built ahead, so firing them never allocates
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bullets/TargetHandle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"

namespace sky {

class Bullet;
class BulletBurstHandler;
class BulletPool;
class Template;

class BulletSystem : public SceneSystem {
 public:
  explicit BulletSystem(Scene& p_scene);
  ~BulletSystem() override;
  /// Moves the bullets on straight flights, all in one go after the update pass.
  void Run(FramePhase p_phase) override;
  void OnNodeDestroyed(Node* p_node) override;

  Scene& scene() const { return _scene; }

  /// The pool of p_template's bullets, made on first use; null for no template. Templates are
  /// the cached ones of Resources (or owned by the caller for as long as the scene runs).
  BulletPool* Pool(const Template* p_template);
  /// Builds hidden bullets of p_template until its pool holds at least p_count.
  void Prewarm(const Template* p_template, int p_count);
  /// Bullets in flight over all pools.
  int liveCount() const;

  /// Who shows burst effects and sounds; the game clears it (null) before its handler goes.
  void SetBurstHandler(BulletBurstHandler* p_handler) { _burstHandler = p_handler; }
  BulletBurstHandler* burstHandler() const { return _burstHandler; }
  void PlayBurst(std::string_view p_name, Vec2 p_position);

  /// A weak handle to p_node as a homing target (empty for null, the root or another scene).
  TargetHandle Watch(Node* p_node);
  /// The node behind p_handle; null once it is destroyed or going.
  Node* Resolve(TargetHandle p_handle) const;

  /// Where pooled bullets live, and the inactive node below it where new ones are built so they
  /// don't go live before the pool hands them out. Made again if someone destroyed them.
  Node* Container();
  Node* Nursery();
  /// The container, or null before the first bullet and after someone destroyed it.
  const Node* container() const { return _container; }

 private:
  friend class Bullet;
  void StartCruise(Bullet* p_bullet);
  void EndCruise(Bullet* p_bullet);

  Scene& _scene;
  std::map<const Template*, std::unique_ptr<BulletPool>> _pools;
  // Homing targets: a slot per watched node; its generation moves on when the node is freed.
  std::vector<Node*> _slots{nullptr};  // slot 0 is "no target"
  std::vector<uint32_t> _generations{0};
  std::vector<uint32_t> _freeSlots;
  std::unordered_map<const Node*, uint32_t> _slotOf;
  BulletBurstHandler* _burstHandler = nullptr;
  bool _warnedNoHandler = false;
  Node* _container = nullptr;
  Node* _nursery = nullptr;
  // Bullets on a straight flight (see Bullet::Cruises), each holding its index here.
  std::vector<Bullet*> _cruising;
};

}  // namespace sky
