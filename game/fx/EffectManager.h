#pragma once
// Plays one-shot particle effects by name at a world position: built on first use from
// "Effect/" + name, pooled by name when done, reused from the pool after. Any number of one name
// may play at once. It also shows the bursts of bullets that end in one (the effect, and the
// sound of the same name). One instance, on the God node.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bullets/BulletBurstHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Vec2.h"

namespace sky {

class Effect;

class EffectManager : public Component, public BulletBurstHandler {
 public:
  static EffectManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<EffectManager>() : nullptr; }

  void Play(std::string_view p_fileName, Vec2 p_pos);
  /// An effect that has finished: into the pool of its name, where it stays, stopped.
  void Recycle(Effect* p_effect);

  /// Finished effects of a name waiting for reuse.
  int pooledCount(std::string_view p_fileName) const;

  void PlayBurstEffect(std::string_view p_name, Vec2 p_position) override;
  void PlayBurstSound(std::string_view p_name, Vec2 p_position) override;

  void Awake() override;
  void OnDestroy() override;
  void Bind(Fields& p_fields) override;

 private:
  /// A new effect of p_fileName playing at p_pos, or null (logged) when it can't be built.
  Effect* Build(std::string_view p_fileName, Vec2 p_pos);


  std::string _effectPath = "Effect/";
  NodePool _effectPool;
  std::set<std::string, std::less<>> _broken;  // names whose template has no particle system
  std::string _pathScratch;
  Node* _tempEffectObject = nullptr;
  Effect* _tempEffect = nullptr;
};

}  // namespace sky
