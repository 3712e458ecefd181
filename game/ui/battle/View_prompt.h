#pragma once
// A short text prompt that pops in and goes again after 1.5 s of game time. Registers itself
// when the registry wakes it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"

namespace sky {

class Text;

class View_prompt : public Component {
 public:
  static View_prompt* Instance();

  static constexpr float kShowSeconds = 1.5f;

  Ease easyType = Ease::OutBounce;
  float time = 0.2f;
  Vec2 size{0.1f, 0.1f};

  void ShowDialog(const std::string& p_text);
  /// Says where a screenshot went, or why it failed (empty p_path), on the scene's prompt.
  static void ShowScreenshot(const std::string& p_path, const std::string& p_error);
  void Hide();

  void Awake() override;
  void Bind(Fields& p_fields) override;
  void Load(const Props& p_props) override;

 private:
  Text* _text = nullptr;  // the first label under the prompt, found on first use
  bool _missLogged = false;
};

}  // namespace sky
