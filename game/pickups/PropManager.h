#pragma once
// Creates and pools the pickups, keeps the list of running power-ups and runs their ten-second
// timers, applying and removing what each one does (ship bullets and volleys, the escort, the
// enemies' enlargement notice). One instance, on the God node.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Vec2.h"
#include "engine/scene/CallbackList.h"
#include "game/flow/PropFlow.h"
#include "game/flow/PropType.h"

namespace sky {

class LevelFlow;
class Player;
class PlayerManager;
class Prop;
class ScreenFlow;

class PropManager : public Component, public PropFlow {
 public:
  static PropManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<PropManager>() : nullptr; }

  /// The template of each pickup kind under "Prop/".
  static const char* TemplateName(PropType p_type);
  /// The named end step of a timed kind (0-7), or null.
  static const char* EndStepName(PropType p_type);

  /// Raised when the enemy enlargement starts and when it ends.
  CallbackList<> event_prop_direnBianDa;
  /// Sprite sorting order of new pickups.
  int orderInLayer = 100;

  /// Puts a pickup of p_type into play at p_pos (a box at most once per level).
  void Create(PropType p_type, Vec2 p_pos);
  /// Takes a pickup out of play into the pool.
  void Recycle(Prop* p_prop);
  /// Starts (or restarts) a power-up for its full duration.
  void GetProp(PropType p_type) override;
  bool ContainProp(PropType p_type) const override;
  /// End of a level: every pickup recycled, every power-up stopped, the escort sent away.
  void ClearAllProp();
  /// Stops every power-up without running its end step.
  void PropClear();
  /// Sends the escort away (it sinks for 3 s, then is recycled).
  void ClearPlayer2() override;

  // The end steps, each run by name _propDuration seconds after the last start of its kind.
  void End_HuoLi_QiangHua();
  void Refresh_ShotSpeed_FanBei();
  void End_ShotSpeed_FanBei();
  void End_EnemySpeed_XueRuo();
  void End_ZhaoHuanDuiYou();
  void End_DianShiChengJin();
  void End_DongLiSuoJian();
  void End_DiRenJiaSu();
  void End_EnemyBodyx2();
  void RecylePlayer2();

  // State, for dumps and tests.
  const std::vector<Prop*>& propCache() const { return _propCache; }
  const std::vector<PropType>& hasProp() const { return _hasProp; }
  float propDuration() const { return _propDuration; }
  int propBoxCount() const { return _propBoxCount; }
  /// Pickups resting in the pool of a template name.
  int pooledCount(std::string_view p_templateName) const;

  void Awake() override;
  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  Player* MainShip() const;
  Player* Escort() const;
  /// The first pickup of p_list that is out of play, taken off the list; null when none is.
  Prop* TakeFromPool(std::vector<Prop*>& p_list);
  /// A new pickup of p_type from its template, under the manager; null (logged) when it can't be built.
  Prop* Build(PropType p_type, const char* p_name);
  void Remove(PropType p_type);
  void Schedule(const char* p_step, float p_delay, void (PropManager::*p_fn)());
  void RefreshBullets();
  void RefreshVolleys();
  void SummonEscort();


  std::vector<Prop*> _propCache;
  std::vector<PropType> _hasProp;
  float _propDuration = 10.0f;
  int _propBoxCount = 0;
  std::string _propPath = "Prop/";
  std::map<std::string, std::vector<Prop*>, std::less<>> _propPool;
  Node* _tempPropObject = nullptr;
  Prop* _tempProp = nullptr;
  // The managers, looked up at Start.
  PlayerManager* _players = nullptr;
  LevelFlow* _level = nullptr;
  ScreenFlow* _screens = nullptr;
};

}  // namespace sky
