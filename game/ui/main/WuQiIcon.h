#pragma once
// An icon that shows a sub-weapon kind: the picture "Image/f1" ... "Image/f10" for kinds 0 to 9
// on the first image of its node or below. Pictures are looked up once per kind for all icons.
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace sky {

class Image;
class Sprite;
enum class WuQiType;

class WuQiIcon : public Component {
 public:
  /// The resource path of kind p_type's picture ("Image/" alone for a kind outside 0..9).
  static std::string IconPath(int p_type);

  void SetIcon(WuQiType p_type);
  void SetIcon(int p_type);
  int shownType() const { return _type; }

  void Bind(Fields& p_fields) override;

 private:
  /// Kind to picture, shared by every icon for the whole run (a kind whose picture is missing
  /// keeps what the lookup gave, so it is not looked up again).
  static inline std::map<int, const Sprite*> _iconCache;

  Image* _icon = nullptr;
  bool _missLogged = false;
  int _type = -1;
};

}  // namespace sky
