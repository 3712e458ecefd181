#pragma once
// The pause panel of a running level: the game stands still behind it (the time scale it had
// comes back on resume, so a slowed or frozen game stays so); resume, restart the level, the
// settings, or leave the level for the main screen without a result. Opened by Escape, P, a
// pad's Start, the window losing focus or a pad being unplugged.
#include "engine/scene/Component.h"

namespace sky {

class LevelManager;

class View_pause : public Component {
 public:
  Node* bt_resume = nullptr;
  Node* bt_restart = nullptr;
  Node* bt_set = nullptr;
  Node* bt_home = nullptr;

  /// Pauses a running level (nothing otherwise, or when already paused).
  void Pause();
  void ClickResumeCallback();
  void ClickRestartCallback();
  void ClickSetCallback();
  void ClickHomeCallback();
  bool shown() const { return node()->activeSelf(); }

  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  /// Found when asked: the panel is reached while it is still hidden and asleep.
  LevelManager& Level() const;
  void Close(float p_timeScale);

  float _resumeScale = 1.0f;
};

}  // namespace sky
