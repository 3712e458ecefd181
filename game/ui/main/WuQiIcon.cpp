/*
 * Turns a sub-weapon kind into a sprite on the icon's image, finding the image on first use and
 * taking the sprite from a cache shared by the icons.
 */
#include "game/ui/main/WuQiIcon.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/player/WuQiType.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

std::string WuQiIcon::IconPath(int p_type) {
  if (!IsWuQiType(p_type)) return "Image/";
  return "Image/f" + std::to_string(p_type + 1);
}

void WuQiIcon::SetIcon(WuQiType p_type) { SetIcon(static_cast<int>(p_type)); }

void WuQiIcon::SetIcon(int p_type) {
  if (!_icon) _icon = node()->GetComponentInChildren<Image>(true);
  // Stored before the check for a missing image, so shownType() gives the requested kind even when
  // nothing can be drawn.
  _type = p_type;
  if (!_icon) {
    ScreenWiring::ReportMissing(_missLogged, *node(), "picture for the icon");
    return;
  }
  auto [cached, added] = _iconCache.try_emplace(p_type, nullptr);
  if (added) cached->second = SpriteLibrary::Instance().Load(IconPath(p_type));
  _icon->SetSprite(cached->second);
}

void WuQiIcon::Bind(Fields& p_fields) {
  p_fields.Show("kind", [this] { return _type; });
}

}  // namespace sky
