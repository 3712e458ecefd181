#pragma once
// The revive offer after the ship was hit: the game stands still while a countdown from 5 to 0
// runs in real time; a rewarded video, or the role's extra life, brings the ship back, and when
// the count runs out the ship dies and the level is lost.
#include <string>

#include "engine/scene/Component.h"

namespace sky {

class AdsManager;
class LevelManager;
class Text;

class View_revive : public Component {
 public:
  static View_revive* Instance();

  static constexpr int kCountFrom = 5;

  Node* bt_revive = nullptr;
  Node* bt_skill_revive = nullptr;
  Text* text_time = nullptr;

  void ClickCallback();
  void ClickSkillCallback();
  void ADfinishCallback();
  /// Revives by the video when p_award.
  void AdCloseCallback(const std::string& p_scene, const std::string& p_name, bool p_award);

  /// The number shown now.
  int count() const { return _count; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  Task Countdown();
  void Hide();

  AdsManager* _ads = nullptr;
  LevelManager* _level = nullptr;
  int _count = kCountFrom;
  bool _wired = false;
};

}  // namespace sky
