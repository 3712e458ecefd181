#pragma once
// Draws a picture centred on its node: at the picture's own size (100 pixels a unit) or at a size
// set for it, tinted by a colour with alpha, optionally mirrored.
#include <string_view>

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace sky {

class Sprite;

class SpriteRenderer : public Renderer, public ColorTarget {
 public:
  const Sprite* sprite() const { return _sprite; }
  void SetSprite(const Sprite* p_sprite) { _sprite = p_sprite; }
  /// By resource path ("Demo/ship"); an empty path clears the picture.
  void SetSprite(std::string_view p_path);

  Color color() const override { return _color; }
  void SetColor(const Color& p_color) override { _color = p_color; }
  bool flipX() const { return _flipX; }
  bool flipY() const { return _flipY; }
  void SetFlipX(bool p_flip) { _flipX = p_flip; }
  void SetFlipY(bool p_flip) { _flipY = p_flip; }

  /// The drawn size in local units: the one set, else the picture's.
  Vec2 size() const;
  /// A size of its own; (0, 0) goes back to the picture's size.
  void SetSize(Vec2 p_size) { _size = p_size; }

  void Draw(DrawList& p_list) const override;
  void Bind(Fields& p_fields) override;

 private:
  const Sprite* _sprite = nullptr;
  Color _color;
  Vec2 _size{};
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace sky
