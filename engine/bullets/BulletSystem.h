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
#include <vector>

#include "engine/bullets/TargetHandle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"

namespace sky {

class BulletBurstHandler;
class BulletPool;
class Template;

class BulletSystem : public SceneSystem {
 public:
  explicit BulletSystem(Scene& p_scene);
  ~BulletSystem() override;
  void Run(FramePhase /*p_phase*/) override {}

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

 private:
  friend class HomingTarget;
  void Forget(TargetHandle p_handle);

  Scene& _scene;
  std::map<const Template*, std::unique_ptr<BulletPool>> _pools;
  std::vector<Node*> _slots{nullptr};        // slot 0 is "no target"
  std::vector<uint32_t> _generations{0};
  std::vector<uint32_t> _freeSlots;
  BulletBurstHandler* _burstHandler = nullptr;
  bool _warnedNoHandler = false;
  Node* _container = nullptr;
  Node* _nursery = nullptr;
};

}  // namespace sky
