#pragma once
// The notice that progress cannot be saved: shown above every screen for a few seconds when
// saving starts to fail (read-only or full data directory), with the reason; the game plays on.
#include "engine/scene/Component.h"

namespace sky {

class GameDataManager;
class Text;

class SaveNotice : public Component {
 public:
  /// Long enough to read two lines, in real time: the notice may come while the game is slowed.
  static constexpr float kShowSeconds = 6.0f;

  Node* note = nullptr;
  Text* text_title = nullptr;
  Text* text_reason = nullptr;

  void Bind(Fields& p_fields) override;
  void Start() override;
  void Update() override;

  /// Times the notice was shown since the scene started.
  int shown() const { return _shown; }

 private:
  void Show(int p_problem);

  GameDataManager* _data = nullptr;
  float _left = 0.0f;
  int _shown = 0;
};

}  // namespace sky
