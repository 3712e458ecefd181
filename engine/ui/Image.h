#pragma once
// A UI picture filling its rect: plain, sliced (nine patches around a border, for panels that
// stretch) or filled (only a share shows: horizontally, vertically or radially, for bars and
// timers). Without a picture it is a flat rectangle of its colour.
#include <string_view>

#include "engine/ui/Graphic.h"

namespace sky {

class Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Where a fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial:
  /// 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1 };

  const Sprite* sprite() const { return _sprite; }
  void SetSprite(const Sprite* p_sprite) { _sprite = p_sprite; }
  void SetSprite(std::string_view p_path);

  Type type() const { return _type; }
  void SetType(Type p_type) { _type = p_type; }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod p_method) { _fillMethod = p_method; }
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int p_origin) { _fillOrigin = p_origin; }
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool p_clockwise) { _fillClockwise = p_clockwise; }
  /// The share shown by a filled image, 0 to 1 (values outside are clamped).
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float p_amount);
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool p_preserve) { _preserveAspect = p_preserve; }
  /// Nine-patch border in picture pixels: left, bottom, right, top.
  void SetBorder(float p_left, float p_bottom, float p_right, float p_top);

  /// Sizes the rect to the picture's pixels.
  void SetNativeSize();

  void Draw(DrawList& p_list) const override;
  void Bind(Fields& p_fields) override;

 private:
  void ReadBorder(const std::string& p_text);

  struct Box {
    Vec2 min, max;
  };
  Box DrawBox() const;
  void DrawSimple(DrawList& p_list, const Box& p_box, Vec2 p_uvMin, Vec2 p_uvMax) const;
  void DrawSliced(DrawList& p_list, const Box& p_box) const;
  void DrawFilled(DrawList& p_list, const Box& p_box) const;
  void DrawRadial(DrawList& p_list, const Box& p_box) const;

  const Sprite* _sprite = nullptr;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1;
  float _border[4] = {0, 0, 0, 0};
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace sky
