#pragma once
// A label bound to the string table: shows text `id` in the device language when first shown and
// every time it is shown again. A label that names an action ("Tap to start") may give the
// wording for other inputs too: `mouse` (a mouse, and the keyboard unless `keys` is given), `keys`
// and `pad`; it follows the input the player used last, switching when that changes.
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace sky {

class Text;

class StringEnable : public Component {
 public:
  int id = 0;
  /// Wordings for other inputs (0: the same as `id`).
  int mouse = 0;
  int keys = 0;
  int pad = 0;

  /// The row to show for p_device: the variant for it, else the nearest one, else p_id.
  static int ForInput(Input::Device p_device, int p_id, int p_mouse, int p_keys, int p_pad);
  /// The text of p_id in the device language, worded for the input in use.
  static std::string Worded(int p_id, int p_mouse, int p_keys, int p_pad);
  /// Refreshes every label of the scene (the language changed).
  static void UpdateAll(Node* p_root);

  void UpdateString();

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  bool HasVariants() const { return mouse != 0 || keys != 0 || pad != 0; }

  Text* _text = nullptr;  // the label on this node, found on first use
  bool _missLogged = false;
  Input::Device _shownFor = Input::Device::Mouse;
};

}  // namespace sky
