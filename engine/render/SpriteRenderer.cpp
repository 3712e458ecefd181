/*
 * Draws the sprite as one quad. Draw takes half extents from size(), maps the four corners through
 * the node's frame and adds the quad with its tint, while a path read by Bind goes through
 * SetSprite to the shared SpriteLibrary.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Fields.h"

namespace sky {

void SpriteRenderer::SetSprite(std::string_view p_path) { _sprite = SpriteLibrary::Instance().Load(p_path); }

Vec2 SpriteRenderer::size() const {
  // One non-zero axis is enough to count as set: (2, 0) is returned as it stands.
  if (_size.x != 0 || _size.y != 0) return _size;
  return _sprite ? _sprite->worldSize() : Vec2{};
}

void SpriteRenderer::Draw(DrawList& p_list) const {
  if (!_sprite || _color.a <= 0) return;
  const Vec2 half = size() * 0.5f;
  const Frame2D frame = Frame2D::Of(*node());
  const Vec2 corners[4] = {frame.Apply({-half.x, -half.y}), frame.Apply({half.x, -half.y}),
                           frame.Apply({half.x, half.y}), frame.Apply({-half.x, half.y})};
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  // Mirroring swaps texture coordinates and leaves the corners alone, so the outline does not
  // move.
  if (_flipX) std::swap(uvMin.x, uvMax.x);
  if (_flipY) std::swap(uvMin.y, uvMax.y);
  const DrawTexture texture = _sprite->missing() ? DrawTexture::Flat : DrawTexture::Sprite;
  p_list.AddQuad(texture, _sprite->id(), corners, uvMin, uvMax, _color.ToColor32());
}

void SpriteRenderer::Bind(Fields& p_fields) {
  // Without the base call sortingOrder would not be bound.
  Renderer::Bind(p_fields);
  p_fields.Set<std::string>("sprite", [this](const std::string& p_path) { SetSprite(p_path); });
  p_fields.Show("sprite", [this] { return _sprite ? _sprite->path() : std::string(); });
  p_fields.Value("color", _color, Fields::Shown);
  p_fields.Value("size", _size);
  p_fields.Value("flipX", _flipX);
  p_fields.Value("flipY", _flipY);
}

}  // namespace sky
