/*
 * Picks which string-table row a label shows for the input device used last and writes it into the
 * Text on the same node. Start, OnEnable, UpdateAll and a device change noticed in Update all end
 * in UpdateString, which also lets labels without variants rest.
 */
#include "game/ui/battle/StringEnable.h"

#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

int StringEnable::ForInput(Input::Device p_device, int p_id, int p_mouse, int p_keys, int p_pad) {
  switch (p_device) {
    case Input::Device::Touch: return p_id;
    case Input::Device::Mouse: return p_mouse ? p_mouse : p_id;
    // A zero means no wording of its own, so the keyboard falls back to the mouse row before the
    // base one: id 10, mouse 11, keys 0 gives 11.
    case Input::Device::Keyboard: return p_keys ? p_keys : p_mouse ? p_mouse : p_id;
    case Input::Device::Gamepad: return p_pad ? p_pad : p_id;
  }
  return p_id;
}

std::string StringEnable::Worded(int p_id, int p_mouse, int p_keys, int p_pad) {
  const God* god = God::Instance();
  // Without a God instance there is no table to read, so the result is an empty string.
  if (!god) return {};
  return god->GetString(ForInput(Input::Instance().lastDevice(), p_id, p_mouse, p_keys, p_pad));
}

void StringEnable::UpdateAll(Node* p_root) {
  std::vector<StringEnable*> labels;
  p_root->GetComponentsInChildren(labels, true);
  for (StringEnable* label : labels) label->UpdateString();
}

void StringEnable::Start() { UpdateString(); }

void StringEnable::OnEnable() { UpdateString(); }

void StringEnable::Update() {
  if (HasVariants() && Input::Instance().lastDevice() != _shownFor) UpdateString();
}

void StringEnable::UpdateString() {
  if (!_text) _text = GetComponent<Text>();
  // Recorded before the check for a missing label, so Update doesn't come back here each frame
  // while the device stays the same.
  _shownFor = Input::Instance().lastDevice();
  // One wording for every device: nothing to watch for from frame to frame.
  SetResting(!HasVariants());
  if (!_text) {
    ScreenWiring::ReportMissing(_missLogged, *node(), "label for its string");
    return;
  }
  _text->SetText(Worded(id, mouse, keys, pad));
}

void StringEnable::Bind(Fields& p_fields) {
  p_fields.Value("id", id);
  p_fields.Value("mouse", mouse);
  p_fields.Value("keys", keys);
  p_fields.Value("pad", pad);
}

}  // namespace sky
