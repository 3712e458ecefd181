#include "game/ui/battle/StringEnable.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void StringEnable::Start() { UpdateString(); }

void StringEnable::OnEnable() { UpdateString(); }

void StringEnable::UpdateString() {
  if (!_text) _text = GetComponent<Text>();
  if (!_text) {
    ScreenWiring::ReportMissing(_missLogged, *node(), "label for its string");
    return;
  }
  _text->SetText(scene().Service<God>().GetString(id));
}

void StringEnable::Bind(Fields& p_fields) {
  p_fields.Value("id", id);
}

}  // namespace sky
