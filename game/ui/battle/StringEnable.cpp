#include "game/ui/battle/StringEnable.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"

namespace sky {

void StringEnable::Start() { UpdateString(); }

void StringEnable::OnEnable() { UpdateString(); }

void StringEnable::UpdateString() {
  const God* god = God::Instance();
  if (!god) return;
  if (!_text) _text = GetComponent<Text>();
  if (_text) _text->SetText(god->GetString(id));
}

void StringEnable::Bind(Fields& p_fields) {
  p_fields.Value("id", id);
}

}  // namespace sky
